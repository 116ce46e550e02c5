// PlayerProfile: the settings file, the JSON form, the server copy, and
// which instance speaks for which file.

#include <filesystem>
#include <limits>
#include <map>

#include "core/json_read.h"
#include "core/player_profile.h"
#include "core/server_link.h"
#include "core/skin_catalog.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/config_file.h"
#include "engine/io/files.h"
#include "engine/io/storage.h"

namespace varendali {

namespace {

using engine::Json;

// State shared by all profile instances: the path the next load uses and the table that decides
// which instance is live for a file.
struct ProfileFiles {
    std::string save_path = PlayerProfile::SAVE_PATH;
    // File name to the instance loaded from it last.
    std::map<std::string, std::uint64_t> live;
    // Starts at 1 because an _instance of 0 marks a profile that was not loaded.
    std::uint64_t next_instance = 1;
};

ProfileFiles& files() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static ProfileFiles held;
    return held;
}

// The keys a field has in the file and in the JSON form where they differ.
struct KeyNames {
    const char* members;
    const char* skins;
    const char* party;
};
// read_fields takes one of these two sets, which lets the same code read both forms. The writer of
// a form must use the same set as its reader.
constexpr KeyNames FILE_KEYS{"members", "skins", "party"};
constexpr KeyNames DICT_KEYS{"unlocked_members", "unlocked_skins", "selected_party"};

constexpr std::int64_t MAX = PlayerProfile::MAX_AMOUNT;
// Seasons and streaks are small; a huge stored one would freeze the season.
constexpr std::int64_t MAX_COUNTER = 1'000'000;

// A number outside the range gives the fallback, not the nearest bound: -5 with a low of 0 and a
// fallback of 7 gives 7, not 0.
std::int64_t whole_or(const Json& data, const char* key, std::int64_t low, std::int64_t high, std::int64_t fallback) {
    const Json* value = JsonRead::member(data, key);
    return value ? JsonRead::whole(*value, low, high).value_or(fallback) : fallback;
}

bool flag_or(const Json& data, const char* key, bool fallback) {
    const Json* value = JsonRead::member(data, key);
    return value ? JsonRead::flag(*value).value_or(fallback) : fallback;
}

// A bad entry is dropped alone and the others stay. Owned counts pass a low of 0; loadout choices
// pass -MAX, so a negative choice survives the read and loadout_count later clamps it to 0.
OrderedMap<std::string, std::int64_t> count_map(const Json& data, const char* key, std::int64_t low) {
    OrderedMap<std::string, std::int64_t> out;
    const Json* value = JsonRead::member(data, key);
    if (!value || !value->is_object()) return out;
    for (const auto& [id, count] : value->items())
        if (auto number = JsonRead::whole(count, low, MAX)) out.set(id, *number);
    return out;
}

std::vector<std::string> list_of(const Json& data, const char* key) {
    const Json* value = JsonRead::member(data, key);
    return value ? JsonRead::text_list(*value) : std::vector<std::string>();
}

Json list_json(const std::vector<std::string>& list) {
    Json out = Json::array();
    for (const std::string& entry : list) out.push_back(entry);
    return out;
}

template <class V>
Json map_json(const OrderedMap<std::string, V>& map) {
    // Started as an object so that an empty map still gives {}, which count_map and equipped_from
    // accept as a map.
    Json out = Json::object();
    for (const auto& [key, value] : map) out[key] = value;
    return out;
}

// The profile announces the suffix while Files::move_aside does the renaming; the build stops if
// the two constants drift apart.
static_assert(std::string_view(PlayerProfile::BAD_SUFFIX) == engine::Files::BAD_SUFFIX);

// Moves an unreadable file out of the way; false when it is still there.
bool move_aside(const std::filesystem::path& path) {
    std::optional<std::filesystem::path> kept = engine::Files::move_aside(path);
    if (!kept) {
        engine::log::error(
            "profile",
            engine::str_format(
                "The profile file %s cannot be read nor moved aside; it is left alone and progress is not saved.",
                path.string().c_str()));
        return false;
    }
    engine::log::warning(
        "profile",
        engine::str_format("The profile file %s cannot be read; it is kept as %s and the profile starts from defaults.",
                           path.string().c_str(), kept->string().c_str()));
    return true;
}

}  // namespace

// --- instances ------------------------------------------------------------------

PlayerProfile::PlayerProfile() : _self(std::make_shared<PlayerProfile*>(this)) {
    // The party below is assigned directly, without set_party's checks, and match_party passes on
    // only unlocked characters, so the starters have to be unlocked as well.
    ensure_starters();
    party.assign(STARTER_MEMBERS.begin(), STARTER_MEMBERS.end());
}

