/*
 * Drives a focused LineEdit with text and key events sent through the scene tree, then checks its
 * text, caret, selection, clipboard use and drawing. The fixture creates the field, gives it focus
 * and collects submitted text. Caret positions and the length limit count characters, not bytes,
 * which the accented inputs bring out.
 */
#include "engine/ui/line_edit.h"

#include <SDL_keycode.h>

#include "engine/platform/clipboard.h"
#include "engine/render/recording_canvas.h"
#include "engine/scene/scene_tree.h"
#include "ui_fixture.h"

namespace {

using engine::CanvasCommand;
using engine::Color;
using engine::InputEvent;
using engine::LineEdit;

class LineEdits : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The clipboard is global state, so it is reset to keep one test's copy from showing up in
        // another's paste.
        engine::Clipboard::reset();
        field = &root().add<LineEdit>();
        field->set_rect({{0, 0}, {300, 40}});
        field->text_submitted().connect([this](const std::string& t) { submitted.push_back(t); });
        // Typed text reaches a field only while it has focus, so without this call the typing
        // tests would see no change.
        field->grab_focus();
    }
    void type(const std::string& text) { tree.push_input(InputEvent::text_input(text)); }
    // Sends a key press without a matching release; the editing keys act on the press.
    void key(int code, bool shift = false, bool ctrl = false) {
        tree.push_input(InputEvent::key(code, true, false, shift, ctrl));
    }

    LineEdit* field = nullptr;
    std::vector<std::string> submitted;
};

TEST_F(LineEdits, TypingInsertsAtTheCaretAndKeysEdit) {
    type("Ucok");
    EXPECT_EQ(field->text(), "Ucok");
    key(SDLK_LEFT);
    key(SDLK_LEFT);
    type("-");
    EXPECT_EQ(field->text(), "Uc-ok");
    // The caret stands after the dash. Backspace removes the dash to its left, Delete the "o" to
    // its right, turning "Uc-ok" into "Uck".
    key(SDLK_BACKSPACE);
    key(SDLK_DELETE);
    EXPECT_EQ(field->text(), "Uck");
    key(SDLK_HOME);
    type("é");
    EXPECT_EQ(field->text(), "éUck");
    // "é" takes two bytes in UTF-8 but moves the caret by one.
    EXPECT_EQ(field->caret(), 1);
    key(SDLK_END);
    EXPECT_EQ(field->caret(), 4);
}

TEST_F(LineEdits, ShiftSelectsAndTypingReplacesTheSelection) {
    type("Made Nona");
    // Four steps left from the end cover "Nona", and the caret stays at the start of the
    // selection.
    for (int i = 0; i < 4; ++i) key(SDLK_LEFT, true);
    EXPECT_EQ(field->selected_text(), "Nona");
    type("Ucok");
    EXPECT_EQ(field->text(), "Made Ucok");
    EXPECT_FALSE(field->has_selection());
}

TEST_F(LineEdits, TheMaximumLengthCountsCharactersAndCutsInsertions) {
    field->set_max_length(5);
    type("abc");
    // Three of five characters are used, so the first two of this insertion fit and the rest is
    // cut; the insertion is not refused as a whole.
    type("défgh");
    EXPECT_EQ(field->text(), "abcdé");
    type("x");
    EXPECT_EQ(field->text(), "abcdé");
    field->set_text("0123456789");
    EXPECT_EQ(field->text(), "01234");
}

TEST_F(LineEdits, CopyAndPasteRoundTripThroughTheClipboard) {
    type("Player 1");
    key(SDLK_a, false, true);
    key(SDLK_c, false, true);
    EXPECT_EQ(engine::Clipboard::text(), "Player 1");
    // Drops the selection left by Ctrl+A; otherwise the paste would replace the text instead of
    // adding to it.
    key(SDLK_END);
    key(SDLK_v, false, true);
    EXPECT_EQ(field->text(), "Player 1Player 1");
    key(SDLK_a, false, true);
    key(SDLK_x, false, true);
    EXPECT_EQ(field->text(), "");
    engine::Clipboard::set_text("two\nlines\t!");
    key(SDLK_v, false, true);
    // The newline and the tab are removed, not replaced by spaces.
    EXPECT_EQ(field->text(), "twolines!");
}

TEST_F(LineEdits, SecretModeHidesTheTextAndNeverCopiesIt) {
    field->set_secret(true);
    type("hunter2");
    // One bullet for each of the seven characters.
    EXPECT_EQ(field->displayed_text(), "\u2022\u2022\u2022\u2022\u2022\u2022\u2022");
    advance(0.016);
    auto texts = field->drawn().texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].find("hunter2"), std::string::npos);
    engine::Clipboard::set_text("before");
    key(SDLK_a, false, true);
    key(SDLK_c, false, true);
    key(SDLK_x, false, true);
    EXPECT_EQ(engine::Clipboard::text(), "before");
    // The blocked cut must not delete either, or the text would be lost without a copy.
    EXPECT_EQ(field->text(), "hunter2");
}

TEST_F(LineEdits, AReadOnlyFieldMovesItsCaretButKeepsItsText) {
    field->set_text("fixed");
    field->set_editable(false);
    type("x");
    key(SDLK_BACKSPACE);
    key(SDLK_v, false, true);
    key(SDLK_LEFT);
    EXPECT_EQ(field->text(), "fixed");
    // One step left of the end of the five characters, so the ignored edits did not move the
    // caret.
    EXPECT_EQ(field->caret(), 4);
}

TEST_F(LineEdits, EnterSubmitsTheText) {
    type("kopi");
    key(SDLK_RETURN);
    EXPECT_EQ(submitted, (std::vector<std::string>{"kopi"}));
}

TEST_F(LineEdits, ThePlaceholderShowsInItsColourWhileEmpty) {
    field->set_placeholder("Name");
    field->add_theme_color_override("font_placeholder_color", Color::hex("c2ab86"));
    advance(0.016);
    auto text = field->drawn().of_kind(CanvasCommand::Kind::TEXT);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0]->text, "Name");
    EXPECT_EQ(text[0]->style.color, Color::hex("c2ab86"));
    type("A");
    // A frame passes so that the field redraws; the placeholder then gives way to the text.
    advance(0.016);
    EXPECT_EQ(field->drawn().texts(), (std::vector<std::string>{"A"}));
}

TEST_F(LineEdits, APressPlacesTheCaretAndADragSelects) {
    type("abcdefgh");
    // One pixel inside the right edge, 299 here, which is beyond the short text; the caret goes to
    // its end.
    float end_x = field->global_rect().end().x - 1;
    tree.push_input(InputEvent::mouse_button(1, true, {1, 20}));
    EXPECT_EQ(field->caret(), 0);
    tree.push_input(InputEvent::mouse_motion({end_x, 20}));
    tree.push_input(InputEvent::mouse_button(1, false, {end_x, 20}));
    EXPECT_EQ(field->selected_text(), "abcdefgh");
}

TEST_F(LineEdits, KeysReachTheFieldOnlyWhileItHasFocus) {
    // The fixture has given the field focus, so it must be released first.
    field->release_focus();
    type("lost");
    EXPECT_EQ(field->text(), "");
}

}  // namespace
