/*
 * Each frame, look picks the step to teach by walking the tutorial's steps and asking the
 * registered target functions where they are on screen. show then sets the hint and lays out the
 * bubble through place, while the ring's draw function builds its outline and arrow from
 * ring_shape. When progress changes, on_changed hides everything and the next frame's look starts
 * afresh. _current and _target hold what is shown, and both are empty when nothing is.
 */
#include "tutorial/tutorial_coach.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/audio.h"
#include "core/text.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_control.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/v_box_container.h"
#include "tutorial/tutorial.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Rect2;
using engine::Vec2;

namespace {

// Clamps into [lo, hi], keeping `lo` when the range is empty (too small a screen).
float clamp_fit(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

void outline(engine::Canvas& canvas, const Rect2& box, engine::Color colour, float width) {
    const Vec2 a = box.position, c = box.end();
    const std::array<Vec2, 4> corners = {a, Vec2{c.x, a.y}, c, Vec2{a.x, c.y}};
    canvas.draw_polyline(corners, colour, width, true, true);
}

}  // namespace

TutorialCoach::TutorialCoach() : CanvasLayer("TutorialCoach", LAYER) {
    // The coach must see every frame, paused or not, to keep `showing` true to the screen.
    set_process_mode(ProcessMode::ALWAYS);

    _ring = &add<engine::DrawControl>("Ring");
    _ring->set_anchors_preset(engine::Control::Preset::FULL_RECT);
    // The ring's control spans the whole screen, so it must let presses through or the player
    // could not press the target being taught.
    _ring->set_mouse_filter(engine::Control::MouseFilter::IGNORE);
    _ring->set_draw_function([this](engine::Canvas& canvas, Vec2) { draw_ring(canvas); });

    _bubble = &add<engine::PanelContainer>("Bubble");
    _bubble->set_theme(VarendaliTheme::create());
    _bubble->set_mouse_filter(engine::Control::MouseFilter::IGNORE);
    _bubble->set_custom_minimum_size({BUBBLE_WIDTH, 0});
    _bubble->hide();
    auto& column = _bubble->add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 8);
    column.set_mouse_filter(engine::Control::MouseFilter::IGNORE);
    _hint = &column.add<engine::Label>(std::string(), "Hint");
    _hint->set_autowrap(engine::Label::Autowrap::WORD);
    _hint->set_custom_minimum_size({HINT_WIDTH, 0});
    _hint->add_theme_color_override("font_color", VarendaliTheme::PARCHMENT);
    _hint->add_theme_font_size_override("font_size", HINT_SIZE);
    _skip = &column.add<engine::Button>(Text::of("TUT_SKIP"), "Skip");
    _skip->add_theme_font_size_override("font_size", SKIP_SIZE);
    _skip->set_h_size_flags(engine::Control::SIZE_SHRINK_END);
    // No hide is needed here: skip emits changed, and on_changed takes the bubble down.
    _skip->pressed().connect(*this, [] {
        Audio::play("ui_back");
        Tutorial::skip();
    });
}

TutorialCoach::~TutorialCoach() = default;

void TutorialCoach::watch(std::string step, RectFunction target, RectFunction keep_clear) {
    // This has to come before the next line, which moves step away. Registering a step again
    // without a keep-clear area leaves the earlier one in force.
    if (keep_clear) _keep_clear[step] = std::move(keep_clear);
    _targets[std::move(step)] = std::move(target);
}

void TutorialCoach::_enter_tree() {
    _changed = Tutorial::events().changed().connect(*this, [this] { on_changed(); });
}

void TutorialCoach::_exit_tree() {
    _changed.disconnect();
    hide();
}

void TutorialCoach::_process(double delta) {
    _clock += delta;
    look();
}

// Hiding happens once, on the first frame without a step, because hide empties _current.
void TutorialCoach::look() {
    if (!is_visible()) {
        if (!_current.empty()) hide();
        return;
    }
    std::string found;
    Rect2 target;
    if (Tutorial::is_running()) {
        for (std::string_view step : Tutorial::STEPS) {
            auto it = _targets.find(step);
            // A step without a registered function is passed over, so a later step can be taught
            // first. wants is tested before the target function runs, so finished steps cost no
            // lookup on screen.
            if (it == _targets.end() || !it->second || !Tutorial::wants(step)) continue;
            Rect2 rect = it->second();
            if (rect.empty()) continue;
            found = std::string(step);
            target = rect;
            break;
        }
    }
    if (found.empty()) {
        if (!_current.empty()) hide();
        return;
    }
    show(found, target);
}

