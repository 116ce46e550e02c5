/*
 * Plays whole visits to a town or shop through the overlay, with a real resolver, seat and board
 * graph behind it. A small caller node awaits the visit as a coroutine, while the test advances
 * time and sends mouse clicks at the controls. A choice leads to a line from the visitor, then the
 * service and the keeper's reply, and then back to the choices, until leaving or the end of a
 * watched visit returns control to the caller. A first tap completes a line being typed and a
 * second ends its hold, which is why taps often come in pairs. The tutorial and the translation
 * server are shared state, set afresh before each test.
 */
#include "ui/town_overlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art_fixture.h"
#include "board/board_graph.h"
#include "board/board_maps.h"
#include "core/dialogue.h"
#include "engine/text/translation_server.h"
#include "engine/three/view_3d.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "play/encounter_resolver.h"
#include "play/player_state.h"
#include "support/scoped_env.h"
#include "tutorial/tutorial.h"
#include "ui/choice_panel.h"
#include "ui/equip_panel.h"
#include "ui/hero_display.h"
#include "ui/two_line_button.h"

namespace varendali {
namespace {

using Kind = TileType::Kind;
using Line = TownOverlay::Line;

constexpr int TOWN_NODE = 11;  // Kalimantan's town
constexpr int SHOP_NODE = 12;  // Kalimantan's shop

// Awaits a visit as the resolver does; the visit's wait dies with this node.
class Visitor : public engine::Node {
public:
    Visitor() : Node("Caller") {}
    // The arguments are kept by reference across the whole visit, so the overlay, seat and
    // resolver must outlive it or end it themselves.
    void visit(TownOverlay& town, PlayerState& seat, EncounterResolver& resolver, Kind kind, bool watching) {
        start(run(town, seat, resolver, kind, watching));
    }
    // Turns true only when the awaited visit runs to its end; a visit cut short by freeing a node
    // leaves it false.
    bool returned = false;

private:
    engine::Task<void> run(TownOverlay& town, PlayerState& seat, EncounterResolver& resolver, Kind kind,
                           bool watching) {
        co_await town.run(seat, resolver, kind, watching);
        returned = true;
    }
};

// The fixture owns the graph and the seat, and the tree owns the overlay, the resolver and the
// caller. Those three are held as plain pointers, so a test that frees one must not use its
// pointer again.
class TownOverlayTest : public ui_art::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        Tutorial::reset_for_tests();
        engine::TranslationServer::instance().set_locale("en");
        graph = BoardMaps::create_archipelago();
        seat = std::make_unique<PlayerState>(1, "Ucok", engine::Color::hex("e05263"), TOWN_NODE);
        resolver = &root().add<EncounterResolver>();
        // The resolver gets weak references only, since ownership of the graph and the seat
        // remains with the fixture.
        resolver->graph = engine::Weak<BoardGraph>(graph.get());
        // Index 0 is left empty so that the position in the list matches the seat's number, 1.
        resolver->players = {nullptr, engine::Weak<PlayerState>(seat.get())};
        resolver->human_seats = {1};
        town = &root().add<TownOverlay>();
        caller = &root().add<Visitor>();
        advance(0.05);
    }
    void TearDown() override {
        Tutorial::reset_for_tests();
        KitTest::TearDown();
    }
    void visit(Kind kind = Kind::TOWN, bool watching = false) {
        caller->visit(*town, *seat, *resolver, kind, watching);
        // A short step lets the visit get going, so its choices are there when the test looks.
        advance(0.02);
    }
    void click(engine::Control& control) {
        settle();
        // The control's centre is taken through its layer's transform, because input is pushed in
        // screen coordinates. Settling first matters: a layout still pending would give an old
        // position and the click would miss.
        engine::Vec2 at = gui().layer_transform_for(control).xform(control.global_rect().center());
        tree.push_input(engine::InputEvent::mouse_button(1, true, at));
        tree.push_input(engine::InputEvent::mouse_button(1, false, at));
        advance(0.02);
    }
    void tap_box() { click(town->dialogue_box()); }
    int index_of(const std::string& id) const {
        const auto& ids = town->choice_ids();
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id) return static_cast<int>(i);
        return -1;
    }
    void press(const std::string& id) {
        const int index = index_of(id);
        // A failed assertion leaves only this helper, not the calling test, so later checks may
        // fail as well; the first message names the missing id.
        ASSERT_GE(index, 0) << id;
        click(town->choice(index));
    }
    // Taps through the lines until the choices come back or the visit ends.
    void tap_until_choosing() {
        // The limit of 20 rounds keeps a visit that never stops talking from hanging the run. A
        // visit that has ended stops the loop too.
        for (int i = 0; i < 20 && town->is_visiting() && town->is_talking(); ++i) {
            tap_box();
            advance(0.05);
        }
    }
    // The hint is judged by its alpha, not by its visible flag.
    bool hint_shown() const { return town->hint().modulate().a > 0; }
    static Quest ready_quest(std::int64_t reward, int source) {
        Quest quest = Quest::slay();
        // Progress equal to the goal is what makes the quest ready to claim.
        quest.progress = quest.goal;
        quest.reward = reward;
        quest.source_node = source;
        return quest;
    }

    testing_support::ScopedDataDir data;
    std::unique_ptr<BoardGraph> graph;
    std::unique_ptr<PlayerState> seat;
    EncounterResolver* resolver = nullptr;
    TownOverlay* town = nullptr;
    Visitor* caller = nullptr;
};

