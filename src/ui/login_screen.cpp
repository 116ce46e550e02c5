/*
 * Builds the sign-in form when the screen enters the tree and carries a press through to one
 * outcome. The request buttons and a submitted password field lead to press, which validates the
 * input and starts send as a coroutine. After the backend answers, send emits authenticated, emits
 * guest_offline or writes a message into the status line. The _busy flag ties these together:
 * set_busy raises it before the request starts and lowers it before the outcome is delivered, and
 * press refuses to run in between.
 */
#include "ui/login_screen.h"

#include <array>
#include <utility>

#include "audio/audio.h"
#include "core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/v_box_container.h"
#include "net/backend.h"
#include "net/backend_reply.h"
#include "ui/game_logo.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Button;
using engine::Control;
using engine::Label;
using VT = VarendaliTheme;

namespace {

// Scanned from the top by message_key_for. A server code without an entry here still gets a
// message, the general server error, so a new code needs a row only when it deserves its own text.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> MESSAGE_KEYS = {{
    {"offline", "LOGIN_ERR_OFFLINE"},
    {"invalid_credentials", "LOGIN_ERR_CREDENTIALS"},
    {"username_taken", "LOGIN_ERR_TAKEN"},
    {"invalid_username", "LOGIN_ERR_USERNAME"},
    {"invalid_password", "LOGIN_ERR_PASSWORD"},
    {"too_many_attempts", "LOGIN_ERR_LOCKED"},
    {"already_registered", "LOGIN_ERR_ALREADY"},
}};

