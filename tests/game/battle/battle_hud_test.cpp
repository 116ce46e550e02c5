/*
 * Drives a BattleHud inside a UI test tree: each test hands it moves and fighters, presses its
 * buttons with synthetic mouse events and reads back titles, rectangles, rows and texts. The
 * fixture keeps the fighters as members and passes their addresses in, so a chosen target is
 * checked by comparing pointers. Choices reach chosen, chosen_target and choices only in tests
 * that call listen() first. Rectangles are read after time has advanced or the layout has settled,
 * and grid buttons are fetched again after a click, since a click can replace the grid's contents.
 */
#include "battle/battle_hud.h"

#include <gtest/gtest.h>

#include "battle/battle_status_row.h"
#include "battle/combatant.h"
#include "core/text.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_container.h"
#include "game/ui/art_fixture.h"
#include "ui/fighter_portrait.h"
#include "ui/varendali_theme.h"

namespace varendali {
namespace {

using Kind = BattleMove::Kind;
using Effect = BattleMove::Effect;

// Health is out of 100 and full by default. Tests pass a lower value to change who is weakest, or
// 0 for a fighter who is down.
Combatant fighter(std::int64_t id, const char* name, bool is_player, std::int64_t hp = 100) {
    Combatant c;
    c.id = id;
    c.display_name = name;
    c.is_player = is_player;
    c.hp = hp;
    c.max_hp = 100;
    return c;
}

class BattleHudTest : public ui_art::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The expected titles below are English literals, so the locale is fixed here.
        engine::TranslationServer::instance().set_locale("en");
        hud = &root().add<BattleHud>();
        hero = fighter(0, "Hero", true);
        hero.max_mp = 30;
        hero.mp = 30;
        a = fighter(1, "Ogre", false, 80);
        b = fighter(2, "Imp", false, 40);
        c = fighter(3, "Wisp", false, 40);
        advance(0.05);
    }
    // Presses and releases button 1 at the control's centre, mapped through its layer's transform
    // to the coordinates the tree takes. Settling comes first because the centre must be that of
    // the finished layout, and the short advance afterwards lets the HUD react before the test
    // reads it.
    void click(engine::Control& control) {
        settle();
        engine::Vec2 at = gui().layer_transform_for(control).xform(control.global_rect().center());
        tree.push_input(engine::InputEvent::mouse_button(1, true, at));
        tree.push_input(engine::InputEvent::mouse_button(1, false, at));
        advance(0.02);
    }
    // The move buttons' texts in the grid, back button last.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (engine::Button* button : hud->grid_buttons()) out.push_back(button->text());
        return out;
    }
    // Call once per test: a second connection would count each choice twice. The counter lets a
    // test tell that nothing was chosen from the same target being chosen again.
    void listen() {
        hud->move_chosen().connect([this](std::shared_ptr<BattleMove> move, Combatant* target) {
            chosen = move;
            chosen_target = target;
            ++choices;
        });
    }
    // Gives the rectangle in the same space as command_rect(), so the two can be compared for
    // equality.
    engine::Rect2 on_screen(engine::Control& control) {
        return gui().layer_transform_for(control).xform_rect(control.global_rect());
    }

    BattleHud* hud = nullptr;
    Combatant hero, a, b, c;
    std::shared_ptr<BattleMove> chosen;
    Combatant* chosen_target = nullptr;
    int choices = 0;
};

// Power is fixed at 5 and effect power at 0. The default of -1 uses means unlimited.
std::shared_ptr<BattleMove> move(Kind kind, const char* name, bool heals = false, Effect effect = Effect::NONE,
                                 std::int64_t mp = 0, std::int64_t uses = -1) {
    return BattleMove::create(kind, name, 5, heals, uses, effect, 0, mp);
}

TEST(BattleHudCommands, TheTopMenuGathersSkillsAndItemsUnderTheirCategories) {
    const BattleHud::MoveList moves = {move(Kind::ATTACK, "Strike"), move(Kind::ITEM, "Jamu", true),
                                       move(Kind::DEFEND, "Guard"), move(Kind::FLEE, "Run"), move(Kind::ITEM, "Salt")};
    // Five moves give five entries, but not one to one: the two items fold into a single category
    // and the skill category is added although no skill was passed. Guard and Run keep their place
    // after the categories, even though Salt comes last in the input.
    const std::vector<BattleHud::Entry> entries = BattleHud::command_list(moves);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].kind, Kind::ATTACK);
    EXPECT_TRUE(entries[1].category);
    EXPECT_EQ(entries[1].kind, Kind::SKILL);
    EXPECT_TRUE(entries[1].moves.empty());  // even without usable skills
    EXPECT_EQ(entries[2].moves.size(), 2u);
    EXPECT_EQ(entries[3].kind, Kind::DEFEND);
    EXPECT_EQ(entries[4].kind, Kind::FLEE);
    // The helper's power of 5 means this shield item also carries a strike value, and it aims at
    // an enemy. A sweep picks no single foe and a guard needs none, so both answer false.
    EXPECT_TRUE(BattleHud::aims_at_enemy(*move(Kind::ITEM, "Shield", false, Effect::SHIELD)));
    EXPECT_FALSE(BattleHud::aims_at_enemy(*move(Kind::SKILL, "Tide", false, Effect::SWEEP)));
    EXPECT_FALSE(BattleHud::aims_at_enemy(*move(Kind::DEFEND, "Guard")));
}

