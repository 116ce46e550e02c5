#pragma once
// A match controller in a manual-clock tree with a fake HUD, board marks and
// four tokens, on the archipelago or on a small line of plain nodes, with a
// fresh storage folder (the tutorial writes its progress there).

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "audio/sfx_player.h"
#include "board/board_maps.h"
#include "engine/core/rng.h"
#include "engine/text/translation_server.h"
#include "match_fakes.h"
#include "play/match_controller.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/tree_fixture.h"
#include "tutorial/tutorial.h"

namespace varendali::testing {

inline constexpr const char* MATCH_TEXTS =
    "key,en,id\n"
    "TILE_NORMAL,Path,Jalan\nTILE_SHRINE,Shrine,Keramat\nTILE_TOWN,Town,Kota\nTILE_SHOP,Shop,Warung\n"
    "TILE_MONSTER,Den,Sarang\nTILE_BOSS,Lair,Istana\nON_ISLAND,on,di\n"
    "TRAVEL_WARN_PVP,{0} is there,{0} di sana\nTRAVEL_WARN_BLOCKED,{0} stops you at the {1},{0} menghadang di {1}\n"
    "STORY_WAKES,{0} wakes on {1},{0} bangun di {1}\n"
    "PHASE_PLOTTING,Plotting,Memilih\nPHASE_TRAVELLING,Travelling,Berjalan\nPHASE_RESOLVING,Resolving,Tiba\n"
    "PHASE_MATCH_OVER,Over,Selesai\nACTION_HOLD,Hold,Tahan\n"
    "HINT_PEACE,Peace {0},Damai {0}\nHINT_HUNT_ACTIVE,Hunt {0},Buru {0}\nHINT_HUNT_SOON,Hunt in {0},Buru dalam {0}\n";

class MatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tutorial::reset_for_tests();
        engine::TranslationServer::reset_for_tests();
        engine::TranslationServer::instance().load_text(MATCH_TEXTS, "match test");
        engine::TranslationServer::instance().set_locale("en");
        engine::Rng::shared().seed(21);
        for (int i = 0; i < 4; ++i) {
            FakeToken& token = fixture.root().add<FakeToken>();
            tokens.push_back(&token);
        }
        use_archipelago();
    }
    void TearDown() override {
        engine::TranslationServer::reset_for_tests();
        Tutorial::reset_for_tests();
    }

    void use_archipelago() { use(BoardMaps::create_archipelago()); }
    // Six plain nodes 0 - 1 - 2 - 3 - 4 - 5 on one island: nothing happens
    // on a landing, so only the rounds, the haunting and the cap act.
    void use_line() {
        auto line = std::make_unique<BoardGraph>();
        line->set_island_name(0, "Isle");
        for (int i = 0; i < 6; ++i) line->add_node(i, {100.0f * static_cast<float>(i), 100.0f});
        for (int i = 0; i < 5; ++i) line->link(i, i + 1);
        use(std::move(line));
    }
    void use(std::unique_ptr<BoardGraph> board) {
        graph = std::move(board);
        match.graph = engine::Weak<BoardGraph>(graph.get());
        match.hud = engine::Weak<FakeHud>(&hud);
        match.renderer = engine::Weak<FakeMarks>(&marks);
        match.tokens.clear();
        for (FakeToken* token : tokens) match.tokens.emplace_back(engine::Weak<FakeToken>(token));
        match.rng().seed(7);
    }

    PlayerState& seat(int number) { return *match.players.at(static_cast<std::size_t>(number)); }
    // Puts every seat on a node of its own.
    void place(std::vector<int> nodes) {
        for (std::size_t i = 0; i < nodes.size(); ++i) match.players.at(i)->node_id = nodes[i];
    }

    // Every seat holds as soon as it plots; returns (round, seat) of each
    // seat turn played, until `count` or the end of the match.
    std::vector<std::pair<std::int64_t, int>> hold_turns(int count) {
        std::vector<std::pair<std::int64_t, int>> played;
        for (int guard = 0; static_cast<int>(played.size()) < count && guard < 10 * count; ++guard) {
            if (match.phase == MatchController::Phase::FINISHED) break;
            if (match.phase == MatchController::Phase::PLOT) {
                played.emplace_back(match.turn, match.active_player()->id);
                match.hold_position();
            }
            fixture.advance(MatchController::RESOLVE_PAUSE, 0.5);
        }
        return played;
    }

    bool in_story(const std::string& line) const {
        return std::find(hud.story.begin(), hud.story.end(), line) != hud.story.end();
    }

    testing_support::ScopedDataDir data_dir;
    testing_support::TreeFixture fixture;
    testing_support::LogCapture log;
    std::unique_ptr<BoardGraph> graph;
    FakeHud hud;
    FakeMarks marks;
    std::vector<FakeToken*> tokens;
    MatchController& match = fixture.root().add<MatchController>();
};

}  // namespace varendali::testing
