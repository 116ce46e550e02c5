// The board scene: building the board, fitting it, and composing a match's parts.

#include "board/board_scene.h"

#include <algorithm>

#include "audio/music_player.h"
#include "audio/song_library.h"
#include "battle/battle_overlay.h"
#include "board/board_backdrop.h"
#include "board/board_maps.h"
#include "board/board_renderer.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/awaitables.h"
#include "engine/scene/canvas_layer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "explore/explore_overlay.h"
#include "play/match_controller.h"
#include "play/player_token.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_coach.h"
#include "ui/board_hud.h"
#include "ui/equip_panel.h"
#include "ui/match_result_overlay.h"
#include "ui/town_overlay.h"

namespace varendali {

using engine::Rect2;
using engine::Vec2;

// The graph is handed over while the scene is still outside any tree, so the renderer finds it on
// entering and can paint the map at once.
BoardScene::BoardScene() : CanvasItem(NODE_NAME) {
    _graph = BoardMaps::create_archipelago();
    _renderer = &add<BoardRenderer>();
    _renderer->set_graph(_graph.get());
    _renderer->set_cached(true);
}

BoardScene::~BoardScene() = default;

// --- the fit --------------------------------------------------------------------------

engine::Transform2D BoardScene::fit_transform(Vec2 window) { return engine::Transform2D::fit(MAP_SIZE, window); }

// Runs first from _ready, before compose, when there is no HUD yet and that part is skipped; later
// calls come from viewport resizes. The backdrop is optional too, see lay_backdrop.
void BoardScene::fit_to(Vec2 window) {
    _fit = fit_transform(window);
    // Where the board covers the whole window the backdrop could not be seen.
    if (_backdrop) {
        const Rect2 board = _fit.xform_rect({{0, 0}, MAP_SIZE});
        // Half a pixel of slack absorbs rounding in the fit: a left edge at 0.3 still counts as
        // covering the window, one at 0.8 does not.
        const bool covered = board.position.x <= 0.5f && board.position.y <= 0.5f && board.end().x >= window.x - 0.5f &&
                             board.end().y >= window.y - 0.5f;
        _backdrop->set_visible(!covered);
        _backdrop->set_board_rect(board);
    }
    // The HUD may have refitted before the board did on this resize.
    if (BoardHud* hud = _hud.get()) {
        // The drawers avoid the boxes of board_keep_clear, which are computed from _fit, so they
        // must be laid out again after _fit has its new value.
        hud->drawer_stack().apply();
        start(check_hud_clearance());
    }
}

// Boxes in window pixels, one per node and one per visible token. At scale 1.5 a node reaches (14
// + 5) * 1.5 = 28.5 pixels from its centre, halo included, which gives a square of 57.
std::vector<Rect2> BoardScene::board_keep_clear() const {
    std::vector<Rect2> boxes;
    const float scale = _fit.scale_factor();
    const float node = (BoardRenderer::NODE_RADIUS + BoardRenderer::NODE_HALO_EXTRA) * scale;
    for (int id : _graph->node_ids()) {
        const Vec2 centre = _fit.xform(_graph->position_of(id));
        boxes.push_back({centre - Vec2{node, node}, {2 * node, 2 * node}});
    }
    for (int seat = 0; seat < PLAYER_COUNT; ++seat)
        if (Rect2 figure = token_on_screen(seat); !figure.empty()) boxes.push_back(figure);
    return boxes;
}

// A missing or hidden token gives an empty box, which board_keep_clear leaves out. The feet offset
// is added in board units before the fit; the figure's box then rises from that point, centred on
// it.
Rect2 BoardScene::token_on_screen(int seat) const {
    const PlayerToken* shown = _tokens.at(static_cast<std::size_t>(seat)).get();
    if (!shown || !shown->is_visible_in_tree()) return {};
    const float scale = _fit.scale_factor();
    const Vec2 figure{PlayerToken::SPRITE_WIDTH * scale, PlayerToken::SPRITE_HEIGHT * scale};
    const Vec2 feet = _fit.xform(shown->position() + Vec2{0, PlayerToken::FEET_OFFSET});
    return {feet - Vec2{figure.x * 0.5f, figure.y}, figure};
}

// --- building --------------------------------------------------------------------------

void BoardScene::_ready() {
    // Guards against a second run, which would add another HUD, controller and set of tokens
    // beside the first.
    if (_composed) return;
    _composed = true;
    log_layout();
    // The order matters: the backdrop must exist before fit_to can place or hide it, and compose
    // must have made the controller and overlays before a match starts.
    lay_backdrop();
    engine::Gui& gui = engine::Gui::of(*tree());
    fit_to(gui.viewport_size());
    _viewport_connection = gui.viewport_resized().connect(*this, [this](Vec2 size) { fit_to(size); });
    compose();
    start_match();
    // Started here because the fit above ran without a HUD and so made no check.
    start(check_hud_clearance());
}

void BoardScene::log_layout() const {
    const BoardGraph& board = *_graph;
    engine::log::info("Board",
                      engine::str_format("archipelago: %d nodes, %d land paths, %d sea lanes, %d islands", board.size(),
                                         static_cast<int>(board.edges_of_type(RouteType::Kind::LAND).size()),
                                         static_cast<int>(board.edges_of_type(RouteType::Kind::SEA).size()),
                                         static_cast<int>(board.island_ids().size())));
    // One distance map from the boss serves all the starts, so no search per start is needed.
    const NodeMap from_boss = board.distances_from(BoardMaps::boss_node_id());
    int fewest = 0, most = 0;
    bool first = true;
    for (int start : BoardMaps::start_node_ids()) {
        // A start missing from the map is logged as -1, and that value enters the spread as well:
        // hops of 5, 6 and -1 would print 7.
        const int hops = from_boss.get(start, -1);
        const std::string island = board.island_name(board.island_of(start));
        engine::log::info("Balance",
                          engine::str_format("%-14s start (node %2d) -> boss: %d hops", island.c_str(), start, hops));
        // The first start seeds both bounds, so neither is compared with its initial 0. Hops of 5,
        // 5, 6 and 5 give a spread of 1.
        fewest = first ? hops : std::min(fewest, hops);
        most = first ? hops : std::max(most, hops);
        first = false;
    }
    engine::log::info("Balance", engine::str_format("spread: %d hops (target: 0 or 1)", most - fewest));
}

// Without a map texture no backdrop is made, and fit_to skips it from then on.
void BoardScene::lay_backdrop() {
    // The same picture as the board's own map, painted art or painted from the graph.
    if (!_renderer->map_texture()) return;
    auto backdrop = std::make_unique<BoardBackdrop>(
        [renderer = _renderer] {
            // The backdrop may ask for the picture later, so the renderer is looked up at each
            // call; if it is gone, the answer is an empty image.
            const BoardRenderer* map = renderer.get();
            return map ? map->map_picture() : engine::Image();
        },
        _renderer->map_texture());
    // Taken before the move below, which leaves the local pointer empty.
    _backdrop = backdrop.get();
    add_child(std::move(backdrop));
}

// Builds the parts in order of need: the HUD first, since later parts feed it or connect to it,
// then the overlays, the tokens, and last the controller that refers to them. The signals are
// joined once both ends exist.
void BoardScene::compose() {
    auto& hud = add<BoardHud>();
    _hud = &hud;
    for (int island : _graph->island_ids()) hud.quest_island_names[island] = _graph->island_name(island);
    for (int node : _graph->node_ids()) hud.node_island_names[node] = _graph->island_name(_graph->island_of(node));

    _battle = add<BattleOverlay>();

    _result = &add<MatchResultOverlay>();

    _music = &add<MusicPlayer>();
    hud.set_songs(SongLibrary::list(), _music->current_song());
    _profile = PlayerProfile::load_or_create();
    hud.song_chosen().connect(*this, [this](const std::string& path) { choose_song(path); });
    // Bound to the HUD instead of this scene, because the handler holds the HUD by reference.
    _music->song_changed().connect(hud, [&hud](const std::string& path) { hud.set_current_song(path); });
    hud.gear_pressed().connect(*this, [this] { open_gear(); });

    _town = add<TownOverlay>();
    _explore = engine::Weak<ExploreOverlay>(add<ExploreOverlay>());

    gear_panel = engine::Weak<GearManager>(engine::Weak<EquipPanel>(add<EquipPanel>()));

    _coach = &add<TutorialCoach>();
    _coach->set_name("TutorialCoach");
    watch_tutorial_steps();

    auto& token_layer = add<engine::CanvasLayer>("TokenLayer", TOKEN_LAYER);
    // Gives the tokens the board's own units, the units token_on_screen assumes when it passes
    // their positions through _fit.
    token_layer.set_fit_size(MAP_SIZE);
    for (int i = 0; i < PLAYER_COUNT; ++i) {
        PlayerToken& token = token_layer.add<PlayerToken>("PlayerToken" + std::to_string(i + 1));
        token.set_render_slot(i);
        _tokens[static_cast<std::size_t>(i)] = &token;
    }
    // Passed as a function rather than a list, because the boxes change with the fit and with the
    // tokens' positions.
    hud.drawer_stack().set_keep_clear([this] { return board_keep_clear(); });

    // Filled in completely before add_child, so the controller joins the scene with its graph,
    // tokens and services already set. It refers to them weakly; the scene keeps the graph.
    auto controller = std::make_unique<MatchController>("MatchController");
    controller->graph = engine::Weak<BoardGraph>(_graph.get());
    controller->renderer = _renderer;
    controller->hud = _hud;
    for (const engine::Weak<PlayerToken>& token : _tokens) controller->tokens.push_back(token);
    // Only seat 0 plays the party of the loaded profile.
    controller->starting_parties[0] = _profile.match_party();
    controller->fill_missing_parties = true;
    controller->battle_service = engine::Weak<BattleService>(_battle);
    controller->seat_names = own_seat_names();
    controller->town_service = engine::Weak<TownService>(_town);
    controller->explore_service = engine::Weak<ExploreService>(_explore);
    _controller = controller.get();
    add_child(std::move(controller));

    hud.end_turn_pressed().connect(*_controller, [this] { _controller->primary_action(); });
    hud.travel_confirmed().connect(*_controller, [this] { _controller->confirm_selection(); });
    hud.travel_cancelled().connect(*_controller, [this] { _controller->clear_selection(); });
    _controller->match_won().connect(*this, [this](int winner) { end_match(winner); });
    // A rematch goes straight to start_match and reuses the parts and connections made here;
    // compose is not run again.
    _result->play_again_pressed().connect(*this, [this] { start_match(); });
    _result->lobby_pressed().connect(*this, [this] { return_to_lobby(); });
}

// --- the tutorial's board steps -------------------------------------------------------------

bool BoardScene::screen_covers_board() const {
    // Each part is tested for presence before its visibility, so the question can be asked while
    // some of them do not exist.
    const GearManager* gear = gear_panel.get();
    if (_battle && _battle->is_visible()) return true;
    if (const TownOverlay* town = _town.get(); town && town->is_visible()) return true;
    const ExploreOverlay* forest = _explore.get();
    return (gear && gear->is_showing()) || (forest && forest->is_visible());
}

Rect2 BoardScene::node_target(int node) const {
    // An empty box means there is nothing to point at. The callers pass -1 for no node, and a node
    // behind a battle, town, forest or gear screen is withheld too.
    if (node < 0 || !_controller || screen_covers_board() || !_graph->has_node_id(node)) return {};
    const Vec2 centre = _fit.xform(_graph->position_of(node));
    const float reach = NODE_TARGET_REACH * _fit.scale_factor();
    return {centre - Vec2{reach, reach}, {2 * reach, 2 * reach}};
}

void BoardScene::watch_tutorial_steps() {
    // The coach talks about the player's own token: it stays in sight.
    _coach->avoid([this] { return token_on_screen(0); });
    // Registered before compose creates the controller, so the callback tests for it each time it
    // is asked.
    _coach->watch("board_pick", [this] { return node_target(_controller ? _controller->tutorial_suggestion() : -1); });
    _coach->watch(
        "board_go",
        [this] {
            // The confirm button comes first; while it has no box, the step points at the node
            // waiting to be confirmed.
            Rect2 confirm = _hud->travel_confirm_rect();
            if (!confirm.empty()) return confirm;
            return node_target(_controller ? _controller->pending_target() : -1);
        },
        [this] { return _hud->travel_panel_rect(); });
    _coach->watch("battle_attack",
                  [this] { return _battle ? _battle->command_rect(BattleMove::Kind::ATTACK) : Rect2{}; });
    _coach->watch("battle_skill", [this] {
        // Held back until the attack step is done, so the two battle hints come one after the
        // other.
        if (!_battle || !Tutorial::is_done("battle_attack")) return Rect2{};
        return _battle->command_rect(BattleMove::Kind::SKILL);
    });
    _coach->watch("town_choose", [this] { return _town ? _town->choices_rect() : Rect2{}; });
    _coach->watch("forest_move", [this] {
        const ExploreOverlay* forest = _explore.get();
        return forest ? forest->stick_rect() : Rect2{};
    });
    _coach->watch("forest_action", [this] {
        const ExploreOverlay* forest = _explore.get();
        return forest && Tutorial::is_done("forest_move") ? forest->action_rect() : Rect2{};
    });
}

engine::Task<void> BoardScene::check_hud_clearance() {
    // Waits a frame before measuring. The fit and the HUD are read after the wait, so checks
    // started by several resizes in one frame all judge the latest layout.
    co_await engine::next_frame();
    const std::vector<int> covered = _hud->warn_if_covering_nodes(*_graph, BoardRenderer::NODE_RADIUS, _fit);
    if (covered.empty()) {
        engine::log::info("HUD", engine::str_format("clear of all %d board nodes", _graph->size()));
        co_return;
    }
    std::string list;
    // The separator goes before every id but the first: 3 and 7 become "3, 7".
    for (int id : covered) list += (list.empty() ? "" : ", ") + std::to_string(id);
    engine::log::info("HUD", "COVERING nodes [" + list + "]");
}

}  // namespace varendali
