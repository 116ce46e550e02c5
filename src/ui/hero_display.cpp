/*
 * Shows one character as a live 3D figure, a played frame sequence or a plain colour fill, and
 * switches between them. show_character takes the figure path when the catalog knows the id and
 * hands over to show_frames when it doesn't; both first clear what was shown before, so no state
 * of an earlier picture leaks into the next. _process then drives whichever is present, swinging
 * the figure or stepping the frames. Meanwhile fit_camera runs as a coroutine beside it and
 * corrects the camera from the pixels actually drawn. Nodes are held through weak handles, because
 * the scene tree owns them and may free them first.
 */
#include "ui/hero_display.h"

#include <cmath>
#include <map>

#include "core/character_models.h"
#include "engine/core/format.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/awaitables.h"
#include "engine/three/animation_player.h"
#include "engine/three/camera_3d.h"
#include "engine/three/directional_light_3d.h"
#include "engine/three/view_3d.h"
#include "engine/ui/color_rect.h"

namespace varendali {

using engine::Color;
using engine::Vec3;

namespace {

constexpr double DEG = engine::PI / 180.0;

// The frame-timing file, shared by every display and read once per run.
struct Timings {
    bool loaded = false;
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, double, std::less<>> seconds;  // one pass through a prefix's frames
};

Timings& timings() {
    static Timings t;
    return t;
}

void load_timings() {
    Timings& t = timings();
    if (t.loaded) return;
    // Set before the read, so a missing or malformed file is tried once and not again on every
    // lookup.
    t.loaded = true;
    auto text = engine::Files::read(engine::Resources::locate(HeroDisplay::TIMING_PATH));
    if (!text) return;
    auto json = engine::parse_json(*text);
    if (!json || !json->is_object()) return;
    for (const auto& [prefix, value] : json->items())
        if (value.is_number()) t.seconds[prefix] = value.get<double>();
}

// A frame prefix names files inside the folder; model ids can come from a
// stored or downloaded profile, so one that would reach outside it names none.
bool plain_prefix(std::string_view prefix) {
    return prefix.find_first_of("/\\") == std::string_view::npos && prefix.find("..") == std::string_view::npos;
}

void add_light(engine::View3D& view, const char* name, Vec3 degrees, float energy, Color color) {
    auto& light = view.add<engine::DirectionalLight3D>(name);
    light.set_rotation_degrees(degrees);
    light.set_energy(energy);
    light.set_color(color);
}

}  // namespace

HeroDisplay::HeroDisplay() : TextureRect(nullptr, "HeroDisplay") {}

HeroDisplay::~HeroDisplay() = default;

double HeroDisplay::time_per_frame(std::string_view prefix, int count) {
    load_timings();
    const auto& seconds = timings().seconds;
    auto it = seconds.find(prefix);
    // An unlisted prefix gets the default pace, and a count of zero or less returns here before it
    // could be a divisor.
    if (it == seconds.end() || count <= 0) return FRAME_SECONDS;
    // The limits apply to the whole pass, not to one frame: with 24 frames, 2.16 seconds gives
    // 0.09 each, while 6 seconds is cut to 4.5 and gives 0.1875.
    return std::clamp(it->second, MIN_CLIP_SECONDS, MAX_CLIP_SECONDS) / count;
}

// Clearing the loaded flag along with the values makes the next lookup read the file again.
void HeroDisplay::reset_timings() { timings() = {}; }

void HeroDisplay::_enter_tree() {
    TextureRect::_enter_tree();
    set_ignore_texture_size(true);
    set_stretch(Stretch::KEEP_ASPECT_CENTERED);
    ensure_tint();
}

// Makes the fill on first need and does nothing after that. Both show calls use it too, so they
// work before the display has entered the tree.
void HeroDisplay::ensure_tint() {
    if (_tint) return;
    auto& fill = add<engine::ColorRect>(Color{1, 1, 1, 1}, "TintFill");
    fill.set_anchors_preset(Preset::FULL_RECT);
    fill.set_mouse_filter(MouseFilter::IGNORE);
    fill.hide();
    _tint.reset(&fill);
}

HeroDisplay::Mode HeroDisplay::mode() const {
    // The figure is asked for first, and both handles must be live; drop_view resets them, so the
    // mode changes at once even though the old view is freed later.
    if (_view && _figure) return Mode::FIGURE;
    if (!_frames.empty()) return Mode::FRAMES;
    if (_tint && _tint->is_visible()) return Mode::TINT;
    return Mode::EMPTY;
}

void HeroDisplay::drop_view() {
    if (engine::View3D* view = _view.get()) view->queue_free();
    _view.reset();
    _figure.reset();
    _player.reset();
    // The texture on show may be the view's own, so it goes together with the view.
    set_texture(nullptr);
}

void HeroDisplay::drop_frames() {
    _frames.clear();
    _frame = 0;
    _since_change = 0;
    _step = 1;
}

void HeroDisplay::show_character(std::string_view model_id, Color fallback_tint, bool half_body, double face_turn,
                                 bool walking_idle) {
    if (!CharacterModels::has(model_id)) {
        show_frames(FRAME_DIR, model_id, FRAME_COUNT, fallback_tint);
        return;
    }
    // Procedural figures are always framed whole.
    if (CharacterModels::is_vinyl(model_id)) half_body = false;
    drop_frames();
    // The fill must exist before it can be hidden on the next line.
    ensure_tint();
    _tint->hide();
    drop_view();
    std::unique_ptr<engine::Node3D> figure = CharacterModels::instantiate(model_id);
    // The old picture is already gone by now, so a failed figure leaves the display empty.
    if (!figure) return;
    _base_turn = face_turn;
    _amplitude = half_body ? TALKING_TURNTABLE_DEGREES : TURNTABLE_DEGREES;
    figure->set_rotation({0, static_cast<float>(_base_turn * DEG), 0});

    PixelSize size = half_body ? HALF_BODY_VIEW : VIEW_SIZE;
    auto& view = add<engine::View3D>(size.width, size.height, "FigureView");
    view.set_transparent_background(true);
    view.set_msaa(4);
    build_stage(view, half_body);
    // Looked up while the pointer still holds the figure, since the move into the view below
    // empties it.
    engine::AnimationPlayer* player = CharacterModels::animation_player(figure.get());
    _figure.reset(&view.add_child(std::move(figure)));
    _view.reset(&view);
    _player.reset(player);
    // Runs before the idle clip is picked, so the choice sees the player as it stands after
    // borrowing.
    CharacterModels::borrow_clips(model_id, player);
    if (walking_idle) {
        CharacterModels::play_looping(player, CharacterModels::walk_idle_for(model_id, player));
        if (player) player->set_speed_scale(CharacterModels::walk_idle_speed_for(model_id));
    } else {
        CharacterModels::play_looping(player, CharacterModels::idle_clip_for(model_id, player));
        if (player) player->set_speed_scale(CharacterModels::idle_speed_for(model_id, player));
    }
    set_texture(view.texture());
    // Started last: the fit measures drawn pixels, so the figure and camera must already be in the
    // view.
    start(fit_camera(&view, view.camera(), half_body));
}

void HeroDisplay::build_stage(engine::View3D& view, bool half_body) {
    auto& camera = view.add<engine::Camera3D>("Camera");
    camera.set_fov(CAMERA_FOV);
    camera.set_current(true);
    // This placement is also where fit_camera begins: it reads its viewing direction and distance
    // from it.
    camera.look_at_from_position(half_body ? HALF_BODY_FROM : CAMERA_FROM,
                                 half_body ? HALF_BODY_TARGET : CAMERA_TARGET);
    add_light(view, "KeyLight", {-38, -40, 0}, 1.4f, {1, 1, 1, 1});
    add_light(view, "RimLight", {-8, 143, 0}, 0.65f, Color::hex("bcd2ff"));
    view.environment().background = engine::Environment::Background::CLEAR;
    view.environment().ambient_color = Color::hex("6f7f97");
    view.environment().ambient_energy = 0.9f;
}

// Each pass measures the drawn figure's bounding box, moves the target to its centre and, for a
// whole figure, changes the distance so the box fills the wanted share. Later passes correct what
// perspective made the earlier ones miss. The handles are weak because the nodes can go away
// during any wait.
engine::Task<void> HeroDisplay::fit_camera(engine::Weak<engine::View3D> view, engine::Weak<engine::Camera3D> camera,
                                           bool half_body) {
    if (!engine::View3D::can_render() || !view || !camera) co_return;
    Vec3 target = half_body ? HALF_BODY_TARGET : CAMERA_TARGET;
    Vec3 from = camera->global_transform().origin;
    Vec3 direction = (from - target).normalized();
    float distance = (from - target).length();
    for (int pass = 0; pass < FIT_PASSES; ++pass) {
        // Wait for a picture drawn with the camera as it stands now.
        std::int64_t drawn = view->frames_drawn();
        do {
            co_await engine::next_frame();
            if (!view || view->is_queued_for_deletion() || !camera) co_return;
        } while (view->frames_drawn() == drawn);
        engine::Rect2 used = view->read_back().used_rect();
        if (used.empty()) co_return;
        float w = static_cast<float>(view->width()), h = static_cast<float>(view->height());
        // World size of one pixel at the target's depth. With the whole-figure camera, distance is
        // about 3.31 and 34 degrees over 600 pixels gives about 0.0034, so a figure 30 pixels off
        // centre shifts the target by about 0.1.
        float world_per_pixel = 2 * distance * std::tan(camera->fov() * static_cast<float>(DEG) / 2) / h;
        engine::Basis axes = camera->global_transform().basis;
        engine::Vec2 c = used.center();
        target += axes.x * ((c.x - w / 2) * world_per_pixel);
        if (!half_body) {
            // Negated because picture y runs down while the camera's y axis points up.
            target += axes.y * (-(c.y - h / 2) * world_per_pixel);
            // The larger share decides, so neither side overflows: a figure 300 of 600 pixels high
            // scales the distance by 0.5 / 0.86, about 0.58, and one of 516 pixels leaves it
            // alone. Half-body views keep their distance and height and are centred sideways only.
            distance *= std::max(used.size.y / h, used.size.x / w) / static_cast<float>(FIT_HEIGHT);
        }
        camera->look_at_from_position(target + direction * distance, target);
    }
}

void HeroDisplay::show_frames(std::string_view folder, std::string_view prefix, int count, Color fallback_tint) {
    drop_view();
    drop_frames();
    ensure_tint();
    _frame_seconds = time_per_frame(prefix, count);
    // The prefix test sits in the loop condition, so a refused prefix loads nothing and ends at
    // the tint below.
    for (int k = 0; k < count && plain_prefix(prefix); ++k) {
        std::string path =
            engine::str_format("%s%s_%02d.png", std::string(folder).c_str(), std::string(prefix).c_str(), k);
        // Missing frames are skipped quietly: the sequence is what exists.
        if (!engine::Resources::exists(path)) continue;
        if (auto texture = engine::Texture::load(engine::Resources::locate(path).string())) _frames.push_back(texture);
    }
    if (_frames.empty()) {
        _tint->set_color(fallback_tint);
        _tint->show();
        return;
    }
    _tint->hide();
    set_texture(_frames.front());
}

// Plays back and forth without showing an end frame twice: three frames run 0, 1, 2, 1, 0, 1.
// Needs at least two frames, or the turn at an end would give an index outside the list; _process
// checks this.
void HeroDisplay::step_frame() {
    int last = static_cast<int>(_frames.size()) - 1;
    _frame += _step;
    if (_frame > last) {
        _frame = last - 1;
        _step = -1;
    } else if (_frame < 0) {
        _frame = 1;
        _step = 1;
    }
    set_texture(_frames[static_cast<std::size_t>(_frame)]);
}

void HeroDisplay::_process(double delta) {
    if (engine::Node3D* figure = _figure.get()) {
        _turn_clock += delta;
        // The sine's argument grows by 0.5 a second, so a full swing takes about 12.6 seconds and
        // reaches the amplitude on either side of the base turn.
        double turn = _base_turn + std::sin(_turn_clock * TURNTABLE_SPEED) * _amplitude;
        figure->set_rotation({0, static_cast<float>(turn * DEG), 0});
        return;
    }
    if (_frames.size() < 2) return;
    _since_change += delta;
    if (_since_change < _frame_seconds) return;
    // Set to zero rather than reduced, so a long delta moves one frame on and no burst of steps
    // follows.
    _since_change = 0;
    step_frame();
}

}  // namespace varendali
