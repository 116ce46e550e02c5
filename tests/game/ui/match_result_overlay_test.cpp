/*
 * Drives the end-of-match overlay through show_result and show_rank and checks the texts, colours,
 * sounds and signals that come out of it. The fixture puts one overlay in the tree and keeps four
 * seats of its own; a test changes the seats first, then hands them over as the final standings.
 * show_result must come before show_rank, because it hides the rank row that show_rank fills and
 * reveals. Colours are compared with the theme's constants and the seats' tints, so a change of
 * palette carries through. The last test leaves the overlay alone and feeds star totals straight
 * to a rank badge.
 */
#include "ui/match_result_overlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "art_fixture.h"
#include "audio/sfx_player.h"
#include "core/rank_ladder.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "play/player_state.h"
#include "ui/rank_badge.h"
#include "ui/rank_emblem.h"
#include "ui/star_row.h"
#include "ui/varendali_theme.h"

namespace varendali {
namespace {

using engine::Label;
using VT = VarendaliTheme;

// The tree owns the overlay, so the fixture keeps a plain pointer to it. The seats belong to the
// fixture, and the overlay is handed plain pointers to them.
class ResultOverlayTest : public ui_art::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The expected texts are written out in English, so the locale is pinned before the
        // overlay is built.
        engine::TranslationServer::instance().set_locale("en");
        overlay = &root().add<MatchResultOverlay>();
        // Three parallel arrays, one entry per seat. The ids differ from the positions on purpose:
        // id 3 is Nona in row 0, while row 3 is Made with id 2, so taking a winner's id for a row
        // number would show up at once.
        const char* names[] = {"Nona", "Player 1", "Ucok", "Made"};
        const char* tints[] = {"b085f5", "ffd166", "e05263", "3fc1c9"};
        const int ids[] = {3, 0, 1, 2};
        for (int i = 0; i < 4; ++i)
            seats.push_back(std::make_unique<PlayerState>(ids[i], names[i], engine::Color::hex(tints[i]), 0));
        advance(0.05);
    }
    // The order of the seats is the order of the rows. The pointers stay good for as long as the
    // fixture lives, since each seat has its own allocation.
    std::vector<PlayerState*> standings() {
        std::vector<PlayerState*> out;
        for (auto& seat : seats) out.push_back(seat.get());
        return out;
    }
    // The cast is unchecked, so this is only for cells that are labels. The "swatch" cell is a
    // colour rectangle and is cast separately where it is needed.
    const Label& cell(int row, std::string_view name) { return *static_cast<Label*>(overlay->row_cell(row, name)); }
    // Builds the result from two star totals, so the change always agrees with the standings:
    // ranked(5, 4) gives a change of -1.
    static PlayerProfile::RankedResult ranked(std::int64_t before, std::int64_t after) {
        return {after - before, RankLadder::standing(before), RankLadder::standing(after)};
    }

    MatchResultOverlay* overlay = nullptr;
    std::vector<std::unique_ptr<PlayerState>> seats;
};

TEST_F(ResultOverlayTest, ItShowsTheWinnerRoundsAndOneRowPerSeat) {
    EXPECT_FALSE(overlay->is_visible());
    // Zero health is what turns row 2 into an eliminated seat; the other three keep the health
    // they started with.
    seats[2]->hp = 0;
    seats[0]->gold = 140;
    seats[0]->party = {"gatotkaca", "timun_mas"};
    // The 3 is a player id, not a row. It picks Nona in row 0, whose name then stands in the title
    // in capitals and in her own tint.
    overlay->show_result(standings(), 3, 17);
    EXPECT_TRUE(overlay->is_visible());
    EXPECT_EQ(overlay->title().text(), "NONA wins the match!");
    EXPECT_EQ(overlay->title().theme_color("font_color"), engine::Color::hex("b085f5"));
    EXPECT_EQ(overlay->subtitle().text(), "17 rounds played");
    // Stops here if rows are missing, because the cell lookups below dereference what they get.
    ASSERT_EQ(overlay->row_count(), 4);
    EXPECT_EQ(cell(0, "name").text(), "Nona");
    // Only the winner's name is highlighted; row 1 stands for the plain look of the others.
    EXPECT_EQ(cell(0, "name").theme_color("font_color"), VT::TRIM_BRIGHT);
    EXPECT_EQ(cell(1, "name").theme_color("font_color"), VT::PARCHMENT);
    EXPECT_EQ(cell(0, "health").text(), "100 HP");
    EXPECT_EQ(cell(0, "gold").text(), "140 gold");
    // The seat holds ids, and the row shows their display names joined by commas. An empty party
    // gets words of its own instead of a blank cell.
    EXPECT_EQ(cell(0, "party").text(), "Gatotkaca, Timun Mas");
    EXPECT_EQ(cell(1, "party").text(), "No party");
    EXPECT_EQ(cell(2, "health").text(), "Eliminated");
    EXPECT_EQ(cell(2, "health").theme_color("font_color"), VT::DANGER);
    // An eliminated seat's swatch is faded through its alpha, so that is the only channel
    // compared.
    EXPECT_FLOAT_EQ(static_cast<engine::ColorRect*>(overlay->row_cell(2, "swatch"))->color().a,
                    MatchResultOverlay::ELIMINATED_SWATCH);
    EXPECT_FALSE(overlay->rank_row().is_visible());
}