TEST_F(TownOverlayTest, TheLinesTakeTheirPrefixAndValuesFromTheSeat) {
    PlayerState& s = *seat;
    struct Greeting {
        Kind kind;
        std::int64_t hp, gold;
        bool ready;
        const char* prefix;
    };
    // The rows sit right at the limits: 50 HP is greeted normally and 49 as hurt, 14 gold counts
    // as broke and 15 does not. The last two show that a ready quest goes before both, as 10 HP
    // and 0 gold would otherwise choose another line.
    const Greeting greetings[] = {
        {Kind::TOWN, 50, 0, false, "NPC_TOWN_GREET"},   {Kind::TOWN, 49, 0, false, "NPC_TOWN_HURT"},
        {Kind::SHOP, 100, 14, false, "NPC_SHOP_BROKE"}, {Kind::SHOP, 100, 15, false, "NPC_SHOP_GREET"},
        {Kind::TOWN, 10, 0, true, "NPC_QUEST_READY"},   {Kind::SHOP, 100, 0, true, "NPC_QUEST_READY"},
    };
    for (const Greeting& g : greetings) {
        s.hp = g.hp;
        s.gold = g.gold;
        // Without clearing, the ready quest of one row would decide the greeting of the next.
        s.quests.clear();
        if (g.ready) s.quests.push_back(ready_quest(55, 2));
        EXPECT_EQ(TownOverlay::greeting_line(s, g.kind, "Kalimantan"), (Line{g.prefix, {"Ucok", "Kalimantan"}}))
            << g.prefix;
    }
    // Two ready quests of 55 and 70 make the claim line below name 125, their sum. The party
    // member supplies the wearer's name in the gear reply.
    s.quests = {ready_quest(55, 2), ready_quest(70, 5)};
    s.party = {"gatotkaca"};
    const std::pair<Line, Line> lines[] = {
        {TownOverlay::visitor_line(s, "gear:keris"), {"PC_GEAR", {"Ucok", "Keris"}}},
        {TownOverlay::visitor_line(s, "supplies"), {"PC_SUPPLIES", {"Ucok"}}},
        {TownOverlay::visitor_line(s, "leave"), {"PC_LEAVE", {"Ucok"}}},
        {TownOverlay::reply_line(s, "gear:keris", "gatotkaca"), {"NPC_GEAR", {"Ucok", "Keris", "Gatotkaca"}}},
        {TownOverlay::reply_line(s, "claim"), {"NPC_CLAIM", {"125", "Ucok"}}},
        {TownOverlay::reply_line(s, "rest"), {"NPC_REST", {"Ucok"}}},
        {TownOverlay::reply_line(s, "kopi"), {"NPC_KOPI", {"Ucok"}}},
        {TownOverlay::reply_line(s, "equip"), {}},
        {TownOverlay::reply_line(s, "mystery"), {}},
        {TownOverlay::farewell_line(s, Kind::TOWN), {"NPC_LEAVE", {"Ucok"}}},
        {TownOverlay::farewell_line(s, Kind::SHOP), {"NPC_SHOP_LEAVE", {"Ucok"}}},
    };
    // An id without a reply, known or unknown, compares equal to an empty line.
    for (const auto& [got, wanted] : lines) EXPECT_EQ(got, wanted) << wanted.prefix;
    // Every prefix has at least three spoken variants in both languages.
    for (const char* prefix :
         {"NPC_QUEST_READY", "NPC_TOWN_HURT", "NPC_TOWN_GREET", "NPC_SHOP_BROKE", "NPC_SHOP_GREET", "PC_GEAR",
          "PC_REST", "PC_CLAIM", "PC_QUEST", "PC_KOPI", "PC_SUPPLIES", "PC_LEAVE", "NPC_GEAR", "NPC_REST", "NPC_CLAIM",
          "NPC_SUPPLIES", "NPC_KOPI", "NPC_LEAVE", "NPC_SHOP_LEAVE"})
        for (const char* locale : {"en", "id"}) {
            engine::TranslationServer::instance().set_locale(locale);
            EXPECT_GE(Dialogue::variants(prefix), 3) << prefix << " in " << locale;
        }
}

