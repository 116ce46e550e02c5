// The matchmaking panel's controls and its two looks.

#include "ui/matchmaking_panel.h"

#include <algorithm>

#include "core/text.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/v_box_container.h"
#include "net/backend.h"
#include "net/match_invite.h"
#include "ui/loadout_block.h"
#include "ui/login_screen.h"
#include "ui/seat_card.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Button;
using engine::Control;
using engine::Label;
using VT = VarendaliTheme;

// The controls are complete after construction but hidden; open or preview fills them with content
// and shows the layer.
MatchmakingPanel::MatchmakingPanel() : CanvasLayer("Matchmaking", LAYER) {
    set_visible(false);
    build();
}

MatchmakingPanel::~MatchmakingPanel() = default;

// Adds children in display order, top to bottom, and keeps pointers to those that change later.
// The seat, invite and button builders all append to the same column, so the order of their calls
// is the layout.
void MatchmakingPanel::build() {
    auto& root = add<Control>("Root");
    root.set_theme(VT::create());
    root.set_anchors_preset(Control::Preset::FULL_RECT);
    root.set_mouse_filter(Control::MouseFilter::STOP);
    _root = &root;
    auto& veil = root.add<engine::ColorRect>(engine::Color{0.02f, 0.01f, 0, VEIL_ALPHA}, "Veil");
    veil.set_anchors_preset(Control::Preset::FULL_RECT);
    veil.set_mouse_filter(Control::MouseFilter::STOP);
    auto& panel = root.add<engine::PanelContainer>("Panel");
    panel.set_anchors_and_offsets_preset(Control::Preset::FULL_RECT, EDGE);
    auto& column = panel.add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 12);
    column.set_alignment(engine::BoxContainer::Alignment::CENTER);
    auto headline = VT::heading("", VT::FONT_SIZE_TITLE, VT::TRIM_BRIGHT);
    headline->set_name("Headline");
    headline->set_horizontal_alignment(Label::Align::CENTER);
    _headline = &column.add_child(std::move(headline));
    auto detail = VT::text_label("", VT::FONT_SIZE_BODY, VT::PARCHMENT_DIM);
    detail->set_name("Detail");
    detail->set_horizontal_alignment(Label::Align::CENTER);
    detail->set_autowrap(Label::Autowrap::WORD_SMART);
    _detail = &column.add_child(std::move(detail));
    build_seats(column);
    auto& loadout = column.add<LoadoutBlock>();
    // A granted item is announced in the detail line, replacing whatever hint or waiting text
    // stood there.
    loadout.item_granted().connect(
        *this, [this](const std::string& name) { _detail->set_text(Text::fill("MM_AD_ITEM_GOT", {name})); });
    _loadout = &loadout;
    build_invite_row(column);
    build_buttons(column);

    auto& timer = add<engine::Timer>("Poll", POLL_SECONDS, false);
    // A tick does nothing while a poll is under way, while a match is starting, outside a search
    // or when the panel is hidden. The poll receives the current generation, which lets it be told
    // apart from one begun under another opening.
    timer.timeout().connect(*this, [this] {
        if (_polling || _starting || !_searching || !is_visible()) return;
        Node::start(poll(_generation));
    });
    _poll_timer = &timer;
}

void MatchmakingPanel::build_seats(Control& column) {
    auto& row = column.add<engine::HBoxContainer>("Seats");
    row.add_theme_constant_override("separation", 12);
    row.set_alignment(engine::BoxContainer::Alignment::CENTER);
    // Cards are added in seat order, so a card's position in _seat_cards equals its seat number;
    // show_seats relies on that.
    for (int seat = 0; seat < SEATS; ++seat) _seat_cards.emplace_back(&row.add<SeatCard>(seat));
}

void MatchmakingPanel::build_invite_row(Control& column) {
    auto& row = column.add<engine::HBoxContainer>("Invite");
    row.add_theme_constant_override("separation", 12);
    row.set_alignment(engine::BoxContainer::Alignment::CENTER);
    _invite_row = &row;
    auto& invite = row.add<Button>(Text::of("MM_INVITE"), "InviteButton");
    invite.set_custom_minimum_size({170, 56});
    invite.pressed().connect(*this, [this] { press_invite(); });
    _invite = &invite;
    auto code = VT::heading("", VT::FONT_SIZE_HEADING, VT::TRIM_BRIGHT);
    code->set_name("Code");
    code->set_custom_minimum_size({110, 0});
    code->set_horizontal_alignment(Label::Align::CENTER);
    code->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    // Stays in the row during a search, when the buttons and the entry field beside it are hidden.
    _code_label = &row.add_child(std::move(code));
    auto& entry = row.add<engine::LineEdit>("CodeEntry");
    entry.set_placeholder(Text::of("MM_CODE_HINT"));
    entry.set_max_length(CODE_LENGTH);
    entry.set_custom_minimum_size({220, 56});
    // Submitting the field takes the same path as the join button.
    entry.text_submitted().connect(*this, [this](const std::string&) { press_join(); });
    _code_entry = &entry;
    auto& join_button = row.add<Button>(Text::of("MM_JOIN_CODE"), "JoinButton");
    join_button.set_custom_minimum_size({170, 56});
    join_button.pressed().connect(*this, [this] { press_join(); });
    _join = &join_button;
}

