#pragma once
// BoardRenderer draws the board itself in board space (1408 by 768 units):
// the map, the sea lanes and land paths of the graph, the nodes coloured by
// tile kind, and the four plotting marks the match controller sets while a
// seat plots: the reachable nodes with their costs, the previewed route, the
// nodes other players block and the node of the seat now plotting.
//
// It holds no match logic. Every mark is a property; each assignment asks
// for one redraw, and all the assignments of a frame give a single redraw.
// What it draws is kept as a recording and replayed, so a board that does
// not change costs no drawing work of its own.
//
// With caching on (the board scene turns it on) and a GL context, the whole
// drawing is rendered once into an off-screen picture at the board's size
// on screen, again only after a change or a resize, and each frame draws
// that one picture.
//
// The map is the painted art "assets/map/varendali_map.png", loaded once
// when the renderer enters the tree; without it the renderer paints the
// islands from the graph (ArchipelagoArt) and names them.
//
// Lifetime: the board scene owns it (its child "NodeGraph") and owns the
// graph, which it sets once before anything is drawn; the renderer only
// observes the graph.

#include <memory>
#include <string_view>
#include <vector>

#include "board/archipelago_art.h"
#include "board/board_graph.h"
#include "engine/render/canvas_item.h"
#include "engine/text/font.h"
#include "play/plot_marks.h"

namespace engine {
class Font;
class GlCanvas;
class RenderTarget;
class Texture;
}  // namespace engine

namespace varendali {

class BoardRenderer : public engine::CanvasItem, public PlotMarks {
public:
    using Color = engine::Color;

    static constexpr const char* NODE_NAME = "NodeGraph";
    static constexpr const char* MAP_PATH = "assets/map/varendali_map.png";
    static constexpr engine::Vec2 MAP_SIZE{1408, 768};

    static constexpr float NODE_RADIUS = 14;
    static constexpr float NODE_HALO_EXTRA = 5;
    static constexpr Color NODE_HALO_COLOR = Color::rgb8(0x0a, 0x0d, 0x14).with_alpha(0.5f);
    static constexpr float OUTLINE_WIDTH = 3;
    static constexpr Color OUTLINE_COLOR = Color::rgb8(0x10, 0x14, 0x1b);
    static constexpr float LAND_PATH_WIDTH = 4;
    static constexpr Color LAND_PATH_COLOR = Color::rgb8(0xff, 0xf2, 0xcc).with_alpha(0.85f);
    static constexpr float SEA_LANE_WIDTH = 3;
    static constexpr Color SEA_LANE_COLOR = Color::rgb8(0xdb, 0xf2, 0xff).with_alpha(0.75f);
    static constexpr float SEA_LANE_DASH = 13;
    static constexpr float ROUTE_SHADOW_EXTRA = 3;
    static constexpr Color ROUTE_SHADOW_COLOR = Color::rgb8(0x0d, 0x0f, 0x17).with_alpha(0.55f);
    static constexpr float PREVIEW_WIDTH = 6;
    static constexpr Color PREVIEW_COLOR = Color::rgb8(0xff, 0xd1, 0x4c).with_alpha(0.95f);
    static constexpr float REACHABLE_RING_EXTRA = 8;
    static constexpr float REACHABLE_RING_WIDTH = 3;
    static constexpr Color REACHABLE_COLOR = Color::rgb8(0xff, 0xf0, 0x8c).with_alpha(0.95f);
    static constexpr int COST_FONT_SIZE = 14;
    static constexpr Color COST_TEXT_COLOR = Color::rgb8(0xff, 0xf6, 0xd0);
    static constexpr Color COST_SHADOW_COLOR = Color::rgb8(0x08, 0x0a, 0x0f).with_alpha(0.9f);
    static constexpr float COST_BASELINE_EXTRA = 15;
    static constexpr float COST_SHADOW_SHIFT = 1.5f;
    static constexpr float BLOCKED_RING_EXTRA = 5;
    static constexpr float BLOCKED_RING_WIDTH = 4;
    static constexpr Color BLOCKED_COLOR = Color::rgb8(0xeb, 0x47, 0x40).with_alpha(0.95f);
    static constexpr float BLOCKED_CROSS = 0.55f;
    static constexpr float BLOCKED_CROSS_WIDTH = 3;
    static constexpr float CURRENT_RING_EXTRA = 13;
    static constexpr float CURRENT_RING_WIDTH = 4;
    static constexpr Color CURRENT_RING_COLOR = Color::rgb8(0xff, 0xd1, 0x66);
    // Island names on the painted-from-the-graph map.
    static constexpr Color ISLAND_NAME_COLOR = Color::rgb8(0xf3, 0xe2, 0xc0).with_alpha(0.92f);
    static constexpr Color ISLAND_NAME_OUTLINE = Color::rgb8(0x0b, 0x17, 0x17).with_alpha(0.85f);