TEST_F(TownOverlayTest, HoldingTimeCountsCharactersNotBytes) {
    std::string accented;
    // Each round adds one accented letter of two bytes, so counting bytes would double the length
    // and give longer times than expected below.
    for (int i = 0; i < 100; ++i) accented += "\xc3\xa9";  // 100 characters, 200 bytes
    EXPECT_DOUBLE_EQ(TownOverlay::hold_seconds(accented, false), 2.8);
    EXPECT_DOUBLE_EQ(TownOverlay::hold_seconds(accented, true), 1.8);
    // Empty text falls back to the minimum, so even a blank line has a holding time.
    EXPECT_DOUBLE_EQ(TownOverlay::hold_seconds("", false), TownOverlay::READ_SECONDS_MIN);
    EXPECT_DOUBLE_EQ(TownOverlay::hold_seconds("", true), TownOverlay::WATCH_SECONDS_MIN);
}

TEST_F(TownOverlayTest, AVisitShowsTheSceneTheChoicesAndTypesTheGreeting) {
    // With 60 of 100 HP there is something to heal, so resting is offered and comes first.
    seat->hp = 60;
    visit();
    EXPECT_TRUE(town->is_visible());
    EXPECT_TRUE(town->choice_panel().is_visible());
    EXPECT_FALSE(town->watch_bar().is_visible_in_tree());
    EXPECT_EQ(town->purse().text(), "0 gold   60/100 HP   30/30 MP");
    ASSERT_FALSE(town->choice_ids().empty());
    EXPECT_EQ(town->choice_ids().front(), "rest");
    EXPECT_EQ(town->choice_ids().back(), "leave");
    EXPECT_EQ(town->speaker().text(), "Village Elder  -  Kalimantan");
    advance(0.5);
    EXPECT_EQ(town->clock().text(), "16s");
    // About half a second at 48 characters a second gives 24; the tolerance of 2 covers the short
    // steps spent on starting the visit.
    EXPECT_NEAR(town->shown_characters(), 24, 2);  // 48 a second
    EXPECT_FALSE(town->choices_rect().empty());
    EXPECT_TRUE(town->choice(0).has_focus());
    tap_box();
    // A count of -1 means that the whole line is shown, with no limit on its characters.
    EXPECT_EQ(town->shown_characters(), -1);
    EXPECT_FALSE(hint_shown());  // the greeting is not held
}

