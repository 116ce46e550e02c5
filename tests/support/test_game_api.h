#pragma once
// The game server's API with everything kept in memory: accounts, tokens,
// profiles, activity, the match queue and parties. LoopbackServer puts it
// behind TLS; tests also reach in to look at or change what it holds. Not
// thread-safe by itself: LoopbackServer serialises every call.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

class TestGameApi {
public:
    struct Reply {
        int status = 200;
        nlohmann::ordered_json body;
    };

    struct Account {
        std::int64_t id = 0;
        std::string username;
        std::string password;
        std::string display_name;
        std::string device;
        bool is_guest = false;
    };

    // One API call; `body` is discarded JSON when the payload did not parse.
    Reply handle(const std::string& method, const std::string& path, const std::string& token,
                 const nlohmann::ordered_json& body);

    // --- kept between runs (./dev serve) ---------------------------------------
    // Accounts, sign-ins, profiles and activity; the queue and parties are not kept.
    nlohmann::ordered_json saved() const;
    void restore(const nlohmann::ordered_json& state);

    // --- what tests look at or change ---------------------------------------
    // Humans that must wait in the queue before a match forms (bots fill the rest).
    int players_per_match = 2;
    // Failed logins of one name before "too_many_attempts".
    int max_failed_logins = 5;

    std::optional<Account> account(std::int64_t id) const;
    std::int64_t account_for_token(const std::string& token) const;
    std::size_t account_count() const { return _accounts.size(); }
    void revoke_token(const std::string& token) { _tokens.erase(token); }
    void revoke_all_tokens() { _tokens.clear(); }
    std::optional<nlohmann::ordered_json> profile(std::int64_t id) const;
    void set_profile(std::int64_t id, nlohmann::ordered_json profile) { _profiles[id] = std::move(profile); }
    // Every event received for an account, in arrival order.
    std::vector<nlohmann::ordered_json> activity(std::int64_t id) const;
    // The sizes of the activity batches received, in arrival order.
    const std::vector<std::size_t>& batch_sizes() const { return _batch_sizes; }
    std::size_t profile_uploads() const { return _profile_uploads; }

private:
    struct Party {
        std::string code;
        std::vector<std::int64_t> members;
    };
    using Json = nlohmann::ordered_json;

    Reply sign_up(const Json& body, bool guest);
    Reply login(const Json& body);
    Reply claim(std::int64_t id, const Json& body);
    Reply remove_account(std::int64_t id, const Json& body);
    Reply upload_profile(std::int64_t id, const Json& body);
    Reply take_activity(std::int64_t id, const Json& body);
    Reply queue_join(std::vector<std::int64_t> members);
    Reply queue_status(std::int64_t id) const;
    Reply queue_leave(std::int64_t id);
    Reply party_create(std::int64_t id);
    Reply party_join(std::int64_t id, const Json& body);
    Reply party_view(std::int64_t id) const;

    std::string new_token(std::int64_t id);
    Json account_json(const Account& account) const;
    Json signed_in(std::int64_t id);
    Json status_of(std::int64_t id) const;
    void form_matches();

    static Reply ok(Json data);
    static Reply fail(int status, const std::string& code);

    std::map<std::int64_t, Account> _accounts;
    std::map<std::string, std::int64_t> _tokens;
    std::map<std::int64_t, Json> _profiles;
    std::map<std::int64_t, std::vector<Json>> _activity;
    std::map<std::string, int> _failed_logins;
    std::vector<std::int64_t> _queue;
    std::map<std::int64_t, Json> _matched;
    std::map<std::string, Party> _parties;
    std::vector<std::size_t> _batch_sizes;
    std::size_t _profile_uploads = 0;
    std::int64_t _next_account = 1001;
    std::int64_t _next_match = 1;
    std::uint64_t _next_token = 1;
};

}  // namespace testing_support
