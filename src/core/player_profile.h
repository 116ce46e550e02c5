#pragma once
// PlayerProfile is the player's saved progress outside matches: coins and
// diamonds, battle items and the loadout for the next match, characters and
// skins with the skin each wears, the party, the day's counters and the
// rank ladder state. It is a value with public fields; scenes do not share
// one: each loads its own with `load_or_create` and saves it before the
// next scene loads.
//
// It persists twice: in a settings file of one section, written on every
// save, and in the JSON form `to_dict`, uploaded through Backend on every
// synchronised save and handed back by the server as the server copy.
//
// What keeps the player's progress where it belongs:
// - An instance remembers the file it was loaded from and always writes
//   there, whatever the class-wide save path says by then.
// - The last instance loaded from a file is that file's live one; an
//   upload's verdict only changes the live instance (and its file), and
//   only the newest save's upload can clear `pending_sync`.
// - A file that exists but cannot be read is moved aside as "<name>.bad"
//   (never overwritten) and the profile starts from defaults.
// - A profile that never met the server (`reconciled` false) is not
//   uploaded: a fresh file on a new device cannot replace the server's copy.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ordered_map.h"
#include "core/profile_fields.h"
#include "core/rank_ladder.h"
#include "engine/core/rng.h"
#include "engine/io/json.h"

namespace engine {
class ConfigFile;
}

namespace varendali {

class PlayerProfile : public ProfileFields {
public:
    static constexpr const char* SAVE_PATH = "profile.cfg";
    static constexpr const char* SECTION = "profile";
    static constexpr const char* BAD_SUFFIX = ".bad";
    static constexpr std::int64_t WIN_COINS = 120;
    static constexpr std::int64_t LOSS_COINS = 40;
    static constexpr std::array<const char*, 2> STARTER_MEMBERS{{"gatotkaca", "timun_mas"}};
    static constexpr std::int64_t DAILY_QUEST_MATCHES = 3;
    static constexpr std::int64_t DAILY_QUEST_COINS = 150;
    static constexpr std::int64_t DAILY_QUEST_DIAMONDS = 10;
    static constexpr std::int64_t AD_ITEMS_PER_DAY = 3;
    // The party a match takes along; PlayerState::MAX_PARTY checks it is the seat's.
    static constexpr std::size_t MAX_PARTY = 2;
    // Amounts read from a file or the server above this are not believed,
    // which also keeps every sum of them far from overflowing.
    static constexpr std::int64_t MAX_AMOUNT = 1'000'000'000'000'000;

    // The outcome of a ranked match, for the board and the result overlay.
    struct RankedResult {
        std::int64_t delta = 0;
        RankLadder::Standing before;
        RankLadder::Standing after;
    };

    // What an online entry does with the profile after `reconcile`.
    enum class Reconciled {
        UPLOAD_LOCAL,         // save with sync: the server takes the local profile
        APPLIED_SERVER_COPY,  // the server's copy replaced the fields: save without sync
        KEEP_LOCAL,           // the reply's copy was malformed: keep the file as it is, upload nothing
    };

    // Defaults: the starters unlocked and as the party.
    PlayerProfile();
    // A copy has the same fields and file but is another instance, never
    // the live one; assigning changes the fields and keeps the identity.
    PlayerProfile(const PlayerProfile& other);
    PlayerProfile& operator=(const PlayerProfile& other);
    PlayerProfile(PlayerProfile&& other) noexcept;
    PlayerProfile& operator=(PlayerProfile&& other) noexcept;
    ~PlayerProfile();