// Start disappears during a search while Cancel remains, so there is a way out in both looks.
void MatchmakingPanel::build_buttons(Control& column) {
    auto& row = column.add<engine::HBoxContainer>("Buttons");
    row.add_theme_constant_override("separation", 16);
    row.set_alignment(engine::BoxContainer::Alignment::CENTER);
    auto& start_button = row.add<Button>(Text::of("MM_START"), "Start");
    VT::make_primary(start_button, VT::FONT_SIZE_HEADING);
    start_button.set_custom_minimum_size({240, 76});
    start_button.pressed().connect(*this, [this] { press_start(); });
    _start = &start_button;
    auto& cancel = row.add<Button>(Text::of("MM_CANCEL"), "Cancel");
    cancel.set_custom_minimum_size({200, 76});
    cancel.add_theme_font_size_override("font_size", VT::FONT_SIZE_BUTTON);
    cancel.pressed().connect(*this, [this] { press_cancel(); });
    _cancel = &cancel;
}

// Falls back to the translated word for "you" when display_name is missing, is not a string or is
// empty. The type is tested before get, which would throw on a number or null.
std::string MatchmakingPanel::own_name() const {
    const engine::Json& account = Backend::account();
    auto it = account.find("display_name");
    std::string name = it != account.end() && it->is_string() ? it->get<std::string>() : std::string();
    return name.empty() ? Text::of("MM_YOU") : name;
}

// Changes visibility only. The flags that control polling, such as _searching, are left to the
// caller, so the look and the state must be switched together.
void MatchmakingPanel::set_searching_look(bool searching) {
    _start->set_visible(!searching);
    _loadout->set_visible(!searching);
    _invite->set_visible(!searching);
    _code_entry->set_visible(!searching);
    _join->set_visible(!searching);
}

// Redraws every card from the given list: a seat without a record is passed on as an empty
// optional, which replaces what the card showed before. Records with a seat number outside 0 to
// SEATS - 1 match no card and are skipped.
void MatchmakingPanel::show_seats(const std::vector<SeatRecord>& seats) {
    for (int seat = 0; seat < SEATS; ++seat) {
        std::optional<SeatRecord> shown;
        for (const SeatRecord& record : seats)
            if (record.seat == seat) shown = record;  // the last record of a seat wins
        _seat_cards[static_cast<std::size_t>(seat)]->show(shown, Backend::account_id());
    }
}

// Returns the panel to its idle state whatever the last use left behind, so it can be opened
// repeatedly. The own player is put alone into seat 0.
void MatchmakingPanel::open() {
    // Raised first, so polls started for an earlier opening carry an older number than anything
    // begun from here on.
    ++_generation;
    set_visible(true);
    _state = "idle";
    // Clears all four flags together; one left set would, for example, make the timer skip its
    // ticks during the next search.
    _searching = _starting = _polling = _requesting = false;
    stop_polling();
    _code_label->set_text("");
    _invite->set_disabled(false);
    show_seats({SeatRecord{0, Backend::account_id(), own_name(), false}});
    _headline->set_text(Text::of("MM_TITLE"));
    _detail->set_text(Text::of("MM_READY_HINT"));
    set_searching_look(false);
    // The profile is handed over at each opening because the owner may have set another one since.
    // Without a profile the block is not refreshed.
    _loadout->profile = profile;
    if (profile) _loadout->refresh();
    MatchInvite::clear();
}

// Shows one of the two looks with given seats and fixed sample texts. It does not touch
// _searching, so choosing the waiting look does not by itself make the timer poll.
void MatchmakingPanel::preview(const std::vector<SeatRecord>& seats, bool waiting) {
    set_visible(true);
    _loadout->profile = profile;
    if (profile) _loadout->refresh();
    show_seats(seats);
    _headline->set_text(Text::of("MM_TITLE"));
    if (waiting) {
        _detail->set_text(Text::fill("MM_WAITING", {1, 6}));
        _code_label->set_text("HMDRK");
    } else {
        _detail->set_text(Text::of("MM_READY_HINT"));
    }
    set_searching_look(waiting);
}

// Reads a status reply as the number of other waiting players and the start countdown. The player
// is included in waiting_players, so 4 becomes 3; a missing field counts as 1 and gives 0, and a
// reported 0 is held at 0 instead of -1.
std::pair<std::int64_t, std::int64_t> MatchmakingPanel::waiting_numbers(const engine::Json& status) {
    // A missing key or a value that is not an integer, such as 2.5 or a string, yields the
    // fallback instead of an exception.
    auto number = [&](const char* key, std::int64_t fallback) {
        auto it = status.find(key);
        return it != status.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
    };
    return {std::max<std::int64_t>(0, number("waiting_players", 1) - 1), number("starts_in", 0)};
}

// Borrows the login form's trimming and then turns its lower case into upper case, so " hmdrk "
// and "HmdRk" both become "HMDRK". Only ASCII letters are changed.
std::string MatchmakingPanel::clean_code(std::string_view typed) {
    std::string code = LoginScreen::normalised_username(typed);
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // The length is tested after trimming, so blanks cannot fill up a short code. One that is too
    // short comes back empty, which callers can treat as no code.
    return code.size() >= CODE_LENGTH ? code : std::string();
}

}  // namespace varendali
