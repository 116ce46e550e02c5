// The board mid-match: the real board scene with its seats spread over the
// islands in round 7 (so players block one another), the own seat plotting
// with its reachable nodes and a previewed route, a few lines in the story
// feed, gold, a quest and a worn weapon. The tutorial coach is hidden so it
// does not cover the board, and the scene's saves go to a scratch folder.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "board/board_renderer.h"
#include "board/board_scene.h"
#include "engine/scene/node.h"
#include "play/match_controller.h"
#include "play/player_token.h"
#include "shot_screens.h"
#include "tutorial/tutorial_coach.h"
#include "ui/board_hud.h"

namespace shot {

namespace {

using varendali::BoardScene;
using varendali::PlayerState;

// Seat nodes mid-match: the own seat on Kalimantan's town, the others about.
constexpr int SEAT_NODES[] = {11, 13, 5, 23};
constexpr int PREVIEW_TARGET = 14;

class BoardShot : public engine::Node {
public:
    BoardShot() : Node("BoardShot") {}

protected:
    void _ready() override {
        auto& scene = add<BoardScene>();
        scene.coach().set_visible(false);
        stage(scene);
    }

private:
    static void stage(BoardScene& scene) {
        varendali::MatchController& match = scene.controller();
        match.turn = 7;
        for (std::size_t i = 0; i < match.players.size(); ++i) {
            PlayerState& seat = *match.players[i];
            seat.node_id = SEAT_NODES[i];
            seat.location_name = scene.graph().island_name(scene.graph().island_of(seat.node_id));
            scene.token(static_cast<int>(i)).set_position(scene.graph().position_of(seat.node_id));
        }
        PlayerState& own = *match.players[0];
        own.gold = 85;
        own.experience = 40;
        own.equipped[PlayerState::AVATAR_KEY]["weapon"] = "golok";
        varendali::Quest quest = varendali::Quest::slay();
        quest.source_node = 2;
        own.take_quest(quest);
        match.players[1]->hp = 46;
        match.players[2]->hp = 18;
        varendali::BoardHud& hud = scene.hud();
        hud.push_story("[Battle] Ucok beats the Harimau Jadi on Sulawesi");
        hud.push_story("[Coins] Ucok +30 (now 112)");
        hud.push_story("[Level] Made reaches level 2");
        hud.push_story("[Job] Player 1 takes a quest: Win 2 fights");
        match.clear_selection();
        varendali::BoardRenderer& board = scene.renderer();
        varendali::NodeMap reach = match.reachable_for(own);
        reach.erase(own.node_id);
        board.set_reachable(reach);
        board.set_current_node(own.node_id);
        board.set_blocked(match.blockers_for(&own).keys());
        std::vector<int> route = match.route_to(own, PREVIEW_TARGET);
        board.set_preview_path(route);
        hud.set_movement(match.moves_left - static_cast<int>(route.size()) + 1,
                         varendali::MatchController::MOVEMENT_POINTS);
    }
};

}  // namespace

std::unique_ptr<engine::Node> make_board(engine::Vec2) {
    // A screenshot never touches the player's own saves.
    if (!std::getenv("VARENDALI_DATA_DIR")) {
        std::filesystem::path scratch = std::filesystem::temp_directory_path() / "varendali-shot";
        std::filesystem::create_directories(scratch);
        setenv("VARENDALI_DATA_DIR", scratch.string().c_str(), 1);
    }
    return std::make_unique<BoardShot>();
}

}  // namespace shot
