/*
 * Builds the panel's frame once, hidden, and refills its options and footer for each question.
 * `ask` is a coroutine that makes the buttons, shows the panel and waits on _answered; a press
 * goes through `answer`, which emits the index that `ask` then returns. _asking is true from the
 * start of a question to its end and is shared by `ask`, `answer` and the guard, so each way out
 * of a question has to reset it.
 */
#include "ui/choice_panel.h"

#include <algorithm>
#include <cassert>

#include "audio/audio.h"
#include "engine/scene/awaitables.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/v_box_container.h"
#include "ui/two_line_button.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Control;
using engine::Label;
using VT = VarendaliTheme;

namespace {

// Hides the panel when the question's flow is destroyed before an answer
// (its caller went away): a panel left showing would cover the screen.
class QuestionGuard {
public:
    explicit QuestionGuard(engine::Weak<ChoicePanel> panel, bool& asking) : _panel(panel), _asking(&asking) {}
    QuestionGuard(const QuestionGuard&) = delete;
    QuestionGuard& operator=(const QuestionGuard&) = delete;
    ~QuestionGuard() {
        // The weak handle is tested before the flag is written, because _asking points into the
        // panel and dangles once the panel is freed.
        if (answered || !_panel) return;
        *_asking = false;
        _panel->set_visible(false);
    }
    bool answered = false;

private:
    engine::Weak<ChoicePanel> _panel;
    bool* _asking;
};

}  // namespace

ChoicePanel::ChoicePanel(std::string name) : CanvasLayer(std::move(name), LAYER) {
    set_visible(false);
    auto& root = add<Control>("Root");
    root.set_theme(VT::create());
    root.set_anchors_preset(Control::Preset::FULL_RECT);
    root.set_mouse_filter(Control::MouseFilter::STOP);
    auto& panel = VT::veiled_panel(root, VEIL_COLOUR);
    _panel = panel;
    auto& column = panel.add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", static_cast<int>(SPACING));

    auto title = VT::heading("", VT::FONT_SIZE_HEADING, VT::TRIM_BRIGHT);
    title->set_name("Title");
    title->set_autowrap(Label::Autowrap::WORD_SMART);
    _title = column.add_child(std::move(title));
    auto body = VT::text_label("", VT::FONT_SIZE_BODY + 2, VT::PARCHMENT);
    body->set_name("Body");
    body->set_autowrap(Label::Autowrap::WORD_SMART);
    _body = column.add_child(std::move(body));
    auto& options = column.add<engine::VBoxContainer>("Options");
    options.add_theme_constant_override("separation", static_cast<int>(OPTION_SPACING));
    _option_column = options;
    auto& footer = column.add<engine::HBoxContainer>("Footer");
    footer.set_alignment(engine::BoxContainer::Alignment::END);
    _footer = footer;
}

ChoicePanel::~ChoicePanel() = default;

void ChoicePanel::_ready() {
    engine::Gui& gui = engine::Gui::of(*tree());
    // The signal only reports later changes of size, so the current size is applied by hand below.
    // This waits for _ready because it needs the tree.
    _viewport_connection = gui.viewport_resized().connect(*this, [this](engine::Vec2 size) { fit_panel(size); });
    fit_panel(gui.viewport_size());
}

// A window narrower than the panel keeps the panel and its options inside it.
void ChoicePanel::fit_panel(engine::Vec2 viewport) {
    // The panel is 1120 - 1060 = 60 wider than its options, and that difference is kept at any
    // width: a window 800 wide gives a panel of 752 and options of 692.
    const float inner_margin = PANEL_WIDTH - OPTION_SIZE.x;
    _width = std::min(PANEL_WIDTH, viewport.x - 2 * WINDOW_MARGIN);
    _panel->set_custom_minimum_size({_width, 0});
    _body->set_custom_minimum_size({_width - inner_margin, 0});
    for (const auto& option : _options)
        if (option) option->set_custom_minimum_size({_width - inner_margin, OPTION_SIZE.y});
}

void ChoicePanel::clear_question() {
    // Buttons may be mid-press (the answer comes from their own event): they
    // leave the layout now and are freed at the end of the frame.
    for (auto& option : _options)
        if (option) {
            option->hide();
            option->queue_free();
        }
    _options.clear();
    if (engine::Button* cancel = _cancel.get()) {
        cancel->hide();
        cancel->queue_free();
    }
    _cancel = nullptr;
}

void ChoicePanel::answer(std::int64_t index) {
    // A press that comes when no question is waiting is dropped, without a sound.
    if (!_asking) return;
    Audio::play(index < 0 ? "ui_back" : "ui_confirm");
    _answered.emit(index);
}

engine::Task<std::int64_t> ChoicePanel::ask(std::string title, std::string body, std::vector<Option> options,
                                            std::string cancel_label) {
    assert(!_asking && "a choice panel asks one question at a time");
    _asking = true;
    // Made before the wait, so that destroying the suspended coroutine runs its destructor and
    // closes the question.
    QuestionGuard guard(engine::Weak<ChoicePanel>(this), _asking);
    _title->set_text(std::move(title));
    // Emptiness is read before the next line moves the text away.
    _body->set_visible(!body.empty());
    _body->set_text(std::move(body));
    // The last question's buttons are removed here and not when it is answered, so option_count
    // still counts them between questions.
    clear_question();

    // Follows the width fit_panel last worked out; a resize during the question goes through
    // _options instead.
    const float width = _width - (PANEL_WIDTH - OPTION_SIZE.x);
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Option& option = options[i];
        auto& button =
            _option_column->add<TwoLineButton>(option.title, option.detail, engine::Vec2{width, OPTION_SIZE.y});
        if (option.icon) button.set_glyph(*option.icon);
        button.set_disabled(!option.enabled);
        // Captured by value, since the press comes long after this loop has ended.
        const auto index = static_cast<std::int64_t>(i);
        button.pressed().connect(*this, [this, index] { answer(index); });
        _options.emplace_back(button);
    }
    auto& cancel = _footer->add<engine::Button>(std::move(cancel_label), "Cancel");
    cancel.set_custom_minimum_size(CANCEL_SIZE);
    cancel.set_focus_mode(Control::FocusMode::ALL);
    cancel.pressed().connect(*this, [this] { answer(-1); });
    _cancel = cancel;

    set_visible(true);
    // Runs beside the wait below and not before it, so an answer can arrive while the focus is
    // still pending.
    start(focus_next_frame());
    const std::int64_t chosen = co_await engine::next<std::int64_t>(_answered);
    // Set before the coroutine ends, so the guard leaves the state alone and the lines below close
    // the panel themselves.
    guard.answered = true;
    _asking = false;
    set_visible(false);
    co_return chosen;
}

engine::Task<void> ChoicePanel::focus_next_frame() {
    co_await engine::next_frame();
    if (!is_visible()) co_return;
    // The first option that may be pressed takes the focus: with 0 and 1 disabled it is 2. If
    // there is none, cancel takes it.
    for (const auto& option : _options)
        if (option && !option->is_disabled()) {
            option->grab_focus();
            co_return;
        }
    if (engine::Button* cancel = _cancel.get()) cancel->grab_focus();
}

}  // namespace varendali