TEST_F(ResultOverlayTest, NoSurvivorsAfterAWinnerClearsTheHighlightAndColour) {
    // A winner and a rank are shown first so that there is a highlight, a title colour and a
    // visible rank row for the second result to clear.
    overlay->show_result(standings(), 3, 12);
    overlay->show_rank(ranked(0, 1), 1, 120);
    for (auto& seat : seats) seat->hp = 0;
    // No seat has the id -1, so there is no winner: the title falls back to its neutral colour and
    // no row is highlighted.
    overlay->show_result(standings(), -1, 20);
    // The hunt always spares one seat: only a fight leaves everyone down.
    EXPECT_EQ(overlay->title().text(), "No one is left standing.");
    EXPECT_EQ(overlay->title().theme_color("font_color"), VT::TRIM_BRIGHT);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(cell(row, "name").theme_color("font_color"), VT::PARCHMENT) << row;
        EXPECT_EQ(cell(row, "health").text(), "Eliminated") << row;
    }
    EXPECT_FALSE(overlay->rank_row().is_visible());  // until the new match's rank comes
}

TEST_F(ResultOverlayTest, TheRankRowShowsPlaceChangeAndCoinsWithTheRightSound) {
    struct Case {
        std::int64_t before, after;
        const char* change;
        engine::Color colour;
        const char* sound;
    };
    // A Warrior division holds three stars, so totals 0 to 2 are III and 3 to 5 are II. Going from
    // 1 to 2 stays inside a division and plays the coin, while 2 to 3 crosses into the next and
    // plays the rank-up sound. A loss and an unchanged total are silent.
    const Case cases[] = {
        {1, 2, "Rank +1 stars   +120 coins", VT::GOOD, "coin"},     // inside Warrior III
        {2, 3, "Rank +1 stars   +120 coins", VT::GOOD, "rank_up"},  // into Warrior II
        {5, 4, "Rank -1 stars   +120 coins", VT::DANGER, nullptr},
        {4, 4, "Rank unchanged   +120 coins", VT::PARCHMENT_DIM, nullptr},
    };
    for (const Case& c : cases) {
        // A fresh effect player remembers every effect asked of it.
        auto& sfx = root().add<SfxPlayer>();
        overlay->show_result(standings(), 0, 9);
        overlay->show_rank(ranked(c.before, c.after), 2, 120);
        EXPECT_TRUE(overlay->rank_row().is_visible());
        EXPECT_EQ(overlay->place_line().text(), "You placed #2");
        EXPECT_EQ(overlay->change_line().text(), c.change);
        EXPECT_EQ(overlay->change_line().theme_color("font_color"), c.colour);
        // The count shows that the rank-up sound replaces the coin and does not play on top of it.
        EXPECT_EQ(sfx.cached_count(), c.sound ? 1u : 0u) << c.change;
        if (c.sound) {
            EXPECT_NE(sfx.cached(c.sound), nullptr) << c.sound;
        }
        // Takes this player out of the tree so that the next case's count starts again from
        // nothing.
        root().remove_child(sfx);
    }
}

