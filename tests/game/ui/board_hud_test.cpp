/*
 * Drives the board's heads-up display with plain values and seat data, then reads back the texts,
 * colours, sizes and signals of its parts. The display takes its state by being pushed: a test
 * changes a PlayerState and has to hand it over again before anything new shows. Buttons are
 * tested with real mouse events sent through the tree, so layout, scaling and visibility matter
 * for whether a click lands. The fixture supplies an English display on a window of 1408 by 768
 * and four seats.
 */
#include "ui/board_hud.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "art_fixture.h"
#include "board/board_maps.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "play/player_state.h"
#include "support/log_capture.h"
#include "ui/gear_row.h"
#include "ui/glyph_icon.h"
#include "ui/movement_pips.h"
#include "ui/story_feed.h"
#include "ui/varendali_theme.h"

namespace varendali {
namespace {

using engine::Label;
using VT = VarendaliTheme;

class BoardHudTest : public ui_art::KitTest {
protected:
    // The base comes first, as it resets the theme and sets the window size the display is laid
    // out for. English is set before the display is built, since the tests compare English texts.
    // The closing frame lets it settle.
    void SetUp() override {
        KitTest::SetUp();
        engine::TranslationServer::instance().set_locale("en");
        hud = &root().add<BoardHud>();
        const char* names[] = {"Player 1", "Ucok", "Made", "Nona"};
        for (int i = 0; i < 4; ++i)
            seats.push_back(std::make_unique<PlayerState>(i, names[i], engine::Color::hex("e05263"), 0));
        advance(0.05);
    }

    // The cast is unchecked and a null control is not caught: pass just parts known to be labels.
    // The "swatch" part, for one, is a ColorRect.
    static Label& label(engine::Control* control) { return *static_cast<Label*>(control); }
    static engine::Color colour(const Label& l) { return l.theme_color("font_color"); }
    // Clicks as a player would. Layout is flushed first so that the rectangle is current, and the
    // centre is converted from the control's layer to window coordinates, which matters when the
    // bar is scaled. Press and release go to the same point; a control that is hidden or disabled
    // gets no press signal out of this.
    void click(engine::Control& control) {
        settle();
        engine::Vec2 at = gui().layer_transform_for(control).xform(control.global_rect().center());
        tree.push_input(engine::InputEvent::mouse_button(1, true, at));
        tree.push_input(engine::InputEvent::mouse_button(1, false, at));
    }

