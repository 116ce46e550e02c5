/*
 * Sets up an encounter resolver with its players, tokens and graph, so that a test can run one
 * landing and look at what came of it. land() places a seat on a node and starts the resolver's
 * coroutine. It either ends at once or waits until the test moves the clock or answers through a
 * fake. Results are gathered from the resolver's signals into feed and eliminated, and from the
 * voices of the effect player. The resolver gets weak handles or plain pointers, so the fixture
 * and its tree stay the owners.
 */
#pragma once
// Four seats on the archipelago, a resolver in a manual-clock tree, the
// fakes of the encounter services and a small translation table, for the
// landing and settlement tests.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/sfx_player.h"
#include "board/board_maps.h"
#include "engine/core/rng.h"
#include "engine/text/translation_server.h"
#include "match_fakes.h"
#include "play/encounter_resolver.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace varendali::testing {

// The first row names the columns, and each later row ends in its own line break, because the
// adjacent literals are joined into one text. Expected feed lines are built from the en column:
// SHRINE_HEAL with Made and 12 reads "Made heals 12".
inline constexpr const char* RESOLVER_TEXTS =
    "key,en,id\n"
    "TILE_NORMAL,Path,Jalan\nTILE_SHRINE,Shrine,Keramat\nTILE_TOWN,Town,Kota\nTILE_SHOP,Shop,Warung\n"
    "TILE_MONSTER,Den,Sarang\nTILE_BOSS,Lair,Istana\n"
    "SHRINE_HEAL,{0} heals {1},{0} pulih {1}\nSHRINE_GOLD,{0} gets {1} gold,{0} dapat {1}\n"
    "SHRINE_WISDOM,{0} learns {1},{0} belajar {1}\n"
    "EXPLORE_STORY_GOLD,{0} found {1} gold,{0} temu {1}\nEXPLORE_STORY_ITEM,{0} found {1},{0} temu {1}\n"
    "ITEM_JAMU,Jamu,Jamu\nGEAR_FOUND,{0} wears {1},{0} pakai {1}\n"
    "GEAR_BAJU_LURIK,Lurik,Lurik\nGEAR_PERISAI_ROTAN,Rattan Shield,Perisai\n"
    "QUEST_VISIT,Travel to {0},Ke {0}\nQUEST_SLAY,Win {0} fights,Menang {0}\nQUEST_PROSPER,Hold {0} gold,Simpan {0}\n"
    "TOWN_REST,Rest,Istirahat\nTOWN_REST_DETAIL,+{0} HP,+{0} HP\nTOWN_CLAIM,Claim {0},Klaim {0}\n"
    "TOWN_CLAIM_DETAIL,{0} gold,{0} emas\nTOWN_QUEST,Quests,Misi\nTOWN_QUEST_BOARD,{0} on the board,{0} di papan\n"
    "TOWN_QUEST_FULL,{0} carried,{0} dibawa\nTOWN_KOPI,Kopi,Kopi\nTOWN_KOPI_DETAIL,MP,MP\n"
    "TOWN_EQUIP,Gear,Gear\nTOWN_EQUIP_DETAIL,{0} in the bag,{0} di tas\nTOWN_SUPPLIES,Supplies,Bekal\n"
    "TOWN_SUPPLIES_DETAIL,More jamu,Jamu\nTOWN_LEAVE,Leave,Pergi\n"
    "NPC_QUEST_VISIT_1,Go to {0},Pergi ke {0}\nNPC_QUEST_SLAY_1,Beat {0},Kalahkan {0}\n"
    "NPC_QUEST_PROSPER_1,Earn {0},Kumpulkan {0}\n";

class ResolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TranslationServer::reset_for_tests();
        engine::TranslationServer::instance().load_text(RESOLVER_TEXTS, "resolver test");
        engine::TranslationServer::instance().set_locale("en");
        // The generator is shared by the whole process, so a fixed seed makes the draws of a test
        // the same whatever ran before it.
        engine::Rng::shared().seed(11);
        resolver.graph = engine::Weak<BoardGraph>(graph.get());
        const char* names[] = {"Player 1", "Ucok", "Made", "Nona"};
        // Quiet nodes far apart, none of which a test lands on by chance.
        const int homes[] = {4, 10, 14, 24};
        for (int i = 0; i < 4; ++i) {
            // Each state lives in its own allocation because the resolver keeps its address, which
            // must stay valid while the vector grows.
            seats.push_back(std::make_unique<PlayerState>(i, names[i], engine::Color{}, homes[i]));
            resolver.players.emplace_back(seats.back().get());
            FakeToken& token = fixture.root().add<FakeToken>();
            token.visible = true;
            tokens.push_back(&token);
            // Players and tokens are added in the same pass, so index i means the same seat in
            // both lists.
            resolver.tokens.emplace_back(engine::Weak<FakeToken>(&token));
        }
        resolver.logged().connect([this](const std::string& line) { feed.push_back(line); });
        resolver.player_eliminated().connect([this](int seat) { eliminated.push_back(seat); });
    }
    void TearDown() override { engine::TranslationServer::reset_for_tests(); }

    PlayerState& seat(int number) { return *seats[static_cast<std::size_t>(number)]; }
    // Left to the test, so that landings can also run with no battle service set.
    void attach_battles() { resolver.battle_service = engine::Weak<FakeBattleService>(&battles); }

    // Runs the landing as the controller would and reports whether it ended
    // at once; `landed` turns true when it ends later.
    bool land(int number, int node, bool peace = false) {
        // The seat is put on the node directly: no travel runs and the fake token is not moved.
        seat(number).node_id = node;
        landed = false;
        // start() runs the flow up to its first wait, so landed is already true here for a landing
        // that waits for nothing. The flag is shared by all landings, so let one end before
        // starting the next.
        resolver.start(finish_flag(resolver.resolve_landing(seat(number), peace), landed));
        return landed;
    }
    // Takes the flow by value so that it lives in this coroutine's frame. done is a reference and
    // must outlive the flow, which is why land() passes a member and not a local.
    static engine::Task<void> finish_flag(engine::Task<void> flow, bool& done) {
        co_await flow;
        done = true;
    }

    bool in_feed(const std::string& line) const { return std::find(feed.begin(), feed.end(), line) != feed.end(); }
    // A line that is not in the feed gives feed.size(), which sorts after every real index. Check
    // in_feed as well when comparing the order of two lines.
    std::size_t feed_index(const std::string& line) const {
        return static_cast<std::size_t>(std::find(feed.begin(), feed.end(), line) - feed.begin());
    }
    // True only while some voice still holds the clip. An effect that was not cached gives a null
    // clip, and the loop is then not entered.
    bool played(const std::string& effect) {
        auto clip = sfx.cached(effect);
        for (int i = 0; clip && i < SfxPlayer::VOICES; ++i)
            if (sfx.voice(i).clip() == clip) return true;
        return false;
    }

    // Members are initialised in the order written, so the tree must stay above the references
    // below, whose nodes are added to it.
    testing_support::TreeFixture fixture;
    testing_support::LogCapture log;
    std::unique_ptr<BoardGraph> graph = BoardMaps::create_archipelago();
    SfxPlayer& sfx = fixture.root().add<SfxPlayer>();
    EncounterResolver& resolver = fixture.root().add<EncounterResolver>();
    FakeBattleService& battles = fixture.root().add<FakeBattleService>();
    std::vector<std::unique_ptr<PlayerState>> seats;
    std::vector<FakeToken*> tokens;
    std::vector<std::string> feed;
    std::vector<int> eliminated;
    bool landed = false;
};

}  // namespace varendali::testing
