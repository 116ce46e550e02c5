/*
 * Puts questions to one reused ChoicePanel and checks the number its awaited ask() gives back. An
 * Asker node runs the coroutine and stores the result, while the fixture clicks controls through
 * the scene tree's input. The tests advance time after asking, so the panel is open before they
 * look at it, and after clicking, so the coroutine can store its answer. An answer is a zero-based
 * option index, or -1 for cancel.
 */
#include "ui/choice_panel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "art_fixture.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "ui/glyph_icon.h"
#include "ui/two_line_button.h"

namespace varendali {
namespace {

using Option = ChoicePanel::Option;

// Asks one question and keeps the answer; the question dies with this node.
class Asker : public engine::Node {
public:
    Asker() : Node("Asker") {}
    void ask(ChoicePanel& panel, std::string body, std::vector<Option> options) {
        start(run(panel, std::move(body), std::move(options)));
    }
    // Empty means the question has not been answered, which differs from -1, the answer for
    // cancel.
    std::optional<std::int64_t> answer;

private:
    // The coroutine takes body and options by value, so its frame owns them while it is suspended.
    // The panel is held by reference only.
    engine::Task<void> run(ChoicePanel& panel, std::string body, std::vector<Option> options) {
        answer = co_await panel.ask("Quest board", std::move(body), std::move(options), "Decline");
    }
};

class ChoicePanelTest : public ui_art::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        engine::TranslationServer::instance().set_locale("en");
        panel = &root().add<ChoicePanel>();
        asker = &root().add<Asker>();
        advance(0.05);
    }
    // Layout is settled first so the rectangle is current, then the control's centre is mapped
    // through its layer transform to the point where input arrives. Press and release share that
    // point, and the final advance gives a resumed coroutine time to finish.
    void click(engine::Control& control) {
        settle();
        engine::Vec2 at = gui().layer_transform_for(control).xform(control.global_rect().center());
        tree.push_input(engine::InputEvent::mouse_button(1, true, at));
        tree.push_input(engine::InputEvent::mouse_button(1, false, at));
        advance(0.05);
    }
    // The middle option has neither detail text nor an icon, so the same list also covers the
    // optional parts of a row.
    static std::vector<Option> three(bool middle_enabled = true) {
        return {{"Travel to Jawa", "Word must reach the island.", GlyphIcon::QUEST, true},
                {"Win 2 fights", "", std::nullopt, middle_enabled},
                {"Hold 150 gold", "A trader needs a partner.", GlyphIcon::COIN, true}};
    }

    ChoicePanel* panel = nullptr;
    Asker* asker = nullptr;
};

TEST_F(ChoicePanelTest, ItShowsTheQuestionAndAnswersTheIndexPressedCountedFromZero) {
    EXPECT_FALSE(panel->is_visible());
    for (int pressed : {0, 2}) {
        // Without this reset, a leftover answer from the first round could be mistaken for one in
        // the second.
        asker->answer.reset();
        asker->ask(*panel, "Pick one.", three());
        advance(0.05);
        ASSERT_TRUE(panel->is_visible());
        EXPECT_EQ(panel->title().text(), "Quest board");
        EXPECT_TRUE(panel->body().is_visible());
        ASSERT_EQ(panel->option_count(), 3);
        EXPECT_EQ(panel->option(0).heading_line().text(), "Travel to Jawa");
        EXPECT_EQ(panel->option(0).detail_line().text(), "Word must reach the island.");
        EXPECT_FALSE(panel->option(1).detail_line().is_visible());
        EXPECT_EQ(panel->cancel_button()->text(), "Decline");
        click(panel->option(pressed));
        EXPECT_EQ(asker->answer, pressed);
        EXPECT_FALSE(panel->is_visible());
        EXPECT_FALSE(panel->is_asking());
    }
}

TEST_F(ChoicePanelTest, ADisabledOptionNeverAnswersAndTheFocusSkipsIt) {
    std::vector<Option> options = three(false);
    // With options 0 and 1 both disabled, the first focus has to land on index 2.
    options[0].enabled = false;
    asker->ask(*panel, "", options);
    advance(0.05);
    // An empty body hides its label instead of leaving a blank line.
    EXPECT_FALSE(panel->body().is_visible());
    EXPECT_TRUE(panel->option(1).is_disabled());
    EXPECT_TRUE(panel->option(2).has_focus());
    click(panel->option(1));
    // The click on the disabled option must neither resume the asker nor close the panel, so
    // cancel can still answer afterwards.
    EXPECT_FALSE(asker->answer);
    EXPECT_TRUE(panel->is_visible());
    click(*panel->cancel_button());
    EXPECT_EQ(asker->answer, -1);
}

TEST_F(ChoicePanelTest, AnEmptyListLeavesOnlyCancelWhichAnswersMinusOne) {
    asker->ask(*panel, "Nothing today.", three());
    advance(0.05);
    // Answering a three-option question first means the later count of 0 also proves that the old
    // rows were removed.
    click(panel->option(1));
    asker->answer.reset();
    asker->ask(*panel, "Nothing today.", {});
    advance(0.05);
    EXPECT_EQ(panel->option_count(), 0);
    EXPECT_TRUE(panel->cancel_button()->has_focus());
    click(*panel->cancel_button());
    EXPECT_EQ(asker->answer, -1);
}

TEST_F(ChoicePanelTest, ACallerFreedMidQuestionHidesThePanelAndAFreedPanelNeverResumesIt) {
    asker->ask(*panel, "Pick one.", three());
    advance(0.05);
    // Freeing the asker destroys its suspended coroutine, so no answer will ever arrive, and the
    // panel has to close by itself.
    asker->queue_free();
    advance(0.05);
    EXPECT_FALSE(panel->is_visible());
    EXPECT_FALSE(panel->is_asking());

    // The first asker is gone by now and its pointer must not be used again, hence a new node.
    auto& second = root().add<Asker>();
    second.ask(*panel, "Pick one.", three());
    advance(0.05);
    panel->queue_free();
    advance(0.5);
    // The second asker is still alive, so its answer can be read, and it must have stayed empty
    // after the panel went away.
    EXPECT_FALSE(second.answer);
}

TEST_F(ChoicePanelTest, ANarrowWindowKeepsThePanelInside) {
    gui().set_window_size({1024, 768});
    advance(0.05);
    asker->ask(*panel, "Pick one.", three());
    advance(0.05);
    // The rectangle is meaningful only once layout has run for the new window width.
    settle();
    const engine::Rect2 box = panel->panel().global_rect();
    EXPECT_GE(box.position.x, 0);
    EXPECT_LE(box.end().x, 1024);
}

}  // namespace
}  // namespace varendali
