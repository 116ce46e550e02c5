/*
 * Keeps one sign-in for the whole process and sends the game's requests to the server under it.
 * Calls go through build(), which adds the token, and send(), which turns the outcome into a reply
 * object; the callers check that reply before storing anything. Profile uploads and activity
 * events run as background loops on the scene tree's root, one of each at a time, guarded by flags
 * in the shared state. Since the sign-in can change while a reply is awaited, flows that would
 * alter it first compare the token they started with.
 */
#include "net/backend.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "core/player_profile.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/config_file.h"
#include "engine/io/files.h"
#include "engine/io/storage.h"
#include "engine/net/http_client.h"
#include "engine/scene/scene_tree.h"
#include "net/activity_queue.h"
#include "net/backend_reply.h"
#include "net/server_data.h"

#ifndef VARENDALI_SERVER_URL
// Stands in when the build defines no address; base_url() falls back to it last.
#define VARENDALI_SERVER_URL ""
#endif

namespace varendali {

namespace {

using engine::HttpMethod;
using engine::Json;

// An unreadable stored file is renamed out of the way, never written over.
void keep_aside(const std::filesystem::path& path, const char* what) {
    if (auto kept = engine::Files::move_aside(path))
        engine::log::warning("backend", engine::str_format("The %s file %s cannot be read; it is kept as %s.", what,
                                                           path.c_str(), kept->c_str()));
}

// A profile handed to the upload, with what it was handed in under.
struct UploadJob {
    // Weak, so a waiting upload does not keep a profile alive; the snapshot covers the case where
    // it is gone.
    std::weak_ptr<PlayerProfile*> profile;
    std::int64_t account = 0;
    // Handed back to mark_synced(), so the profile can tell which save the server's answer is
    // about.
    std::uint64_t save_serial = 0;
    Json snapshot;
};

// An empty token means signed out. The account stays a JSON object even then, so lookups by key
// simply find nothing.
struct BackendState {
    std::optional<std::string> base_url;
    std::optional<std::string> ca_file;
    std::string token;
    Json account = Json::object();
    ActivityQueue queue{Backend::QUEUE_PATH, Backend::MAX_QUEUE};
    bool flush_running = false;
    bool upload_running = false;
    // One slot, not a list: a newer save replaces an older one that has not started uploading.
    std::optional<UploadJob> waiting;
    std::unique_ptr<engine::HttpClient> client;
};

BackendState& state() {
    // Built on first use and never moved. reset() assigns into this same object, so the references
    // held by RunningFlag and flush() keep pointing at live memory.
    static BackendState held;
    return held;
}

// Clears a running flag when its flow ends, also when its owner is freed.
struct RunningFlag {
    explicit RunningFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~RunningFlag() { _flag = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& _flag;
};

engine::HttpClient* client_for_tree() {
    engine::SceneTree* tree = engine::SceneTree::instance();
    if (!tree) return nullptr;
    auto& held = state().client;
    std::string ca = Backend::ca_file();
    // The client is bound to one tree and one certificate file, so it is made again when either
    // differs or when it is no longer attached.
    if (!held || !held->attached() || held->tree() != tree || held->ca_file() != ca)
        held = std::make_unique<engine::HttpClient>(*tree, ca);
    return held.get();
}

// Stricter than BackendReply::ok() alone: the status must also lie in 200 to 299. It guards steps
// that cannot be taken back, such as removing queued events or ending the sign-in after a
// deletion.
bool accepted(const Json& reply) {
    std::int64_t status = BackendReply::status(reply);
    return BackendReply::ok(reply) && status >= 200 && status < 300;
}

std::int64_t unix_now() {
    // The tree's clock comes first, so event times follow whatever clock the tree runs on; the
    // real clock serves when there is no tree.
    if (engine::SceneTree* tree = engine::SceneTree::instance()) return tree->clock().unix_seconds();
    return engine::RealClock().unix_seconds();
}

// Request bodies are built outside the coroutines: brace-initialised JSON
// inside a coroutine body trips a compiler bug.
Json body_of(std::initializer_list<std::pair<const char*, Json>> members) {
    Json out = Json::object();
    for (const auto& [key, value] : members) out[key] = value;
    return out;
}

Json one_member(const char* key, Json value) {
    Json out = Json::object();
    out[key] = std::move(value);
    return out;
}

Json credentials(const std::string& username, const std::string& password, bool with_device) {
    Json out = body_of({{"username", username}, {"password", password}});
    // Register and login name the device; a claim upgrades the sign-in already held and leaves it
    // out.
    if (with_device) out["device"] = Backend::device_name();
    return out;
}

}  // namespace

// --- settings -----------------------------------------------------------------

std::string Backend::base_url() {
    // An address set in code wins, then the environment variable, then the built-in one. A
    // variable that is set but empty still counts as set. Passing nullopt to set_base_url() brings
    // the later two back.
    if (state().base_url) return *state().base_url;
    if (const char* from_env = std::getenv(SERVER_URL_VARIABLE)) return from_env;
    return VARENDALI_SERVER_URL;
}

void Backend::set_base_url(std::optional<std::string> url) { state().base_url = std::move(url); }

std::string Backend::ca_file() {
    if (state().ca_file) return *state().ca_file;
    const char* from_env = std::getenv(CA_FILE_VARIABLE);
    return from_env ? from_env : "";
}

void Backend::set_ca_file(std::optional<std::string> path) { state().ca_file = std::move(path); }

// Drops the overrides, sign-in, queued events in memory and client together. The files on disk
// stay, so the session and the written queue can be loaded again.
void Backend::reset() { state() = BackendState{}; }

engine::HttpClient* Backend::http_client() { return state().client.get(); }

// --- sign-in ------------------------------------------------------------------

bool Backend::is_logged_in() { return !state().token.empty(); }

bool Backend::is_guest() {
    // A missing or non-boolean flag counts as not a guest.
    auto it = state().account.find("is_guest");
    return it != state().account.end() && it->is_boolean() && it->get<bool>();
}

std::int64_t Backend::account_id() {
    auto it = state().account.find("id");
    if (it == state().account.end()) return 0;
    // 0 stands for no usable account; tracking and uploading both refuse to work with it.
    return ServerData::account_id(*it).value_or(0);
}

const Json& Backend::account() { return state().account; }

void Backend::load_session() {
    engine::ConfigFile file;
    const std::filesystem::path path = engine::Storage::file(SESSION_PATH);
    const auto status = file.load(path);
    // Kept aside at once: the next sign-in writes a fresh file in its place.
    if (status == engine::ConfigFile::LoadStatus::INVALID) keep_aside(path, "sign-in");
    // A missing or unreadable file leaves the sign-in in memory as it was.
    if (status != engine::ConfigFile::LoadStatus::LOADED) return;
    auto token = ServerData::token(file.get_value(SESSION_SECTION, "token"));
    auto account = ServerData::account(file.get_value(SESSION_SECTION, "account"));
    // The two are checked separately. A good token with a bad account still counts as signed in,
    // but with account id 0, so nothing is tracked or uploaded until me() fetches the account.
    state().token = token.value_or("");
    state().account = account.value_or(Json::object());
}

void Backend::clear_session() {
    // Only the sign-in goes. Queued events stay, tied to their account id, and are sent once that
    // account signs in again.
    state().token.clear();
    state().account = Json::object();
    engine::Files::remove(engine::Storage::file(SESSION_PATH));
}

void Backend::write_session() {
    engine::ConfigFile file;
    file.set_value(SESSION_SECTION, "token", state().token);
    file.set_value(SESSION_SECTION, "account", state().account);
    // The file holds the token that acts for the player, so only the owner may read it.
    file.save(engine::Storage::file(SESSION_PATH), engine::FileAccess::OWNER_ONLY);
}

bool Backend::adopt(const Json& data) {
    auto token = data.contains("token") ? ServerData::token(data["token"]) : std::nullopt;
    auto account = data.contains("account") ? ServerData::account(data["account"]) : std::nullopt;
    // Both parts must pass before either is stored, so a bad reply leaves the earlier sign-in
    // whole, in memory and on disk.
    if (!token || !account) return false;
    state().token = *token;
    state().account = *account;
    write_session();
    return true;
}

// --- requests -----------------------------------------------------------------

engine::HttpRequest Backend::build(HttpMethod method, const std::string& path, const std::optional<Json>& body) {
    engine::HttpRequest request;
    request.method = method;
    request.url = base_url() + path;
    request.timeout_seconds = TIMEOUT_SECONDS;
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    // The token is copied in when the request is built, not when it is sent. logout() relies on
    // this to clear the session before sending.
    if (is_logged_in()) {
        request.headers.push_back({"Authorization", "Bearer " + state().token});
        request.headers.push_back({"X-Auth-Token", state().token});
    }
    request.body = body ? engine::json_to_text(*body) : std::string();
    return request;
}

engine::Task<Json> Backend::send(engine::HttpRequest request) {
    engine::HttpClient* http = client_for_tree();
    // With no tree to run on or no address to call, the caller gets an ordinary offline reply
    // without any network use.
    if (!http || base_url().empty()) co_return BackendReply::offline();
    engine::HttpResponse response = co_await http->send(std::move(request));
    // A transport failure is logged but not thrown; it becomes a reply like any other, so callers
    // need only look at the reply.
    if (!response.transport_ok())
        engine::log::info("backend", std::string("No reply from the server: ") + engine::to_string(response.result));
    co_return BackendReply::from_http(response);
}

// The arguments are taken by value because a coroutine can outlive the caller's temporaries.
engine::Task<Json> Backend::request(HttpMethod method, std::string path, std::optional<Json> body) {
    co_return co_await send(build(method, path, body));
}

bool Backend::usable_sign_in(const Json& data) {
    // Makes the same checks as adopt() but stores nothing.
    return data.contains("token") && ServerData::token(data["token"]) && data.contains("account") &&
           ServerData::account(data["account"]);
}

engine::Task<Json> Backend::sign_in(std::string path, Json body, Adopt adopt_when) {
    Json reply = co_await request(HttpMethod::POST, std::move(path), std::move(body));
    // Server refusals and offline replies go back untouched, so the caller can read the error
    // code.
    if (!BackendReply::ok(reply)) co_return reply;
    const Json data = BackendReply::data(reply);
    // AT_ONCE stores the sign-in now. Otherwise the data is only checked, and the caller stores it
    // later by passing the same reply to adopt_sign_in().
    const bool usable = adopt_when == Adopt::AT_ONCE ? adopt(data) : usable_sign_in(data);
    // A successful reply without a valid token and account is turned into an error, so an ok reply
    // from here can be adopted.
    if (!usable) co_return BackendReply::unreadable(BackendReply::status(reply));
    co_return reply;
}

bool Backend::adopt_sign_in(const Json& reply) { return BackendReply::ok(reply) && adopt(BackendReply::data(reply)); }

engine::Task<Json> Backend::register_account(std::string username, std::string password, Adopt adopt_when) {
    return sign_in("/register", credentials(username, password, true), adopt_when);
}

engine::Task<Json> Backend::login(std::string username, std::string password, Adopt adopt_when) {
    return sign_in("/login", credentials(username, password, true), adopt_when);
}

engine::Task<Json> Backend::play_as_guest(Adopt adopt_when) {
    return sign_in("/guest", one_member("device", device_name()), adopt_when);
}

engine::Task<Json> Backend::claim_account(std::string username, std::string password) {
    return claim(credentials(username, password, false));
}

engine::Task<Json> Backend::claim(Json body) {
    // Token and id are noted before the wait, to recognise on return whether the same sign-in is
    // still in place.
    const std::string token = state().token;
    const std::int64_t id = account_id();
    Json reply = co_await request(HttpMethod::POST, std::string("/account/claim"), std::move(body));
    // If the player signed out or changed account meanwhile, the reply is passed on but not
    // stored.
    if (!BackendReply::ok(reply) || token.empty() || state().token != token) co_return reply;
    Json data = BackendReply::data(reply);
    auto account = data.contains("account") ? ServerData::account(data["account"]) : std::nullopt;
    // A claim keeps the account; another id would hand this player's files to someone else.
    if (!account || (*account)["id"].get<std::int64_t>() != id)
        co_return BackendReply::unreadable(BackendReply::status(reply));
    // Only the account's details change; the token held stays in use.
    state().account = *account;
    write_session();
    co_return reply;
}

engine::Task<Json> Backend::me() {
    const std::string token = state().token;
    Json reply = co_await request(HttpMethod::GET, std::string("/me"));
    // Checked before the unauthorized case: a refusal of an old token must not end a newer
    // sign-in.
    if (token.empty() || state().token != token) co_return reply;
    if (error_code(reply) == BackendReply::UNAUTHORIZED) {
        clear_session();
        co_return reply;
    }
    // Other failures, such as being offline, keep the sign-in and the account last known.
    if (!BackendReply::ok(reply)) co_return reply;
    Json data = BackendReply::data(reply);
    auto account = data.contains("account") ? ServerData::account(data["account"]) : std::nullopt;
    if (!account) co_return BackendReply::unreadable(BackendReply::status(reply));
    state().account = *account;
    write_session();
    co_return reply;
}

engine::Task<void> Backend::logout() {
    if (!is_logged_in()) {
        // Also clears account details or a session file left behind without a token.
        clear_session();
        co_return;
    }
    // The request carries the token; the sign-in ends now, whatever the reply.
    engine::HttpRequest request = build(HttpMethod::POST, "/logout", std::nullopt);
    clear_session();
    co_await send(std::move(request));
}

engine::Task<Json> Backend::delete_account(std::string password) {
    return remove_account(one_member("password", password));
}

engine::Task<Json> Backend::remove_account(Json body) {
    const std::string token = state().token;
    Json reply = co_await request(HttpMethod::POST, std::string("/account/delete"), std::move(body));
    // The sign-in ends only when the deletion was accepted and it is still the one that asked for
    // it. A wrong password or a lost connection leaves it in place.
    if (accepted(reply) && !token.empty() && state().token == token) clear_session();
    co_return reply;
}

// Shared by joining, polling and joining by party code, which all answer with a queue status.
engine::Task<Json> Backend::queue_call(HttpMethod method, std::string path, std::optional<Json> body) {
    Json reply = co_await request(method, std::move(path), std::move(body));
    if (!BackendReply::ok(reply)) co_return reply;
    auto status = ServerData::queue_status(BackendReply::data(reply));
    if (!status) co_return BackendReply::unreadable(BackendReply::status(reply));
    // The raw data is replaced by the checked status, so callers see only fields that passed.
    reply["data"] = std::move(*status);
    co_return reply;
}

engine::Task<Json> Backend::queue_join(std::int64_t rank_stars, std::string party_code, std::string mode) {
    return queue_call(HttpMethod::POST, "/queue/join",
                      body_of({{"mode", mode}, {"rank_stars", rank_stars}, {"party_code", party_code}}));
}

engine::Task<Json> Backend::queue_status() {
    co_return co_await queue_call(HttpMethod::GET, std::string("/queue/status"), std::nullopt);
}

engine::Task<Json> Backend::queue_leave() { co_return co_await request(HttpMethod::POST, std::string("/queue/leave")); }

engine::Task<Json> Backend::party_create() {
    Json reply = co_await request(HttpMethod::POST, std::string("/party/create"));
    if (!BackendReply::ok(reply)) co_return reply;
    Json data = BackendReply::data(reply);
    std::string code = data.contains("code") ? ServerData::text(data["code"], 16) : std::string();
    // A party without a code cannot be shared, so an empty or missing one counts as an unreadable
    // reply.
    if (code.empty()) co_return BackendReply::unreadable(BackendReply::status(reply));
    reply["data"] = one_member("code", code);
    co_return reply;
}

engine::Task<Json> Backend::party_join(std::string code, std::int64_t rank_stars, std::string mode) {
    return queue_call(HttpMethod::POST, "/party/join",
                      body_of({{"code", code}, {"rank_stars", rank_stars}, {"mode", mode}}));
}

engine::Task<Json> Backend::party() { co_return co_await request(HttpMethod::GET, std::string("/party")); }

std::string Backend::error_code(const Json& reply) { return BackendReply::error_code(reply); }

std::string Backend::device_name() {
    // Desktops have no model name of their own; phones report theirs through the platform layer.
    return std::string(SDL_GetPlatform()) + " Desktop";
}

// --- profile upload -----------------------------------------------------------

void Backend::push_profile(PlayerProfile& profile) {
    if (!is_logged_in()) return;
    // The profile's file must belong to the signed-in account and be reconciled with the server
    // first; otherwise one player's progress could overwrite another's, or an older local copy a
    // newer one.
    if (profile.file_account() <= 0 || profile.file_account() != account_id() || !profile.reconciled) return;
    // Three saves during one upload leave only the third here, so they cost one further request.
    state().waiting = UploadJob{profile.handle(), profile.file_account(), profile.save_serial(), profile.to_dict()};
    // The running loop looks at the slot again after each reply and takes this job itself.
    if (state().upload_running) return;
    engine::SceneTree* tree = engine::SceneTree::instance();
    // Without a tree the job stays in the slot until a later push can start the loop.
    if (!tree) return;
    tree->root().start(upload_loop());
}

engine::Task<void> Backend::upload_loop() {
    RunningFlag running(state().upload_running);
    while (state().waiting) {
        UploadJob job = std::move(*state().waiting);
        // Emptied before the wait below, so a save made during the upload fills the slot again and
        // gets its own pass.
        state().waiting.reset();
        // While the profile lives, its current fields are sent instead of the snapshot, together
        // with the serial that matches them. Taking one without the other would mark the wrong
        // save as synced.
        if (auto held = job.profile.lock(); held && (*held)->is_live()) {
            // The fields as they are now, and the newest save they belong to.
            job.snapshot = (*held)->to_dict();
            job.save_serial = (*held)->save_serial();
        }
        // The player may have changed since the push; a job for another account is dropped, not
        // sent under this token.
        if (!is_logged_in() || account_id() != job.account) continue;
        const std::string token = state().token;
        Json reply = co_await request(HttpMethod::POST, std::string("/profile"), one_member("profile", job.snapshot));
        // Locked again because the profile may have been freed during the wait. It is told of
        // failures too; this loop does not resend by itself.
        if (auto held = job.profile.lock()) (*held)->mark_synced(accepted(reply), job.save_serial);
        if (error_code(reply) == BackendReply::UNAUTHORIZED) {
            // Ends the sign-in only if it is still the one that was refused.
            if (state().token == token) clear_session();
            state().waiting.reset();
            break;
        }
    }
}

bool Backend::is_uploading() { return state().upload_running; }

// --- activity -----------------------------------------------------------------

void Backend::track(std::string type, Json data) {
    std::int64_t account = account_id();
    // Events without an account are not recorded, since the queue could never send them under the
    // right one.
    if (!is_logged_in() || account <= 0) return;
    // Has to come before push(), because the first read empties the list in memory.
    state().queue.ensure_read();
    Json event = Json::object();
    event["type"] = std::move(type);
    event["data"] = data.is_object() ? std::move(data) : Json::object();
    // The time is taken when the event happens; it may be sent much later, even in another run.
    event["at"] = unix_now();
    state().queue.push(account, std::move(event));
    // Written before sending, so the event survives the game closing while offline.
    state().queue.write();
    // Does nothing if a flush is already running; that loop fetches a new batch after each
    // accepted one and so reaches this event too.
    start_flush();
}

void Backend::start_flush() {
    if (state().flush_running || !is_logged_in()) return;
    engine::SceneTree* tree = engine::SceneTree::instance();
    if (tree) tree->root().start(flush());
}

engine::Task<void> Backend::flush() {
    // Tested here as well as in start_flush(), so a direct call cannot run beside another flush.
    if (state().flush_running || !is_logged_in()) co_return;
    ActivityQueue& queue = state().queue;
    queue.ensure_read();
    const std::string token = state().token;
    const std::int64_t account = account_id();
    if (account <= 0 || queue.count_of(account) == 0) co_return;
    // Nothing is awaited between the test at the top and this line, so two flushes cannot both get
    // past it.
    RunningFlag running(state().flush_running);
    // A batch is sent only under the sign-in the flush began with. After a sign-out or a change of
    // account the loop ends and the rest stays queued.
    while (is_logged_in() && state().token == token) {
        // Taken afresh each pass. If FLUSH_BATCH were 2, five events would go out as 2, 2 and 1,
        // and a fourth, empty batch would end the loop.
        std::vector<ActivityQueue::Entry> batch = queue.first_of(account, FLUSH_BATCH);
        if (batch.empty()) break;
        Json events = Json::array();
        std::vector<std::uint64_t> serials;
        for (const auto& entry : batch) {
            events.push_back(entry.event);
            // Events may be pushed or trimmed while the request is out, so the batch is remembered
            // by serial and not by position.
            serials.push_back(entry.serial);
        }
        Json reply =
            co_await request(HttpMethod::POST, std::string("/activity"), one_member("events", std::move(events)));
        if (accepted(reply)) {
            // Removed only after the server accepted them; until then they also remain in the
            // file.
            queue.remove(serials);
            queue.write();
            continue;
        }
        if (error_code(reply) == BackendReply::UNAUTHORIZED) {
            // The token is dead, not the events: the sign-in ends as after a
            // refused upload, and the batch waits for the account's next sign-in.
            if (state().token == token) clear_session();
        } else if (!BackendReply::may_pass_later(reply)) {
            engine::log::warning("backend", "The server refused a batch of activity events; dropping it.");
            // Such a batch would be refused again and, being first in line, would hold back the
            // account's later events for good.
            queue.remove(serials);
            queue.write();
        }
        // Any reply but an accepted one ends this flush. After a passing failure the batch stays
        // queued, and the next tracked event starts a new try.
        break;
    }
}

std::size_t Backend::pending_events() {
    state().queue.ensure_read();
    // Counts the events of all accounts, not just those the current sign-in could send.
    return state().queue.size();
}

bool Backend::is_flushing() { return state().flush_running; }

}  // namespace varendali
