/*
 * Paints the board in fixed board units and, while caching is on, keeps the result as an
 * off-screen picture. The setters store their value and go through one step that marks that
 * picture stale and asks for a redraw. At the end of the frame the bake handler renders it again
 * if it is stale or the board's scale has changed. The draw call then shows the picture or,
 * lacking a fresh one, draws directly; both ways run the same routine, so their content agrees.
 * The map texture is filled on entering the tree or when a graph arrives later.
 */
#include "board/board_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/canvas.h"
#include "engine/render/gl_canvas.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/font.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Canvas;
using engine::Vec2;

namespace {
constexpr float FULL_TURN = static_cast<float>(engine::TAU);

void ring(Canvas& canvas, Vec2 centre, float radius, engine::Color colour, float width) {
    canvas.draw_arc(centre, radius, 0, FULL_TURN, colour, width);
}
}  // namespace

BoardRenderer::BoardRenderer() : CanvasItem(NODE_NAME) {}

BoardRenderer::~BoardRenderer() = default;

// Null is accepted: draw_board then stops after the map. The names go at once because their tags
// carry island ids of the previous graph.
void BoardRenderer::set_graph(BoardGraph* graph) {
    _graph.reset(graph);
    _names.clear();
    if (!_has_art) {
        // A map painted from the old graph no longer fits.
        _map.reset();
        // Outside the tree the repaint is left to _enter_tree, which calls ensure_map itself.
        if (is_inside_tree()) ensure_map();
    }
    changed();
}

// The keys are taken as nodes of the current graph: draw_reachable looks up their positions
// without a has_node_id check.
void BoardRenderer::set_reachable(const NodeMap& reachable) {
    _reachable = reachable;
    changed();
}

void BoardRenderer::set_preview_path(const std::vector<int>& path) {
    _preview_path = path;
    changed();
}

// A negative id, or one the graph does not have, draws no ring.
void BoardRenderer::set_current_node(int node) {
    _current_node = node;
    changed();
}

void BoardRenderer::set_blocked(const std::vector<int>& nodes) {
    _blocked = nodes;
    changed();
}

void BoardRenderer::clear_marks() {
    _reachable.clear();
    _preview_path.clear();
    _current_node = -1;
    _blocked.clear();
    changed();
}

Vec2 BoardRenderer::node_on_screen(int node) const {
    const BoardGraph* graph = _graph.get();
    return board_to_screen().xform(graph ? graph->position_of(node) : Vec2{});
}

void BoardRenderer::_enter_tree() {
    ensure_map();
    _frame_end = tree()->frame_end().connect(*this, [this] { bake_if_needed(); });
}

void BoardRenderer::_exit_tree() { _frame_end.disconnect(); }

// Both halves are needed: the stale flag keeps _draw from showing the old picture, and the redraw
// replaces the recording that was made with it.
void BoardRenderer::changed() {
    _bake_stale = true;
    queue_redraw();
}

void BoardRenderer::set_cached(bool cached) {
    _cached = cached;
    changed();
}