    // --- persistence ----------------------------------------------------------
    // The name of the profile file in the app's storage that the next load uses.
    static const std::string& save_path();
    static void set_save_path(std::string file_name);
    // "profile_%d.cfg" of the account id (0 for an account record without
    // one); SAVE_PATH stays the file of no account.
    static std::string path_for_account(std::int64_t id);
    // The profile of the file at save_path, or defaults (written at once).
    static PlayerProfile load_or_create();
    // Writes the file; with sync also marks pending_sync and hands the
    // profile to Backend for upload.
    void save(bool sync = true);
    // An upload's verdict for the newest save.
    void mark_synced(bool success);
    // An upload's verdict for the save it was taken from: only the newest
    // save's acceptance clears pending_sync; a stale instance ignores it.
    void mark_synced(bool success, std::uint64_t save_serial);
    // The JSON form (19 keys, file order, without pending_sync).
    engine::Json to_dict() const;
    // Takes the server copy's values; does not write the file.
    void apply_dict(const engine::Json& data);
    // Settles local against server at an online entry from the sign-in
    // reply's data (its "profile").
    Reconciled reconcile(const engine::Json& reply_data);

    const std::string& file_name() const { return _file_name; }
    // The account whose file this is; 0 for the file of no account.
    std::int64_t file_account() const;
    bool is_live() const;
    std::uint64_t save_serial() const { return _save_serial; }
    // Follows this instance through moves; expires when it is destroyed.
    std::weak_ptr<PlayerProfile*> handle() const { return _self; }

    // --- economy and ownership ------------------------------------------------
    bool spend_coins(std::int64_t amount);
    bool spend_diamonds(std::int64_t amount);
    void add_coins(std::int64_t amount);
    void add_diamonds(std::int64_t amount);
    // The item's count grows by count (from 0 when absent).
    void add_item(std::string_view item_id, std::int64_t count = 1);
    std::int64_t item_count(std::string_view item_id) const;
    // False, with nothing taken, when fewer than count are owned.
    bool consume_item(std::string_view item_id, std::int64_t count = 1);
    std::int64_t award_match(bool won);
    void unlock_member(std::string_view character_id);
    bool has_member(std::string_view character_id) const;
    void ensure_starters();
    void unlock_skin(std::string_view skin_id);
    bool owns_skin(std::string_view skin_id) const;
    bool buy_skin(std::string_view skin_id);
    // An empty skin id takes the character's skin off.
    bool equip_skin(std::string_view character_id, std::string_view skin_id);
    std::string model_for(std::string_view character_id) const;

    // --- party and loadout ----------------------------------------------------
    void set_party(const std::vector<std::string>& ids);
    bool toggle_party(std::string_view character_id);
    bool in_party(std::string_view character_id) const;
    std::vector<std::string> match_party() const;
    // The stored choice, or the cap when none is stored, kept within 0 and
    // the cap: the item's per-match limit or the owned count, the smaller.
    std::int64_t loadout_count(std::string_view item_id) const;
    // Stores the choice within 0 and the per-match limit (not the owned
    // count); nothing for an id the item catalog does not know.
    void set_loadout_count(std::string_view item_id, std::int64_t count);
    // Every catalog item, in catalog order, whose loadout_count is above 0.
    OrderedMap<std::string, std::int64_t> loadout_for_match() const;

    // --- daily counters -------------------------------------------------------
    void roll_over_day(bool sync = true);
    void record_match_played();
    std::int64_t daily_quest_progress() const;
    bool daily_quest_ready() const;
    bool claim_daily_quest();
    std::int64_t ad_items_left() const;
    // A random catalog item for a watched ad; "" when none is left today.
    std::string grant_ad_item(engine::Rng* rng = nullptr);

    // --- rank -----------------------------------------------------------------
    RankLadder::Standing rank() const;
    // A season held before is never reset again, also when the clock moves back.
    bool roll_over_season(std::int64_t season = -1);
    RankedResult record_ranked(std::int64_t placement, std::int64_t players);

private:
    void read_file(const engine::ConfigFile& file);
    void write_file();
    std::string own_file() const;
    void become_live(std::string file_name);

    std::string _file_name;
    std::uint64_t _instance = 0;  // 0: not a loaded instance
    std::uint64_t _save_serial = 0;
    // The file could not be read nor moved aside: never write it.
    bool _file_blocked = false;
    std::shared_ptr<PlayerProfile*> _self;
};

}  // namespace varendali
