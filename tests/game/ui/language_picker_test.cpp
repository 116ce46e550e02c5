/*
 * Checks the screen where the player picks a language. Both choices must be readable whatever
 * locale is active, and a press must set the locale, save it and then send the signal. The tests
 * find the buttons by node path, Choice_ followed by the locale, so renaming those nodes breaks
 * them.
 */
#include "ui/language_picker.h"

#include "art_fixture.h"
#include "core/game_settings.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "support/temp_dir.h"

namespace {

using varendali::LanguagePicker;

class Picker : public ui_art::KitTest {
protected:
    // Keeps the saved choice in a data folder of the test's own; as a member it lasts beyond
    // TearDown.
    testing_support::ScopedDataDir data;
    void TearDown() override {
        KitTest::TearDown();
        // The translation server is shared by the whole process, so a locale set here would
        // otherwise carry over into later tests.
        engine::TranslationServer::reset_for_tests();
    }
    std::vector<std::string> texts_of(engine::Node& n) {
        std::vector<std::string> out;
        // Collects label and button texts depth first, parents before children. It is a
        // std::function because the lambda has to call itself by name.
        std::function<void(engine::Node&)> walk = [&](engine::Node& at) {
            if (auto* l = dynamic_cast<engine::Label*>(&at)) out.push_back(l->text());
            if (auto* b = dynamic_cast<engine::Button*>(&at)) out.push_back(b->text());
            for (const auto& c : at.children()) walk(*c);
        };
        walk(n);
        return out;
    }
};

TEST_F(Picker, ItShowsBothLanguagesWhateverTheLocale) {
    engine::TranslationServer::instance().set_locale("id");
    auto& picker = root().add<LanguagePicker>();
    settle();
    auto texts = texts_of(picker);
    for (const char* expected : {"Choose your language", "Pilih bahasa", "English", "Bahasa Indonesia", "VARENDALI"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    auto* english = dynamic_cast<engine::Button*>(picker.get_node("Column/Choice_en"));
    ASSERT_TRUE(english);
    // These are lower bounds, so a theme may make the button larger but not smaller.
    EXPECT_GE(english->size().x, 620);
    EXPECT_GE(english->size().y, 104);
    EXPECT_EQ(english->theme_font_size(), 40);
}

TEST_F(Picker, APressSetsTheLocaleThenAnnouncesIt) {
    auto& picker = root().add<LanguagePicker>();
    std::vector<std::string> chosen;
    picker.chosen().connect([&](const std::string& locale) {
        // Records the announced locale together with the one active at that moment. The expected
        // "id id" therefore proves the order: if the signal came first, the second word would
        // still be the old locale.
        chosen.push_back(locale + " " + engine::TranslationServer::instance().locale());
    });
    settle();
    auto* button = dynamic_cast<engine::Button*>(picker.get_node("Column/Choice_id"));
    ASSERT_TRUE(button);
    engine::Vec2 at = button->global_rect().center();
    tree.push_input(engine::InputEvent::mouse_button(1, true, at));
    tree.push_input(engine::InputEvent::mouse_button(1, false, at));
    EXPECT_EQ(chosen, (std::vector<std::string>{"id id"}));
    // The choice is also stored, along with the fact that one was made.
    EXPECT_EQ(varendali::GameSettings::saved_locale(), "id");
    EXPECT_TRUE(varendali::GameSettings::has_chosen_locale());
}

}  // namespace
