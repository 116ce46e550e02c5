/*
 * Drives a match through its plotting phase and checks what the HUD, the board marks and the
 * tokens are told at each step. A test picks a target by a direct call or a pushed input event,
 * confirms it, then advances the fixture's clock to carry the flow from PLOT through TRAVEL and
 * RESOLVE to the next plot. Tokens take no travel time unless a test sets their seconds, so a
 * confirmed leg otherwise reaches RESOLVE before the call returns. The tutorial is reached through
 * static calls, so its state is not tied to one match.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include "match_fixture.h"
#include "play/match_controller.h"

namespace varendali::testing {
namespace {

using Phase = MatchController::Phase;
using Route = std::vector<int>;

// Seat 0 (the person) on node 4 of Jawa, the bots far away, in peace.
class PlotTest : public MatchTest {
protected:
    // The match picks start nodes of its own in begin, so place has to follow it to put the seats
    // on known ones.
    void SetUp() override {
        MatchTest::SetUp();
        match.begin();
        place({4, 24, 17, 8});
    }

    // Counts exact matches: each comparison yields 0 or 1, which is added up. A line that merely
    // contains the text is not counted, so the whole message must be given.
    std::size_t count_in_log(const std::string& line) const {
        std::size_t n = 0;
        for (const auto& entry : log.lines) n += entry.message == line;
        return n;
    }
    engine::Vec2 at(int node, engine::Vec2 off = {}) const { return graph->position_of(node) + off; }
};

TEST_F(PlotTest, SelectingAReachableNodeShowsItsRouteAndAsksToTravel) {
    match.select_target(13);
    EXPECT_EQ(match.pending_target(), 13);
    EXPECT_EQ(marks.preview, (Route{4, 12, 13}));
    // Four movement points less the two hops 4-12 and 12-13 leave two.
    EXPECT_EQ(hud.pips_left, 2);
    EXPECT_EQ(hud.pips_total, 4);
    EXPECT_TRUE(hud.asking);
    EXPECT_EQ(hud.destination, "Path on Sulawesi");
    EXPECT_EQ(hud.travel_warning, "");
    EXPECT_TRUE(Tutorial::is_done("board_pick"));

    // A target out of reach also cancels the one already pending: the dialog and route for node 13
    // go, and the pips return from 2 to 4.
    match.select_target(26);  // five hops away
    EXPECT_EQ(match.pending_target(), -1);
    EXPECT_FALSE(hud.asking);
    EXPECT_TRUE(marks.preview.empty());
    EXPECT_EQ(hud.pips_left, 4);
}

TEST_F(PlotTest, AfterTwoHopsTheSeatPlotsASecondLegWithTwoPointsAndAFreshClock) {
    fixture.advance(5.0);
    EXPECT_NEAR(match.time_left(), 15.0, 1e-6);
    match.select_target(13);
    match.confirm_selection();
    EXPECT_TRUE(Tutorial::is_done("board_go"));
    EXPECT_FALSE(hud.asking);
    EXPECT_EQ(match.moves_left, 2);
    EXPECT_EQ(tokens[0]->travels.back(), (Route{4, 12, 13}));
    EXPECT_EQ(match.phase, Phase::RESOLVE);
    EXPECT_EQ(seat(0).node_id, 13);
    EXPECT_EQ(seat(0).location_name, "Sulawesi");
    // The pause after arrival is over within 1.05 s, and a sliver of that step may already have
    // run on the new plot clock. The check below therefore allows 0.1 s, which still tells a fresh
    // 20 s clock from the old one at 15.
    fixture.advance(1.05);
    EXPECT_EQ(match.phase, Phase::PLOT);
    EXPECT_EQ(match.active_player(), &seat(0));
    EXPECT_EQ(match.moves_left, 2);
    EXPECT_GT(match.time_left(), MatchController::PLOT_SECONDS - 0.1);
    EXPECT_EQ(hud.pips_left, 2);
    EXPECT_EQ(marks.current, 13);
    // The seat's own node is not offered as a target, and the rest must be payable with the two
    // points left.
    EXPECT_FALSE(marks.reachable.contains(13));
    for (const auto& [node, cost] : marks.reachable) EXPECT_LE(cost, 2) << node;
}

TEST_F(PlotTest, ARunOutClockHoldsAndResolvesTheSeatsNodeAgain) {
    place({0, 24, 17, 8});
    // The seat makes no leg this turn, so the run-out clock resolves the node it stands on: 50 HP
    // becomes 65. The step of 20.05 s passes the 20 s clock but ends inside the resolve pause.
    seat(0).hp = 50;
    fixture.advance(20.05);
    EXPECT_EQ(match.moves_left, 0);
    EXPECT_EQ(seat(0).hp, 65);  // the shrine blesses again
    EXPECT_EQ(match.phase, Phase::RESOLVE);
    fixture.advance(1.05);
    EXPECT_EQ(match.active_player(), &seat(1));
}

TEST_F(PlotTest, HoldingWhereTheLegLandedResolvesNothingMore) {
    match.select_target(5);
    match.confirm_selection();
    const std::string arrival = "[Tile] Player 1 arrives at the Town on Jawa (node 5)";
    EXPECT_EQ(count_in_log(arrival), 1u);
    // The leg to node 5 has already resolved that node and spent one point. When the second clock
    // runs out there, the arrival line must still be counted once, or the same stop would take
    // effect twice.
    fixture.advance(1.05);
    EXPECT_EQ(match.moves_left, 3);
    fixture.advance(20.05);
    EXPECT_EQ(match.phase, Phase::RESOLVE);
    EXPECT_EQ(count_in_log(arrival), 1u);
    EXPECT_EQ(match.summary(), "");
    EXPECT_EQ(hud.hint, "");
}

TEST_F(PlotTest, TheClockStandsStillWhileTheDialogAsksOrACoachBubbleShows) {
    // Selecting opens the travel dialog, so the next 5 s cost nothing and 20 s remain. Once the
    // selection is cleared, 2 s bring the clock to 18.
    match.select_target(13);
    fixture.advance(5.0);
    EXPECT_DOUBLE_EQ(match.time_left(), 20.0);
    match.clear_selection();
    fixture.advance(2.0);
    EXPECT_NEAR(match.time_left(), 18.0, 1e-6);
    Tutorial::set_showing("board_go");
    ASSERT_TRUE(Tutorial::holds_clock());
    fixture.advance(2.0);
    EXPECT_NEAR(match.time_left(), 18.0, 1e-6);
    Tutorial::set_showing("");
    fixture.advance(1.0);
    EXPECT_NEAR(match.time_left(), 17.0, 1e-6);
    EXPECT_NEAR(hud.timer_left, 17.0, 1e-6);
}

TEST_F(PlotTest, TheWarningSoundsOnceAsTheClockCrossesFiveSeconds) {
    SfxPlayer& sfx = fixture.root().add<SfxPlayer>();
    // Counts the voices holding the warning clip. The cache is tested first, so a clip that is not
    // loaded yet is never counted as a match.
    auto warnings = [&sfx] {
        int n = 0;
        for (int i = 0; i < SfxPlayer::VOICES; ++i)
            n += sfx.cached("timer_warn") && sfx.voice(i).clip() == sfx.cached("timer_warn");
        return n;
    };
    // The three steps leave 5.1, 4.9 and 0.9 s. The sound starts at the crossing and is not
    // started again while the clock stays below five.
    fixture.advance(14.9);
    EXPECT_FALSE(hud.warning);
    EXPECT_EQ(warnings(), 0);
    fixture.advance(0.2);
    EXPECT_TRUE(hud.warning);
    EXPECT_EQ(warnings(), 1);
    fixture.advance(4.0);
    EXPECT_EQ(warnings(), 1);
}

TEST_F(PlotTest, EveryPhaseIsPublishedToTheHud) {
    EXPECT_EQ(hud.turn, 1);
    EXPECT_EQ(hud.seats, 4u);
    EXPECT_EQ(hud.own_seat, 0);
    EXPECT_EQ(hud.phase, "Plotting");
    EXPECT_EQ(hud.location, "Player 1");
    EXPECT_DOUBLE_EQ(hud.timer_total, 20.0);
    EXPECT_EQ(hud.action_label, "Hold");
    EXPECT_EQ(hud.hint, "Peace 5");
    EXPECT_FALSE(hud.busy);

    // A trip of 1 s keeps the match in TRAVEL long enough to read the HUD. The step of 1.02 s
    // further down then ends just after the landing, inside the resolve pause.
    tokens[0]->seconds = 1.0;
    match.select_target(13);
    match.confirm_selection();
    EXPECT_EQ(hud.phase, "Travelling");
    EXPECT_DOUBLE_EQ(hud.timer_left, 0.0);
    EXPECT_EQ(hud.hint, "");
    EXPECT_TRUE(hud.busy);
    EXPECT_TRUE(marks.reachable.empty());
    EXPECT_EQ(marks.current, -1);
    EXPECT_EQ(marks.preview, (Route{4, 12, 13}));
    fixture.advance(1.02);
    EXPECT_EQ(hud.phase, "Resolving");
    EXPECT_EQ(hud.hint, "Path on Sulawesi - 100 HP");
    EXPECT_TRUE(marks.preview.empty());
    EXPECT_TRUE(hud.busy);

    struct Case {
        std::int64_t turn;
        std::string hint;
    };
    fixture.advance(1.0);
    ASSERT_EQ(match.phase, Phase::PLOT);
    // In peace the hint shows 6 - turn, so round 3 gives 3. After that it counts down 12 - turn,
    // so round 11 gives 1, and from round 12 it shows turn - 11, so round 15 gives 4.
    for (const Case& c :
         {Case{3, "Peace 3"}, Case{6, "Hunt in 6"}, Case{11, "Hunt in 1"}, Case{12, "Hunt 1"}, Case{15, "Hunt 4"}}) {
        match.turn = c.turn;
        // Writing turn publishes nothing by itself; clearing the selection makes the match send
        // the HUD a new hint.
        match.clear_selection();
        EXPECT_EQ(hud.hint, c.hint) << c.turn;
    }
}

TEST_F(PlotTest, ABotsPlotIsShownBusyAndTakesNoInput) {
    match.hold_position();
    fixture.advance(1.05);
    ASSERT_EQ(match.active_player(), &seat(1));
    EXPECT_TRUE(hud.busy);
    EXPECT_EQ(hud.location, "Player 2");
    EXPECT_EQ(match.pending_target(), -1);
    EXPECT_EQ(match.tutorial_suggestion(), -1);
    // Seat 1 is still waiting to choose here, so the phase alone would admit the key. It must be
    // refused because the plotting seat is a bot.
    fixture.tree.push_input(engine::InputEvent::key(SDLK_SPACE, true));
    EXPECT_EQ(match.moves_left, 4);
    EXPECT_EQ(match.phase, Phase::PLOT);
}

TEST_F(PlotTest, TapsAndKeysSelectConfirmClearAndHold) {
    tokens[0]->seconds = 1.0;
    fixture.tree.push_input(engine::InputEvent::mouse_motion(at(13, {5, 5})));
    EXPECT_EQ(marks.preview, (Route{4, 12, 13}));
    EXPECT_EQ(hud.pips_left, 2);
    fixture.tree.push_input(engine::InputEvent::mouse_motion(at(4)));
    EXPECT_TRUE(marks.preview.empty());
    EXPECT_EQ(hud.pips_left, 4);

    // A tap need not hit the node's centre: 20 units off on both axes still selects node 13.
    fixture.tree.push_input(engine::InputEvent::mouse_button(1, true, at(13, {20, 20})));
    EXPECT_EQ(match.pending_target(), 13);
    fixture.tree.push_input(engine::InputEvent::mouse_motion(at(5)));  // a pending target keeps its preview
    EXPECT_EQ(marks.preview, (Route{4, 12, 13}));
    fixture.tree.push_input(engine::InputEvent::mouse_button(1, true, {1300, 700}));  // open sea
    EXPECT_EQ(match.pending_target(), -1);
    fixture.tree.push_input(engine::InputEvent::touch(0, true, at(12)));
    EXPECT_EQ(match.pending_target(), 12);
    fixture.tree.push_input(engine::InputEvent::mouse_button(1, true, at(4)));  // the own node
    EXPECT_EQ(match.pending_target(), -1);

    // The first tap makes node 12 pending and the second, on the same node, confirms it for one
    // point of four.
    fixture.tree.push_input(engine::InputEvent::mouse_button(1, true, at(12)));
    fixture.tree.push_input(engine::InputEvent::mouse_button(1, true, at(12)));
    EXPECT_EQ(match.phase, Phase::TRAVEL);
    EXPECT_EQ(match.moves_left, 3);
    // Covers the 1 s trip and the resolve pause after it, so the same seat is plotting again.
    fixture.advance(2.2);

    ASSERT_EQ(match.phase, Phase::PLOT);
    fixture.tree.push_input(engine::InputEvent::mouse_button(1, true, at(11)));
    fixture.tree.push_input(engine::InputEvent::key(SDLK_SPACE, true));
    EXPECT_EQ(match.moves_left, 2);  // the space key confirmed
    fixture.advance(2.2);
    ASSERT_EQ(match.phase, Phase::PLOT);
    fixture.tree.push_input(engine::InputEvent::key(SDLK_SPACE, true, true));  // a key repeat is no press
    EXPECT_EQ(match.moves_left, 2);
    fixture.tree.push_input(engine::InputEvent::key(SDLK_SPACE, true));
    EXPECT_EQ(match.moves_left, 0);  // nothing pending: the seat holds
}

TEST_F(PlotTest, OutsideThePlotSelectionsConfirmationsAndHoldsAreIgnored) {
    tokens[0]->seconds = 2.0;
    match.select_target(13);
    match.confirm_selection();
    ASSERT_EQ(match.phase, Phase::TRAVEL);
    // Calls that got through would show: a hold would take moves_left to 0, and a clear would
    // empty the preview.
    match.select_target(12);
    match.confirm_selection();
    match.hold_position();
    match.primary_action();
    match.clear_selection();
    EXPECT_EQ(tokens[0]->travels.size(), 1u);
    EXPECT_EQ(match.moves_left, 2);
    EXPECT_EQ(marks.preview, (Route{4, 12, 13}));
}

TEST_F(PlotTest, OutsidePeaceARouteThroughAPlayerStopsOnItAndCostsLess) {
    match.turn = 6;
    place({3, 12, 17, 8});
    EXPECT_EQ(match.blockers_for(&seat(0)).keys(), (std::vector<int>{12, 17, 8}));
    // Node 13 stays selectable for a person at cost 2 although Player 2 stands on node 12 in
    // between. Selecting it cuts the route at node 12, so one point is spent and three remain.
    EXPECT_EQ(match.reachable_for(seat(0)).get(13, -1), 2);
    match.select_target(13);
    EXPECT_EQ(marks.preview, (Route{3, 12}));
    EXPECT_EQ(hud.travel_warning, "Player 2 stops you at the Shop on Kalimantan");
    EXPECT_EQ(hud.pips_left, 3);
    tokens[0]->seconds = 1.0;
    match.confirm_selection();
    EXPECT_EQ(seat(0).plotted_path, (Route{3, 12}));
    EXPECT_EQ(match.moves_left, 3);
    // The options given to bots leave out the node behind the blocker but keep the blocker's own
    // node.
    EXPECT_FALSE(match.ai_options(seat(0)).contains(13));
    EXPECT_TRUE(match.ai_options(seat(0)).contains(12));
}

// A board drawn at half size, moved right and down, as the board scene fits it.
struct FittedBoard : engine::CanvasItem {
    // Maps a board point to p * 0.5 + (100, 50), so (400, 200) is drawn at (300, 150).
    static constexpr engine::Transform2D FIT{{0.5f, 0}, {0, 0.5f}, {100, 50}};
    engine::Transform2D local_transform() const override { return FIT; }
};

TEST_F(MatchTest, ATapIsReadInBoardSpaceUnderTheBoardsFit) {
    MatchController& fitted = fixture.root().add<FittedBoard>().add<MatchController>();
    // The fixture keeps ownership of the board; this second match holds a weak reference to the
    // same one.
    fitted.graph = engine::Weak<BoardGraph>(graph.get());
    fitted.begin();
    fitted.players[0]->node_id = 4;
    // The node is mapped forwards to the screen, so the controller has to undo the fit to find
    // node 13 under the tap.
    const engine::Vec2 on_screen = FittedBoard::FIT.xform(graph->position_of(13));
    fixture.tree.push_input(engine::InputEvent::mouse_button(1, true, on_screen));
    EXPECT_EQ(fitted.pending_target(), 13);
    EXPECT_EQ(match.pending_target(), -1);  // the fixture's match never began
}

TEST_F(PlotTest, TheTutorialPointsAtAMonsterDenFirst) {
    place({0, 24, 17, 8});
    EXPECT_EQ(match.tutorial_suggestion(), 1);
    EXPECT_EQ(match.spawn_nodes(4).size(), 4u);
}

}  // namespace
}  // namespace varendali::testing
