/*
 * Checks how texts are looked up by locale, how the system language is read from the environment,
 * and how the table is loaded. The server is one shared instance that picks its locale from the
 * environment, so each test starts with the locale variables cleared and the instance reset. Tests
 * then load a table from text or let the first use read it from the assets folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "engine/text/translation_server.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using engine::TranslationServer;

// Listed from strongest to weakest, as the cases for the system language show. Saved values are
// matched to these names by index.
const char* const LOCALE_VARIABLES[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Clears the locale variables for a test and puts them back afterwards.
class TranslationServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : LOCALE_VARIABLES) {
            const char* value = std::getenv(name);
            // Copied before unsetenv(), which may make the pointer from getenv() invalid. An unset
            // variable is kept apart from an empty one, so that TearDown can restore either.
            _saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        // Comes after the clearing, so that the next instance starts from the cleaned environment.
        TranslationServer::reset_for_tests();
    }
    void TearDown() override {
        for (std::size_t i = 0; i < _saved.size(); ++i) {
            if (_saved[i])
                setenv(LOCALE_VARIABLES[i], _saved[i]->c_str(), 1);
            else
                unsetenv(LOCALE_VARIABLES[i]);
        }
        // Drops the tables and locale of this test so that the next user of the server does not
        // inherit them.
        TranslationServer::reset_for_tests();
    }

private:
    std::vector<std::optional<std::string>> _saved;
};

TEST_F(TranslationServerTest, TranslatesInTheCurrentLocaleAndShowsMissingKeysAsThemselves) {
    auto& server = TranslationServer::instance();
    server.load_text("key,en,id\nHELLO,Hello,Halo\nONLY_EN,Only English,\n", "t.csv");
    server.set_locale("en");
    EXPECT_EQ(server.translate("HELLO"), "Hello");
    server.set_locale("id");
    EXPECT_EQ(server.locale(), "id");
    EXPECT_EQ(server.translate("HELLO"), "Halo");
    // The id cell is empty, which counts as untranslated, so the English text is shown. A key
    // found nowhere is returned as it is.
    EXPECT_EQ(server.translate("ONLY_EN"), "Only English");
    EXPECT_EQ(server.translate("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_TRUE(server.has_translation("HELLO"));
    EXPECT_FALSE(server.has_translation("NO_SUCH_KEY"));
}

TEST_F(TranslationServerTest, RegionalAndLegacyCodesFindTheirLanguage) {
    auto& server = TranslationServer::instance();
    server.load_text("key,en,id\nHELLO,Hello,Halo\n", "t.csv");
    struct Case {
        const char* code;
        const char* locale;
        const char* text;
    };
    // A hyphen becomes an underscore, and the old code "in" for Indonesian becomes "id". The
    // region stays in locale(), yet the lookup finds the id column without it. French has no
    // column and gets English.
    for (const Case& c : std::vector<Case>{{"id_ID", "id_ID", "Halo"},
                                           {"id-ID", "id_ID", "Halo"},
                                           {"in", "id", "Halo"},
                                           {"in_ID", "id_ID", "Halo"},
                                           {"en_GB", "en_GB", "Hello"},
                                           {"fr_FR", "fr_FR", "Hello"}}) {
        server.set_locale(c.code);
        EXPECT_EQ(server.locale(), c.locale) << c.code;
        EXPECT_EQ(server.translate("HELLO"), c.text) << c.code;
    }
}

TEST_F(TranslationServerTest, TheSystemLanguageComesFromTheFirstVariableThatNamesOne) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> env;
        const char* expected;
    };
    // The encoding after a dot and the modifier after @ are cut off, and the first entry of the
    // LANGUAGE list is taken. An empty value or the C locale names no language, so the search goes
    // on to the next variable and ends at "en" if none does.
    const std::vector<Case> cases = {
        {{}, "en"},
        {{{"LANG", "id_ID.UTF-8"}}, "id_ID"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "id_ID.UTF-8"}}, "id_ID"},
        {{{"LC_MESSAGES", "en_US"}, {"LC_ALL", "in_ID"}}, "id_ID"},
        {{{"LC_ALL", "en_US"}, {"LANGUAGE", "id:en"}}, "id"},
        {{{"LANGUAGE", ""}, {"LANG", "id_ID@latin"}}, "id_ID"},
        {{{"LC_ALL", "C"}, {"LANG", "id_ID.UTF-8"}}, "id_ID"},
        {{{"LANG", "C.UTF-8"}}, "en"},
    };
    for (const Case& c : cases) {
        for (const char* name : LOCALE_VARIABLES) unsetenv(name);
        for (auto [name, value] : c.env) setenv(name, value, 1);
        EXPECT_EQ(TranslationServer::system_locale(), c.expected);
        // The instance from the case before would still hold its old locale.
        TranslationServer::reset_for_tests();
        EXPECT_EQ(TranslationServer::instance().locale(), c.expected);
    }
}

TEST_F(TranslationServerTest, ADamagedTableKeepsWhatParsesAndWarnsWithFileAndLine) {
    testing_support::LogCapture log;
    auto& server = TranslationServer::instance();
    server.set_locale("en");
    server.load_text("key,en,id\nA,first,pertama\nB,short\nA,second,kedua\nC,\"open\n", "texts.csv");
    EXPECT_EQ(server.translate("A"), "first");
    EXPECT_EQ(server.translate("B"), "B");
    EXPECT_EQ(server.translate("C"), "C");
    EXPECT_EQ(log.warnings(), 3u);
    EXPECT_TRUE(log.contains("texts.csv:3"));
    EXPECT_TRUE(log.contains("texts.csv:4"));
    EXPECT_TRUE(log.contains("texts.csv:5"));
}

TEST_F(TranslationServerTest, TheTableIsReadFromTheAssetsOnFirstUseAndAMissingOneShowsKeys) {
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() / "translations");
    // Must be in place before the first translate(), when the server reads the table.
    ASSERT_TRUE(engine::Files::write_atomic(assets.path() / "translations" / "texts.csv", "key,en,id\nX,Ex,Eks\n"));
    const char* previous = std::getenv("VARENDALI_ASSETS_DIR");
    // The text is copied because setenv() may invalidate the old pointer. Afterwards previous only
    // tells whether the variable was set. The fixture does not restore this variable, so the test
    // does it itself.
    const std::string saved = previous ? previous : "";
    setenv("VARENDALI_ASSETS_DIR", assets.path().c_str(), 1);
    TranslationServer::instance().set_locale("id");
    EXPECT_EQ(TranslationServer::instance().translate("X"), "Eks");

    // Without this the server would go on using the table already loaded and not look at the new
    // folder.
    TranslationServer::reset_for_tests();
    setenv("VARENDALI_ASSETS_DIR", (assets.path() / "none").c_str(), 1);
    testing_support::LogCapture log;
    EXPECT_EQ(TranslationServer::instance().translate("X"), "X");
    EXPECT_EQ(log.warnings(), 1u);
    if (previous)
        setenv("VARENDALI_ASSETS_DIR", saved.c_str(), 1);
    else
        unsetenv("VARENDALI_ASSETS_DIR");
}

}  // namespace