// Only ASCII blanks count, whatever the locale. A no-break space is several bytes in UTF-8 and is
// therefore not trimmed.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Characters of UTF-8 text: every byte that does not continue a sequence.
int characters_in(std::string_view text) {
    // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 for them alone.
    // An e with acute accent is C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not,
    // giving one character for two bytes.
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

// No children are made here, because offer_guest and cancellable are set by the owner after
// construction and decide what _ready builds.
LoginScreen::LoginScreen() : Control("LoginScreen") {
    set_anchors_preset(Preset::FULL_RECT);
    set_theme(VT::create());
    set_mouse_filter(MouseFilter::IGNORE);
}

LoginScreen::~LoginScreen() = default;

// Cuts the ends first and then folds case byte by byte, so bytes of multi-byte characters pass
// through unchanged. "  Fox_7 " becomes "fox_7", and a text of blanks only becomes empty because
// the two indices meet.
std::string LoginScreen::normalised_username(std::string_view typed) {
    std::size_t from = 0, to = typed.size();
    while (from < to && is_blank(typed[from])) ++from;
    while (to > from && is_blank(typed[to - 1])) --to;
    std::string out(typed.substr(from, to - from));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Expects a name that already went through normalised_username; "Fox" is rejected as given because
// upper case is outside the allowed set. The name is tested first, so when both fields are wrong
// only the name is reported.
std::string LoginScreen::local_problem(std::string_view username, std::string_view password) {
    const bool name_ok = username.size() >= USERNAME_MIN && username.size() <= USERNAME_MAX &&
                         username.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
    if (!name_ok) return "LOGIN_ERR_USERNAME";
    // The two limits use different units: the minimum counts characters, the maximum counts bytes.
    // Six two-byte letters pass as 6 characters in 12 bytes, while 40 of them fail at 80 bytes
    // although they are only 40 characters.
    if (characters_in(password) < PASSWORD_MIN || password.size() > PASSWORD_MAX) return "LOGIN_ERR_PASSWORD";
    return {};
}

std::string LoginScreen::message_key_for(std::string_view code) {
    for (const auto& [error, key] : MESSAGE_KEYS)
        if (error == code) return std::string(key);
    return "LOGIN_ERR_SERVER";
}

void LoginScreen::_ready() {
    // The veil is added before the form so that it lies behind it, and it stops the mouse so that
    // clicks beside the panel do not reach what is underneath.
    if (cancellable) {
        auto& veil = add<engine::ColorRect>(engine::Color{0, 0, 0, VEIL_ALPHA}, "Veil");
        veil.set_anchors_preset(Preset::FULL_RECT);
        veil.set_mouse_filter(MouseFilter::STOP);
    }
    auto& centre = add<engine::CenterContainer>("Centre");
    centre.set_anchors_preset(Preset::FULL_RECT);
    centre.set_mouse_filter(MouseFilter::IGNORE);
    auto& panel = centre.add<engine::PanelContainer>("Panel");
    panel.set_custom_minimum_size({PANEL_WIDTH, 0});
    panel.set_mouse_filter(MouseFilter::STOP);
    auto& column = panel.add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 12);
    column.add<GameLogo>(GameLogo::Layout::STACKED, LOGO_SIZE).set_h_size_flags(SIZE_SHRINK_CENTER);
    build_form(column);
    build_buttons(column);
    auto status = VT::text_label("", VT::FONT_SIZE_LABEL, VT::DANGER);
    status->set_name("Status");
    status->set_autowrap(Label::Autowrap::WORD_SMART);
    status->set_horizontal_alignment(Label::Align::CENTER);
    // The minimum height reserves about one line while the text is empty, so a short message
    // appearing later does not push the hint down.
    status->set_custom_minimum_size({0, VT::FONT_SIZE_LABEL * 1.4f});
    _status = static_cast<Label*>(&column.add_child(std::move(status)));
    auto hint = VT::text_label(Text::of("LOGIN_HINT"), VT::FONT_SIZE_LABEL - 2, VT::PARCHMENT_DIM);
    hint->set_name("Hint");
    hint->set_autowrap(Label::Autowrap::WORD_SMART);
    hint->set_horizontal_alignment(Label::Align::CENTER);
    column.add_child(std::move(hint));
    // The field exists only once build_form has run, so taking the focus comes last.
    _username->grab_focus();
}

void LoginScreen::build_form(Control& column) {
    auto& username = column.add<engine::LineEdit>("Username");
    username.set_placeholder(Text::of("LOGIN_USERNAME"));
    username.set_max_length(USERNAME_MAX);
    username.set_custom_minimum_size({0, 60});
    auto& password = column.add<engine::LineEdit>("Password");
    password.set_placeholder(Text::of("LOGIN_PASSWORD"));
    password.set_secret(true);
    password.set_max_length(PASSWORD_MAX);
    password.set_custom_minimum_size({0, 60});
    _username = &username;
    _password = &password;
    // Submitting the name only moves on to the password; submitting the password is the same as
    // pressing the login button.
    username.text_submitted().connect(*this, [this](const std::string&) { _password->grab_focus(); });
    password.text_submitted().connect(*this, [this](const std::string&) { press(Request::LOGIN); });
}

void LoginScreen::build_buttons(Control& column) {
    auto& row = column.add<engine::HBoxContainer>("Row");
    row.add_theme_constant_override("separation", 12);
    auto& login = row.add<Button>(Text::of("LOGIN_BUTTON"), "Login");
    VT::make_primary(login, VT::FONT_SIZE_BUTTON);
    auto& register_account = row.add<Button>(Text::of("REGISTER_BUTTON"), "Register");
    // Both buttons share the row's width equally and accept keyboard focus.
    for (Button* button : {&login, &register_account}) {
        button->set_h_size_flags(SIZE_EXPAND_FILL);
        button->set_custom_minimum_size({0, 64});
        button->set_focus_mode(FocusMode::ALL);
    }
    login.pressed().connect(*this, [this] { press(Request::LOGIN); });
    register_account.pressed().connect(*this, [this] { press(Request::REGISTER); });
    _login = &login;
    _register = &register_account;
    if (offer_guest) {
        auto& guest = column.add<Button>(Text::of("LOGIN_GUEST"), "Guest");
        guest.set_custom_minimum_size({0, 60});
        guest.pressed().connect(*this, [this] { press(Request::GUEST); });
        _guest = &guest;
    }
    if (cancellable) {
        auto& cancel = column.add<Button>(Text::of("COMMON_CANCEL"), "Cancel");
        cancel.set_custom_minimum_size({0, 56});
        cancel.pressed().connect(*this, [this] {
            Audio::play("ui_back");
            _cancelled.emit();
        });
        _cancel = &cancel;
    }
}

// A guest press skips the field checks and sends empty strings. A local problem returns before
// set_busy, so nothing is sent and the form stays usable.
void LoginScreen::press(Request kind) {
    if (_busy || !_username || !_password) return;
    std::string username, password;
    if (kind != Request::GUEST) {
        username = normalised_username(_username->text());
        password = _password->text();
        if (std::string problem = local_problem(username, password); !problem.empty()) {
            show_problem(problem);
            return;
        }
    }
    set_busy(true);
    Audio::play("ui_confirm");
    start(send(kind, std::move(username), std::move(password)));
}

// The strings are taken by value because the coroutine outlives the press call that started it;
// references to that call's locals would dangle after the first suspension.
engine::Task<void> LoginScreen::send(Request kind, std::string username, std::string password) {
    engine::Json reply;
    if (kind == Request::LOGIN)
        reply = co_await Backend::login(std::move(username), std::move(password), Backend::Adopt::BY_CALLER);
    else if (kind == Request::REGISTER)
        reply = co_await Backend::register_account(std::move(username), std::move(password), Backend::Adopt::BY_CALLER);
    else
        reply = co_await Backend::play_as_guest(Backend::Adopt::BY_CALLER);
    // The flow belongs to this screen: it is here, or this never runs.
    set_busy(false);
    // Listeners may remove the screen in response to the signal, so nothing is done with the
    // members after it.
    if (BackendReply::ok(reply)) {
        _authenticated.emit(reply);
        co_return;
    }
    const std::string code = Backend::error_code(reply);
    // Only a guest press turns the offline code into a signal; login and register show it as a
    // message instead.
    if (kind == Request::GUEST && code == BackendReply::OFFLINE) {
        _guest_offline.emit();
        co_return;
    }
    Audio::play("ui_back");
    show_problem(message_key_for(code));
}

// Also rewrites the status line, and going idle empties it. That is why send calls it before
// show_problem: the other way round the error would be wiped at once. The cancel button is left
// out on purpose of the disabling, so it still works during a request.
void LoginScreen::set_busy(bool busy) {
    _busy = busy;
    // The guest button is empty when it was not offered, hence the check.
    for (const auto& button : {_login, _register, _guest})
        if (button) button->set_disabled(busy);
    _username->set_editable(!busy);
    _password->set_editable(!busy);
    _status->add_theme_color_override("font_color", busy ? VT::PARCHMENT_DIM : VT::DANGER);
    _status->set_text(busy ? Text::of("LOGIN_BUSY") : "");
}

void LoginScreen::show_problem(std::string_view key) {
    _status->add_theme_color_override("font_color", VT::DANGER);
    _status->set_text(Text::of(key));
}

void LoginScreen::_exit_tree() {
    if (_password) _password->set_text("");
    Control::_exit_tree();
}

}  // namespace varendali