// _instance and _save_serial are not copied and stay 0, so is_live is false and mark_synced does
// nothing on the copy. The file name and the blocked flag do come along: saving the copy writes to
// the same file, or keeps off it.
PlayerProfile::PlayerProfile(const PlayerProfile& other)
    : ProfileFields(other),
      _file_name(other._file_name),
      _file_blocked(other._file_blocked),
      _self(std::make_shared<PlayerProfile*>(this)) {}

PlayerProfile& PlayerProfile::operator=(const PlayerProfile& other) {
    // The fields include pending_sync and reconciled. File name, instance number and handle stay
    // the target's, so a later save writes the taken values to the target's own file.
    ProfileFields::operator=(other);
    return *this;
}

// The live role travels with the instance number: `other` drops to 0, so two objects never claim
// the same one. Moving into ProfileFields takes only the base part, which is why the other members
// can still be read afterwards.
PlayerProfile::PlayerProfile(PlayerProfile&& other) noexcept
    : ProfileFields(std::move(other)),
      _file_name(std::move(other._file_name)),
      _instance(std::exchange(other._instance, 0)),
      _save_serial(other._save_serial),
      _file_blocked(other._file_blocked),
      _self(std::move(other._self)) {
    // Redirects the shared slot, so handles given out earlier now lead to this object. _self is
    // null when `other` had itself been moved from.
    if (_self) *_self = this;
}

PlayerProfile& PlayerProfile::operator=(PlayerProfile&& other) noexcept {
    // Moving strings and lists onto themselves would leave them in an unspecified state.
    if (this == &other) return *this;
    ProfileFields::operator=(std::move(other));
    _file_name = std::move(other._file_name);
    _instance = std::exchange(other._instance, 0);
    _save_serial = other._save_serial;
    _file_blocked = other._file_blocked;
    // Replacing _self lets go of the target's old slot, so handles taken from the target before
    // the assignment expire, while those of `other` now lead here.
    _self = std::move(other._self);
    if (_self) *_self = this;
    return *this;
}

PlayerProfile::~PlayerProfile() = default;

const std::string& PlayerProfile::save_path() { return files().save_path; }

void PlayerProfile::set_save_path(std::string file_name) { files().save_path = std::move(file_name); }

std::string PlayerProfile::path_for_account(std::int64_t id) {
    return engine::str_format("profile_%lld.cfg", static_cast<long long>(id));
}

std::int64_t PlayerProfile::file_account() const {
    const std::string name = own_file();
    constexpr std::string_view PREFIX = "profile_";
    constexpr std::string_view SUFFIX = ".cfg";
    // The <= asks for at least one character between prefix and suffix, so "profile_.cfg" gives 0,
    // and so does the plain "profile.cfg".
    if (name.size() <= PREFIX.size() + SUFFIX.size() || !name.starts_with(PREFIX) || !name.ends_with(SUFFIX)) return 0;
    std::string digits = name.substr(PREFIX.size(), name.size() - PREFIX.size() - SUFFIX.size());
    // Any 18 digits fit in 64 bits, and the text holds digits only, so stoll below cannot throw.
    if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    std::int64_t number = std::stoll(digits);
    // Only the exact form path_for_account makes names an account (no "profile_007.cfg").
    return number > 0 && path_for_account(number) == name ? number : 0;
}

// Loading one file twice hands out, say, numbers 1 and 2; the table then holds 2, and the first
// instance stops being live although it still knows the file.
bool PlayerProfile::is_live() const {
    if (_instance == 0) return false;
    auto it = files().live.find(_file_name);
    return it != files().live.end() && it->second == _instance;
}

// A profile without a file name follows the class-wide path at the moment of each call; a loaded
// one is bound to its file.
std::string PlayerProfile::own_file() const { return _file_name.empty() ? save_path() : _file_name; }

void PlayerProfile::become_live(std::string file_name) {
    _file_name = std::move(file_name);
    _instance = files().next_instance++;
    files().live[_file_name] = _instance;
}

// --- loading and saving -----------------------------------------------------------

PlayerProfile PlayerProfile::load_or_create() {
    // Returned by value: whether it is moved or built in place, the instance number and the handle
    // end up with the caller's object.
    PlayerProfile profile;
    // Has to come first, because it sets the _file_name from which the path below and the write in
    // save are worked out.
    profile.become_live(save_path());
    std::filesystem::path path = engine::Storage::file(profile._file_name);
    engine::ConfigFile file;
    if (file.load(path) == engine::ConfigFile::LoadStatus::LOADED) {
        profile.read_file(file);
        // Must follow read_file: it compares the stored date, and the counters it clears would
        // otherwise be filled again from the file.
        profile.roll_over_day(false);
        return profile;
    }
    // Missing, or there but unreadable: an unreadable one is kept, never replaced.
    if (engine::Files::exists(path) && !move_aside(path)) {
        // From here on write_file returns at once for this instance and its copies, so the
        // defaults live in memory and the file stays as found.
        profile._file_blocked = true;
        return profile;
    }
    profile.save(false);
    return profile;
}

