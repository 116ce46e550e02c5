/*
 * Checks how the player's language and song are kept in a small settings file and applied to the
 * translation server. Reads go from the file through a check for supported values to the caller,
 * and a bad or missing value reads as empty. Writes change one key and carry the rest of the file
 * along, except when the old file cannot be read: then it is set aside and a new one is started.
 * The language also depends on the LANGUAGE variable and on the global translation server, so the
 * fixture restores the first and resets the second around each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/game_settings.h"
#include "engine/io/config_file.h"
#include "engine/io/files.h"
#include "engine/io/storage.h"
#include "engine/text/translation_server.h"
#include "support/failing_file_ops.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using varendali::GameSettings;

// A fresh storage folder, and LANGUAGE (the first locale variable the
// system rule reads) under the test's control.
class GameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string because a later setenv may invalidate the pointer from getenv. The
        // optional stays empty when the variable was not set, so that TearDown can tell "unset"
        // from "set to nothing".
        if (const char* language = std::getenv("LANGUAGE")) _saved_language = language;
        engine::TranslationServer::reset_for_tests();
        engine::TranslationServer::instance().load_text("key,en,id\nHELLO,Hello,Halo\n", "test.csv");
    }
    void TearDown() override {
        if (_saved_language)
            setenv("LANGUAGE", _saved_language->c_str(), 1);
        else
            unsetenv("LANGUAGE");
        engine::TranslationServer::reset_for_tests();
    }

    // Acts like a new start of the game on a machine with this language. The variable is set
    // before the reset, so the fresh server cannot pick up the previous value, and the texts are
    // loaded again for the new server.
    static void start_with_system_language(const char* code) {
        setenv("LANGUAGE", code, 1);
        engine::TranslationServer::reset_for_tests();
        engine::TranslationServer::instance().load_text("key,en,id\nHELLO,Hello,Halo\n", "test.csv");
    }
    static std::string settings_path() { return engine::Storage::file(GameSettings::CONFIG_PATH).string(); }
    // A failed ASSERT leaves just this helper, not the calling test; the failure is still
    // recorded.
    static void write_settings(const std::string& text) {
        ASSERT_TRUE(engine::Files::write_atomic(settings_path(), text));
    }
    static std::string locale() { return engine::TranslationServer::instance().locale(); }

    testing_support::ScopedDataDir _data;
    std::optional<std::string> _saved_language;
};

// A saved locale counts when it is exactly "id" or "en", as a string, under [general]. A regional
// form, a number, another section or a broken file all read as no choice. has_chosen_locale must
// agree with saved_locale being non-empty.
TEST_F(GameSettingsTest, OnlyASupportedSavedLocaleCountsAsChosen) {
    struct Case {
        const char* file;
        const char* saved;
    };
    const std::vector<Case> cases = {
        {nullptr, ""},
        {"", ""},
        {"[general]\nlocale=\"id\"\n", "id"},
        {"[general]\nlocale=\"en\"\n", "en"},
        {"[general]\nlocale=\"fr\"\n", ""},
        {"[general]\nlocale=\"id_ID\"\n", ""},
        {"[general]\nlocale=1\n", ""},
        {"[other]\nlocale=\"id\"\n", ""},
        {"[general]\nlocale=\"id", ""},
        {"\x89PNG\r\n\x1a\n\0\0", ""},
    };
    for (const Case& c : cases) {
        // Clears the file of the previous case; the nullptr case would otherwise read it.
        engine::Files::remove(settings_path());
        if (c.file) write_settings(c.file);
        EXPECT_EQ(GameSettings::saved_locale(), c.saved) << (c.file ? c.file : "(no file)");
        EXPECT_EQ(GameSettings::has_chosen_locale(), *c.saved != '\0') << (c.file ? c.file : "(no file)");
    }
}

// A supported saved locale wins over the system, and an unsupported one is treated as missing.
// With "fr" saved, an id_ID system gives "id" and a de_DE system falls back to "en". The system
// name may carry a region and encoding, and the old code "in" also means Indonesian.
TEST_F(GameSettingsTest, WithoutAChoiceTheSystemLanguageDecidesAndNothingIsWritten) {
    struct Case {
        const char* system;
        const char* saved_file;
        const char* applied;
    };
    const std::vector<Case> cases = {
        {"id_ID.UTF-8", nullptr, "id"},
        {"in_ID", nullptr, "id"},
        {"en_GB.UTF-8", nullptr, "en"},
        {"fr_FR.UTF-8", nullptr, "en"},
        {"id_ID.UTF-8", "[general]\nlocale=\"fr\"\n", "id"},
        {"de_DE", "[general]\nlocale=\"fr\"\n", "en"},
        {"en_US", "[general]\nlocale=\"id\"\n", "id"},
        {"id_ID", "[general]\nlocale=\"en\"\n", "en"},
    };
    for (const Case& c : cases) {
        engine::Files::remove(settings_path());
        if (c.saved_file) write_settings(c.saved_file);
        start_with_system_language(c.system);
        GameSettings::apply_saved_locale();
        EXPECT_EQ(locale(), c.applied) << c.system;
        // Applying must leave the file byte for byte as it was, even the one with the unsupported
        // "fr". Writing the outcome would turn a guess from the system into a choice of the
        // player.
        EXPECT_EQ(engine::Files::read(settings_path()).value_or("(none)"), c.saved_file ? c.saved_file : "(none)");
    }
}

TEST_F(GameSettingsTest, SetLocaleAppliesAndSavesAndAnUnsupportedCodeBecomesEnglish) {
    GameSettings::set_locale("id");
    EXPECT_EQ(locale(), "id");
    EXPECT_EQ(GameSettings::saved_locale(), "id");
    EXPECT_EQ(engine::TranslationServer::instance().translate("HELLO"), "Halo");
    // set_locale takes exact codes: "id_ID" and "ID" are not narrowed to "id", although a system
    // name of that form is.
    for (const char* code : {"fr", "", "id_ID", "ID"}) {
        // Starts from "id" each time, so the "en" seen afterwards must come from the rejected code
        // and not from the round before.
        GameSettings::set_locale("id");
        GameSettings::set_locale(code);
        EXPECT_EQ(locale(), "en") << code;
        EXPECT_EQ(GameSettings::saved_locale(), "en") << code;
    }
}

// The setters load the whole file, change one key and write it back. The unrelated volume key and
// the [later] section must therefore survive both calls.
TEST_F(GameSettingsTest, EachSetterChangesOnlyItsKeyAndKeepsTheRest) {
    write_settings("[general]\nlocale=\"id\"\nvolume=0.5\n\n[later]\nx=[1,2]\n");
    GameSettings::set_song("assets/audio/songs/pasar.ogg");
    EXPECT_EQ(GameSettings::saved_song(), "assets/audio/songs/pasar.ogg");
    EXPECT_EQ(GameSettings::saved_locale(), "id");
    GameSettings::set_locale("en");
    engine::ConfigFile file;
    ASSERT_EQ(file.load(settings_path()), engine::ConfigFile::LoadStatus::LOADED);
    // A replaced key keeps its place and a new one goes to the end: locale stays first although it
    // was written last.
    EXPECT_EQ(file.keys("general"), (std::vector<std::string>{"locale", "volume", "song"}));
    EXPECT_EQ(file.get_real("general", "volume"), 0.5);
    EXPECT_EQ(file.get_list("later", "x"), engine::Json::array({1, 2}));
    EXPECT_EQ(GameSettings::saved_song(), "assets/audio/songs/pasar.ogg");
}

// A song of the wrong type reads as empty and is not turned into the text "7". The quotes and the
// comma in the second path check that escaping survives a write and a read.
TEST_F(GameSettingsTest, ASongIsStoredAsGivenAndNoSongReadsAsEmpty) {
    EXPECT_EQ(GameSettings::saved_song(), "");
    write_settings("[general]\nsong=7\n");
    EXPECT_EQ(GameSettings::saved_song(), "");
    GameSettings::set_song("assets/audio/songs/odd \"name\", really.ogg");
    EXPECT_EQ(GameSettings::saved_song(), "assets/audio/songs/odd \"name\", really.ogg");
}

// Reading a damaged file gives empty values even for the locale line that stands intact before the
// damage: the file is taken whole or not at all. The next setter moves the old bytes to a ".bad"
// file and starts anew, so the new file has a song but no locale.
TEST_F(GameSettingsTest, AnUnreadableFileIsKeptAsideBeforeOneHoldingJustTheNewKeyIsWritten) {
    const std::vector<std::string> damaged = {
        "[general]\nlocale=\"id\"\nsong=\"assets/audio/so",
        // Nested deeper than any file of the game: a crash at the next save once.
        "[general]\nlocale=\"id\"\nodd=" + std::string(100'000, '[') + std::string(100'000, ']') + "\n",
    };
    for (const std::string& text : damaged) {
        // Removes the copy from the round before, so the name is free and the second text cannot
        // be mistaken for the first.
        engine::Files::remove(settings_path() + ".bad");
        testing_support::LogCapture log;
        write_settings(text);
        EXPECT_EQ(GameSettings::saved_song(), "");
        EXPECT_EQ(GameSettings::saved_locale(), "");
        GameSettings::set_song("assets/audio/songs/a.ogg");
        EXPECT_EQ(engine::Files::read(settings_path()), "[general]\nsong=\"assets/audio/songs/a.ogg\"\n");
        EXPECT_EQ(engine::Files::read(settings_path() + ".bad"), text);
        EXPECT_TRUE(log.contains("settings.cfg.bad"));
    }
}

// The locale is applied even when saving fails. Creation is the step that fails, so no file
// appears and saved_locale stays empty while the running game is already in Indonesian. The player
// sees the change, and the log holds at least one warning.
TEST_F(GameSettingsTest, AFailedWriteStillAppliesTheLocaleForThisRun) {
    testing_support::FailingFileOps disk;
    disk.fail_at = "create";
    testing_support::LogCapture log;
    GameSettings::set_locale("id");
    EXPECT_EQ(locale(), "id");
    EXPECT_EQ(GameSettings::saved_locale(), "");
    EXPECT_GE(log.warnings(), 1u);
}

}  // namespace
