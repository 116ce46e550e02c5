#pragma once
// BoardScene is the root of the board scene, where a match is played, and
// the composition root of every match in it: it builds the archipelago,
// fits the board to the window, lays the blurred backdrop, creates the
// HUD, the result overlay, the music, the tutorial coach, the tokens and
// the match controller in a fixed order and wires them together, names
// the seats, starts each match with the player's profile (party, skins,
// battle items), and at the end of each match pays out and records it on
// the profile, the rank ladder and the server's activity queue.
//
// The board is drawn in board space (1408 by 768 units): this node's
// transform is the board's fit to the window (uniform scale, centred), so
// its children the renderer ("NodeGraph") and the controller work in board
// units, and the token layer follows the same fit.
//
// Lifetime: the scene lives from the change to it until the return to the
// lobby; every match in it reuses the same graph, overlays, tokens,
// controller and resolver. The payout runs once per match, guarded by a
// flag that each match start clears. Encounter screens and the gear panel
// are optional links: unset, encounters resolve without screens and the
// gear row does nothing.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "board/board_graph.h"
#include "core/player_profile.h"
#include "engine/core/object.h"
#include "engine/render/canvas_item.h"
#include "engine/render/transform2d.h"
#include "play/gear_manager.h"

namespace varendali {

class BattleOverlay;
class BoardBackdrop;
class BoardHud;
class BoardRenderer;
class ExploreOverlay;
class MatchController;
class MatchResultOverlay;
class MusicPlayer;
class PlayerToken;
class TownOverlay;
class TutorialCoach;

class BoardScene : public engine::CanvasItem {
public:
    static constexpr const char* NODE_NAME = "Board";
    static constexpr int PLAYER_COUNT = 4;
    static constexpr engine::Vec2 MAP_SIZE{1408, 768};
    static constexpr std::array<const char*, 3> BOT_NAMES = {"Ucok", "Made", "Nona"};
    static constexpr const char* DEFAULT_NAME = "Player 1";
    static constexpr int TOKEN_LAYER = 2;
    // Half the side of a tutorial target square round a node, in board units.
    static constexpr float NODE_TARGET_REACH = 34;
    // The registry names "back to the lobby" asks the tree for: the lobby when
    // one is registered, else a new board (GameScenes registers both).
    static constexpr const char* LOBBY_SCENE = "lobby";
    static constexpr const char* BOARD_SCENE = "board";

    BoardScene();
    ~BoardScene() override;

    // The gear panel, when there is one (set before the first tap on the gear row).
    engine::Weak<GearManager> gear_panel;

    // --- the board's fit --------------------------------------------------------------
    // Uniform scale and centring offset of the board in a window.
    static engine::Transform2D fit_transform(engine::Vec2 window);
    // Fits the board to a window size (done by itself on every resize).
    void fit_to(engine::Vec2 window);
    const engine::Transform2D& board_transform() const { return _fit; }
    engine::Transform2D local_transform() const override { return _fit; }

    // --- the parts -------------------------------------------------------------------------
    BoardGraph& graph() const { return *_graph; }
    BoardRenderer& renderer() const { return *_renderer; }
    BoardHud& hud() const { return *_hud; }
    MatchResultOverlay& result_overlay() const { return *_result; }
    BattleOverlay& battle_overlay() const { return *_battle; }
    TownOverlay* town_overlay() const { return _town.get(); }
    MusicPlayer& music() const { return *_music; }
    TutorialCoach& coach() const { return *_coach; }
    ExploreOverlay* explore_overlay() const { return _explore.get(); }
    MatchController& controller() const { return *_controller; }
    PlayerToken& token(int seat) const { return *_tokens.at(static_cast<std::size_t>(seat)); }
    BoardBackdrop* backdrop() const { return _backdrop.get(); }
    PlayerProfile& profile() { return _profile; }
    bool paid_out() const { return _paid_out; }

    // --- what the parts ask of the scene ---------------------------------------------------
    // A new match on the same board.
    void start_match();
    // Seat 0 is the signed-in account's display name, else "Player 1"; then the bots.
    static std::map<int, std::string> own_seat_names();
    // The square the coach rings round a node on screen; empty for node -1 or
    // while an encounter screen or the gear panel covers the board.
    engine::Rect2 node_target(int node) const;
    // What the HUD's drawers keep clear of, in window pixels: every node's
    // disc and every token's figure as the board's fit places them.
    std::vector<engine::Rect2> board_keep_clear() const;
    // A seat's token figure in window pixels; empty while it is hidden.
    engine::Rect2 token_on_screen(int seat) const;

protected:
    void _ready() override;

private:
    // board_scene.cpp
    void log_layout() const;
    void lay_backdrop();
    void compose();
    void watch_tutorial_steps();
    bool screen_covers_board() const;
    engine::Task<void> check_hud_clearance();

    // board_scene_match.cpp
    void end_match(int winner);
    void track_match_start();
    void return_to_lobby();
    void choose_song(const std::string& path);
    void open_gear();
    engine::Task<void> manage_gear(engine::Weak<PlayerState> seat);

    std::unique_ptr<BoardGraph> _graph;
    engine::Transform2D _fit;
    // Children and nodes of the tree, observed: the tree owns them.
    engine::Weak<BoardRenderer> _renderer;
    engine::Weak<BoardBackdrop> _backdrop;
    engine::Weak<BoardHud> _hud;
    engine::Weak<MatchResultOverlay> _result;
    engine::Weak<BattleOverlay> _battle;
    engine::Weak<TownOverlay> _town;
    engine::Weak<MusicPlayer> _music;
    engine::Weak<TutorialCoach> _coach;
    engine::Weak<ExploreOverlay> _explore;
    std::array<engine::Weak<PlayerToken>, PLAYER_COUNT> _tokens{};
    engine::Weak<MatchController> _controller;
    PlayerProfile _profile;
    bool _paid_out = false;
    bool _composed = false;
    engine::ScopedConnection _viewport_connection;
};

}  // namespace varendali
