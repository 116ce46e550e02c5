/*
 * Feeds server JSON into the static match invitation and reads back its ids, seats and names, then
 * checks the names made up for seats that have none. The invitation is shared by the whole
 * process, so the fixture clears it around each test, and fixed seeds make the random names repeat
 * from run to run.
 */
#include "net/match_invite.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/text/translation_server.h"

namespace varendali {
namespace {

using engine::Json;

struct MatchInviteTest : ::testing::Test {
    void SetUp() override {
        MatchInvite::clear();
        engine::TranslationServer::instance().set_locale("en");
    }
    void TearDown() override { MatchInvite::clear(); }
};

TEST_F(MatchInviteTest, AnInvitationNeedsAMatchIdAndSeats) {
    EXPECT_FALSE(MatchInvite::is_set());
    // Each refused reply breaks one rule: a match id of 0, an empty seat list, seats that are not
    // a list. They come before the good reply, so nothing set earlier can hide a refusal.
    MatchInvite::from_server(Json::parse(R"({"match_id":0,"seats":[{"seat":0}]})"));
    EXPECT_FALSE(MatchInvite::is_set());
    MatchInvite::from_server(Json::parse(R"({"match_id":4,"seats":[]})"));
    EXPECT_FALSE(MatchInvite::is_set());
    MatchInvite::from_server(Json::parse(R"({"match_id":4,"seed":99,"seats":"none"})"));
    EXPECT_FALSE(MatchInvite::is_set());
    MatchInvite::from_server(
        Json::parse(R"({"match_id":4,"seed":99,"seats":[{"seat":0,"account_id":8,"name":"Ayu"}]})"));
    EXPECT_TRUE(MatchInvite::is_set());
    EXPECT_EQ(MatchInvite::seed_value(), 99);
    MatchInvite::clear();
    EXPECT_EQ(MatchInvite::match_id(), 0);
    EXPECT_TRUE(MatchInvite::seats().empty());
}

TEST_F(MatchInviteTest, NamesComeFromTheSeatsAndBlankOnesAreInvented) {
    MatchInvite::from_server(Json::parse(R"({"match_id":1,"seats":[
        {"seat":0,"account_id":3,"name":" Ayu "},{"seat":2,"name":"  ","bot":true},
        {"seat":1,"name":"Old"},{"seat":1,"name":"New","bot":true}]})"));
    // Entries are counted, not distinct seats: Ayu and Old are the two without the bot flag,
    // although New takes seat 1 from Old in the names below.
    EXPECT_EQ(MatchInvite::human_count(), 2);
    EXPECT_EQ(MatchInvite::own_seat(3), 0);
    // An account that holds no seat falls back to seat 0.
    EXPECT_EQ(MatchInvite::own_seat(77), 0);
    engine::Rng rng(5);
    auto names = MatchInvite::names(0, rng);
    EXPECT_EQ(names.at(0), "Ayu");
    EXPECT_EQ(names.at(1), "New");
    EXPECT_TRUE(std::regex_match(names.at(2), std::regex(R"([A-Za-z]+#[1-9][0-9]{3})"))) << names.at(2);
}

TEST_F(MatchInviteTest, TheOfflineTableGivesEveryBotAnUntakenName) {
    engine::Rng rng(11);
    for (int round = 0; round < 200; ++round) {
        auto table = MatchInvite::offline_table("Budi#1234", rng);
        ASSERT_EQ(table.size(), 4u);
        EXPECT_EQ(table[0], (SeatRecord{0, 0, "Budi#1234", false}));
        std::set<std::string> names{table[0].name};
        for (std::int64_t seat = 1; seat < 4; ++seat) {
            EXPECT_EQ(table[static_cast<std::size_t>(seat)].seat, seat);
            EXPECT_TRUE(table[static_cast<std::size_t>(seat)].bot);
            // The set starts with the player's own name, so a failed insert means a bot repeats
            // the player or another bot.
            EXPECT_TRUE(names.insert(table[static_cast<std::size_t>(seat)].name).second);
        }
    }
}

TEST_F(MatchInviteTest, WithoutAPoolTheInventedNameIsBudi) {
    // Both pools hold nothing but separators, so splitting them yields no usable name.
    engine::TranslationServer::instance().load_text("key,en,id\nNAME_POOL,\",,\",\",,\"\n", "test");
    engine::Rng rng(2);
    EXPECT_TRUE(std::regex_match(MatchInvite::invented_name(rng), std::regex(R"(Budi#[0-9]{4})")));
    // The translation server outlives the test, so the blank pool must not stay loaded for the
    // next one.
    engine::TranslationServer::reset_for_tests();
}

}  // namespace
}  // namespace varendali
