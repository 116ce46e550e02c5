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
#include "core/rank_ladder.h"
#include "engine/scene/node.h"
#include "play/match_controller.h"
#include "play/player_token.h"
#include "shot_screens.h"
#include "tutorial/tutorial_coach.h"
#include "ui/board_hud.h"
#include "ui/match_result_overlay.h"

namespace shot {

namespace {

using varendali::BoardScene;
using varendali::PlayerState;

// Seat nodes mid-match: the own seat on Kalimantan's town, the others about.
constexpr int SEAT_NODES[] = {11, 13, 5, 23};
constexpr int PREVIEW_TARGET = 14;

class BoardShot : public engine::Node {
public:
    // `finished`: the match is over, the result overlay shows with "Play again" focused.
    explicit BoardShot(bool finished) : Node(finished ? "ResultShot" : "BoardShot"), _finished(finished) {}

protected:
    void _ready() override {
        auto& scene = add<BoardScene>();
        scene.coach().set_visible(false);
        stage(scene);
        if (_finished) finish(scene);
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

    // Round 23: the own seat won with two rivals fallen, up one rank star.
    static void finish(BoardScene& scene) {
        varendali::MatchController& match = scene.controller();
        match.clear_selection();
        match.phase = varendali::MatchController::Phase::FINISHED;
        match.finished_rounds = 23;
        match.players[1]->hp = 0;
        match.players[2]->hp = 0;
        match.players[3]->hp = 0;
        match.players[0]->gold = 240;
        std::vector<PlayerState*> standings = match.standings();
        varendali::MatchResultOverlay& result = scene.result_overlay();
        result.show_result(standings, match.players[0]->id, match.finished_rounds);
        result.show_rank({1, varendali::RankLadder::standing(10), varendali::RankLadder::standing(11)}, 1, 120);
    }

    bool _finished;
};

}  // namespace

namespace {
// A screenshot never touches the player's own saves.
void use_scratch_saves() {
    if (std::getenv("VARENDALI_DATA_DIR")) return;
    std::filesystem::path scratch = std::filesystem::temp_directory_path() / "varendali-shot";
    std::filesystem::create_directories(scratch);
    setenv("VARENDALI_DATA_DIR", scratch.string().c_str(), 1);
}
}  // namespace

std::unique_ptr<engine::Node> make_board(engine::Vec2) {
    use_scratch_saves();
    return std::make_unique<BoardShot>(false);
}

std::unique_ptr<engine::Node> make_result(engine::Vec2) {
    use_scratch_saves();
    return std::make_unique<BoardShot>(true);
}

}  // namespace shot
