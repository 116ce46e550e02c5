/*
 * Exercises EquipPanel's two awaited calls: manage(), which browses and changes a seat's gear, and
 * pick_wearer(), which returns a member key. A Caller node awaits them and records how they end,
 * while clicks travel through the scene tree's input. The panel works on the PlayerState owned by
 * the fixture, so the tests compare its rows and subtitle with the seat's bag, worn pieces and
 * computed stats. Time must advance after opening and clicking, so the view and the waiting
 * coroutine catch up before anything is checked.
 */
#include "ui/equip_panel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "art_fixture.h"
#include "audio/sfx_player.h"
#include "battle/battle_roster.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "play/player_state.h"
#include "ui/varendali_theme.h"

namespace varendali {
namespace {

using Line = EquipPanel::StatLine;
using VT = VarendaliTheme;

// Waits on the panel like the board and the town do; the wait dies with this node.
class Caller : public engine::Node {
public:
    Caller() : Node("Caller") {}
    void manage(EquipPanel& panel, PlayerState& seat) { start(run_manage(panel, seat)); }
    void pick(EquipPanel& panel, PlayerState& seat, const GearPiece& piece) { start(run_pick(panel, seat, piece)); }
    bool closed = false;
    // Empty while the wait is still running; an empty string means the picker was cancelled, and
    // other values are member keys.
    std::optional<std::string> wearer;

private:
    engine::Task<void> run_manage(EquipPanel& panel, PlayerState& seat) {
        co_await panel.manage(seat);
        closed = true;
    }
    // The piece is taken by value because the coroutine outlives the pick() call that passed it by
    // reference. The seat and panel remain references, so their lifetimes belong to the fixture.
    engine::Task<void> run_pick(EquipPanel& panel, PlayerState& seat, GearPiece piece) {
        wearer = co_await panel.pick_wearer(seat, piece);
    }
};

class EquipPanelTest : public ui_art::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        engine::TranslationServer::instance().set_locale("en");
        panel = &root().add<EquipPanel>();
        caller = &root().add<Caller>();
        // A unique_ptr lets a test destroy the seat while the panel is still waiting on it.
        seat = std::make_unique<PlayerState>(0, "Sari", engine::Color::hex("ffd166"), 11);
        // One companion beside the hero makes two members, which is where the two tabs and the two
        // picker rows come from.
        seat->party = {"gatotkaca"};
        advance(0.05);
    }
    void click(engine::Control& control) {
        settle();
        engine::Vec2 at = gui().layer_transform_for(control).xform(control.global_rect().center());
        tree.push_input(engine::InputEvent::mouse_button(1, true, at));
        tree.push_input(engine::InputEvent::mouse_button(1, false, at));
        advance(0.05);
    }
    // Looks buttons up by their visible English text, which is why SetUp fixes the locale. It
    // returns nullptr when no button matches, so check the result before dereferencing it where
    // the button might be absent.
    engine::Button* footer(const std::string& text) {
        for (int i = 0; i < panel->footer_count(); ++i)
            if (panel->footer_button(i).text() == text) return &panel->footer_button(i);
        return nullptr;
    }
    // Recomputed from the seat on each call, so calls made before and after a change of gear can
    // be compared.
    std::string hero_max_hp() const {
        return std::to_string(BattleRoster::stats_of(*seat, PlayerState::AVATAR_KEY).max_hp);
    }

    EquipPanel* panel = nullptr;
    Caller* caller = nullptr;
    std::unique_ptr<PlayerState> seat;
};

