/*
 * Checks how a player profile is stored, repaired, shared with the server and rolled over to a new
 * day. load_or_create reads the file at the current save path, sets an unreadable one aside and
 * writes defaults if there is none; save writes back to the file the instance came from. The save
 * path and the notion of a live instance are shared by all profiles, so the fixture restores the
 * path around each test. Uploads finish later than the saves they carry, hence the save serial,
 * the pending flag and the rules for reconciling.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/player_profile.h"
#include "engine/io/config_file.h"
#include "engine/io/files.h"
#include "engine/io/storage.h"
#include "net/backend.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/tree_fixture.h"

namespace varendali {
namespace {

using engine::Json;

// Gives each test an empty storage folder, a reset backend and a clock standing on a fixed day, so
// that a roll-over happens when a test moves the clock.
struct ProfileFiles : ::testing::Test {
    testing_support::ScopedDataDir data;
    testing_support::TreeFixture fixture;

    void SetUp() override {
        Backend::reset();
        // The save path is static, and a test that switched to an account would otherwise hand its
        // path to the next one.
        PlayerProfile::set_save_path(PlayerProfile::SAVE_PATH);
        fixture.clock.set_local_date({2026, 10, 1});
    }
    void TearDown() override { PlayerProfile::set_save_path(PlayerProfile::SAVE_PATH); }

    std::filesystem::path path(const std::string& name = PlayerProfile::SAVE_PATH) {
        return engine::Storage::file(name);
    }
    void write(const std::string& text, const std::string& name = PlayerProfile::SAVE_PATH) {
        ASSERT_TRUE(engine::Files::write_atomic(path(name), text));
    }
    // Reads the file directly, past PlayerProfile, to show what is really on disk. It uses EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    engine::ConfigFile stored(const std::string& name = PlayerProfile::SAVE_PATH) {
        engine::ConfigFile file;
        EXPECT_EQ(file.load(path(name)), engine::ConfigFile::LoadStatus::LOADED);
        return file;
    }
};

// Loading alone does not start a day: last_daily_reset stays empty until roll_over_day is called.
TEST_F(ProfileFiles, AFirstStartWritesTheDefaultsWithoutARollOver) {
    PlayerProfile profile = PlayerProfile::load_or_create();
    EXPECT_EQ(profile.coins, 250);
    EXPECT_EQ(profile.last_daily_reset, "");
    EXPECT_FALSE(profile.pending_sync);
    auto file = stored();
    EXPECT_EQ(file.get_int("profile", "coins"), 250);
    EXPECT_EQ(file.get_value("profile", "members"), Json::parse(R"(["gatotkaca","timun_mas"])"));
    EXPECT_EQ(file.get_value("profile", "party"), Json::parse(R"(["gatotkaca","timun_mas"])"));
    // The fallback is true, so a missing key would fail the check instead of passing for false.
    EXPECT_FALSE(file.get_bool("profile", "pending_sync", true));
}

// Keys the game does not know must survive a save, in [profile] as well as in other sections. The
// member and the skin are unlocked before they are used, since a load drops an equipped skin that
// is not owned and a party member that is not unlocked.
TEST_F(ProfileFiles, EveryFieldReadsBackAsWrittenAndOtherKeysSurvive) {
    write("[profile]\nfavourite_colour=\"green\"\n[other]\nkeep=1\n");
    PlayerProfile profile = PlayerProfile::load_or_create();
    profile.coins = 1234;
    profile.diamonds = 77;
    profile.add_item("jamu", 4);
    profile.unlock_member("nyi_roro_kidul");
    profile.unlock_skin("modern_timun_mas");
    profile.equip_skin("timun_mas", "modern_timun_mas");
    profile.daily_matches = 2;
    profile.ad_items_used = 1;
    profile.set_loadout_count("jamu", 2);
    profile.set_party({"nyi_roro_kidul"});
    profile.free_spin_used = true;
    profile.ad_spins_used = 1;
    profile.ad_rewards_used = 5;
    profile.rank_stars = 40;
    profile.rank_streak = 2;
    profile.rank_season = 1;
    profile.rank_best = 44;
    // With false the save does not ask for an upload; save(true) sets pending_sync.
    profile.save(false);

    PlayerProfile again = PlayerProfile::load_or_create();
    EXPECT_EQ(again.to_dict(), profile.to_dict());
    EXPECT_EQ(stored().get_string("profile", "favourite_colour"), "green");
    EXPECT_EQ(stored().get_int("other", "keep"), 1);
}

// Each bad value falls back by itself and the good ones beside it are kept. Of the items, jamu's
// 2.0 becomes 2 while the text and the negative count are dropped. The number 7 among the members
// turns into the text "7", and the two starting members are added behind it.
TEST_F(ProfileFiles, ValuesOfTheWrongKindReadAsTheirDefaults) {
    write(
        "[profile]\n"
        "coins=\"lots\"\ndiamonds=-5\nitems={\"jamu\":2.0,\"keris\":\"x\",\"bedil\":-1}\n"
        "members=[\"nyi_roro_kidul\",7]\nskins=\"modern_timun_mas\"\n"
        "equipped_skins={\"timun_mas\":\"modern_timun_mas\",\"gatotkaca\":\"modern_timun_mas\"}\n"
        "loadout_choice=[1]\nparty=[\"nyi_roro_kidul\",\"malin_kundang\",\"gatotkaca\",\"timun_mas\"]\n"
        "rank_stars=1e30\nrank_season=99999999999\nlast_daily_reset=\"2026-10-01\"\n");
    PlayerProfile profile = PlayerProfile::load_or_create();
    EXPECT_EQ(profile.coins, 250);
    EXPECT_EQ(profile.diamonds, 0);
    EXPECT_EQ(profile.items, (OrderedMap<std::string, std::int64_t>{{"jamu", 2}}));
    EXPECT_EQ(profile.unlocked_members, (std::vector<std::string>{"nyi_roro_kidul", "7", "gatotkaca", "timun_mas"}));
    EXPECT_TRUE(profile.unlocked_skins.empty());
    EXPECT_TRUE(profile.equipped_skins.empty());  // not owned, and the other one is not gatotkaca's
    EXPECT_TRUE(profile.loadout_choice.empty());
    // Four names become two: malin_kundang is not unlocked, and the party is full before timun_mas
    // is reached.
    EXPECT_EQ(profile.party, (std::vector<std::string>{"nyi_roro_kidul", "gatotkaca"}));
    EXPECT_EQ(profile.rank_stars, 0);
    // 99999999999 would fit an int64, so the allowed range for a season is narrower than the type.
    EXPECT_EQ(profile.rank_season, 0);
}

// A file that cannot be parsed may still hold the player's progress, so its bytes are kept under
// another name and defaults take its place. Coins are 250 afterwards, not the 9000 from the broken
// file.
TEST_F(ProfileFiles, ACorruptFileIsMovedAsideNeverOverwrittenAndSaidSo) {
    write("[profile\ncoins=9000\n");
    testing_support::LogCapture log;
    PlayerProfile profile = PlayerProfile::load_or_create();
    EXPECT_EQ(profile.coins, 250);
    EXPECT_TRUE(log.contains("profile.cfg.bad"));
    EXPECT_EQ(engine::Files::read(path("profile.cfg.bad")), "[profile\ncoins=9000\n");
    EXPECT_EQ(stored().get_int("profile", "coins"), 250);

    write("garbage=\n[[");
    PlayerProfile second = PlayerProfile::load_or_create();
    // The second damaged file takes the next free name, and the first copy stays as it was.
    EXPECT_EQ(engine::Files::read(path("profile.cfg.bad")), "[profile\ncoins=9000\n");
    EXPECT_EQ(engine::Files::read(path("profile.cfg.bad2")), "garbage=\n[[");
}

// With 100,000 open brackets a parser that goes one call deeper per level could run out of stack.
// The depth has to be refused as a normal parse error, after which the file is set aside like
// another damaged one. Otherwise the same file would stop the game at each start.
TEST_F(ProfileFiles, AValueNestedTooDeepIsAnUnreadableFileNotACrashAtEveryStart) {
    const std::string deep =
        "[profile]\ncoins=9000\nitems=" + std::string(100'000, '[') + std::string(100'000, ']') + "\n";
    write(deep);
    PlayerProfile profile = PlayerProfile::load_or_create();
    EXPECT_EQ(profile.coins, 250);
    EXPECT_EQ(engine::Files::read(path("profile.cfg.bad")), deep);
    EXPECT_EQ(stored().get_int("profile", "coins"), 250);
    // The next start reads the fresh file.
    EXPECT_EQ(PlayerProfile::load_or_create().coins, 250);
}

TEST_F(ProfileFiles, ACrashBetweenTheTemporaryFileAndTheRenameKeepsTheOldProfile) {
    write("[profile]\ncoins=900\n");
    // What a save that died before its rename leaves behind.
    std::filesystem::path temp = path();
    // Appends to the file name without a separator, so the leftover lies right beside the profile.
    temp += ".tmp";
    // The text is cut short on purpose: if it were ever loaded, coins would read 1 instead of 900.
    // The leftover must also not block the next save.
    ASSERT_TRUE(engine::Files::write_atomic(temp, "[profile]\ncoins=1"));
    PlayerProfile profile = PlayerProfile::load_or_create();
    EXPECT_EQ(profile.coins, 900);
    profile.coins = 950;
    profile.save(false);
    EXPECT_EQ(PlayerProfile::load_or_create().coins, 950);
}

// An instance remembers its file from the moment it was loaded. If save followed the current save
// path instead, a logout during play would write the account's 5000 coins into the signed-out
// profile.
TEST_F(ProfileFiles, AnInstanceKeepsWritingTheFileItWasLoadedFrom) {
    PlayerProfile::set_save_path(PlayerProfile::path_for_account(5));
    PlayerProfile mine = PlayerProfile::load_or_create();
    PlayerProfile::set_save_path(PlayerProfile::SAVE_PATH);  // a logout meanwhile
    mine.coins = 5000;
    mine.save(false);
    EXPECT_EQ(stored("profile_5.cfg").get_int("profile", "coins"), 5000);
    // The signed-out file was never loaded, so it must not exist.
    EXPECT_FALSE(engine::Files::exists(path()));
}

// An upload answers for the save it was made from. When save 1 is accepted after save 2 was made,
// the changes of save 2 are still not on the server, so the flag must stay set. A verdict for an
// instance that is no longer live is ignored, even with the right serial.
TEST_F(ProfileFiles, UploadVerdictsReachOnlyTheLiveInstanceAndTheNewestSave) {
    struct Case {
        const char* label;
        bool stale;
        std::uint64_t verdict_for;  // save serial the accepted upload was made from
        bool pending_after;
    };
    const Case cases[] = {
        {"the newest save accepted clears the flag", false, 2, false},
        {"an older save accepted leaves it set", false, 1, true},
        {"a stale instance's upload changes nothing", true, 2, true},
    };
    for (const Case& c : cases) {
        PlayerProfile::set_save_path(PlayerProfile::path_for_account(8));
        PlayerProfile profile = PlayerProfile::load_or_create();
        profile.save(true);
        profile.save(true);
        // Writing the first defaults does not count: the serial starts at 0 and the two saves
        // bring it to 2.
        ASSERT_EQ(profile.save_serial(), 2u);
        std::optional<PlayerProfile> newer;
        // Loading again makes the newer instance the live one. The optional keeps it alive until
        // the checks are done.
        if (c.stale) newer.emplace(PlayerProfile::load_or_create());
        profile.mark_synced(true, c.verdict_for);
        EXPECT_EQ(profile.pending_sync, c.pending_after) << c.label;
        // The cleared flag is written to disk too, so the next start does not upload again.
        EXPECT_EQ(stored("profile_8.cfg").get_bool("profile", "pending_sync"), c.pending_after) << c.label;
        EXPECT_EQ(profile.is_live(), !c.stale) << c.label;
    }
}

// One instance at a time speaks for the profile. A copy does not take that role, since two objects
// could then write different states to the same file, but a move hands it over.
TEST_F(ProfileFiles, AFailedUploadKeepsTheFlagAndACopyIsNeverLive) {
    PlayerProfile profile = PlayerProfile::load_or_create();
    profile.save(true);
    profile.mark_synced(false);
    EXPECT_TRUE(profile.pending_sync);
    PlayerProfile copy = profile;
    EXPECT_TRUE(profile.is_live());
    EXPECT_FALSE(copy.is_live());
    PlayerProfile moved = std::move(profile);
    EXPECT_TRUE(moved.is_live());
    // The handle is weak and leads to a pointer to the profile. After the move it points at the
    // new address, so code that kept the handle does not reach the emptied object.
    auto handle = moved.handle().lock();
    ASSERT_TRUE(handle);
    EXPECT_EQ(*handle, &moved);
}

// This is the form compared with and sent as a whole, so names and order are pinned. Some names
// differ from the file's: unlocked_members and selected_party are stored there as members and
// party. The pending flag is not part of it.
TEST_F(ProfileFiles, TheJsonFormHasNineteenKeysInFileOrder) {
    PlayerProfile profile;
    Json form = profile.to_dict();
    std::vector<std::string> keys;
    for (const auto& [key, value] : form.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"coins", "diamonds", "items", "unlocked_members", "unlocked_skins",
                                              "equipped_skins", "daily_matches", "daily_quest_claimed", "ad_items_used",
                                              "loadout_choice", "selected_party", "last_daily_reset", "free_spin_used",
                                              "ad_spins_used", "ad_rewards_used", "rank_stars", "rank_streak",
                                              "rank_season", "rank_best"}));
    profile.add_item("jamu");
    // to_dict gives a snapshot: the item added afterwards does not show up in it.
    EXPECT_TRUE(form["items"].empty());
}

// Fields missing from the server's copy keep their local value, so coins stay 999. Those present
// pass the same kind of checks as a file: 12.0 becomes 12 and a negative streak becomes 0.
// Applying the copy also clears the pending flag and marks the profile as reconciled.
TEST_F(ProfileFiles, AServerCopyFillsItsFieldsAndKeepsWhatItLacks) {
    PlayerProfile profile;
    profile.coins = 999;
    profile.pending_sync = true;
    profile.last_daily_reset = "2026-10-01";
    profile.apply_dict(Json::parse(R"({"diamonds": 12.0, "items": {"jamu": 3}, "unlocked_members": ["nyi_roro_kidul"],
                                       "rank_stars": 20, "rank_streak": -4})"));
    EXPECT_EQ(profile.coins, 999);
    EXPECT_EQ(profile.diamonds, 12);
    EXPECT_EQ(profile.item_count("jamu"), 3);
    // The copy unlocks just one other member, yet the old party still stands, because the starting
    // members are never lost.
    EXPECT_EQ(profile.party, (std::vector<std::string>{"gatotkaca", "timun_mas"}));
    // The copy names no best rank, so it is raised to the 20 stars; the best must not lie below
    // the current value.
    EXPECT_EQ(profile.rank_best, 20);
    EXPECT_EQ(profile.rank_streak, 0);
    EXPECT_EQ(profile.last_daily_reset, "2026-10-01");
    EXPECT_FALSE(profile.pending_sync);
    EXPECT_TRUE(profile.reconciled);
}

// The reconciled flag tells whether this profile has ever been matched with the server. Without
// it, local changes are no reason to win: a new install has pending saves as well, and its 250
// coins would replace the 5000 on the server.
TEST_F(ProfileFiles, ReconcilingLetsAFreshProfileNeverReplaceTheServersCopy) {
    const Json server_copy = Json::parse(R"({"profile": {"coins": 5000}})");
    const Json server_none = Json::parse(R"({"profile": null})");
    const Json reply_silent = Json::parse(R"({})");
    // A copy of the wrong type means that the server has something unreadable. That is not the
    // same as null or a missing key, where a fresh profile may upload.
    const Json reply_malformed = Json::parse(R"({"profile": "coins"})");
    using R = PlayerProfile::Reconciled;
    struct Case {
        const char* label;
        bool reconciled, pending;
        Json reply;
        R outcome;
        std::int64_t coins;
    };
    const Case cases[] = {
        {"a fresh profile with saves takes the server's copy", false, true, server_copy, R::APPLIED_SERVER_COPY, 5000},
        {"a synced profile with local changes wins", true, true, server_copy, R::UPLOAD_LOCAL, 250},
        {"a synced profile without changes takes the copy", true, false, server_copy, R::APPLIED_SERVER_COPY, 5000},
        {"no copy on the server: upload", false, false, server_none, R::UPLOAD_LOCAL, 250},
        {"a reply without a copy: a fresh profile uploads", false, true, reply_silent, R::UPLOAD_LOCAL, 250},
        {"a reply without a copy: a synced profile uploads", true, false, reply_silent, R::UPLOAD_LOCAL, 250},
        {"a malformed copy: a fresh profile waits", false, true, reply_malformed, R::KEEP_LOCAL, 250},
        {"a malformed copy: a synced profile uploads", true, false, reply_malformed, R::UPLOAD_LOCAL, 250},
    };
    for (const Case& c : cases) {
        PlayerProfile profile;
        profile.reconciled = c.reconciled;
        profile.pending_sync = c.pending;
        EXPECT_EQ(profile.reconcile(c.reply), c.outcome) << c.label;
        EXPECT_EQ(profile.coins, c.coins) << c.label;
        // Deciding to upload already counts as reconciled. Only a fresh profile facing a malformed
        // copy stays unmatched and tries again later.
        EXPECT_EQ(profile.reconciled, c.outcome != R::KEEP_LOCAL) << c.label;
    }
}

// file_account reads the id back out of the file name. It accepts just the spelling that
// path_for_account would write for a positive id, so "007" gives 0 although it is a number. Zero
// stands for no account.
TEST_F(ProfileFiles, EveryAccountIdNamesItsOwnFileButOnlyPositiveOnesAreAccounts) {
    EXPECT_EQ(PlayerProfile::path_for_account(42), "profile_42.cfg");
    // An account record without an id gets a file of its own, apart from the signed-out one.
    EXPECT_EQ(PlayerProfile::path_for_account(0), "profile_0.cfg");
    EXPECT_NE(PlayerProfile::path_for_account(0), PlayerProfile::SAVE_PATH);
    for (auto [name, account] : std::vector<std::pair<std::string, std::int64_t>>{{"profile_42.cfg", 42},
                                                                                  {"profile.cfg", 0},
                                                                                  {"profile_0.cfg", 0},
                                                                                  {"profile_007.cfg", 0},
                                                                                  {"profile_-1.cfg", 0},
                                                                                  {"profile_x.cfg", 0}}) {
        PlayerProfile::set_save_path(name);
        PlayerProfile profile = PlayerProfile::load_or_create();
        EXPECT_EQ(profile.file_account(), account) << name;
    }
}

// The roll-over compares the clock's day with last_daily_reset. A new day clears the daily
// counters and flags, keeps the rank and saves.
TEST_F(ProfileFiles, ADayRollOverClearsTheCountersOnceADayAndSaves) {
    PlayerProfile profile = PlayerProfile::load_or_create();
    profile.roll_over_day(false);
    EXPECT_EQ(profile.last_daily_reset, "2026-10-01");
    profile.free_spin_used = true;
    profile.ad_spins_used = profile.ad_rewards_used = profile.daily_matches = profile.ad_items_used = 2;
    profile.daily_quest_claimed = true;
    profile.rank_stars = 12;
    profile.roll_over_day(false);  // the same day: nothing, and no save
    EXPECT_TRUE(profile.free_spin_used);
    // The 12 stars are in memory alone at this point. The 0 on disk proves that a second call on
    // the same day does not save.
    EXPECT_EQ(stored().get_int("profile", "rank_stars"), 0);
    fixture.clock.set_local_date({2026, 10, 2});
    profile.roll_over_day(false);
    EXPECT_FALSE(profile.free_spin_used);
    EXPECT_FALSE(profile.daily_quest_claimed);
    EXPECT_EQ(profile.ad_spins_used + profile.ad_rewards_used + profile.daily_matches + profile.ad_items_used, 0);
    EXPECT_EQ(profile.rank_stars, 12);
    EXPECT_EQ(stored().get_string("profile", "last_daily_reset"), "2026-10-02");
    // The save writes the whole profile, so the stars set the day before reach the disk with it.
    EXPECT_EQ(stored().get_int("profile", "rank_stars"), 12);
}

}  // namespace
}  // namespace varendali
