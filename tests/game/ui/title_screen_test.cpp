#include "ui/title_screen.h"

#include <gtest/gtest.h>

#include "art_fixture.h"
#include "core/game_settings.h"
#include "core/text.h"
#include "engine/text/translation_server.h"
#include "support/temp_dir.h"
#include "support/ui_driver.h"
#include "ui/language_picker.h"

namespace {

using testing_support::find_named;
using testing_support::press;
using varendali::TitleScreen;

class Title : public ui_art::KitTest {
protected:
    // A new fixture is built for each test, so every test starts with its own data directory.
    testing_support::ScopedDataDir data;
    std::vector<std::string> opened;

    void SetUp() override {
        KitTest::SetUp();
        for (const char* name : {"lobby", "board"})
            tree.register_scene(name, [this, name] {
                // The name is captured by value because the factory runs long after the loop
                // variable is gone.
                opened.push_back(name);
                return std::make_unique<engine::Node>(name);
            });
    }
    void TearDown() override {
        KitTest::TearDown();
        // The translation server is shared by the whole process, so a locale left behind would
        // leak into later tests.
        engine::TranslationServer::reset_for_tests();
    }
    TitleScreen& open() {
        auto& title = root().add<TitleScreen>();
        advance(0.05);
        settle();
        return title;
    }
};

TEST_F(Title, TheFirstRunAsksForALanguageBeforeTheMenu) {
    TitleScreen& title = open();
    ASSERT_TRUE(title.picker());
    // Picker and menu never show together: the play button does not exist until a language is
    // chosen.
    EXPECT_FALSE(title.play_button());
    press(tree, *find_named<engine::Button>(title, "Choice_id"));
    advance(0.05);
    settle();
    EXPECT_FALSE(title.picker());
    ASSERT_TRUE(title.play_button());
    EXPECT_EQ(engine::TranslationServer::instance().locale(), "id");
    EXPECT_EQ(title.play_button()->text(), varendali::Text::of("TITLE_PLAY"));
}

TEST_F(Title, ALanguageChosenBeforeOpensOnTheMenuInThatLanguage) {
    varendali::GameSettings::set_locale("id");
    // The server is put on the other language first, so finding "id" later proves that the screen
    // applied the stored choice.
    engine::TranslationServer::instance().set_locale("en");
    TitleScreen& title = open();
    EXPECT_FALSE(title.picker());
    ASSERT_TRUE(title.play_button());
    EXPECT_EQ(engine::TranslationServer::instance().locale(), "id");
    EXPECT_GE(title.play_button()->size().x, 260);
    EXPECT_GE(title.quit_button()->size().x, 260);
    for (const char* part : {"Subtitle", "Hint"}) EXPECT_TRUE(find_named(title, part)) << part;
}

TEST_F(Title, PlayGoesToTheLobbyAndQuitEndsTheApp) {
    varendali::GameSettings::set_locale("en");
    TitleScreen& title = open();
    press(tree, *title.play_button());
    advance(0.05);
    EXPECT_EQ(opened, (std::vector<std::string>{"lobby"}));

    // Play has left the first title, so quitting is tested on a new one.
    auto& again = open();
    press(tree, *again.quit_button());
    EXPECT_TRUE(tree.quit_requested());
}

}  // namespace