void TutorialCoach::show(const std::string& step, Rect2 target) {
    const bool new_step = step != _current;
    if (new_step) {
        _current = step;
        // The step "lobby_play" takes its hint from the key TUT_LOBBY_PLAY.
        _hint->set_text(Text::of("TUT_" + engine::utf8::to_upper(step)));
        Audio::play("ui_select");
    }
    // Repeated every frame, so the tutorial's showing is put right again if something else changed
    // it meanwhile.
    Tutorial::set_showing(step);
    Rect2 keep;
    if (auto it = _keep_clear.find(step); it != _keep_clear.end() && it->second) keep = it->second();
    engine::Gui& gui = engine::Gui::of(*tree());
    const Vec2 screen = gui.area_size_for(*this);
    // The ring pulses every frame; the bubble is laid out again only when
    // what places it changed.
    _ring->queue_redraw();
    const Rect2 shun = _avoid ? _avoid() : Rect2{};
    // A new step is always laid out, even over the same rectangles, because its hint can change
    // the bubble's size.
    if (!new_step && _bubble->is_visible() && target == _target && keep == _keep && shun == _shun && screen == _screen)
        return;
    _target = target;
    _keep = keep;
    _shun = shun;
    _screen = screen;
    _bubble->show();
    // Shrink to the content first; a wrapped hint settles its height in a second pass.
    _bubble->set_size(_bubble->combined_minimum_size());
    gui.flush_layout();
    _bubble->set_size(_bubble->combined_minimum_size());
    gui.flush_layout();
    // The bubble's size is an input to place, so this must follow the layout passes above.
    Placement p = place(target, keep, screen, _bubble->size(), shun);
    _bubble->set_position(p.bubble.position);
    _arrow_start = p.arrow_start;
    ++_placements;
}

// Only the bubble and ring go; the layer's own visibility is untouched, so look can bring up
// another step on the next frame. showing is cleared only while it still names this coach's step,
// which leaves a value set by others alone. With _target empty, draw_ring draws nothing.
void TutorialCoach::hide() {
    if (!_current.empty() && Tutorial::showing() == _current) Tutorial::set_showing("");
    _current.clear();
    _target = {};
    _bubble->hide();
    _ring->queue_redraw();
}

// changed also fires for a skip or a restart, which do not mark the current step done, so the
// confirming sound is kept for a completed lesson. The test must come before hide, which empties
// _current.
void TutorialCoach::on_changed() {
    if (!_current.empty() && Tutorial::is_done(_current)) Audio::play("ui_confirm");
    hide();
}

