/*
 * Drives the travel question as a player would and checks what shows and what is announced. SetUp
 * puts one dialog under the root. A test then calls ask(), lets the layout settle, and reads the
 * dialog's parts or pushes mouse events through the scene tree. Either answer must hide the dialog
 * first and emit its signal second.
 */
#include "ui/travel_dialog.h"

#include <gtest/gtest.h>

#include "art_fixture.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "ui/varendali_theme.h"

namespace varendali {
namespace {

class TravelDialogTest : public ui_art::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The title is compared with English text, so the locale is fixed before the dialog is
        // made.
        engine::TranslationServer::instance().set_locale("en");
        dialog = &root().add<TravelDialog>();
        advance(0.05);
    }
    void click(engine::Control& control) {
        // A rectangle read before layout could put the click in the wrong place.
        settle();
        const engine::Vec2 at = control.global_rect().center();
        tree.push_input(engine::InputEvent::mouse_button(1, true, at));
        tree.push_input(engine::InputEvent::mouse_button(1, false, at));
    }

    TravelDialog* dialog = nullptr;
};

TEST_F(TravelDialogTest, ItAsksForTheDestinationWithAWarningOnlyWhenThereIsOne) {
    EXPECT_FALSE(dialog->is_asking());
    dialog->ask("Shop on Kalimantan", "");
    EXPECT_TRUE(dialog->is_asking());
    EXPECT_EQ(dialog->title().text(), "Travel to the Shop on Kalimantan?");
    EXPECT_FALSE(dialog->warning().is_visible());
    dialog->ask("Town on Jawa", "Made is standing there: arriving means a fight!");
    EXPECT_TRUE(dialog->warning().is_visible());
    EXPECT_EQ(dialog->warning().theme_color("font_color"), VarendaliTheme::DANGER);
    settle();
    // A long question wraps inside the panel, centred in the window.
    EXPECT_LE(dialog->panel().global_rect().size.x, 1408);
    EXPECT_NEAR(dialog->panel().global_rect().center().x, 704, 1);
}

TEST_F(TravelDialogTest, YesAndNoHideTheDialogBeforeTheyAnnounceTheAnswer) {
    int confirmed = 0, cancelled = 0;
    // Starts true so that the last check fails if the confirm handler never runs. The cancel
    // handler uses || so that a good result from No cannot hide a bad one from Yes.
    bool asking_when_told = true;
    dialog->confirmed().connect([&] {
        ++confirmed;
        asking_when_told = dialog->is_asking();
    });
    dialog->cancelled().connect([&] {
        ++cancelled;
        asking_when_told = asking_when_told || dialog->is_asking();
    });
    dialog->ask("Shop on Kalimantan", "");
    click(dialog->yes());
    EXPECT_EQ(confirmed, 1);
    dialog->ask("Town on Jawa", "");
    click(dialog->no());
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(asking_when_told);
    EXPECT_FALSE(dialog->is_asking());
}

TEST_F(TravelDialogTest, ItsVeilTakesPressesMeantForTheBoardAndItNeverTakesTheKeyboard) {
    dialog->ask("Town on Jawa", "");
    settle();
    // This point lies near the left edge, clear of the centred panel, so the veil must be the
    // front control there.
    auto hits = gui().controls_at({60, 400});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front()->name(), "Veil");
    EXPECT_EQ(dialog->yes().focus_mode(), engine::Control::FocusMode::NONE);
    EXPECT_EQ(dialog->no().focus_mode(), engine::Control::FocusMode::NONE);
}

}  // namespace
}  // namespace varendali
