/*
 * Checks the ladder's rows as plain data first, then opens the panel on a profile and reads what
 * it shows. The panel works on the profile it is pointed at, and opening it can change that
 * profile by rolling it over into the current season. That is why the tests set the season along
 * with the stars.
 */
#include "ui/rank_panel.h"

#include <gtest/gtest.h>

#include "art_fixture.h"
#include "core/player_profile.h"
#include "core/rank_ladder.h"
#include "core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/v_box_container.h"
#include "support/temp_dir.h"
#include "support/ui_driver.h"
#include "ui/rank_badge.h"

namespace {

using varendali::PlayerProfile;
using varendali::RankPanel;

TEST(RankRows, SevenRowsFromTheTopBandDownWithOneMarked) {
    auto rows = RankPanel::ladder_rows(3);
    ASSERT_EQ(rows.size(), 7u);
    std::string marks;
    // Joining the first letters checks the order of all seven rows in a single comparison.
    for (const auto& row : rows) marks += row.name.substr(0, 1);
    EXPECT_EQ(marks, "MLEGMEW");
    EXPECT_EQ(rows.front().name, "Mythic");
    EXPECT_EQ(rows.back().name, "Warrior");
    for (const auto& row : rows) EXPECT_EQ(row.current, row.name == "Grandmaster") << row.name;
    // Tiers count up from Warrior while rows run down from Mythic, so tier 6 is the front row.
    // Tier 3 sits in the middle either way; this line is what proves the direction.
    EXPECT_TRUE(RankPanel::ladder_rows(6).front().current);
    EXPECT_EQ(rows[1].detail, varendali::Text::fill("RANK_TIER_DETAIL", {5, 5}));
}

class RankPanelTest : public ui_art::KitTest {
protected:
    testing_support::ScopedDataDir data;
    PlayerProfile profile;

    // Each call adds a new panel. The profile is set before the panel opens, because opening reads
    // it.
    RankPanel& open() {
        auto& panel = root().add<RankPanel>();
        panel.profile = &profile;
        advance(0.05);
        panel.open();
        advance(0.05);
        settle();
        return panel;
    }
};

TEST_F(RankPanelTest, AGrandmasterSeesTheMarkOnItsRowOnly) {
    // With an older season here, opening would reset the stars and the badge would no longer stand
    // at 50.
    profile.rank_season = varendali::RankLadder::current_season();
    profile.rank_stars = 50;
    profile.rank_best = 50;
    RankPanel& panel = open();
    EXPECT_EQ(panel.badge().name_line().text(), varendali::RankLadder::standing(50).label);
    int marked = 0;
    for (const auto& row : panel.ladder().children()) {
        // A row waiting to be deleted is still among the children, and counting it could find a
        // second mark.
        if (row->is_queued_for_deletion()) continue;
        if (testing_support::find_named(*row, "YouAreHere")) {
            ++marked;
            EXPECT_EQ(row->name(), "Tier3");
        }
    }
    EXPECT_EQ(marked, 1);
}

TEST_F(RankPanelTest, ABestAboveTheLadderShowsItsPointsAndANewSeasonResets) {
    // The date goes first, because the current season is worked out from it.
    clock.set_local_date({2027, 3, 1});  // well into the ladder's seasons
    profile.rank_season = varendali::RankLadder::current_season();
    profile.rank_stars = 137;
    profile.rank_best = 137;
    RankPanel& panel = open();
    EXPECT_EQ(panel.best_line().text(),
              varendali::Text::fill("RANK_BEST", {varendali::RankLadder::standing(137).label}));
    // 137 stars are 25 points above the 112 where Mythic begins, and the label has to carry that
    // number.
    EXPECT_NE(panel.best_line().text().find("25"), std::string::npos);

    // A profile from an earlier season is rolled over on opening.
    profile.rank_season = varendali::RankLadder::current_season() - 1;
    // Opens the same panel again, now on a profile one season behind; the rollover happens within
    // this call and lowers the stars through the ladder's own soft reset.
    panel.open();
    advance(0.05);
    EXPECT_EQ(profile.rank_season, varendali::RankLadder::current_season());
    EXPECT_EQ(profile.rank_stars, varendali::RankLadder::soft_reset(137));
    EXPECT_EQ(
        panel.season_line().text(),
        varendali::Text::fill("RANK_SEASON", {profile.rank_season, varendali::RankLadder::days_left_in_season()}));
}

TEST_F(RankPanelTest, BackHidesThePanelAndSaysSo) {
    RankPanel& panel = open();
    int closed = 0;
    panel.closed().connect([&] { ++closed; });
    testing_support::press(tree, panel.back_button());
    EXPECT_FALSE(panel.is_visible());
    EXPECT_EQ(closed, 1);
}

}  // namespace