TEST_F(ResultOverlayTest, TheBadgeShowsTheStandingAfterTheMatch) {
    overlay->show_result(standings(), 0, 9);
    overlay->show_rank(ranked(10, 11), 1, 120);
    EXPECT_EQ(overlay->badge().name_line().text(), RankLadder::standing(11).label);
    // Mythic begins at 112 stars and counts points from there, so 137 reads as 137 - 112 = 25
    // points. The second call also shows that a later rank replaces the earlier one on the same
    // result.
    overlay->show_rank(ranked(136, 137), 1, 120);
    EXPECT_EQ(overlay->badge().name_line().text(), "Mythical Honor");
    EXPECT_EQ(overlay->badge().points_line().text(), "25 points");
}

TEST_F(ResultOverlayTest, PlayAgainHidesFirstAndTheAcceptKeyChoosesIt) {
    int again = 0, lobby = 0;
    bool hidden_when_told = false;
    overlay->play_again_pressed().connect([&] {
        ++again;
        // Read inside the handler, because the point is the order: the overlay is already hidden
        // when the listener is told, so a listener may show it again without having it hidden
        // afterwards.
        hidden_when_told = !overlay->is_visible();
    });
    overlay->lobby_pressed().connect([&] { ++lobby; });
    overlay->show_result(standings(), 0, 9);
    advance(0.05);
    EXPECT_TRUE(overlay->play_again_button().has_focus());
    // The key goes in through the tree and not to the button, so it only counts as a choice if the
    // button really holds the focus.
    tree.push_input(engine::InputEvent::key(13, true));  // Enter
    tree.push_input(engine::InputEvent::key(13, false));
    EXPECT_EQ(again, 1);
    EXPECT_TRUE(hidden_when_told);
    overlay->show_result(standings(), 0, 9);
    // The button's place on screen is read next, so the layout has to be finished after the
    // overlay is shown again.
    settle();
    engine::Vec2 at = overlay->lobby_button().global_rect().center();
    // Press and release at the same point make one click.
    tree.push_input(engine::InputEvent::mouse_button(1, true, at));
    tree.push_input(engine::InputEvent::mouse_button(1, false, at));
    EXPECT_EQ(lobby, 1);
    EXPECT_TRUE(overlay->is_visible());  // stays while the scene changes
}

TEST_F(ResultOverlayTest, ThePanelStaysInsideANarrowWindow) {
    gui().set_window_size({1024, 768});
    overlay->show_result(standings(), 0, 9);
    advance(0.05);
    // Only the left and right edges are checked, since width is what a narrow window takes away.
    const engine::Rect2 panel = overlay->panel().global_rect();
    EXPECT_GE(panel.position.x, 0);
    EXPECT_LE(panel.end().x, 1024);
}

// The badge's own cases: names, stars and points by total.
TEST_F(ResultOverlayTest, RankBadgesShowNameStarsOrPoints) {
    auto& badge = root().add<RankBadge>(52.0f);
    badge.show_rank(0);
    EXPECT_EQ(badge.name_line().text(), "Warrior III");
    EXPECT_TRUE(badge.stars().is_visible());
    EXPECT_EQ(badge.stars().count(), 3);
    EXPECT_EQ(badge.stars().filled(), 0);
    EXPECT_FALSE(badge.points_line().is_visible());
    EXPECT_EQ(badge.emblem().mark(), "III");
    // The size is cut down to a whole number: 0.26 * 52 = 13.52 becomes 13.
    EXPECT_EQ(RankEmblem::mark_size("III", 52), static_cast<int>(0.26f * 52));
    // Total 8 is the last one in Warrior: three divisions of three stars cover 0 to 8, and 8 - 6 =
    // 2 stars are lit in the third.
    badge.show_rank(8);
    EXPECT_EQ(badge.name_line().text(), "Warrior I");
    EXPECT_EQ(badge.stars().filled(), 2);
    // One star more opens Elite, where a division has four stars and starts with none lit.
    badge.show_rank(9);
    EXPECT_EQ(badge.name_line().text(), "Elite III");
    EXPECT_EQ(badge.stars().count(), 4);
    EXPECT_EQ(badge.stars().filled(), 0);
    // 112 is the first Mythic total. From here the stars give way to a points line, which starts
    // at 112 - 112 = 0.
    badge.show_rank(112);
    EXPECT_EQ(badge.name_line().text(), "Mythic");
    EXPECT_FALSE(badge.stars().is_visible());
    EXPECT_EQ(badge.points_line().text(), "0 points");
    EXPECT_EQ(badge.emblem().tier(), 6);
    EXPECT_EQ(badge.emblem().mark(), "");  // drawn as "V"
}

}  // namespace
}  // namespace varendali