// Runs at the end of a frame, before the frame is drawn.
void BoardRenderer::bake_if_needed() {
    // Leaves the stale flag alone, so a board changed while hidden is baked at the first frame end
    // after it is visible again.
    if (!_cached || !engine::GlContext::alive() || !is_visible_in_tree()) return;
    const float scale = board_to_screen().scale_factor();
    // Exact comparison works here because _bake_scale holds the very value the last bake used.
    if (!_bake_stale && scale == _bake_scale) return;
    // At scale 1.25 the picture is 1760 by 960 pixels. The lower bound of 1 matters when a tiny
    // scale would round a side to 0.
    const int w = std::max(1, static_cast<int>(std::lround(MAP_SIZE.x * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(MAP_SIZE.y * scale)));
    if (!_baked || _baked->width() != w || _baked->height() != h) _baked = engine::RenderTarget::create(w, h);
    // Without a target, _draw keeps drawing directly.
    if (!_baked) return;
    if (!_bake_canvas) _bake_canvas = std::make_unique<engine::GlCanvas>();
    _baked->bind();
    // A reused target still holds the previous picture, which would show through the translucent
    // colours.
    engine::GlCanvas::clear({0, 0, 0, 0});
    _bake_canvas->begin(w, h, true);
    _bake_canvas->push_scale(scale);
    draw_board(*_bake_canvas);
    _bake_canvas->pop_transform();
    const bool drawn = _bake_canvas->end();
    // A failed picture is dropped so that _draw cannot show it. The flag and scale below stay
    // untouched, so the next frame end at this scale tries again.
    if (!drawn) {
        _baked.reset();
        return;
    }
    _bake_stale = false;
    _bake_scale = scale;
    // Replaces the recorded direct drawing with the single picture. Calling changed() here would
    // mark the new picture stale and bake it again every frame.
    queue_redraw();
}

void BoardRenderer::ensure_map() {
    if (_map) return;
    if (!_art_checked) {
        // Set before the attempt, so a missing or unreadable file is not looked for again when a
        // new graph resets the map.
        _art_checked = true;
        std::optional<engine::Image> art;
        if (engine::Resources::exists(MAP_PATH))
            art = engine::Image::load(engine::Resources::locate(MAP_PATH).string());
        // A file that exists but yields no pixels counts as no art and falls through to the
        // painted islands.
        if (art && !art->empty()) {
            _has_art = true;
            _map = engine::Texture::from_image(std::move(*art), engine::Texture::Filter::LINEAR);
            if (engine::GlContext::alive()) _map->gl_name();
            changed();
            return;
        }
        // The painted map is optional: the islands painted from the graph are the game's own look.
        engine::log::debug("Board", engine::str_format("no map art at %s: painting the islands", MAP_PATH));
    }
    if (_has_art) return;
    const BoardGraph* graph = _graph.get();
    if (!graph) return;  // painted once a graph is set
    _map = engine::Texture::from_image(ArchipelagoArt::picture(*graph, MAP_SIZE), engine::Texture::Filter::LINEAR);
    // Up at once, so its pixels are gone before the board's picture is made
    // beside it: three window-sized copies would otherwise meet at the start.
    if (engine::GlContext::alive()) _map->gl_name();
    // Only the painted map needs names; the art branch has already returned.
    place_island_names();
    changed();
}

engine::Image BoardRenderer::map_picture() const {
    if (_has_art) {
        std::optional<engine::Image> art = engine::Image::load(engine::Resources::locate(MAP_PATH).string());
        return art ? std::move(*art) : engine::Image();
    }
    const BoardGraph* graph = _graph.get();
    return graph ? ArchipelagoArt::picture(*graph, MAP_SIZE) : engine::Image();
}

void BoardRenderer::place_island_names() {
    const BoardGraph* graph = _graph.get();
    // Cleared before the checks, so an early return leaves no names rather than outdated ones.
    _names.clear();
    if (!graph) return;
    _name_font = VarendaliTheme::heading_font();
    if (!_name_font) return;
    std::vector<Vec2> sizes;
    for (int island : graph->island_ids())
        sizes.push_back(_name_font->string_size(graph->island_name(island), ArchipelagoArt::NAME_SIZE));
    // Without a default font this stays empty and the names are placed without regard to badges;
    // draw_reachable shows no costs in that case either.
    std::vector<engine::Rect2> badges;
    if (std::shared_ptr<engine::Font> digits = engine::Font::default_font())
        for (int id : graph->node_ids())
            badges.push_back(cost_badge_box(*digits, graph->position_of(id), WIDEST_COST_LABEL));
    _names = ArchipelagoArt::place_names(*graph, MAP_SIZE, sizes, badges);
}

// The baseline sits 14 + 15 = 29 units above the node's centre. For a centre of (100, 100), width
// 16, ascent 11 and descent 3 it is (92, 71), and the box starts at (92, 60) and measures 17.5 by
// 15.5.
engine::Rect2 BoardRenderer::cost_badge_box(const engine::Font& font, Vec2 centre, std::string_view label) {
    const float width = font.string_width(label, COST_FONT_SIZE);
    const float ascent = font.ascent(COST_FONT_SIZE);
    const Vec2 baseline{centre.x - width * 0.5f, centre.y - (NODE_RADIUS + COST_BASELINE_EXTRA)};
    return {baseline - Vec2{0, ascent},
            {width + COST_SHADOW_SHIFT, ascent + font.descent(COST_FONT_SIZE) + COST_SHADOW_SHIFT}};
}

void BoardRenderer::_draw(Canvas& canvas) {
    // After a change of scale alone the old picture is still accepted, stretched over the board,
    // until a bake replaces it.
    if (_cached && _baked && !_bake_stale) {
        canvas.draw_texture_rect(_baked->texture(), {{0, 0}, MAP_SIZE});
        return;
    }
    draw_board(canvas);
}

void BoardRenderer::draw_board(Canvas& canvas) const {
    if (_map) canvas.draw_texture_rect(_map, {{0, 0}, _map->size()});
    // The one guard for the helpers below, which dereference _graph unchecked. Their order is the
    // stacking order: routes run over the names, and nodes cover the route ends.
    if (!_graph) return;
    draw_island_names(canvas);
    draw_routes(canvas);
    draw_reachable(canvas);
    draw_nodes(canvas);
    draw_blocked(canvas);
    const BoardGraph& graph = *_graph;
    // Its radius of 27 lies outside the reachable ring at 22 and the blocked ring at 19, so a node
    // can show all three.
    if (_current_node >= 0 && graph.has_node_id(_current_node))
        ring(canvas, graph.position_of(_current_node), NODE_RADIUS + CURRENT_RING_EXTRA, CURRENT_RING_COLOR,
             CURRENT_RING_WIDTH);
}

void BoardRenderer::draw_island_names(Canvas& canvas) const {
    if (_has_art || !_name_font) return;
    engine::TextStyle style;
    style.color = ISLAND_NAME_COLOR;
    style.outline_size = 3;
    style.outline_color = ISLAND_NAME_OUTLINE;
    for (const auto& tag : _names) {
        const float ascent = _name_font->ascent(ArchipelagoArt::NAME_SIZE);
        canvas.draw_text(_name_font, ArchipelagoArt::NAME_SIZE, tag.box.position + Vec2{0, ascent},
                         _graph->island_name(tag.island), style);
    }
}

void BoardRenderer::draw_routes(Canvas& canvas) const {
    const BoardGraph& graph = *_graph;
    for (const auto& [a, b] : graph.edges_of_type(RouteType::Kind::SEA)) {
        Vec2 from = graph.position_of(a), to = graph.position_of(b);
        // The shadow goes first and is 6 wide under a lane of 3, leaving a rim of 1.5 on each
        // side; equal dash lengths keep the two aligned.
        canvas.draw_dashed_line(from, to, ROUTE_SHADOW_COLOR, SEA_LANE_WIDTH + ROUTE_SHADOW_EXTRA, SEA_LANE_DASH,
                                SEA_LANE_DASH, true);
        canvas.draw_dashed_line(from, to, SEA_LANE_COLOR, SEA_LANE_WIDTH, SEA_LANE_DASH, SEA_LANE_DASH, true);
    }
    for (const auto& [a, b] : graph.edges_of_type(RouteType::Kind::LAND)) {
        Vec2 from = graph.position_of(a), to = graph.position_of(b);
        canvas.draw_line(from, to, ROUTE_SHADOW_COLOR, LAND_PATH_WIDTH + ROUTE_SHADOW_EXTRA, true);
        canvas.draw_line(from, to, LAND_PATH_COLOR, LAND_PATH_WIDTH, true);
    }
    if (_preview_path.size() >= 2) {
        _scratch.clear();
        for (int id : _preview_path) _scratch.push_back(graph.position_of(id));
        canvas.draw_polyline(_scratch, PREVIEW_COLOR, PREVIEW_WIDTH, false, true);
    }
}

void BoardRenderer::draw_reachable(Canvas& canvas) const {
    if (_reachable.empty()) return;
    const BoardGraph& graph = *_graph;
    std::shared_ptr<engine::Font> font = engine::Font::default_font();
    engine::TextStyle shadow, text;
    shadow.color = COST_SHADOW_COLOR;
    text.color = COST_TEXT_COLOR;
    for (const auto& [node, cost] : _reachable) {
        Vec2 centre = graph.position_of(node);
        ring(canvas, centre, NODE_RADIUS + REACHABLE_RING_EXTRA, REACHABLE_COLOR, REACHABLE_RING_WIDTH);
        if (!font) continue;
        std::string label = std::to_string(cost);
        // Adding the ascent back to the box's top gives the baseline, so the text lands in the
        // same kind of box the island names were kept clear of.
        const Vec2 baseline = cost_badge_box(*font, centre, label).position + Vec2{0, font->ascent(COST_FONT_SIZE)};
        canvas.draw_text(font, COST_FONT_SIZE, baseline + Vec2{COST_SHADOW_SHIFT, COST_SHADOW_SHIFT}, label, shadow);
        canvas.draw_text(font, COST_FONT_SIZE, baseline, label, text);
    }
}

void BoardRenderer::draw_nodes(Canvas& canvas) const {
    const BoardGraph& graph = *_graph;
    for (int id : graph.node_ids()) {
        Vec2 centre = graph.position_of(id);
        canvas.draw_circle(centre, NODE_RADIUS + NODE_HALO_EXTRA, NODE_HALO_COLOR);
        canvas.draw_circle(centre, NODE_RADIUS, TileType::color_for(graph.kind_of(id)));
        ring(canvas, centre, NODE_RADIUS, OUTLINE_COLOR, OUTLINE_WIDTH);
    }
}

void BoardRenderer::draw_blocked(Canvas& canvas) const {
    const BoardGraph& graph = *_graph;
    const float reach = BLOCKED_CROSS * NODE_RADIUS;
    for (int id : _blocked) {
        // Unknown ids are skipped.
        if (!graph.has_node_id(id)) continue;
        Vec2 c = graph.position_of(id);
        ring(canvas, c, NODE_RADIUS + BLOCKED_RING_EXTRA, BLOCKED_COLOR, BLOCKED_RING_WIDTH);
        canvas.draw_line(c + Vec2{-reach, -reach}, c + Vec2{reach, reach}, BLOCKED_COLOR, BLOCKED_CROSS_WIDTH, true);
        canvas.draw_line(c + Vec2{-reach, reach}, c + Vec2{reach, -reach}, BLOCKED_COLOR, BLOCKED_CROSS_WIDTH, true);
    }
}

}  // namespace varendali