    BoardRenderer();
    ~BoardRenderer() override;

    // --- what is drawn ----------------------------------------------------------
    BoardGraph* graph() const { return _graph.get(); }
    // The graph must be set before the renderer enters the tree for the
    // painted-from-the-graph map; it may be changed later.
    void set_graph(BoardGraph* graph);
    const NodeMap& reachable() const { return _reachable; }
    void set_reachable(const NodeMap& reachable) override;
    const std::vector<int>& preview_path() const { return _preview_path; }
    void set_preview_path(const std::vector<int>& path) override;
    int current_node() const { return _current_node; }
    void set_current_node(int node) override;
    const std::vector<int>& blocked() const { return _blocked; }
    void set_blocked(const std::vector<int>& nodes) override;
    // Clears the four plotting marks.
    void clear_marks();

    // --- the map ------------------------------------------------------------------
    // The map picture (painted art, or painted from the graph); nullptr before
    // the renderer entered the tree. Its pixels stay readable for the backdrop.
    const std::shared_ptr<engine::Texture>& map_texture() const { return _map; }
    // The map's picture made again, for the backdrop (the texture keeps no
    // pixels): the art file, or the painted map, which is kept between runs
    // and so reads back quickly. Empty before there is a map.
    engine::Image map_picture() const;
    // True when the painted art file was found.
    bool has_map_art() const { return _has_art; }
    // Loads the art, or paints the map from the graph, when not done yet.
    void ensure_map();

    // --- the cached picture -----------------------------------------------------------
    void set_cached(bool cached);
    bool is_cached() const { return _cached; }
    // The picture drawn each frame while caching; nullptr before the first bake.
    const engine::RenderTarget* baked() const { return _baked.get(); }

    // --- space ----------------------------------------------------------------------
    // Board units to the window's pixels (the board's fit to the window).
    engine::Transform2D board_to_screen() const { return transform_in_layer(); }
    engine::Vec2 screen_to_board(engine::Vec2 point) const { return transform_in_layer().inverse().xform(point); }
    // A node's centre on screen.
    engine::Vec2 node_on_screen(int node) const;
    // The box, in board units, that a node's step count covers when drawn
    // above the node at `centre`, its shadow included.
    static engine::Rect2 cost_badge_box(const engine::Font& font, engine::Vec2 centre, std::string_view label);
    // The widest step count a plotted move shows; island names keep clear
    // of a badge this wide over every node.
    static constexpr std::string_view WIDEST_COST_LABEL = "88";

protected:
    void _enter_tree() override;
    void _exit_tree() override;
    void _draw(engine::Canvas& canvas) override;

private:
    void changed();
    void bake_if_needed();
    void draw_board(engine::Canvas& canvas) const;
    void draw_routes(engine::Canvas& canvas) const;
    void draw_reachable(engine::Canvas& canvas) const;
    void draw_nodes(engine::Canvas& canvas) const;
    void draw_blocked(engine::Canvas& canvas) const;
    void draw_island_names(engine::Canvas& canvas) const;
    void place_island_names();

    engine::Weak<BoardGraph> _graph;
    NodeMap _reachable;
    std::vector<int> _preview_path;
    int _current_node = -1;
    std::vector<int> _blocked;

    std::shared_ptr<engine::Texture> _map;
    bool _has_art = false;
    bool _art_checked = false;
    std::shared_ptr<engine::Font> _name_font;
    std::vector<ArchipelagoArt::NameTag> _names;
    mutable std::vector<engine::Vec2> _scratch;  // the preview's points, kept between redraws

    bool _cached = false;
    bool _bake_stale = true;
    float _bake_scale = 0;
    std::unique_ptr<engine::RenderTarget> _baked;
    std::unique_ptr<engine::GlCanvas> _bake_canvas;
    engine::ScopedConnection _frame_end;
};

}  // namespace varendali