TEST_F(TownOverlayTest, TapOnceCompletesTheLineTwiceEndsTheHoldAndANewerLineCancels) {
    seat->hp = 60;
    visit();
    press("rest");
    EXPECT_TRUE(town->is_talking());
    EXPECT_FALSE(town->choice_panel().is_visible());
    // While someone talks, the choices take no space and the clock is blank, so nothing can be
    // chosen twice.
    EXPECT_TRUE(town->choices_rect().empty());
    EXPECT_EQ(town->clock().text(), "");
    EXPECT_EQ(town->speaker().text(), "Ucok");  // the greeting was cut off by the visitor's line
    EXPECT_TRUE(Tutorial::is_done("town_choose") || !Tutorial::is_running());
    tap_box();
    EXPECT_EQ(town->shown_characters(), -1);
    advance(0.05);
    EXPECT_TRUE(hint_shown());
    // Half a second is less than the line's holding time, so it has to remain without a second
    // tap.
    advance(0.5);
    EXPECT_EQ(town->speaker().text(), "Ucok");  // still held
    tap_box();
    advance(0.05);
    EXPECT_EQ(town->speaker().text(), "Village Elder  -  Kalimantan");
    // Resting adds 12 to the 60 HP, and the gain is already there when the keeper's reply appears.
    EXPECT_EQ(seat->hp, 72);
    tap_until_choosing();
    EXPECT_TRUE(town->choice_panel().is_visible());
    // The clock starts again after each service instead of running on; the margin of 0.2 allows
    // for the time the test itself has used.
    EXPECT_GT(town->time_left(), TownOverlay::CHOICE_SECONDS - 0.2);  // a fresh clock
}

TEST_F(TownOverlayTest, AnUntappedLineIsHeldItsReadingTime) {
    seat->hp = 60;
    visit();
    press("rest");
    // This divides bytes by the typing speed. Bytes are never fewer than characters, so the
    // estimate cannot be too short for the line to finish typing.
    const double typed = static_cast<double>(town->speech().text().size()) / TownOverlay::TYPE_SPEED;
    advance(typed + 0.1);
    EXPECT_EQ(town->speaker().text(), "Ucok");
    // Only the remaining hold is waited out here, with no tap, and then the reply must have taken
    // over.
    advance(TownOverlay::hold_seconds(town->speech().text(), false) + 0.1);
    EXPECT_EQ(town->speaker().text(), "Village Elder  -  Kalimantan");
}

TEST_F(TownOverlayTest, TheClockChoosesWithoutGearAndCompletesNoTutorialStep) {
    seat->gold = 500;  // gear is affordable, yet the time-out never buys it
    // Full health, a rest already taken and three quests rule out the other services, leaving the
    // time-out with supplies, gear or leaving.
    seat->hp = 100;
    seat->rested_this_turn = true;
    seat->quests = {Quest::slay(), Quest::slay(), Quest::slay()};  // no room for a quest
    visit();
    ASSERT_TRUE(Tutorial::wants("town_choose"));
    Tutorial::set_showing("town_choose");
    // Three seconds pass with the bubble up, yet the clock must not move.
    advance(3.0);
    EXPECT_EQ(town->clock().text(), "16s");  // a coach bubble holds the clock
    Tutorial::set_showing("");
    advance(TownOverlay::CHOICE_SECONDS + 0.1);
    EXPECT_TRUE(town->is_talking());
    EXPECT_EQ(town->speaker().text(), "Ucok");
    // A choice made by the clock is not the player's own, so the step stays open.
    EXPECT_FALSE(Tutorial::is_done("town_choose"));
    // At most 40 steps of 0.5 seconds, or 20 seconds, are given for the visit to end by itself.
    for (int i = 0; i < 40 && town->is_visiting(); ++i) advance(0.5);
    EXPECT_EQ(seat->gold, 500 - EncounterResolver::RESTOCK_PRICE);  // supplies, then no more wants
    EXPECT_TRUE(seat->bag.empty());
}

TEST_F(TownOverlayTest, TheClaimReplyNamesTheTotalBeforeItIsPaid) {
    seat->quests = {ready_quest(55, 2), ready_quest(70, 5)};
    visit();
    press("claim");
    // The first tap completes the visitor's line and the second ends its hold, which brings the
    // keeper's reply.
    tap_box();
    tap_box();
    advance(0.05);
    ASSERT_EQ(town->speaker().text(), "Village Elder  -  Kalimantan");
    // The reply has to name 55 + 70 although the gold is already on the seat when this is read, so
    // its text must be made before the payment.
    EXPECT_NE(town->speech().text().find("125"), std::string::npos) << town->speech().text();
    EXPECT_EQ(seat->gold, 125);
}

