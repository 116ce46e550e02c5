// The figure sheet: every procedural character figure in its idle pose at a
// fixed clip time, each in its own small 3D view lit like the hero display,
// with its model id underneath, so the whole cast can be checked by eye.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/character_models.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_item.h"
#include "engine/text/font.h"
#include "engine/three/animation_player.h"
#include "engine/three/camera_3d.h"
#include "engine/three/directional_light_3d.h"
#include "engine/three/view_3d.h"
#include "models/vinyl/vinyl_catalog.h"
#include "models/vinyl/vinyl_design.h"
#include "shot_screens.h"

namespace shot {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Columns are fixed and the row count follows the catalogue, so more figures make each cell
// shorter, never narrower.
constexpr int COLUMNS = 8;
constexpr double POSE_TIME = 0.6;  // seconds into each idle clip

class FigureSheet : public engine::CanvasItem {
public:
    explicit FigureSheet(Vec2 size) : CanvasItem("FigureSheet"), _font(engine::Font::default_font()) {
        std::vector<std::string> ids = varendali::VinylCatalog::ids();
        // Integer division rounded up, so a part-filled last row still gets its space: 17 ids give
        // (17 + 7) / 8 = 3 rows, where plain division would give 2.
        int rows = static_cast<int>((ids.size() + COLUMNS - 1) / COLUMNS);
        _cell = {size.x / COLUMNS, size.y / static_cast<float>(rows)};
        // _cell has to be set before this loop, because add_figure sizes each 3D view from it.
        for (const std::string& id : ids) add_figure(id);
    }

protected:
    void _draw(engine::Canvas& c) override {
        for (std::size_t i = 0; i < _cells.size(); ++i) {
            // Cells fill row by row: index 10 lands in column 10 % 8 = 2 and row 10 / 8 = 1.
            Vec2 at{static_cast<float>(i % COLUMNS) * _cell.x, static_cast<float>(i / COLUMNS) * _cell.y};
            c.draw_rect({at + Vec2{3, 3}, _cell - Vec2{6, 6}}, Color::hex("4a3a30"));
            // While a view has no texture yet, its cell shows only the panel and the id. The
            // picture stops 21 pixels above the cell's bottom (3 of margin plus a height 24 less
            // than the cell), which leaves a strip for the id.
            if (auto& tex = _cells[i].view->texture())
                c.draw_texture_rect(tex, {at + Vec2{3, 3}, {_cell.x - 6, _cell.y - 24}});
            c.draw_text(_font, 12, at + Vec2{8, _cell.y - 9}, _cells[i].id, {Color::hex("f3e2c0")});
        }
    }

private:
    struct Cell {
        std::string id;
        // Not owned: the view is a child of the sheet, which keeps it alive.
        engine::View3D* view;
    };

    void add_figure(const std::string& id) {
        // The same 6 and 24 pixel insets as in _draw, so the texture is drawn at about its own
        // size. Change them in both places or the figures are stretched.
        auto& view = add<engine::View3D>(static_cast<int>(_cell.x - 6), static_cast<int>(_cell.y - 24), id);
        view.set_transparent_background(true);
        view.set_msaa(4);
        view.environment().ambient_color = Color::hex("6f7f97");
        view.environment().ambient_energy = 0.9f;
        auto& key = view.add<engine::DirectionalLight3D>("Key");
        key.set_rotation_degrees({-38, -40, 0});
        key.set_energy(1.4f);
        auto& rim = view.add<engine::DirectionalLight3D>("Rim");
        rim.set_rotation_degrees({-8, 143, 0});
        rim.set_energy(0.65f);
        rim.set_color(Color::hex("bcd2ff"));
        auto figure = varendali::CharacterModels::instantiate(id);
        // Used for framing when the catalogue has no design for the id.
        float height = 1.6f;
        if (auto design = varendali::VinylCatalog::design(id))
            height = design->standing_height() * design->figure_scale + 0.2f * design->figure_scale;
        // Every figure fills its cell, seen a little from the right and above as in the hero display.
        auto& camera = view.add<engine::Camera3D>();
        camera.set_fov(34);
        // 17 is half of the 34 degree field of view, so the two must change together. At this
        // distance the view reaches 0.62 of the height to either side of the target, while the
        // figure needs about 0.5, which leaves a margin. A height of 1.6 gives 0.992 / 0.306,
        // about 3.2 units.
        float distance = height * 0.62f / std::tan(17 * static_cast<float>(engine::PI) / 180);
        Vec3 target{0, height * 0.5f, 0};
        camera.look_at_from_position(target + Vec3{0.19f, 0.24f, 0.95f}.normalized() * distance, target);
        if (figure) {
            // Fetched before the figure is moved into the view, since the unique_ptr is empty
            // afterwards. The pointer stays good because the view then owns the figure.
            engine::AnimationPlayer* player = varendali::CharacterModels::animation_player(figure.get());
            view.add_child(std::move(figure));
            std::string clip = varendali::CharacterModels::idle_clip_for(id, player);
            if (player && !clip.empty()) {
                player->play(clip);
                // Seeking comes after play(), which selects the clip, and the pause then holds the
                // pose, so the picture does not depend on how many frames are run.
                player->seek(POSE_TIME, true);
                player->pause();
            }
        }
        // Recorded even when no figure could be made, so the id still labels its cell and a gap in
        // the cast is visible.
        _cells.push_back({id, &view});
    }

    std::shared_ptr<engine::Font> _font;
    Vec2 _cell;
    std::vector<Cell> _cells;
};

}  // namespace

std::unique_ptr<engine::Node> make_figure_sheet(Vec2 size) { return std::make_unique<FigureSheet>(size); }

}  // namespace shot