TEST_F(EquipPanelTest, StatLinesCompareTheWornPieceStatByStat) {
    seat->equipped[PlayerState::AVATAR_KEY]["weapon"] = "keris";  // +2 attack
    // Read with the keris already on, so its +2 is included. A golok gives +1, so swapping to it
    // shows attack - 1, and a line of attack + 2 means the mandau gives +4.
    const auto attack = BattleRoster::stats_of(*seat, PlayerState::AVATAR_KEY).attack;
    const std::string hp = hero_max_hp();
    struct Case {
        const char* slot;
        const char* piece;
        std::vector<Line> lines;
    };
    // Wearing the same piece again yields one dim line, not an empty list. The shield slot is
    // empty, so perisai_besi is compared with nothing and shows its full +2 defence and +10 health
    // as two lines, defence first.
    const Case cases[] = {
        {"weapon", "keris", {{"No change", VT::PARCHMENT_DIM}}},
        {"weapon",
         "golok",
         {{"Attack  " + std::to_string(attack) + "  >  " + std::to_string(attack - 1), EquipPanel::DOWN}}},
        {"weapon",
         "mandau",
         {{"Attack  " + std::to_string(attack) + "  >  " + std::to_string(attack + 2), EquipPanel::UP}}},
        {"shield",
         "perisai_besi",
         {{"Defence  " + std::to_string(BattleRoster::stats_of(*seat, "avatar").defense) + "  >  " +
               std::to_string(BattleRoster::stats_of(*seat, "avatar").defense + 2),
           EquipPanel::UP},
          {"Max HP  " + hp + "  >  " + std::to_string(std::stoi(hp) + 10), EquipPanel::UP}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EquipPanel::stat_changes(*seat, PlayerState::AVATAR_KEY, c.slot, Equipment::by_id(c.piece)), c.lines)
            << c.piece;
}

TEST_F(EquipPanelTest, TheMemberViewShowsTabsSlotsAndTheBag) {
    seat->equipped[PlayerState::AVATAR_KEY]["weapon"] = "golok";
    seat->bag = {"baju_lurik"};
    caller->manage(*panel, *seat);
    advance(0.05);
    ASSERT_TRUE(panel->is_showing());
    EXPECT_TRUE(panel->is_visible());
    EXPECT_EQ(panel->title().text(), "Party Gear");
    EXPECT_NE(panel->subtitle().text().find("1 in the bag"), std::string::npos);
    ASSERT_EQ(panel->tab_count(), 2);
    EXPECT_EQ(panel->tab(0).text(), "Sari");
    // The tab of the member on show is disabled, which marks the current view; the other tab stays
    // clickable.
    EXPECT_TRUE(panel->tab(0).is_disabled());
    EXPECT_FALSE(panel->tab(1).is_disabled());
    ASSERT_EQ(panel->row_count(), 4);
    // A filled slot has three texts, the last being the bonus, while an empty one stops after
    // "Nothing".
    EXPECT_EQ(panel->row_texts(0), (std::vector<std::string>{"Weapon", "Golok", "+1 attack"}));
    EXPECT_EQ(panel->row_texts(1), (std::vector<std::string>{"Armour", "Nothing"}));
    EXPECT_TRUE(panel->row(0).has_focus());

    click(panel->tab(1));
    EXPECT_EQ(panel->shown_member(), "gatotkaca");
    EXPECT_TRUE(panel->tab(1).is_disabled());
    click(*footer("Done"));
    EXPECT_TRUE(caller->closed);
    EXPECT_FALSE(panel->is_visible());
    EXPECT_FALSE(panel->is_showing());
}

TEST_F(EquipPanelTest, WearingAHealthPieceRaisesTheHerosMaximumHealthInTheSubtitle) {
    // Two copies share one row marked "x2", and wearing one must leave exactly one in the bag.
    seat->bag = {"baju_lurik", "baju_lurik"};
    // The player is in the tree before the equip click, so the sound's presence in its cache shows
    // that the change asked for it.
    auto& sfx = root().add<SfxPlayer>();
    caller->manage(*panel, *seat);
    advance(0.05);
    const std::string before = hero_max_hp();
    click(panel->row(1));  // armour
    EXPECT_EQ(panel->shown_slot(), "armour");
    ASSERT_EQ(panel->row_count(), 1);
    EXPECT_EQ(panel->row_texts(0).at(0), "Lurik Shirt  x2");
    click(panel->row(0));
    EXPECT_NE(sfx.cached("gear_equip"), nullptr);
    // An empty slot name means the panel has returned from the slot's list to the member view.
    EXPECT_EQ(panel->shown_slot(), "");
    EXPECT_EQ(seat->bag, (std::vector<std::string>{"baju_lurik"}));
    EXPECT_EQ(std::stoi(hero_max_hp()), std::stoi(before) + 12);
    EXPECT_NE(panel->subtitle().text().find("Max HP " + hero_max_hp()), std::string::npos);

    // The slot is opened again with one copy left in the bag, so the row drops its count suffix.
    // Taking the piece off then brings the bag back to two and the health back to its starting
    // value.
    click(panel->row(1));
    EXPECT_EQ(panel->row_texts(0).at(0), "Lurik Shirt");
    ASSERT_NE(footer("Take off"), nullptr);
    click(*footer("Take off"));
    EXPECT_EQ(seat->bag.size(), 2u);
    EXPECT_EQ(hero_max_hp(), before);
}

TEST_F(EquipPanelTest, AnEmptySlotWithAnEmptyBagOffersOnlyBack) {
    caller->manage(*panel, *seat);
    advance(0.05);
    click(panel->row(3));
    EXPECT_EQ(panel->row_count(), 0);
    EXPECT_TRUE(panel->shows_empty_bag());
    ASSERT_EQ(panel->footer_count(), 1);
    EXPECT_EQ(panel->footer_button(0).text(), "Back");
    // With no rows to focus, Back takes the focus, so the keyboard still has somewhere to go.
    EXPECT_TRUE(panel->footer_button(0).has_focus());
    click(panel->footer_button(0));
    EXPECT_EQ(panel->row_count(), 4);
    EXPECT_FALSE(panel->shows_empty_bag());
}

TEST_F(EquipPanelTest, ARefusedChangeLeavesTheSeatAndPlaysNoEquipSound) {
    seat->bag = {"golok"};
    caller->manage(*panel, *seat);
    advance(0.05);
    click(panel->row(0));
    // Added after the slot click, so this player is present only for the click that gets refused.
    auto& sfx = root().add<SfxPlayer>();
    seat->bag.clear();  // gone behind the panel's back (a stale view)
    // This row was built from the earlier bag. The panel has to check the seat again at the click,
    // change nothing, and fall back to the four slot rows.
    click(panel->row(0));
    EXPECT_EQ(sfx.cached("gear_equip"), nullptr);
    EXPECT_TRUE(seat->worn_by(PlayerState::AVATAR_KEY).empty());
    EXPECT_EQ(panel->row_count(), 4);
}

TEST_F(EquipPanelTest, TheWearerPickerOffersEveryMemberAndAnswersTheKeyOrNothing) {
    // The companion already wears a vest, so that row has something to compare against, while the
    // hero's armour slot stays empty.
    seat->equipped["gatotkaca"]["armour"] = "rompi_kulit";
    const GearPiece piece = Equipment::by_id("baju_lurik");
    // The empty choice stands for Cancel; the other is the key of the member in row 1. Running
    // both on one panel also shows that it can be opened again after answering.
    for (const char* choice : {"gatotkaca", ""}) {
        caller->wearer.reset();
        caller->pick(*panel, *seat, piece);
        advance(0.05);
        EXPECT_EQ(panel->title().text(), "Who wears the Lurik Shirt?");
        EXPECT_EQ(panel->subtitle().text(), "+12 HP   90 gold");
        EXPECT_EQ(panel->tab_count(), 0);
        ASSERT_EQ(panel->row_count(), 2);
        EXPECT_EQ(panel->row_texts(0).at(0), "Sari");
        EXPECT_EQ(panel->row_texts(0).at(1), "Wears now: Nothing");
        EXPECT_EQ(panel->row_texts(1).at(1), "Wears now: Leather Vest");
        EXPECT_EQ(panel->row_texts(1).size(), 3u);  // a falling health line
        click(std::string(choice).empty() ? *footer("Cancel") : panel->row(1));
        EXPECT_EQ(caller->wearer, choice);
        EXPECT_FALSE(panel->is_showing());
    }
    // Picking a wearer only reports the choice; the panel does not add the piece to the bag.
    EXPECT_TRUE(seat->bag.empty());
}

TEST_F(EquipPanelTest, ACallerFreedMidWaitHidesThePanelAndASeatGoneClosesIt) {
    caller->manage(*panel, *seat);
    advance(0.05);
    caller->queue_free();
    advance(0.05);
    EXPECT_FALSE(panel->is_visible());
    EXPECT_FALSE(panel->is_showing());

    // The freed caller cannot wait again, so a second node opens the panel for the other half of
    // the test.
    auto& second = root().add<Caller>();
    second.manage(*panel, *seat);
    advance(0.05);
    engine::Button& tab = panel->tab(1);
    // The panel is still open when the seat disappears. The next tab click has to notice this and
    // end manage(), so the waiting caller finishes and closed becomes true.
    seat.reset();
    click(tab);
    EXPECT_TRUE(second.closed);
    EXPECT_FALSE(panel->is_visible());
}

}  // namespace
}  // namespace varendali
