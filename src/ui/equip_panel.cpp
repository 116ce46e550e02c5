// The gear panel's frame: building, opening and answering, rows and focus.

#include "ui/equip_panel.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/awaitables.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/v_box_container.h"
#include "play/player_state.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Control;
using engine::Label;
using VT = VarendaliTheme;

namespace {

// Hides the panel when the waiting flow is destroyed before an answer (its
// caller went away): a panel left showing would cover the board.
class WaitGuard {
public:
    // Keeps the address of the panel's own flag, so the flag may only be touched while the panel
    // is alive; the destructor tests the weak handle first for that reason.
    WaitGuard(engine::Weak<engine::CanvasLayer> panel, bool& open) : _panel(panel), _open(&open) {}
    WaitGuard(const WaitGuard&) = delete;
    WaitGuard& operator=(const WaitGuard&) = delete;
    ~WaitGuard() {
        if (answered || !_panel) return;
        *_open = false;
        _panel->set_visible(false);
    }
    bool answered = false;

private:
    engine::Weak<engine::CanvasLayer> _panel;
    bool* _open;
};

// Handles whose widget is already gone are skipped. The list itself is emptied at once, so row
// counts and new rows start from zero although the old widgets live on until the frame ends.
template <class Widget>
void drop(std::vector<engine::Weak<Widget>>& list) {
    // A row may be mid-press (the rebuild comes from its own event): it
    // leaves the layout now and is freed at the end of the frame.
    for (auto& item : list)
        if (Widget* widget = item.get()) {
            widget->hide();
            widget->queue_free();
        }
    list.clear();
}

}  // namespace

// Only the frame is made here. Tabs, body and footer stay empty until a view fills them, and the
// members hold weak handles to them.
EquipPanel::EquipPanel(std::string name) : CanvasLayer(std::move(name), LAYER) {
    set_visible(false);
    auto& root = add<Control>("Root");
    root.set_theme(VT::create());
    root.set_anchors_preset(Control::Preset::FULL_RECT);
    root.set_mouse_filter(Control::MouseFilter::STOP);
    auto& panel = VT::veiled_panel(root, VEIL_COLOUR);
    _panel = panel;
    auto& column = panel.add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 10);

    auto title = VT::heading("", VT::FONT_SIZE_HEADING, VT::TRIM_BRIGHT);
    title->set_name("Title");
    title->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    _title = column.add_child(std::move(title));
    auto subtitle = VT::text_label("", VT::FONT_SIZE_BODY, VT::PARCHMENT_DIM);
    subtitle->set_name("Subtitle");
    subtitle->set_autowrap(Label::Autowrap::WORD_SMART);
    _subtitle = column.add_child(std::move(subtitle));
    auto& tabs = column.add<engine::HBoxContainer>("Tabs");
    tabs.add_theme_constant_override("separation", 8);
    _tab_row = tabs;
    auto& body = column.add<engine::VBoxContainer>("Body");
    body.add_theme_constant_override("separation", 8);
    _body = body;
    auto& footer = column.add<engine::HBoxContainer>("Footer");
    footer.add_theme_constant_override("separation", 12);
    footer.set_alignment(engine::BoxContainer::Alignment::END);
    _footer = footer;
}

EquipPanel::~EquipPanel() = default;

void EquipPanel::_ready() {
    engine::Gui& gui = engine::Gui::of(*tree());
    _viewport_connection = gui.viewport_resized().connect(*this, [this](engine::Vec2 size) { fit_panel(size); });
    // Applied once by hand, since the signal only tells of later changes.
    fit_panel(gui.viewport_size());
}

// A window narrower than the panel keeps the panel and its rows inside it.
void EquipPanel::fit_panel(engine::Vec2 viewport) {
    _width = std::min(PANEL_WIDTH, viewport.x - 2 * WINDOW_MARGIN);
    _panel->set_custom_minimum_size({_width, 0});
    // Rows stay 1060 - 980 = 80 narrower than the panel. A window 900 wide gives a panel of 852
    // and rows of 772, and add_row uses the same sum for rows made later.
    const float row_width = _width - (PANEL_WIDTH - ROW_SIZE.x);
    for (const auto& row : _rows)
        if (row) row->set_custom_minimum_size({row_width, ROW_SIZE.y});
}

// The view is built before the wait opens, so the panel does not appear with the rows of its last
// use. The text that ends the wait means nothing here and is dropped.
engine::Task<void> EquipPanel::manage(PlayerState& state) {
    _state = state;
    _member = PlayerState::AVATAR_KEY;
    show_member_view();
    (void)co_await open();
}

// Works like `manage`, but the text handed to `finish` is the result. The piece is used only to
// build the view, before the wait begins.
engine::Task<std::string> EquipPanel::pick_wearer(PlayerState& state, const GearPiece& piece) {
    _state = state;
    _member = PlayerState::AVATAR_KEY;
    show_wearers(piece);
    co_return co_await open();
}