TEST_F(TownOverlayTest, ARefusedServiceGetsNoSuccessLine) {
    seat->hp = 60;
    visit();
    // The change comes after the choices were listed, so the rest button can still be pressed and
    // the refusal happens in the service.
    seat->rested_this_turn = true;  // refused behind the list's back
    press("rest");
    tap_box();
    tap_box();
    advance(0.05);
    EXPECT_EQ(seat->hp, 60);
    // The keeper's reply would confirm a service that did not happen, so the visit goes back to
    // the choices without it.
    EXPECT_NE(town->speaker().text(), "Village Elder  -  Kalimantan");
    EXPECT_TRUE(town->choice_panel().is_visible());
}

TEST_F(TownOverlayTest, GearGoesToTheWearerPickedAndACancelBuysNothing) {
    seat->party = {"gatotkaca"};
    seat->gold = 1000;
    visit();
    std::string gear;
    // The stock is not fixed in the test; the last gear id listed is used, and the check below
    // makes sure there is one.
    for (const std::string& id : town->choice_ids())
        if (id.starts_with("gear:")) gear = id;
    ASSERT_FALSE(gear.empty());
    press(gear);
    ASSERT_TRUE(town->equip_panel().is_showing());
    click(town->equip_panel().footer_button(0));  // cancel
    // Cancelling returns to the same choices, which lets the same id be pressed again.
    EXPECT_TRUE(town->choice_panel().is_visible());
    EXPECT_EQ(seat->gold, 1000);
    press(gear);
    click(town->equip_panel().row(1));  // the party member
    tap_until_choosing();
    // Dropping the first five characters removes "gear:", so "gear:keris" becomes "keris".
    const GearPiece piece = Equipment::by_id(gear.substr(5));
    // The at() call throws if nothing is worn in that slot, so the piece must have gone to the
    // party member.
    EXPECT_EQ(seat->worn_by("gatotkaca").at(piece.slot), piece.id);
    EXPECT_EQ(seat->gold, 1000 - piece.price);
}

TEST_F(TownOverlayTest, TheQuestBoardTakesThePickedQuestOrNoneWhenDeclined) {
    visit();
    press("quest");
    ChoicePanel& board = town->quest_board();
    ASSERT_TRUE(board.is_asking());
    ASSERT_EQ(board.option_count(), 3);
    click(*board.cancel_button());
    EXPECT_TRUE(seat->quests.empty());
    EXPECT_TRUE(town->choice_panel().is_visible());
    press("quest");
    // The expected kind is read before the click, while the offers still match those on the board.
    const Quest::Kind second = resolver->quest_offers(*seat).at(1).kind;
    click(board.option(1));
    tap_box();
    tap_box();
    advance(0.05);
    ASSERT_EQ(seat->quests.size(), 1u);
    EXPECT_EQ(seat->quests[0].kind, second);
    EXPECT_NE(town->speech().text().find("gold in it for you"), std::string::npos) << town->speech().text();
}

TEST_F(TownOverlayTest, LeavingSaysFarewellAndReturnsHidden) {
    visit(Kind::SHOP);
    seat->node_id = SHOP_NODE;
    press("leave");
    // The farewell has to be tapped through before the visit returns to its caller.
    tap_until_choosing();
    EXPECT_TRUE(caller->returned);
    EXPECT_FALSE(town->is_visible());
    EXPECT_FALSE(town->is_visiting());
    // Hidden, the figures draw nothing more.
    advance(0.1);
    for (HeroDisplay* figure : {&town->visitor_figure(), &town->keeper_figure()}) {
        // A figure may have no 3D view at all, and then there is nothing to check.
        if (engine::View3D* view = figure->view()) {
            EXPECT_EQ(view->update_mode(), engine::View3D::UpdateMode::DISABLED);
        }
    }
}

