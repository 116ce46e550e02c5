/*
 * Plays the game's server in memory: a request goes in as method, path, token and JSON body, and a
 * status with a JSON envelope comes out. handle() routes it, turning the token into an account id
 * that keys the accounts, profiles, activity and matches. Joining the queue, alone or through a
 * party, runs form_matches(), which moves waiting ids into matches that later status calls read.
 * saved() gathers the accounts, tokens, profiles, activity and counters into one JSON object.
 */
#include "support/test_game_api.h"

#include <algorithm>
#include <cctype>

namespace testing_support {

namespace {

using Json = nlohmann::ordered_json;

// A body that is no object, a missing key and a value of another type all give an empty string, so
// callers need no type checks: their own length or lookup tests refuse it.
std::string text_of(const Json& body, const char* key) {
    if (!body.is_object()) return {};
    auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool valid_username(const std::string& name) {
    if (name.size() < 3 || name.size() > 20) return false;
    // The unsigned char parameter matters: isalnum is undefined for negative values, which plain
    // char can give for non-ASCII bytes.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

const char* message_for(const std::string& code) {
    if (code == "unauthorized") return "Sign in again.";
    if (code == "invalid_credentials") return "Wrong name or password.";
    if (code == "too_many_attempts") return "Try again later.";
    return "Request refused.";
}

}  // namespace

TestGameApi::Reply TestGameApi::ok(Json data) { return {200, Json{{"ok", true}, {"data", std::move(data)}}}; }

TestGameApi::Reply TestGameApi::fail(int status, const std::string& code) {
    return {status, Json{{"ok", false}, {"error", {{"code", code}, {"message", message_for(code)}}}}};
}

// Sign-up, guest and login run before the token lookup because the caller has no token yet. Every
// other route needs one. An unknown path answers 404 even without a valid token, since that test
// comes before the 401.
TestGameApi::Reply TestGameApi::handle(const std::string& method, const std::string& path, const std::string& token,
                                       const Json& body) {
    const bool post = method == "POST";
    if (post && path == "/register") return sign_up(body, false);
    if (post && path == "/guest") return sign_up(body, true);
    if (post && path == "/login") return login(body);

    auto it = _tokens.find(token);
    // Id 0 stands for "nobody signed in" here and in account_for_token(), so no account may use
    // it.
    std::int64_t id = it == _tokens.end() ? 0 : it->second;
    // The method is checked only here, and the dispatch below looks at the path alone. A new route
    // must be added to the right list as well as below, or it answers 404.
    bool known = post ? (path == "/account/claim" || path == "/logout" || path == "/account/delete" ||
                         path == "/profile" || path == "/activity" || path == "/queue/join" || path == "/queue/leave" ||
                         path == "/party/create" || path == "/party/join")
                      : (path == "/me" || path == "/queue/status" || path == "/party");
    if (!known) return fail(404, "not_found");
    if (id == 0) return fail(401, "unauthorized");

    if (path == "/me") return ok(signed_in(id));
    if (path == "/account/claim") return claim(id, body);
    if (path == "/logout") {
        // Ends this session only; other tokens of the same account keep working.
        _tokens.erase(token);
        return ok(Json::object());
    }
    if (path == "/account/delete") return remove_account(id, body);
    if (path == "/profile") return upload_profile(id, body);
    if (path == "/activity") return take_activity(id, body);
    if (path == "/queue/join") return queue_join({id});
    if (path == "/queue/status") return queue_status(id);
    if (path == "/queue/leave") return queue_leave(id);
    if (path == "/party/create") return party_create(id);
    if (path == "/party/join") return party_join(id, body);
    // /party is the one known path left at this point.
    return party_view(id);
}

std::string TestGameApi::new_token(std::int64_t id) {
    // The rising counter keeps tokens distinct: account 5 with the counter at 1 gets "tok-5-7932",
    // as 1 * 7919 + 13 = 7932.
    std::string token = "tok-" + std::to_string(id) + "-" + std::to_string(_next_token++ * 7919 + 13);
    _tokens[token] = id;
    return token;
}

// The view sent to clients, which leaves out the password and device.
Json TestGameApi::account_json(const Account& account) const {
    return Json{{"id", account.id},
                {"username", account.username},
                {"display_name", account.display_name},
                {"is_guest", account.is_guest}};
}

// The account must exist, as at() throws otherwise. The profile is null until one has been
// uploaded.
Json TestGameApi::signed_in(std::int64_t id) {
    auto profile = _profiles.find(id);
    return Json{{"account", account_json(_accounts.at(id))},
                {"profile", profile == _profiles.end() ? Json(nullptr) : profile->second}};
}

// Guests skip the name and password checks and keep both fields empty. Refusals return before an
// id is taken, so a failed sign-up uses up no number.
TestGameApi::Reply TestGameApi::sign_up(const Json& body, bool guest) {
    Account account;
    account.device = text_of(body, "device");
    account.is_guest = guest;
    if (!guest) {
        account.username = text_of(body, "username");
        account.password = text_of(body, "password");
        if (!valid_username(account.username)) return fail(400, "invalid_username");
        if (account.password.size() < 6) return fail(400, "invalid_password");
        for (const auto& [id, other] : _accounts)
            if (other.username == account.username) return fail(409, "username_taken");
    }
    account.id = _next_account++;
    account.display_name = guest ? "Guest" + std::to_string(account.id) : account.username;
    // Stored before signed_in() is called, because that looks the account up by id.
    _accounts[account.id] = account;
    Json data = signed_in(account.id);
    data["token"] = new_token(account.id);
    return ok(std::move(data));
}

TestGameApi::Reply TestGameApi::login(const Json& body) {
    std::string name = text_of(body, "username");
    // Checked before the password, so once the limit is reached even the right one is refused.
    // With a limit of 3, three wrong tries answer 401 and the fourth answers 429. Failures are
    // counted per name, whether or not an account has it.
    if (_failed_logins[name] >= max_failed_logins) return fail(429, "too_many_attempts");
    for (const auto& [id, account] : _accounts) {
        // Guests have an empty name and password, so without this skip an empty login would match
        // one.
        if (account.is_guest || account.username != name) continue;
        // Leaves the loop for the shared failure path, so a wrong password and an unknown name get
        // the same answer.
        if (account.password != text_of(body, "password")) break;
        _failed_logins.erase(name);
        Json data = signed_in(id);
        data["token"] = new_token(id);
        return ok(std::move(data));
    }
    ++_failed_logins[name];
    return fail(401, "invalid_credentials");
}

// Turns a guest into a named account in place: the id stays, so its tokens, profile and activity
// remain attached and no new token is issued.
TestGameApi::Reply TestGameApi::claim(std::int64_t id, const Json& body) {
    Account& account = _accounts.at(id);
    if (!account.is_guest) return fail(409, "already_registered");
    std::string name = text_of(body, "username");
    std::string password = text_of(body, "password");
    if (!valid_username(name)) return fail(400, "invalid_username");
    if (password.size() < 6) return fail(400, "invalid_password");
    // The caller's own entry cannot match, as a guest's username is empty and `name` has at least
    // three characters by now.
    for (const auto& [other_id, other] : _accounts)
        if (other.username == name) return fail(409, "username_taken");
    account.username = name;
    account.password = password;
    account.display_name = name;
    account.is_guest = false;
    return ok(Json{{"account", account_json(account)}});
}

TestGameApi::Reply TestGameApi::remove_account(std::int64_t id, const Json& body) {
    const Account& account = _accounts.at(id);
    if (text_of(body, "password") != account.password) return fail(401, "invalid_credentials");
    // Every session of the account ends, not just the one asking. erase returns the next iterator,
    // which keeps the loop valid while entries go.
    for (auto it = _tokens.begin(); it != _tokens.end();) it = it->second == id ? _tokens.erase(it) : std::next(it);
    _profiles.erase(id);
    _accounts.erase(id);
    return ok(Json::object());
}

TestGameApi::Reply TestGameApi::upload_profile(std::int64_t id, const Json& body) {
    if (!body.is_object() || !body.contains("profile") || !body["profile"].is_object())
        return fail(400, "invalid_request");
    // Replaces the whole stored profile; nothing is merged with the earlier one.
    _profiles[id] = body["profile"];
    ++_profile_uploads;
    return ok(Json::object());
}

TestGameApi::Reply TestGameApi::take_activity(std::int64_t id, const Json& body) {
    if (!body.is_object() || !body.contains("events") || !body["events"].is_array())
        return fail(400, "invalid_request");
    const Json& events = body["events"];
    if (events.empty() || events.size() > 50) return fail(400, "invalid_request");
    // The whole batch is checked before anything is stored, so one bad event refuses all of them
    // and leaves no partial batch behind.
    for (const Json& event : events)
        if (!event.is_object() || !event.contains("type") || !event["type"].is_string())
            return fail(400, "invalid_request");
    auto& stored = _activity[id];
    stored.insert(stored.end(), events.begin(), events.end());
    _batch_sizes.push_back(events.size());
    return ok(Json{{"accepted", events.size()}});
}

// A match wins over the queue, and an id in neither is idle. Being matched lasts until the player
// joins or leaves the queue again.
Json TestGameApi::status_of(std::int64_t id) const {
    auto matched = _matched.find(id);
    if (matched != _matched.end()) return matched->second;
    if (std::find(_queue.begin(), _queue.end(), id) == _queue.end()) return Json{{"state", "idle"}};
    return Json{{"state", "waiting"}, {"waiting_players", _queue.size()}, {"starts_in", 10}};
}

void TestGameApi::form_matches() {
    // The lower bound of 1 makes the loop stop on an empty queue even when players_per_match is 0.
    // With it at 2 and five waiting, two matches form and the fifth player stays queued.
    while (static_cast<int>(_queue.size()) >= std::max(1, players_per_match)) {
        auto count = static_cast<std::size_t>(std::clamp(players_per_match, 1, 4));
        std::vector<std::int64_t> humans(_queue.begin(), _queue.begin() + static_cast<long>(count));
        _queue.erase(_queue.begin(), _queue.begin() + static_cast<long>(count));
        Json seats = Json::array();
        for (std::size_t seat = 0; seat < 4; ++seat) {
            // Humans take the first seats in queue order and bots fill the rest. Two humans get
            // seats 0 and 1, followed by "Bot 2" and "Bot 3" with account id 0.
            bool bot = seat >= humans.size();
            std::int64_t id = bot ? 0 : humans[seat];
            std::string name = bot ? "Bot " + std::to_string(seat) : _accounts.at(id).display_name;
            seats.push_back(Json{{"seat", seat}, {"account_id", id}, {"name", name}, {"bot", bot}});
        }
        Json status{{"state", "matched"},      {"waiting_players", humans.size()}, {"starts_in", 0},
                    {"match_id", _next_match}, {"seed", 7000 + _next_match},       {"seats", seats}};
        ++_next_match;
        // Each human gets the same status, so they all see one match id, seed and seating.
        for (std::int64_t id : humans) _matched[id] = status;
    }
}

// `members` must not be empty, and the player asking must come first, because the reply describes
// the front id.
TestGameApi::Reply TestGameApi::queue_join(std::vector<std::int64_t> members) {
    for (std::int64_t id : members) {
        // Joining again drops the previous match, which status_of() would otherwise keep
        // reporting.
        _matched.erase(id);
        if (std::find(_queue.begin(), _queue.end(), id) == _queue.end()) _queue.push_back(id);
    }
    // Runs before the status is read, so the player who fills a match sees it in this very reply.
    form_matches();
    return ok(status_of(members.front()));
}

TestGameApi::Reply TestGameApi::queue_status(std::int64_t id) const { return ok(status_of(id)); }

// Also succeeds for a player who is not queued, and forgets a match already formed.
TestGameApi::Reply TestGameApi::queue_leave(std::int64_t id) {
    _queue.erase(std::remove(_queue.begin(), _queue.end(), id), _queue.end());
    _matched.erase(id);
    return ok(Json::object());
}

TestGameApi::Reply TestGameApi::party_create(std::int64_t id) {
    // 32 characters, matching the modulus below; I, O, 0 and 1 are left out.
    static const char LETTERS[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    // Depends only on the id and the number of parties, so codes are repeatable: account 1 with no
    // parties yet gets "TSSP4".
    std::uint64_t seed = static_cast<std::uint64_t>(id) * 2654435761u + _parties.size();
    std::string code;
    for (int i = 0; i < 5; ++i, seed /= 31) code += LETTERS[seed % 32];
    _parties[code] = Party{code, {id}};
    return ok(Json{{"code", code}});
}

// Joining a party also queues all its members at once. Someone already in it is not added twice,
// but the queueing still happens.
TestGameApi::Reply TestGameApi::party_join(std::int64_t id, const Json& body) {
    auto it = _parties.find(text_of(body, "code"));
    if (it == _parties.end()) return fail(404, "party_not_found");
    Party& party = it->second;
    if (std::find(party.members.begin(), party.members.end(), id) == party.members.end()) party.members.push_back(id);
    std::vector<std::int64_t> members = party.members;
    // Moves the joiner to the front of the copy, as queue_join() expects, and keeps the others in
    // order: {1, 2, 3} with 3 joining becomes {3, 1, 2}. The party's own order is untouched.
    std::rotate(members.begin(), std::find(members.begin(), members.end(), id),
                std::find(members.begin(), members.end(), id) + 1);
    return queue_join(members);
}

TestGameApi::Reply TestGameApi::party_view(std::int64_t id) const {
    for (const auto& [code, party] : _parties) {
        if (std::find(party.members.begin(), party.members.end(), id) == party.members.end()) continue;
        Json members = Json::array();
        for (std::int64_t member : party.members)
            if (_accounts.count(member))
                members.push_back(Json{{"account_id", member}, {"name", _accounts.at(member).display_name}});
        return ok(Json{{"code", code}, {"members", members}});
    }
    return fail(404, "not_in_party");
}

std::optional<TestGameApi::Account> TestGameApi::account(std::int64_t id) const {
    auto it = _accounts.find(id);
    return it == _accounts.end() ? std::nullopt : std::optional<Account>(it->second);
}

std::int64_t TestGameApi::account_for_token(const std::string& token) const {
    auto it = _tokens.find(token);
    return it == _tokens.end() ? 0 : it->second;
}

std::optional<nlohmann::ordered_json> TestGameApi::profile(std::int64_t id) const {
    auto it = _profiles.find(id);
    return it == _profiles.end() ? std::nullopt : std::optional<Json>(it->second);
}

std::vector<nlohmann::ordered_json> TestGameApi::activity(std::int64_t id) const {
    auto it = _activity.find(id);
    return it == _activity.end() ? std::vector<Json>() : it->second;
}

}  // namespace testing_support

namespace testing_support {

// The queue, formed matches, parties and failed login counts are not included. Ids become text
// where they are object keys, since JSON keys are strings.
nlohmann::ordered_json TestGameApi::saved() const {
    Json accounts = Json::array();
    for (const auto& [id, a] : _accounts)
        accounts.push_back(Json{{"id", a.id},
                                {"username", a.username},
                                {"password", a.password},
                                {"display_name", a.display_name},
                                {"device", a.device},
                                {"is_guest", a.is_guest}});
    Json tokens = Json::object();
    for (const auto& [token, id] : _tokens) tokens[token] = id;
    Json profiles = Json::object();
    for (const auto& [id, profile] : _profiles) profiles[std::to_string(id)] = profile;
    Json activity = Json::object();
    for (const auto& [id, events] : _activity) activity[std::to_string(id)] = events;
    return Json{{"accounts", accounts},          {"tokens", tokens},
                {"profiles", profiles},          {"activity", activity},
                {"next_account", _next_account}, {"next_match", _next_match},
                {"next_token", _next_token}};
}

// Accounts are added over those already held, replacing any with the same id; nothing is cleared
// first. A state that is not an object changes nothing.
void TestGameApi::restore(const nlohmann::ordered_json& state) {
    if (!state.is_object()) return;
    for (const Json& a : state.value("accounts", Json::array())) {
        Account account{a.value("id", std::int64_t{0}),     a.value("username", std::string()),
                        a.value("password", std::string()), a.value("display_name", std::string()),
                        a.value("device", std::string()),   a.value("is_guest", false)};
        // Drops entries without a usable id, as 0 means no account.
        if (account.id > 0) _accounts[account.id] = account;
    }
    for (const auto& [token, id] : state.value("tokens", Json::object()).items())
        if (id.is_number_integer()) _tokens[token] = id.get<std::int64_t>();
    for (const auto& [id, profile] : state.value("profiles", Json::object()).items())
        _profiles[std::stoll(id)] = profile;
    for (const auto& [id, events] : state.value("activity", Json::object()).items())
        for (const Json& event : events) _activity[std::stoll(id)].push_back(event);
    // Restoring the counters keeps new accounts, matches and tokens from reusing earlier numbers;
    // a missing counter keeps its current value.
    _next_account = state.value("next_account", _next_account);
    _next_match = state.value("next_match", _next_match);
    _next_token = state.value("next_token", _next_token);
}

}  // namespace testing_support