engine::Task<std::string> EquipPanel::open() {
    assert(!_open && "the gear panel serves one wait at a time");
    _open = true;
    // From here on, destroying the suspended coroutine closes the panel. A normal answer sets
    // `answered` first, so the guard then does nothing.
    WaitGuard guard(engine::Weak<engine::CanvasLayer>(this), _open);
    set_visible(true);
    std::string answer = co_await engine::next<std::string>(_finished);
    guard.answered = true;
    _open = false;
    set_visible(false);
    co_return answer;
}

void EquipPanel::finish(std::string answer) {
    // Without an open wait there is nobody to resume, so a late call is ignored.
    if (_open) _finished.emit(std::move(answer));
}

// Takes the footer along with the rows but leaves the tabs, which clear_tabs removes on its own.
void EquipPanel::clear_body() {
    drop(_rows);
    drop(_body_extras);
    drop(_footer_buttons);
}

void EquipPanel::clear_tabs() { drop(_tabs); }

// Gives back a row whose parts are still empty, for the caller to fill. The references hold only
// until the row is dropped and freed, so they are for building and not for keeping.
EquipPanel::RowParts EquipPanel::add_row() {
    const float row_width = _width - (PANEL_WIDTH - ROW_SIZE.x);
    // Numbered from the rows already listed, so the first after a clear_body is "Row1".
    auto& button = _body->add<engine::Button>("", "Row" + std::to_string(_rows.size() + 1));
    button.set_custom_minimum_size({row_width, ROW_SIZE.y});
    button.set_focus_mode(Control::FocusMode::ALL);
    _rows.emplace_back(button);
    auto& margin = button.add<engine::MarginContainer>("Inset");
    margin.set_anchors_preset(Control::Preset::FULL_RECT);
    // Every container laid over the button ignores the pointer, so that a press anywhere on the
    // row reaches the button. One that took the pointer would leave a dead area.
    margin.set_mouse_filter(Control::MouseFilter::IGNORE);
    for (const char* side : {"margin_left", "margin_right"}) margin.add_theme_constant_override(side, 18);
    for (const char* side : {"margin_top", "margin_bottom"}) margin.add_theme_constant_override(side, 6);
    auto& row = margin.add<engine::HBoxContainer>("Parts");
    row.add_theme_constant_override("separation", 14);
    row.set_mouse_filter(Control::MouseFilter::IGNORE);
    auto& lead = row.add<engine::HBoxContainer>("Lead");
    lead.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    lead.set_mouse_filter(Control::MouseFilter::IGNORE);
    auto& lines = row.add<engine::VBoxContainer>("Lines");
    // The lines take all the spare width, which pushes the stats to the right end of the row.
    lines.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    lines.set_alignment(engine::BoxContainer::Alignment::CENTER);
    lines.add_theme_constant_override("separation", 0);
    lines.set_mouse_filter(Control::MouseFilter::IGNORE);
    auto& stats = row.add<engine::VBoxContainer>("Stats");
    stats.set_alignment(engine::BoxContainer::Alignment::CENTER);
    stats.add_theme_constant_override("separation", 0);
    stats.set_mouse_filter(Control::MouseFilter::IGNORE);
    return {button, lead, lines, stats};
}

engine::Button& EquipPanel::add_footer_button(std::string text, std::string name) {
    auto& button = _footer->add<engine::Button>(std::move(text), std::move(name));
    button.set_custom_minimum_size(FOOTER_BUTTON_SIZE);
    button.set_focus_mode(Control::FocusMode::ALL);
    _footer_buttons.emplace_back(button);
    return button;
}

namespace {
// Goes depth first in child order, so a row yields its lead, then its lines, then its stats. A
// hidden label's text is left out, but the nodes below it are still searched.
void collect_texts(const engine::Node& node, std::vector<std::string>& out) {
    for (const auto& child : node.children()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get()); label && label->is_visible())
            out.push_back(label->text());
        collect_texts(*child, out);
    }
}
}  // namespace

// The index must be that of a current row: `row` looks it up with `at`, which throws when it is
// out of range.
std::vector<std::string> EquipPanel::row_texts(int index) const {
    std::vector<std::string> out;
    collect_texts(row(index), out);
    return out;
}

bool EquipPanel::shows_empty_bag() const {
    for (const auto& extra : _body_extras)
        if (extra && extra->is_visible()) return true;
    return false;
}

engine::Task<void> EquipPanel::focus_next_frame() {
    co_await engine::next_frame();
    // The panel may have been closed during the frame that was waited for, and a hidden panel must
    // not take the focus.
    if (!is_visible()) co_return;
    // Rows come before footer buttons, so the footer gets the focus only when no row can be
    // pressed. Tabs are not in the list, and if nothing qualifies the focus stays where it was.
    for (const auto* list : {&_rows, &_footer_buttons})
        for (const auto& button : *list)
            if (button && button->is_visible() && !button->is_disabled()) {
                button->grab_focus();
                co_return;
            }
}

}  // namespace varendali