void PlayerProfile::save(bool sync) {
    if (sync) {
        // Flag and serial are set before the write, so the file already records the owed upload if
        // the app ends before a verdict arrives. The push comes last and so sees the new serial.
        pending_sync = true;
        ++_save_serial;
    }
    write_file();
    if (sync) ServerLink::push_profile(*this);
}

void PlayerProfile::mark_synced(bool success) { mark_synced(success, _save_serial); }

void PlayerProfile::mark_synced(bool success, std::uint64_t save_serial) {
    // Another instance speaks for the file now; this one's news is old.
    if (!is_live()) return;
    // If save 5 is uploaded and save 6 follows, success for 5 sets reconciled but leaves
    // pending_sync, because 6 is still open; success for 6 clears it. A failure sets the flag
    // whichever serial it names.
    if (success) {
        reconciled = true;
        if (save_serial == _save_serial) pending_sync = false;
    } else {
        pending_sync = true;
    }
    // Writes directly, since a synchronised save would raise the serial and start another upload
    // from within the verdict.
    write_file();
}

void PlayerProfile::write_file() {
    if (_file_blocked) return;
    std::filesystem::path path = engine::Storage::file(own_file());
    engine::ConfigFile file;
    // The present file is loaded first so that entries not listed below are carried over into the
    // new write.
    auto status = file.load(path);
    // When a damaged file cannot be moved away, this write is dropped rather than replacing it; a
    // later save tries again.
    if (status == engine::ConfigFile::LoadStatus::INVALID && !move_aside(path)) return;
    // Begins from an empty object so that nothing of the failed load gets into the new file.
    if (status == engine::ConfigFile::LoadStatus::INVALID) file = engine::ConfigFile();
    // These keys must match the ones read_fields and read_file ask for; a key renamed on one side
    // only would silently read as absent at the next load.
    const std::pair<const char*, Json> values[] = {
        {"coins", coins},
        {"diamonds", diamonds},
        {"items", map_json(items)},
        {FILE_KEYS.members, list_json(unlocked_members)},
        {FILE_KEYS.skins, list_json(unlocked_skins)},
        {"equipped_skins", map_json(equipped_skins)},
        {"daily_matches", daily_matches},
        {"daily_quest_claimed", daily_quest_claimed},
        {"ad_items_used", ad_items_used},
        {"loadout_choice", map_json(loadout_choice)},
        {FILE_KEYS.party, list_json(party)},
        {"last_daily_reset", last_daily_reset},
        {"free_spin_used", free_spin_used},
        {"ad_spins_used", ad_spins_used},
        {"ad_rewards_used", ad_rewards_used},
        {"rank_stars", rank_stars},
        {"rank_streak", rank_streak},
        {"rank_season", rank_season},
        {"rank_best", rank_best},
        {"pending_sync", pending_sync},
        {"reconciled", reconciled},
    };
    for (const auto& [key, value] : values) file.set_value(SECTION, key, value);
    file.save(path);
}

// --- the fields from a file or the server -------------------------------------------

namespace {

// Keeps the worn skins that the catalog knows as that character's and that
// are owned.
OrderedMap<std::string, std::string> equipped_from(const Json* stored, const PlayerProfile& profile) {
    OrderedMap<std::string, std::string> out;
    if (!stored || !stored->is_object()) return out;
    for (const auto& [character, value] : stored->items()) {
        if (!value.is_string()) continue;
        SkinRecord skin = SkinCatalog::by_id(value.get<std::string>());
        if (!skin.empty() && skin.character == character && profile.owns_skin(skin.id)) out.set(character, skin.id);
    }
    return out;
}

// Reads every field from `data`; coins, diamonds and the reset date keep
// their current value when absent, everything else takes its default.
void read_fields(PlayerProfile& profile, const Json& data, const KeyNames& keys) {
    // A value of the wrong type or out of range counts as absent: stored coins of -5 leave the
    // current amount in place.
    profile.coins = whole_or(data, "coins", 0, MAX, profile.coins);
    profile.diamonds = whole_or(data, "diamonds", 0, MAX, profile.diamonds);
    profile.items = count_map(data, "items", 0);
    profile.unlocked_members = list_of(data, keys.members);
    profile.unlocked_skins = list_of(data, keys.skins);
    // Must follow unlocked_skins, because equipped_from drops every skin that owns_skin does not
    // find.
    profile.equipped_skins = equipped_from(JsonRead::member(data, "equipped_skins"), profile);
    profile.daily_matches = whole_or(data, "daily_matches", 0, MAX, 0);
    profile.daily_quest_claimed = flag_or(data, "daily_quest_claimed", false);
    profile.ad_items_used = whole_or(data, "ad_items_used", 0, MAX, 0);
    profile.loadout_choice = count_map(data, "loadout_choice", -MAX);
    // Must follow the assignment of unlocked_members, which replaces the whole list, and come
    // before set_party, which drops characters that are not unlocked.
    profile.ensure_starters();
    // Presence is tested apart from content: a missing party gives the starters, while a stored
    // empty list stays an empty party.
    if (JsonRead::member(data, keys.party))
        profile.set_party(list_of(data, keys.party));
    else
        profile.set_party({PlayerProfile::STARTER_MEMBERS.begin(), PlayerProfile::STARTER_MEMBERS.end()});
    // The text is not checked as a date. A malformed one simply differs from today's, so
    // roll_over_day starts a new day.
    if (const Json* date = JsonRead::member(data, "last_daily_reset"))
        profile.last_daily_reset = JsonRead::text(*date, 32);
    profile.free_spin_used = flag_or(data, "free_spin_used", false);
    profile.ad_spins_used = whole_or(data, "ad_spins_used", 0, MAX, 0);
    profile.ad_rewards_used = whole_or(data, "ad_rewards_used", 0, MAX, 0);
    profile.rank_stars = whole_or(data, "rank_stars", 0, MAX, 0);
    profile.rank_streak = whole_or(data, "rank_streak", 0, MAX_COUNTER, 0);
    profile.rank_season = whole_or(data, "rank_season", 0, MAX_COUNTER, 0);
    // Read after rank_stars because it falls back to it: 12 stars stored without a best give a
    // best of 12.
    profile.rank_best = whole_or(data, "rank_best", 0, MAX, profile.rank_stars);
}

}  // namespace