TEST_F(BattleHudTest, AnEmptySkillCategoryIsDisabledAndTheCoachFindsNothingThere) {
    hud->show_menu(hero, {move(Kind::ATTACK, "Strike"), move(Kind::DEFEND, "Guard")}, {&hero}, {&a});
    advance(0.05);
    ASSERT_EQ(texts().size(), 4u);
    // Two moves make four buttons: Strike, Skills, Items, Guard. The count in brackets is the
    // number of moves in the category.
    EXPECT_EQ(texts()[1], "Skills  (0)   \u203a");
    EXPECT_TRUE(hud->grid_buttons()[1]->is_disabled());
    // An empty rectangle is the answer for a command that cannot be pressed now, whether its
    // category is disabled, as here, or the menu is hidden, as at the end.
    EXPECT_TRUE(hud->command_rect(Kind::SKILL).empty());
    EXPECT_EQ(hud->command_rect(Kind::ATTACK), on_screen(*hud->grid_buttons()[0]));
    EXPECT_TRUE(hud->grid_buttons()[0]->has_focus());
    EXPECT_EQ(hud->menu_title(), "Hero: choose a command");
    hud->hide_menu();
    EXPECT_TRUE(hud->command_rect(Kind::ATTACK).empty());
}

TEST_F(BattleHudTest, AnAttackOnASingleFoeGoesAtOnceAndOnSeveralAsksWhoFirstTheWeakest) {
    listen();
    hud->show_menu(hero, {move(Kind::ATTACK, "Strike")}, {&hero}, {&a});
    click(*hud->grid_buttons()[0]);
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(chosen_target, &a);

    hud->show_menu(hero, {move(Kind::ATTACK, "Strike")}, {&hero}, {&a, &b, &c});
    click(*hud->grid_buttons()[0]);
    // Still 1: with three foes the first click only opens the target list, and the choice is sent
    // by the second click.
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(hud->menu_title(), "Hero: strike whom?");
    // Imp and Wisp are equally hurt: setup order decides, so the coach's first target stays put.
    ASSERT_EQ(hud->grid_buttons().size(), 4u);
    // Three foes and the back button make four. While an attack's target list is open, the attack
    // rectangle moves to the first target, here Imp with 40 health ahead of Ogre with 80.
    EXPECT_EQ(hud->command_rect(Kind::ATTACK), on_screen(*hud->grid_buttons()[0]));
    click(*hud->grid_buttons()[0]);
    EXPECT_EQ(choices, 2);
    EXPECT_EQ(chosen_target, &b);
}

TEST_F(BattleHudTest, BackFromATargetListReturnsWhereTheMoveWasChosen) {
    hud->show_menu(hero, {move(Kind::ATTACK, "Strike"), move(Kind::SKILL, "Keris", false, Effect::NONE, 10)}, {&hero},
                   {&a, &b});
    click(*hud->grid_buttons()[1]);  // the skill category
    EXPECT_EQ(hud->menu_title(), "Skills  -  Hero");
    // Inside the category the skill rectangle is that of the first skill, no longer that of the
    // category button.
    EXPECT_EQ(hud->command_rect(Kind::SKILL), on_screen(*hud->grid_buttons()[0]));
    click(*hud->grid_buttons()[0]);  // the skill: two foes stand
    EXPECT_EQ(hud->menu_title(), "Hero: strike whom?");
    // This target list was opened by a skill, so asking for the attack command finds nothing,
    // unlike in the attack test above.
    EXPECT_TRUE(hud->command_rect(Kind::ATTACK).empty());
    click(*hud->back_button());
    EXPECT_EQ(hud->menu_title(), "Skills  -  Hero");
    click(*hud->back_button());
    EXPECT_EQ(hud->menu_title(), "Hero: choose a command");
}

TEST_F(BattleHudTest, AHealWithNobodyElseStandingIsUsedOnTheFighterItself) {
    listen();
    // With 0 health the friend is no candidate, which leaves the hero as the only target and skips
    // the question.
    Combatant fallen = fighter(4, "Friend", true, 0);
    hud->show_menu(hero, {move(Kind::ITEM, "Jamu", true)}, {&hero, &fallen}, {&a});
    click(*hud->grid_buttons()[1]);  // the item category, after the empty skill one
    click(*hud->grid_buttons()[0]);
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(chosen_target, &hero);
}

TEST_F(BattleHudTest, ASweepNeverAsksForATarget) {
    listen();
    hud->show_menu(hero, {move(Kind::SKILL, "Tide", false, Effect::SWEEP)}, {&hero}, {&a, &b});
    // The first click opens the skill category and the second picks Tide. Two foes stand, yet the
    // choice is sent at once with a null target.
    click(*hud->grid_buttons()[0]);
    click(*hud->grid_buttons()[0]);
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(chosen_target, nullptr);
}