    BoardHud* hud = nullptr;
    // Held by pointer, so a seat keeps its address for the references and raw pointers the tests
    // hand out.
    std::vector<std::unique_ptr<PlayerState>> seats;
};

TEST_F(BoardHudTest, SettersShowTheirValuesInTheBar) {
    hud->set_turn(12);
    hud->set_location("Ucok");
    hud->set_phase("Choosing a destination");
    // Shown with one decimal, so 19.96 becomes "20.0s". Further down, 4.25 lies exactly halfway
    // and becomes "4.2s", the even digit.
    hud->set_timer(19.96, 20, false);
    hud->set_hint("Peace holds");
    hud->set_action_label("Go");
    EXPECT_EQ(hud->turn_value().text(), "12");
    EXPECT_EQ(hud->name_line().text(), "Ucok");
    // The label keeps the text as given; capitals appear only in the lines it lays out.
    EXPECT_EQ(hud->name_line().lines().at(0).text, "UCOK");
    EXPECT_EQ(hud->phase_line().text(), "Choosing a destination");
    EXPECT_EQ(hud->clock().text(), "20.0s");
    EXPECT_EQ(colour(hud->clock()), VT::PARCHMENT);
    // The third argument alone changes between the two colours tested here: false gives parchment,
    // true the warning colour.
    hud->set_timer(4.25, 20, true);
    EXPECT_EQ(hud->clock().text(), "4.2s");
    EXPECT_EQ(colour(hud->clock()), BoardHud::TIMER_WARNING);
    EXPECT_EQ(hud->hint().text(), "Peace holds");
    EXPECT_EQ(hud->action_button().text(), "Go");
}

TEST_F(BoardHudTest, OwnStatusShowsLevelShareManaAndGoldOrADashWithoutASeat) {
    PlayerState& own = *seats[0];
    hud->set_own_status(&own);
    EXPECT_EQ(hud->level_value().text(), "1 (0%)");
    EXPECT_EQ(hud->mana_value().text(), "30/30");
    EXPECT_EQ(hud->gold_value().text(), "0");
    own.level = 4;
    own.experience = 99;
    own.mp = 12;
    own.max_mp = 39;
    own.gold = 250;
    // The same pointer is passed again on purpose: the display must read the seat anew and not
    // skip the call because the address is unchanged.
    hud->set_own_status(&own);
    EXPECT_EQ(hud->level_value().text(), "4 (99%)");
    EXPECT_EQ(hud->mana_value().text(), "12/39");
    EXPECT_EQ(hud->gold_value().text(), "250");
    // At the top level there is no next one to work towards, so the share in brackets is left out
    // although experience is still 99.
    own.level = PlayerState::MAX_LEVEL;
    hud->set_own_status(&own);
    EXPECT_EQ(hud->level_value().text(), "10");
    // Without a seat the gold turns into a dash, while the level keeps what it showed last.
    hud->set_own_status(nullptr);
    EXPECT_EQ(hud->gold_value().text(), "-");
    EXPECT_EQ(hud->level_value().text(), "10");  // nothing else changes
}

TEST_F(BoardHudTest, BusyDimsAndDisablesTheActionButton) {
    int presses = 0;
    hud->end_turn_pressed().connect([&] { ++presses; });
    hud->set_action_label("Stay here");
    hud->set_busy(true);
    EXPECT_TRUE(hud->action_button().is_disabled());
    EXPECT_FLOAT_EQ(hud->action_button().modulate().a, BoardHud::BUSY_OPACITY);
    EXPECT_EQ(hud->action_button().text(), "Stay here");
    // The click goes through the normal input path, so it is the disabled state that has to stop
    // it. The label stays as it was; busy shows in the opacity alone.
    click(hud->action_button());
    EXPECT_EQ(presses, 0);
    hud->set_busy(false);
    EXPECT_FLOAT_EQ(hud->action_button().modulate().a, 1.0f);
    click(hud->action_button());
    EXPECT_EQ(presses, 1);
}

TEST_F(BoardHudTest, MovementSetsThePipsTotalThenLeft) {
    // The first argument is what is left, the second the total: one of four.
    hud->set_movement(1, 4);
    EXPECT_EQ(hud->pips().total(), 4);
    EXPECT_EQ(hud->pips().left(), 1);
    const auto& drawn = hud->pips().drawn();
    std::vector<engine::Color> fills;
    // Counts the circles among the drawing commands. With 1 of 4 left there must be four fills,
    // the first bright and the other three in the spent colour.
    for (const auto& command : drawn.commands())
        if (command.kind == engine::CanvasCommand::Kind::CIRCLE) fills.push_back(command.color);
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[0], VT::TRIM_BRIGHT);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(fills[static_cast<std::size_t>(i)], MovementPips::SPENT_COLOR);
    hud->set_movement(2, 6);
    // The width follows the total and not what is left: six pips take six spacings.
    EXPECT_EQ(hud->pips().custom_minimum_size(), (engine::Vec2{6 * MovementPips::PIP_SPACING, 24}));
}

TEST_F(BoardHudTest, ADrawerRowWrapsBetweenNamesNeverInsideOne) {
    seats[0]->party = {"gatotkaca", "timun_mas"};
    seats[0]->gold = 1234;
    hud->set_players(seats, 0);
    hud->toggle_drawer("players");
    advance(0.05);
    const Label& detail = label(hud->player_row_part(0, "detail"));
    // Guards the loop below, which would prove nothing if the text fitted on one line.
    ASSERT_GT(detail.lines().size(), 1u) << "the row should wrap at this width";
    for (const auto& line : detail.lines()) {
        EXPECT_FALSE(line.text.ends_with("Timun")) << line.text;
        EXPECT_FALSE(line.text.starts_with("Mas")) << line.text;
    }
    // The two words are joined by a no-break space, which is what keeps the wrapping from
    // splitting the name. A search with an ordinary space would not find it.
    EXPECT_NE(detail.text().find("Timun\u00a0Mas"), std::string::npos);
}

TEST_F(BoardHudTest, PlayersRowsAreRefilledInPlaceNotRebuilt) {
    seats[1]->hp = 20;
    seats[2]->hp = 0;
    seats[3]->hp = 50;
    seats[0]->location_name = "Sumatra";
    seats[0]->party = {"gatotkaca"};
    hud->set_players(seats, 0);
    ASSERT_EQ(hud->player_row_count(), 4);
    // Kept to compare addresses later: the same pointer after many pushes shows that the row was
    // not rebuilt.
    engine::Control* first_name = hud->player_row_part(0, "name");
    EXPECT_EQ(label(first_name).text(), "Player 1");
    // The second argument of set_players picks the highlighted seat, here seat 0.
    EXPECT_EQ(colour(label(first_name)), VT::TRIM_BRIGHT);
    EXPECT_EQ(label(hud->player_row_part(0, "location")).text(), "Sumatra");
    EXPECT_EQ(label(hud->player_row_part(0, "health")).text(), "100 HP");
    EXPECT_NE(label(hud->player_row_part(0, "detail")).text().find("Gatotkaca"), std::string::npos);
    EXPECT_EQ(colour(label(hud->player_row_part(1, "health"))), VT::DANGER);       // 20 of 100
    EXPECT_EQ(colour(label(hud->player_row_part(3, "health"))), VT::TRIM_BRIGHT);  // half
    // A seat with no health left is out: the word replaces the number, the location gives way to
    // "Eliminated", and name and swatch are dimmed.
    EXPECT_EQ(label(hud->player_row_part(2, "health")).text(), "Out");
    EXPECT_EQ(label(hud->player_row_part(2, "location")).text(), "Eliminated");
    EXPECT_EQ(colour(label(hud->player_row_part(2, "name"))), VT::PARCHMENT_DIM);
    EXPECT_FLOAT_EQ(static_cast<engine::ColorRect*>(hud->player_row_part(2, "swatch"))->color().a,
                    BoardHud::ELIMINATED_SWATCH);
    // Every frame of a running clock pushes again: the same controls take the new values.
    for (int frame = 0; frame < 30; ++frame) hud->set_players(seats, frame % 4);
    EXPECT_EQ(hud->player_row_part(0, "name"), first_name);
    EXPECT_EQ(colour(label(hud->player_row_part(1, "name"))), VT::TRIM_BRIGHT);  // 29 % 4 is seat 1
    EXPECT_EQ(hud->drawer_panel("players").child(0)->child_count(), 4);
    // The same state pushed again redraws nothing.
    hud->set_own_status(seats[0].get());
    // Drawing each part now uses up redraws still waiting from the loop, so one found queued later
    // must come from the pushes that follow.
    for (const char* part : {"name", "swatch", "health", "detail"}) (void)hud->player_row_part(0, part)->drawn();
    (void)const_cast<GlyphIcon&>(hud->gear_row().glyph(0)).drawn();
    // Seat 1 is also what the loop pushed last, so this call really brings nothing new.
    hud->set_players(seats, 1);
    hud->set_own_status(seats[0].get());
    for (const char* part : {"name", "swatch", "health", "detail"})
        EXPECT_FALSE(hud->player_row_part(0, part)->is_redraw_queued()) << part;
    EXPECT_FALSE(hud->gear_row().glyph(0).is_redraw_queued());
}

TEST_F(BoardHudTest, ANameFromOutsideIsPlainTextAndALongOneIsCutNotWidened) {
    // Measured while the name is still short, as the yardstick for the width with the long one.
    const float bar_width = hud->status_bar().combined_minimum_size().x;
    hud->set_location("{0} %s %n <b>Bold</b> and a name far too long to fit in its column at all");
    seats[1]->display_name = "%s{1}";
    hud->set_players(seats, 1);
    settle();
    // Placeholders and tags come back unchanged, so the name was neither formatted nor read as
    // markup. The full text stays in the label; just the laid out line is cut.
    EXPECT_EQ(hud->name_line().text(), "{0} %s %n <b>Bold</b> and a name far too long to fit in its column at all");
    EXPECT_EQ(label(hud->player_row_part(1, "name")).text(), "%s{1}");
    EXPECT_FLOAT_EQ(hud->status_bar().combined_minimum_size().x, bar_width);
    const std::string shown = hud->name_line().lines().at(0).text;
    // The limit is 32 + 40 = 72 bytes and the uncut name has 73, so the line passes only if
    // something was cut. The ellipsis takes three bytes of that.
    EXPECT_LT(shown.size(), std::string("{0} %S %N <B>BOLD</B> AND A NAME").size() + 40);
    EXPECT_NE(shown.find("\xE2\x80\xA6"), std::string::npos);  // an ellipsis
    EXPECT_FLOAT_EQ(hud->bar_scale(), 1.0f);
}

TEST_F(BoardHudTest, TheBarShrinksEvenlyOnANarrowWindowAndStaysInside) {
    gui().set_window_size({1024, 768});
    advance(0.05);
    EXPECT_LT(hud->bar_scale(), 1.0f);
    // The rectangle is taken to window coordinates, where the shrunken bar must keep the same
    // margin on both sides, to within half a pixel.
    const engine::Rect2 bar = gui().layer_transform_for(hud->status_bar()).xform_rect(hud->status_bar().global_rect());
    EXPECT_NEAR(bar.position.x, BoardHud::EDGE, 0.5f);
    EXPECT_NEAR(bar.end().x, 1024 - BoardHud::EDGE, 0.5f);
    // A window wider than the usual one brings the scale back to 1 and not above it.
    gui().set_window_size({1707, 768});
    advance(0.05);
    EXPECT_FLOAT_EQ(hud->bar_scale(), 1.0f);
}

TEST_F(BoardHudTest, StoryLinesShowTheirBodyInTheirTagsColour) {
    struct Case {
        const char* text;
        const char* body;
        engine::Color colour;
    };
    // The brackets, outer blanks and a trailing "(node 5)" are cut off, but "(now 120)" belongs to
    // the story and stays. A line without a tag is kept whole and gets the same colour as a Tile
    // line.
    const Case cases[] = {
        {"[Coins] Ucok +30 (now 120)", "Ucok +30 (now 120)", engine::Color::hex("e8c46a")},
        {"No tag at all", "No tag at all", engine::Color::hex("d8c8a8")},
        {"[Tile] Made arrives at the Town on Jawa (node 5)", "Made arrives at the Town on Jawa",
         engine::Color::hex("d8c8a8")},
        {"[PvP]   Nona fights Ucok  ", "Nona fights Ucok", engine::Color::hex("e08a8a")},
        {"[Shop] Ucok buys a keris", "Ucok buys a keris", engine::Color::hex("9ec9e8")},
        {"[Truce] peace", "peace", engine::Color::hex("c2ab86")},
    };
    for (const Case& c : cases) {
        StoryFeed::Parsed parsed = StoryFeed::parse(c.text);
        EXPECT_EQ(parsed.body, c.body) << c.text;
        EXPECT_EQ(StoryFeed::colour_for(parsed.tag), c.colour) << c.text;
    }
    // A tag with nothing after it and an empty text leave no body, so neither adds a line.
    hud->push_story("[Job]");
    hud->push_story("");
    EXPECT_EQ(hud->story().line_count(), 0);
}

TEST_F(BoardHudTest, TheFeedKeepsSevenLinesFadingFromTheNewest) {
    hud->push_story("[Heal] only");
    EXPECT_FLOAT_EQ(hud->story().line(0).modulate().a, 1.0f);
    for (int i = 1; i <= 8; ++i) hud->push_story("[Heal] line " + std::to_string(i));
    ASSERT_EQ(hud->story().line_count(), 7);
    EXPECT_EQ(hud->story().line(0).text(), "line 2");
    EXPECT_EQ(hud->story().line(6).text(), "line 8");
    // Opacity rises evenly from 0.55 for the oldest to 1 for the newest: 0.45 over six steps is
    // 0.075 a line.
    const float expected[] = {0.55f, 0.625f, 0.7f, 0.775f, 0.85f, 0.925f, 1.0f};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(hud->story().line(i).modulate().a, expected[i], 1e-5) << i;
}

TEST_F(BoardHudTest, TheStoryDrawerShowsOnlyWithLinesAndDrawersSwitch) {
    // The story drawer counts as open from the start, yet its panel stays hidden until there is
    // something to read.
    EXPECT_EQ(hud->open_drawer(), "story");
    EXPECT_FALSE(hud->drawer_panel("story").is_visible());
    hud->push_story("[Level] Ucok reaches level 2");
    EXPECT_TRUE(hud->drawer_panel("story").is_visible());
    EXPECT_TRUE(hud->drawer_button("story").is_pressed());
    click(hud->drawer_button("players"));
    EXPECT_EQ(hud->open_drawer(), "players");
    EXPECT_TRUE(hud->drawer_panel("players").is_visible());
    EXPECT_FALSE(hud->drawer_panel("story").is_visible());
    EXPECT_FALSE(hud->drawer_button("story").is_pressed());
    // A second click on the button of the open drawer closes it and opens no other.
    click(hud->drawer_button("players"));
    EXPECT_EQ(hud->open_drawer(), "");
    EXPECT_FALSE(hud->drawer_panel("players").is_visible());
    EXPECT_FALSE(hud->drawer_button("players").is_pressed());
    hud->toggle_drawer("story");
    // Emptying the feed hides the panel again, even though its drawer was just opened.
    hud->clear_story();
    EXPECT_FALSE(hud->drawer_panel("story").is_visible());
}

TEST_F(BoardHudTest, TheTravelDialogConfirmsOrCancelsAndHidesFirst) {
    int confirmed = 0, cancelled = 0;
    // Starts as true, so the check fails if the handler never runs, and also if the dialog is
    // still up when it does.
    bool shown_when_told = true;
    hud->travel_confirmed().connect([&] {
        ++confirmed;
        shown_when_told = hud->is_asking_travel();
    });
    hud->travel_cancelled().connect([&] { ++cancelled; });
    EXPECT_TRUE(hud->travel_confirm_rect().empty());
    // The place name goes into a fixed sentence. An empty warning hides its line altogether.
    hud->ask_travel("Shop on Kalimantan", "");
    EXPECT_TRUE(hud->is_asking_travel());
    EXPECT_EQ(hud->travel_title().text(), "Travel to the Shop on Kalimantan?");
    EXPECT_FALSE(hud->travel_warning().is_visible());
    // The dialog has just appeared, so its rectangles are read after a layout. While it is hidden
    // they are empty.
    settle();
    EXPECT_FALSE(hud->travel_confirm_rect().empty());
    EXPECT_TRUE(hud->travel_panel_rect().has_point(hud->travel_confirm_rect().center()));
    click(hud->travel_yes());
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(shown_when_told);
    EXPECT_FALSE(hud->is_asking_travel());
    EXPECT_TRUE(hud->travel_panel_rect().empty());
    hud->ask_travel("Town on Jawa", "Made is standing there: arriving means a fight!");
    EXPECT_TRUE(hud->travel_warning().is_visible());
    EXPECT_EQ(colour(hud->travel_warning()), VT::DANGER);
    click(hud->travel_no());
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(hud->is_asking_travel());
}

TEST_F(BoardHudTest, QuestsShowTitleProgressAndTheirTown) {
    // Two separate lookups: the first turns a quest's target island into a name, the second the
    // node where the quest was taken.
    hud->quest_island_names = {{BoardMaps::JAVA, "Jawa"}};
    hud->node_island_names = {{2, "Sumatra"}};
    PlayerState& own = *seats[0];
    hud->set_own_status(&own);
    EXPECT_EQ(hud->quest_lines(), (std::vector<std::string>{"No quests yet. Visit a town to take one."}));
    EXPECT_FALSE(hud->quest_badge().is_visible());
    Quest visit = Quest::visit(BoardMaps::JAVA);
    visit.source_node = 2;
    own.quests.push_back(visit);
    Quest slay = Quest::slay();
    slay.source_node = 99;
    // Progress equal to the goal makes the quest ready to claim.
    slay.progress = slay.goal;
    own.quests.push_back(slay);
    hud->set_own_status(&own);
    const std::vector<std::string> lines = hud->quest_lines();
    // Two lines for each quest, title and then state. The visit has done 0 of 1 and names Sumatra
    // through node 2; the ready one shows the call to claim it, so node 99 needs no name.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Travel to Jawa");
    EXPECT_EQ(lines[1], "0/1 - reward 55 gold  -  from Sumatra");
    EXPECT_EQ(lines[3], "Ready! Claim it at a town or shop.");
    // The badge counts both quests, ready or not; its colour tells that at least one can be
    // claimed.
    EXPECT_EQ(hud->quest_badge().text(), "2");
    EXPECT_EQ(colour(hud->quest_badge()), VT::GOOD);
    EXPECT_EQ(hud->drawer_button("quest").tooltip_text(), "Quests 2");
}

TEST_F(BoardHudTest, GearTooltipsNameThePieceWornAndWhereTheNextIsSold) {
    auto graph = BoardMaps::create_archipelago();
    std::map<int, std::string> islands;
    for (int island : graph->island_ids()) islands[island] = graph->island_name(island);
    hud->set_gear_guide(Equipment::guide_for(*graph), islands);
    PlayerState& own = *seats[0];
    hud->set_own_status(&own);
    const GearRow& row = hud->gear_row();
    EXPECT_TRUE(row.glyph(0).muted());
    // With the slot empty, the tooltip points to the next piece, the golok, and the island that
    // sells it.
    const std::string empty_weapon = row.tooltip_of(0);
    EXPECT_NE(empty_weapon.find(Equipment::name_of(Equipment::by_id("golok"))), std::string::npos) << empty_weapon;
    EXPECT_NE(empty_weapon.find("Sumatra"), std::string::npos) << empty_weapon;
    // Equips the last weapon in the list. Nothing comes after it, so the tooltip loses its second
    // line and the glyph is no longer muted.
    own.equipped[PlayerState::AVATAR_KEY]["weapon"] = Equipment::of_slot("weapon").back().id;
    hud->set_own_status(&own);
    EXPECT_FALSE(row.glyph(0).muted());
    EXPECT_EQ(row.glyph(0).modulate(), VT::TRIM_BRIGHT);
    EXPECT_EQ(row.tooltip_of(0).find('\n'), std::string::npos);  // only what is worn
    int taps = 0;
    hud->gear_pressed().connect([&] { ++taps; });
    // gear_row() hands out a const reference while click() wants a control it may change.
    click(const_cast<GearRow&>(row));
    EXPECT_EQ(taps, 1);
}

TEST_F(BoardHudTest, SongButtonsChooseAndFollowTheCurrentSong) {
    hud->set_songs({{"a.ogg", "Alpha"}, {"b.ogg", "Beta"}}, "b.ogg");
    ASSERT_NE(hud->song_button("a.ogg"), nullptr);
    EXPECT_FALSE(hud->song_button("a.ogg")->is_pressed());
    EXPECT_TRUE(hud->song_button("b.ogg")->is_pressed());
    std::vector<std::string> chosen;
    hud->song_chosen().connect([&](const std::string& path) { chosen.push_back(path); });
    // The song buttons sit in this drawer, which has to be open for the click to reach them.
    hud->toggle_drawer("music");
    click(*hud->song_button("a.ogg"));
    EXPECT_EQ(chosen, (std::vector<std::string>{"a.ogg"}));
    EXPECT_TRUE(hud->song_button("a.ogg")->is_pressed());
    EXPECT_FALSE(hud->song_button("b.ogg")->is_pressed());
    // Setting the song from outside moves the pressed state but sends no signal; otherwise the
    // list of chosen songs would grow to two.
    hud->set_current_song("b.ogg");
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_TRUE(hud->song_button("b.ogg")->is_pressed());
}

TEST_F(BoardHudTest, TheCoveringCheckListsNodesUnderVisiblePanelsOnly) {
    auto graph = BoardMaps::create_archipelago();
    // Source and target size are equal, so the board is neither scaled nor moved. In this position
    // no node is covered, and nothing is logged.
    const engine::Transform2D fit = engine::Transform2D::fit({1408, 768}, {1408, 768});
    testing_support::LogCapture log;
    EXPECT_TRUE(hud->warn_if_covering_nodes(*graph, 14, fit).empty());
    EXPECT_EQ(log.warnings(), 0u);
    // A board pushed up under the bar: the nodes along its top are covered.
    const engine::Transform2D raised = engine::Transform2D::translation({0, -100});
    // Moved up by 100, node 0 ends up beneath the bar. The ids are returned to the caller and also
    // named in the warning.
    const std::vector<int> covered = hud->warn_if_covering_nodes(*graph, 14, raised);
    EXPECT_EQ(covered, (std::vector<int>{0}));
    EXPECT_TRUE(log.contains("BoardHud covers board nodes [0] - move the panels."));
}

}  // namespace
}  // namespace varendali
