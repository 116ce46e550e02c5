#pragma once
// Backend is the game's one client of its server: JSON over HTTPS to one
// base URL. It holds the signed-in account and its token for the whole run
// (saved in the sign-in file), uploads the player profile, queues activity
// events and sends them in batches, and carries the matchmaking calls.
// Every call gives the reply record of BackendReply; failures are values.
//
// The state is class-wide and outlives scene changes. Requests run on the
// current scene tree's frames (engine::HttpClient); a caller awaits one and
// may be freed meanwhile, which aborts it with nothing applied. Uploads and
// flushes started with no awaiting caller run on the tree's root node.
//
// What it guards, beyond the plain calls:
// - The token lives only in memory and in the sign-in file; it is never
//   logged. A sign-in reply without a usable token and account record is
//   "server_error", never a sign-in.
// - A reply that arrives after the sign-in changed (logout, another
//   account) changes nothing of the new sign-in.
// - Queued events and profile uploads belong to the account they were made
//   under and go out only with that account's token; others wait.
// - A batch is dropped only when the server refused it as invalid (a 4xx
//   other than 408 and 429); everything that may pass later stays queued.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "engine/io/json.h"
#include "engine/net/http_request.h"

namespace engine {
class HttpClient;
}

namespace varendali {

class PlayerProfile;

class Backend {
public:
    Backend() = delete;

    static constexpr const char* SESSION_PATH = "session.cfg";
    static constexpr const char* QUEUE_PATH = "activity_queue.json";
    static constexpr const char* SESSION_SECTION = "session";
    static constexpr double TIMEOUT_SECONDS = 12.0;
    static constexpr std::size_t MAX_QUEUE = 500;
    static constexpr std::size_t FLUSH_BATCH = 50;
    // Run-time overrides of the build's server address and the CA file.
    static constexpr const char* SERVER_URL_VARIABLE = "VARENDALI_SERVER_URL";
    static constexpr const char* CA_FILE_VARIABLE = "VARENDALI_CA_FILE";

    // --- settings -------------------------------------------------------------
    // The set address, else the environment's, else the build's; empty
    // means no server (every call is offline at once).
    static std::string base_url();
    static void set_base_url(std::optional<std::string> url);
    // The set CA file, else the environment's; empty trusts the system's bundle.
    static std::string ca_file();
    static void set_ca_file(std::optional<std::string> path);
    // Forgets everything held in memory and the settings set here (tests).
    static void reset();
    // The client requests go through now, if one was made (tests wait on it).
    static engine::HttpClient* http_client();

    // --- sign-in --------------------------------------------------------------
    static bool is_logged_in();
    static bool is_guest();
    // The account's "id", 0 when there is none.
    static std::int64_t account_id();
    // The account record: "id", "is_guest", "username", "display_name".
    static const engine::Json& account();
    static void load_session();
    static void clear_session();

    // --- API calls ------------------------------------------------------------
    // One request: gives the reply record.
    static engine::Task<engine::Json> request(engine::HttpMethod method, std::string path,
                                              std::optional<engine::Json> body = std::nullopt);
    // Whether a sign-in call takes the reply's session at once, or leaves
    // that to its caller (`adopt_sign_in`), who may have been cancelled by then.
    enum class Adopt { AT_ONCE, BY_CALLER };
    static engine::Task<engine::Json> register_account(std::string username, std::string password,
                                                       Adopt adopt = Adopt::AT_ONCE);
    static engine::Task<engine::Json> login(std::string username, std::string password, Adopt adopt = Adopt::AT_ONCE);
    static engine::Task<engine::Json> play_as_guest(Adopt adopt = Adopt::AT_ONCE);
    // Takes the session of a successful sign-in reply; false, with nothing
    // changed, for a reply without a usable token and account.
    static bool adopt_sign_in(const engine::Json& reply);
    static engine::Task<engine::Json> claim_account(std::string username, std::string password);
    static engine::Task<engine::Json> me();
    // Sends "/logout" when signed in; the sign-in is cleared in every case.
    static engine::Task<void> logout();
    static engine::Task<engine::Json> delete_account(std::string password);
    static engine::Task<engine::Json> queue_join(std::int64_t rank_stars, std::string party_code = "",
                                                 std::string mode = "ranked");
    static engine::Task<engine::Json> queue_status();
    static engine::Task<engine::Json> queue_leave();
    static engine::Task<engine::Json> party_create();
    static engine::Task<engine::Json> party_join(std::string code, std::int64_t rank_stars,
                                                 std::string mode = "ranked");
    static engine::Task<engine::Json> party();

    // --- profile and activity -------------------------------------------------
    // Uploads the profile without waiting, or makes it the waiting one while
    // an upload runs. Nothing when nobody is signed in, when the profile
    // belongs to another account, or when it was never reconciled with the
    // server (its pending_sync then stays set).
    static void push_profile(PlayerProfile& profile);
    // Queues an event for the signed-in account and starts a flush.
    static void track(std::string type, engine::Json data = engine::Json::object());
    // Sends the signed-in account's queued events in batches.
    static engine::Task<void> flush();
    // Starts `flush` on the tree's root without waiting for it.
    static void start_flush();
    // Queued events of every account.
    static std::size_t pending_events();
    static bool is_flushing();
    static bool is_uploading();

    static std::string error_code(const engine::Json& reply);
    // The operating system and the device's model, for the sign-in calls.
    static std::string device_name();

private:
    static engine::HttpRequest build(engine::HttpMethod method, const std::string& path,
                                     const std::optional<engine::Json>& body);
    static engine::Task<engine::Json> send(engine::HttpRequest request);
    static engine::Task<engine::Json> sign_in(std::string path, engine::Json body, Adopt adopt);
    static bool usable_sign_in(const engine::Json& data);
    static engine::Task<engine::Json> claim(engine::Json body);
    static engine::Task<engine::Json> remove_account(engine::Json body);
    static engine::Task<engine::Json> queue_call(engine::HttpMethod method, std::string path,
                                                 std::optional<engine::Json> body);
    static engine::Task<void> upload_loop();
    static bool adopt(const engine::Json& data);
    static void write_session();
};

}  // namespace varendali