void PlayerProfile::read_file(const engine::ConfigFile& file) {
    // The section is gathered into one object so that read_fields can treat it like the server's
    // copy. The two sync flags are read separately, as they are kept in the file but not in the
    // JSON form.
    Json data = Json::object();
    for (const std::string& key : file.keys(SECTION)) data[key] = file.get_value(SECTION, key);
    read_fields(*this, data, FILE_KEYS);
    pending_sync = flag_or(data, "pending_sync", false);
    reconciled = flag_or(data, "reconciled", false);
}

// The keys must stay those that read_fields looks up with DICT_KEYS, since this form comes back
// through apply_dict.
Json PlayerProfile::to_dict() const {
    Json out = Json::object();
    out["coins"] = coins;
    out["diamonds"] = diamonds;
    out["items"] = map_json(items);
    out[DICT_KEYS.members] = list_json(unlocked_members);
    out[DICT_KEYS.skins] = list_json(unlocked_skins);
    out["equipped_skins"] = map_json(equipped_skins);
    out["daily_matches"] = daily_matches;
    out["daily_quest_claimed"] = daily_quest_claimed;
    out["ad_items_used"] = ad_items_used;
    out["loadout_choice"] = map_json(loadout_choice);
    out[DICT_KEYS.party] = list_json(party);
    out["last_daily_reset"] = last_daily_reset;
    out["free_spin_used"] = free_spin_used;
    out["ad_spins_used"] = ad_spins_used;
    out["ad_rewards_used"] = ad_rewards_used;
    out["rank_stars"] = rank_stars;
    out["rank_streak"] = rank_streak;
    out["rank_season"] = rank_season;
    out["rank_best"] = rank_best;
    return out;
}

void PlayerProfile::apply_dict(const Json& data) {
    // Anything but an object is read as an empty one: coins, diamonds and the reset date stay, and
    // the rest falls back to defaults.
    read_fields(*this, data.is_object() ? data : Json::object(), DICT_KEYS);
    // The fields now come from the server, so no upload is owed, and changes saved with sync from
    // here on win in reconcile.
    pending_sync = false;
    reconciled = true;
}

// The order of the tests is the rule: pending changes of a reconciled profile win first, then a
// proper server copy, then the case of a server without one.
PlayerProfile::Reconciled PlayerProfile::reconcile(const Json& reply_data) {
    const Json* copy = JsonRead::member(reply_data, "profile");
    // Local changes of a profile that descends from the server's win.
    if (pending_sync && reconciled) return Reconciled::UPLOAD_LOCAL;
    // Also reached with pending changes when the profile is not reconciled; the server's copy then
    // replaces them.
    if (copy && copy->is_object()) {
        apply_dict(*copy);
        return Reconciled::APPLIED_SERVER_COPY;
    }
    if (!copy || copy->is_null()) {
        // The server holds no copy: nothing there can be overwritten.
        reconciled = true;
        return Reconciled::UPLOAD_LOCAL;
    }
    // A copy of the wrong shape tells nothing: a fresh profile waits for a
    // reply that does.
    return reconciled ? Reconciled::UPLOAD_LOCAL : Reconciled::KEEP_LOCAL;
}

}  // namespace varendali
