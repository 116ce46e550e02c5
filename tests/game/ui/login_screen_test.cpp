/*
 * Checks the login screen, first its static rules for input and error texts, then the running
 * screen against a loopback server. The screen validates locally, sends one request at a time and
 * passes a successful reply on through its authenticated signal; storing the session is left to
 * whoever listens. The fixture is that listener: it collects the replies and counts cancels, so an
 * empty `replies` means that no sign-in was announced. Requests finish only while the test pumps,
 * which lets checks made right after a press see the busy state.
 */
#include "ui/login_screen.h"

#include <gtest/gtest.h>

#include "core/game_settings.h"
#include "core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "net/backend.h"
#include "support/backend_fixture.h"
#include "support/ui_driver.h"
#include "ui/varendali_theme.h"

namespace {

using testing_support::press;
using testing_support::type_into;
using varendali::Backend;
using varendali::LoginScreen;
using varendali::Text;

TEST(LoginRules, LocalProblemsAreFoundBeforeAnyRequest) {
    const std::string two_byte_72 = std::string(70, 'a') + "\xc3\xa9";  // 71 characters, 72 bytes
    const std::string two_byte_73 = std::string(71, 'a') + "\xc3\xa9";  // 72 characters, 73 bytes
    // An empty key means that no problem was found. The password's minimum counts characters and
    // its maximum counts bytes: three é are 6 bytes but only 3 characters and are refused, while
    // 71 characters in 72 bytes pass. "Ayu" fails because this function expects a name that has
    // already been lower-cased.
    struct Case {
        const char* username;
        std::string password;
        const char* key;
    } cases[] = {
        {"ayu_lestari", "secret", ""},
        {"ab", "secret", "LOGIN_ERR_USERNAME"},
        {"bad-name", "secret", "LOGIN_ERR_USERNAME"},
        {"abcdefghijklmnopqrstu", "secret", "LOGIN_ERR_USERNAME"},
        {"Ayu", "secret", "LOGIN_ERR_USERNAME"},
        {"ayu", "12345", "LOGIN_ERR_PASSWORD"},
        {"ayu", std::string(72, 'x'), ""},
        {"ayu", std::string(73, 'x'), "LOGIN_ERR_PASSWORD"},
        {"ayu", two_byte_72, ""},
        {"ayu", two_byte_73, "LOGIN_ERR_PASSWORD"},
        {"ayu", "\xc3\xa9\xc3\xa9\xc3\xa9", "LOGIN_ERR_PASSWORD"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoginScreen::local_problem(c.username, c.password), c.key) << c.username;
}

TEST(LoginRules, NamesAreTrimmedAndLowerCasedByAsciiRulesOnly) {
    EXPECT_EQ(LoginScreen::normalised_username("  Ayu_LESTARI \t"), "ayu_lestari");
    // A Turkish dotted capital stays as typed (and is then refused by the rule).
    EXPECT_EQ(LoginScreen::normalised_username("\xc4\xb0NAN"), "\xc4\xb0nan");
}

TEST(LoginRules, EveryErrorCodeHasItsTextKey) {
    // The last two rows pin the fallback: an empty or unknown code reads as a server error, so a
    // new code shows that text until it is given its own key.
    const std::pair<const char*, const char*> table[] = {
        {"offline", "LOGIN_ERR_OFFLINE"},
        {"invalid_credentials", "LOGIN_ERR_CREDENTIALS"},
        {"username_taken", "LOGIN_ERR_TAKEN"},
        {"invalid_username", "LOGIN_ERR_USERNAME"},
        {"invalid_password", "LOGIN_ERR_PASSWORD"},
        {"too_many_attempts", "LOGIN_ERR_LOCKED"},
        {"already_registered", "LOGIN_ERR_ALREADY"},
        {"server_error", "LOGIN_ERR_SERVER"},
        {"", "LOGIN_ERR_SERVER"},
        {"anything_else", "LOGIN_ERR_SERVER"},
    };
    for (const auto& [code, key] : table) EXPECT_EQ(LoginScreen::message_key_for(code), key) << code;
}

class LoginFlow : public testing_support::BackendFixture {
protected:
    std::vector<engine::Json> replies;
    int cancels = 0;

    void SetUp() override {
        BackendFixture::SetUp();
        varendali::GameSettings::set_locale("en");
    }
    void TearDown() override {
        BackendFixture::TearDown();
        varendali::VarendaliTheme::reset_for_tests();
    }
    // Both options are set before the screen enters the tree, since they decide which buttons it
    // has. The tree then owns the screen, and the returned reference is valid for as long as it
    // stays there.
    LoginScreen& open(bool guest = true, bool cancellable = false) {
        auto screen = std::make_unique<LoginScreen>();
        screen->offer_guest = guest;
        screen->cancellable = cancellable;
        auto& made = static_cast<LoginScreen&>(fixture.root().add_child(std::move(screen)));
        made.authenticated().connect([this](const engine::Json& reply) { replies.push_back(reply); });
        made.cancelled().connect([this] { ++cancels; });
        fixture.advance(0.05);
        return made;
    }
    void fill(LoginScreen& screen, std::string_view name, std::string_view password) {
        type_into(screen.username_field(), name);
        type_into(screen.password_field(), password);
    }
};

TEST_F(LoginFlow, RegisteringSendsTheCleanNameAndLeavesTheSessionToTheCaller) {
    LoginScreen& screen = open();
    fill(screen, "  Ayu_Lestari ", "secret1");
    press(fixture.tree, screen.register_button());
    // Nothing has been pumped for a reply yet, so these checks see the request in flight, with the
    // fields and buttons locked.
    EXPECT_TRUE(screen.is_busy());
    EXPECT_TRUE(screen.login_button().is_disabled());
    EXPECT_FALSE(screen.username_field().is_editable());
    EXPECT_EQ(screen.status_line().text(), Text::of("LOGIN_BUSY"));
    ASSERT_TRUE(pump_until([&] { return !replies.empty(); }));
    EXPECT_FALSE(screen.is_busy());
    // The reply has arrived but the session is not stored; that happens in adopt_sign_in(), called
    // by the listener.
    EXPECT_FALSE(Backend::is_logged_in());
    EXPECT_TRUE(Backend::adopt_sign_in(replies[0]));
    EXPECT_EQ(Backend::account()["username"], "ayu_lestari");
}

TEST_F(LoginFlow, ALocalFaultIsShownWithoutARequest) {
    LoginScreen& screen = open();
    fill(screen, "ab", "secret1");
    press(fixture.tree, screen.login_button());
    EXPECT_EQ(screen.status_line().text(), Text::of("LOGIN_ERR_USERNAME"));
    // Relies on typing replacing the old text. If it were appended, the fields would hold "abayu"
    // and "secret112345", which pass the local rules, and a request would go out.
    fill(screen, "ayu", "12345");
    press(fixture.tree, screen.login_button());
    EXPECT_EQ(screen.status_line().text(), Text::of("LOGIN_ERR_PASSWORD"));
    EXPECT_FALSE(screen.is_busy());
    EXPECT_EQ(server->count("/login"), 0u);
}

TEST_F(LoginFlow, ASecondPressWhileARequestRunsSendsNothing) {
    // Keeps the first request running through both of the following presses; a fast reply would
    // unlock the buttons in between.
    server->inject("/login", testing_support::LoopbackServer::Fault::delay(300));
    LoginScreen& screen = open();
    fill(screen, "ayu", "secret1");
    press(fixture.tree, screen.login_button());
    press(fixture.tree, screen.login_button());
    press(fixture.tree, *screen.guest_button());
    ASSERT_TRUE(pump_until([&] { return !screen.is_busy(); }));
    EXPECT_EQ(server->count("/login"), 1u);
    EXPECT_EQ(server->count("/guest"), 0u);
    // No account "ayu" was registered in this test, so the single request that did go out ends in
    // a credentials error.
    EXPECT_EQ(screen.status_line().text(), Text::of("LOGIN_ERR_CREDENTIALS"));
}

TEST_F(LoginFlow, ErrorCodesShowTheirTextNeverTheServersMessage) {
    // The two faults take different routes to a text: status 429 becomes the lock-out message, and
    // a body that is not JSON becomes the general server error.
    server->inject("/login", testing_support::LoopbackServer::Fault::status_code(429));
    server->inject("/register", testing_support::LoopbackServer::Fault::not_json());
    LoginScreen& screen = open();
    fill(screen, "ayu", "secret1");
    press(fixture.tree, screen.login_button());
    ASSERT_TRUE(pump_until([&] { return !screen.is_busy(); }));
    EXPECT_EQ(screen.status_line().text(), Text::of("LOGIN_ERR_LOCKED"));
    press(fixture.tree, screen.register_button());
    ASSERT_TRUE(pump_until([&] { return !screen.is_busy(); }));
    EXPECT_EQ(screen.status_line().text(), Text::of("LOGIN_ERR_SERVER"));
    EXPECT_TRUE(replies.empty());
}

TEST_F(LoginFlow, AReplyAfterCancelNeverSignsIn) {
    server->inject("/login", testing_support::LoopbackServer::Fault::delay(300));
    // Makes the later login correct, so that its late reply would be a real success. BY_CALLER
    // leaves the device signed out, without which the final check could not tell the two outcomes
    // apart.
    call(Backend::register_account("ayu", "secret1", Backend::Adopt::BY_CALLER));
    LoginScreen& screen = open(false, true);
    ASSERT_TRUE(screen.cancel_button());
    EXPECT_FALSE(screen.guest_button());
    EXPECT_TRUE(testing_support::find_named(screen, "Veil"));
    fill(screen, "ayu", "secret1");
    press(fixture.tree, screen.login_button());
    press(fixture.tree, *screen.cancel_button());
    EXPECT_EQ(cancels, 1);
    screen.queue_free();  // the caller removes it on cancelled
    ASSERT_TRUE(pump_until([&] { return server->count("/login") == 1; }));
    // 40 rounds of 10 ms give 400 ms, more than the 300 ms delay, so the reply has come back
    // before the checks.
    for (int i = 0; i < 40; ++i) pump_until([] { return false; }, 0.01);
    EXPECT_TRUE(replies.empty());
    EXPECT_FALSE(Backend::is_logged_in());
}

TEST_F(LoginFlow, ThePasswordIsClearedWhenTheScreenGoes) {
    LoginScreen& screen = open();
    fill(screen, "ayu", "secret1");
    engine::LineEdit& password = screen.password_field();
    // `detached` takes over ownership and keeps the removed screen alive, so the `password`
    // reference can still be read. Discarding the result would destroy the field.
    auto detached = fixture.root().remove_child(screen);
    EXPECT_EQ(password.text(), "");
}

}  // namespace