TEST_F(BattleHudTest, SevenItemsTakeThreeColumnsAndTheQuestionMarkTogglesTheDetail) {
    BattleHud::MoveList moves;
    for (int i = 0; i < 7; ++i) moves.push_back(move(Kind::ITEM, "Salt", false, Effect::NONE, 0, 2));
    hud->show_menu(hero, moves, {&hero}, {&a});
    click(*hud->grid_buttons()[1]);
    EXPECT_EQ(hud->grid_columns(), 3);
    // One detail button per item; the back button has none.
    ASSERT_EQ(hud->detail_buttons().size(), 7u);
    click(*hud->detail_buttons()[0]);
    EXPECT_TRUE(hud->detail_shown());
    EXPECT_EQ(hud->detail_text(), moves[0]->describe());
    click(*hud->detail_buttons()[0]);
    EXPECT_FALSE(hud->detail_shown());
}

TEST_F(BattleHudTest, TheClockTurnsRedForItsLastThreeSecondsAndEmptiesAtZero) {
    // The limit is inclusive: 3.1 keeps the normal colour and 3.0 is already red. At 0 the text is
    // empty, not "0.0s".
    hud->set_timer(3.1);
    EXPECT_EQ(hud->clock_text(), "3.1s");
    EXPECT_EQ(hud->clock_colour(), VarendaliTheme::TRIM_BRIGHT);
    hud->set_timer(3.0);
    EXPECT_EQ(hud->clock_colour(), VarendaliTheme::DANGER);
    hud->set_timer(0);
    EXPECT_EQ(hud->clock_text(), "");
}

TEST_F(BattleHudTest, StatusRowsAreRefilledInPlaceAndTellFledFromDown) {
    // The vector holds copies, so the changes below leave the fixture's own fighters alone.
    std::vector<Combatant> fighters = {hero, a, b};
    hud->refresh(fighters);
    ASSERT_EQ(hud->rows(true).size(), 1u);
    ASSERT_EQ(hud->rows(false).size(), 2u);
    BattleStatusRow* first = hud->rows(false)[0];
    fighters[1].hp = 0;
    fighters[2].has_fled = true;
    hud->refresh(fighters);
    // The same pointer proves the row was reused, and the single portrait below shows that the
    // second refresh did not add another to it.
    EXPECT_EQ(hud->rows(false)[0], first);
    EXPECT_EQ(first->portraits_shown(), 1);
    EXPECT_EQ(first->note().text(), Text::of("BATTLE_DOWN"));
    EXPECT_TRUE(first->portrait().dimmed());
    EXPECT_EQ(hud->rows(false)[1]->note().text(), Text::of("BATTLE_FLED"));
    EXPECT_EQ(first->hp().text(), "0 / 100");
    // A defending viewer has the responding side on the left.
    hud->set_viewer(false);
    // The sides swap: rows(true) now holds the two foes, and the hero appears in rows(false) with
    // the foe ring although is_player is still set.
    hud->refresh(fighters);
    EXPECT_EQ(hud->rows(true).size(), 2u);
    EXPECT_EQ(hud->rows(false)[0]->portrait().ring_colour(), BattleStatusRow::FOE_RING);
}

TEST_F(BattleHudTest, ALongSideShowsCompactRowsThatStayClearOfTheMenu) {
    std::vector<Combatant> fighters = {hero};
    for (int i = 0; i < 7; ++i) fighters.push_back(fighter(10 + i, "Defender", false));
    hud->refresh(fighters);
    // The addresses are taken only after the last push_back, because a growing vector moves its
    // elements and would leave earlier pointers dangling.
    hud->show_menu(fighters[0], {move(Kind::ATTACK, "Strike"), move(Kind::DEFEND, "Guard"), move(Kind::FLEE, "Run")},
                   {&fighters[0]}, {&fighters[1]});
    advance(0.05);
    settle();
    const std::vector<BattleStatusRow*> theirs = hud->rows(false);
    ASSERT_EQ(theirs.size(), 7u);
    EXPECT_TRUE(theirs[0]->compact());
    // Compactness is decided per side: seven defenders shrink, while the lone hero keeps a full
    // row.
    EXPECT_FALSE(hud->rows(true)[0]->compact());
    // Screen y grows downwards, so the bottom edge of the last row must be smaller than the top
    // edge of the menu panel.
    EXPECT_LT(on_screen(*theirs.back()).end().y, on_screen(hud->menu_panel()).position.y);
}

TEST_F(BattleHudTest, ATapOnTheSpeechPanelDismissesIt) {
    int dismissed = 0;
    hud->speech_dismissed().connect([&] { ++dismissed; });
    hud->show_speech(a, "Grr!");
    // The HUD adds the curly quotation marks itself; callers pass the bare line.
    EXPECT_EQ(hud->speech_text(), "\u201cGrr!\u201d");
    advance(0.05);
    settle();
    // The panel is found by its node path, so renaming or moving that node breaks this lookup.
    click(*dynamic_cast<engine::Control*>(hud->get_node("Root/Speech")));
    EXPECT_EQ(dismissed, 1);
}

}  // namespace
}  // namespace varendali