// Tries a list of positions in order, each clamped to the screen, and scores it by how much it
// covers of the ring, the keep-clear area and the avoided area. The first that covers nothing
// wins; otherwise the least score does, with ties going to the earlier position.
TutorialCoach::Placement TutorialCoach::place(Rect2 target, Rect2 keep_clear, Vec2 screen, Vec2 bubble, Rect2 avoid) {
    const float gap = BUBBLE_GAP, margin = SCREEN_MARGIN;
    // Uses the ring at its widest, 10 + 7 = 17 beyond the target, so the pulse cannot grow into a
    // bubble that was placed clear of it.
    const Rect2 ring = target.grown(RING_PAD + RING_PULSE_MAX);
    const float centred_x = target.center().x - bubble.x * 0.5f;
    const float centred_y = target.center().y - bubble.y * 0.5f;
    float preferred_y;
    if (!keep_clear.empty()) {
        preferred_y = keep_clear.position.y - gap - bubble.y;
        // With a keep-clear area starting at y 200 and a bubble 120 high, the bubble goes to 200 -
        // 22 - 120 = 58. Starting at 150 it would land at 8, inside the margin of 16, so it goes
        // below the area instead.
        if (preferred_y < margin) preferred_y = keep_clear.end().y + gap;
    } else if (target.center().y > screen.y * 0.5f) {
        preferred_y = target.position.y - RING_PAD - gap - bubble.y;
    } else {
        preferred_y = target.end().y + RING_PAD + gap;
    }
    // After the preferred place come above, below, right and left of the ring, then right and left
    // of the keep-clear area. Those last two mean nothing without such an area, which is why the
    // loop stops at index 5 then.
    const std::array<Vec2, 7> wanted = {{
        {centred_x, preferred_y},
        {centred_x, ring.position.y - gap - bubble.y},
        {centred_x, ring.end().y + gap},
        {ring.end().x + gap, centred_y},
        {ring.position.x - gap - bubble.x, centred_y},
        {keep_clear.end().x + gap, centred_y},
        {keep_clear.position.x - gap - bubble.x, centred_y},
    }};
    // The sum is a score rather than a true area: a part of the box lying over two of the
    // rectangles counts twice.
    auto covered = [&](const Rect2& box) {
        float area = 0;
        for (const Rect2& kept : {ring, keep_clear, avoid}) {
            if (kept.empty() || !box.intersects(kept)) continue;
            const Rect2 both = box.intersection(kept);
            area += both.size.x * both.size.y;
        }
        return area;
    };
    Rect2 best;
    float least = std::numeric_limits<float>::max();
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        if (k >= 5 && keep_clear.empty()) break;
        // Clamping can push a position back over the ring, so the cover is measured on the clamped
        // box.
        const Rect2 box{{clamp_fit(wanted[k].x, margin, screen.x - bubble.x - margin),
                         clamp_fit(wanted[k].y, margin, screen.y - bubble.y - margin)},
                        bubble};
        const float area = covered(box);
        if (area < least) {
            least = area;
            best = box;
        }
        if (area <= 0) break;
    }
    // The arrow leaves from the middle of the edge that faces the target. The top edge is the
    // default, for a bubble below. A bubble above uses its bottom edge even when it reaches up to
    // one gap past the ring's top; after that the sides are tried.
    Vec2 start{best.center().x, best.position.y};
    if (best.position.y < target.position.y && best.end().y <= ring.position.y + gap)
        start = {best.center().x, best.end().y};
    else if (best.end().x <= ring.position.x)
        start = {best.end().x, best.center().y};
    else if (best.position.x >= ring.end().x)
        start = {best.position.x, best.center().y};
    else if (best.position.y < target.position.y)
        start = {best.center().x, best.end().y};
    return {best, start};
}

TutorialCoach::RingShape TutorialCoach::ring_shape(Rect2 target, Vec2 start, double clock) {
    RingShape shape;
    // Runs from -1 to 7, so the box reaches 9 to 17 beyond the target; the upper end must stay
    // equal to RING_PULSE_MAX, which place relies on.
    const float pulse = static_cast<float>(3 + 4 * std::sin(PULSE_SPEED * clock));
    shape.box = target.grown(RING_PAD + pulse);
    if (shape.box.has_point(start)) return shape;
    // The start is outside the box here, so clamping gives the nearest point on its border.
    const Vec2 tip = shape.box.clamp_point(start);
    const float length = (tip - start).length();
    // Closer than the line's two insets, the line would point back at the bubble.
    if (length <= ARROW_BACK + ARROW_SHORT) return shape;
    // The length is above 14 here, so the division cannot be by zero. At length 20 the line runs
    // from 6 to 12, and the head's point lies at 28, which is 8 inside the ring's box.
    const Vec2 d = (tip - start) / length;
    const Vec2 side{-d.y, d.x};
    shape.has_arrow = true;
    shape.line_from = start + d * ARROW_BACK;
    shape.line_to = tip - d * ARROW_SHORT;
    shape.head = {shape.line_to + d * ARROW_HEAD, shape.line_to + side * ARROW_HALF_BASE,
                  shape.line_to - side * ARROW_HALF_BASE};
    return shape;
}

void TutorialCoach::draw_ring(engine::Canvas& canvas) {
    if (_target.empty()) return;
    const RingShape shape = ring_shape(_target, _arrow_start, _clock);
    outline(canvas, shape.box.grown(5), VarendaliTheme::TRIM_BRIGHT.with_alpha(0.28f), 8);
    outline(canvas, shape.box, VarendaliTheme::TRIM_BRIGHT, 4);
    if (!shape.has_arrow) return;
    canvas.draw_line(shape.line_from, shape.line_to, VarendaliTheme::TRIM_BRIGHT, 5, true);
    canvas.draw_polygon(shape.head, VarendaliTheme::TRIM_BRIGHT, true);
}

}  // namespace varendali
