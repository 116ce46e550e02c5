#pragma once
// LoginScreen is the sign-in form: user name and password, sign in,
// register, play as a guest, and in its cancellable form a cancel button
// over a veil. It checks both fields locally, calls the server and turns
// its error codes into text keys. It never takes the session itself: a
// successful reply is handed to the caller with `authenticated`, who
// adopts it, so a reply that arrives after Cancel (or after the caller
// removed the screen) changes nothing.
//
// States: idle, or busy while one request runs (the request buttons are
// disabled and the fields read-only). The request is a flow owned by the
// screen: removing the screen ends it unheard. The password is cleared when
// the screen leaves the tree and is never logged.

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/io/json.h"
#include "engine/ui/control.h"

namespace engine {
class Button;
class Label;
class LineEdit;
}  // namespace engine

namespace varendali {

class LoginScreen : public engine::Control {
public:
    static constexpr float PANEL_WIDTH = 580;
    static constexpr int USERNAME_MIN = 3;
    static constexpr int USERNAME_MAX = 20;
    static constexpr int PASSWORD_MIN = 6;
    static constexpr int PASSWORD_MAX = 72;
    static constexpr float VEIL_ALPHA = 0.9f;
    static constexpr int LOGO_SIZE = 50;

    // Which request a press starts.
    enum class Request { LOGIN, REGISTER, GUEST };

    LoginScreen();
    ~LoginScreen() override;

    // Set before the screen enters the tree.
    bool offer_guest = true;
    bool cancellable = false;

    // Empty when both are acceptable, else the text key of the first fault.
    // The user name is checked as given (see `normalised_username`).
    static std::string local_problem(std::string_view username, std::string_view password);
    // The text key for a reply's error code.
    static std::string message_key_for(std::string_view code);
    // Surrounding blanks cut and A to Z lower-cased; nothing else changes.
    static std::string normalised_username(std::string_view typed);

    bool is_busy() const { return _busy; }
    engine::LineEdit& username_field() const { return *_username; }
    engine::LineEdit& password_field() const { return *_password; }
    engine::Label& status_line() const { return *_status; }
    engine::Button& login_button() const { return *_login; }
    engine::Button& register_button() const { return *_register; }
    // Null when not offered.
    engine::Button* guest_button() const { return _guest.get(); }
    engine::Button* cancel_button() const { return _cancel.get(); }

    // With the successful reply record.
    engine::Sink<const engine::Json&>& authenticated() { return _authenticated; }
    engine::Sink<>& cancelled() { return _cancelled; }
    // The guest button found no server: the caller may play offline instead.
    engine::Sink<>& guest_offline() { return _guest_offline; }

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    void build_form(engine::Control& column);
    void build_buttons(engine::Control& column);
    void press(Request kind);
    engine::Task<void> send(Request kind, std::string username, std::string password);
    void set_busy(bool busy);
    void show_problem(std::string_view key);

    bool _busy = false;
    engine::Weak<engine::LineEdit> _username;
    engine::Weak<engine::LineEdit> _password;
    engine::Weak<engine::Label> _status;
    engine::Weak<engine::Button> _login;
    engine::Weak<engine::Button> _register;
    engine::Weak<engine::Button> _guest;
    engine::Weak<engine::Button> _cancel;
    engine::Signal<const engine::Json&> _authenticated;
    engine::Signal<> _cancelled;
    engine::Signal<> _guest_offline;
};

}  // namespace varendali