TEST_F(TownOverlayTest, AWatchedVisitShowsFourChoicesThenSettlesSilentlyWithoutFarewell) {
    std::vector<std::string> lines;
    seat->hp = 40;
    seat->gold = 5000;
    visit(Kind::TOWN, true);
    EXPECT_TRUE(town->watch_bar().is_visible_in_tree());
    EXPECT_EQ(town->watch_bar().text(), "Watching Ucok in town");
    EXPECT_FALSE(town->choice_panel().is_visible());
    EXPECT_TRUE(town->choices_rect().empty());
    int story = 0;
    // Counting starts after the visit has begun, and each watched step is expected to log two
    // lines.
    resolver->logged().connect([&](const std::string&) { ++story; });
    std::string speaker;
    // The loop samples every 0.02 seconds for at most 40 seconds. A name is recorded only when the
    // speaker changes, so one long line counts once, and two in a row from the same speaker would
    // count as one.
    for (int i = 0; i < 2000 && town->is_visiting(); ++i) {
        if (town->speaker().text() != speaker) {
            speaker = town->speaker().text();
            lines.push_back(speaker);
        }
        EXPECT_FALSE(hint_shown());
        advance(0.02);
    }
    EXPECT_TRUE(caller->returned);
    int visitor_lines = 0;
    for (const std::string& who : lines) visitor_lines += who == "Ucok" ? 1 : 0;
    EXPECT_EQ(visitor_lines, TownOverlay::WATCH_STEPS);
    EXPECT_EQ(lines.back(), "Village Elder  -  Kalimantan");  // a reply, not a farewell
    // Either all steps were logged in full, or the automatic choice has nothing left but leaving.
    EXPECT_TRUE(story == 2 * TownOverlay::WATCH_STEPS || resolver->auto_choose_service(*seat, Kind::TOWN) == "leave");
    EXPECT_GT(story, TownOverlay::WATCH_STEPS);
}

TEST_F(TownOverlayTest, AWatchedVisitStopsAtLeave) {
    // Health, rest and quests are all satisfied and there is no gold, so the first automatic
    // choice is to leave.
    seat->hp = 100;
    seat->rested_this_turn = true;
    seat->quests = {Quest::slay(), Quest::slay(), Quest::slay()};
    visit(Kind::TOWN, true);
    for (int i = 0; i < 400 && town->is_visiting(); ++i) advance(0.02);
    EXPECT_TRUE(caller->returned);
    EXPECT_EQ(seat->gold, 0);
}

TEST_F(TownOverlayTest, ACallerFreedMidVisitEndsItAndAFreedOverlayNeverResumesIt) {
    seat->hp = 60;
    visit();
    press("rest");
    // The waiting coroutine dies with its node, so the overlay has to close by itself, in the
    // middle of a line.
    caller->queue_free();
    advance(0.05);
    EXPECT_FALSE(town->is_visible());
    EXPECT_FALSE(town->is_visiting());
    // Time runs on well past the typing and holding, so a leftover step of the old visit would
    // show up here.
    advance(5.0);

    auto& second = root().add<Visitor>();
    second.visit(*town, *seat, *resolver, Kind::TOWN, false);
    advance(0.05);
    press("quest");
    // The overlay goes while the quest board is still asking. The waiting caller must not be
    // resumed, so its flag stays false.
    town->queue_free();
    advance(1.0);
    EXPECT_FALSE(second.returned);
}

TEST_F(TownOverlayTest, AMissingBackdropLeavesItEmptyAndAPaintedOneShows) {
    {
        // The inner block limits the replaced assets to the first half; the second half needs the
        // usual ones back.
        ui_art::ScopedAssets assets;
        auto& bare = root().add<TownOverlay>("Bare");
        advance(0.02);
        Visitor& other = root().add<Visitor>();
        other.visit(bare, *seat, *resolver, Kind::TOWN, false);
        advance(0.05);
        EXPECT_EQ(bare.backdrop().texture(), nullptr);
        EXPECT_TRUE(bare.dialogue_box().is_visible());
        EXPECT_TRUE(bare.choice_panel().is_visible());
        // The bare overlay and its caller are freed, and time advances, while the block still
        // holds, so neither lives on into the painted visit.
        bare.queue_free();
        other.queue_free();
        advance(0.05);
    }
    visit(Kind::SHOP);
    EXPECT_NE(town->backdrop().texture(), nullptr);
}

}  // namespace
}  // namespace varendali
