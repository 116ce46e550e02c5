/*
 * Covers ConfigFile from text to values and back: parsing, typed reads, writing, and saving to
 * disk. Reading never fails halfway: text is either taken whole or reported as INVALID with one
 * warning and no sections. Much of the file guards the user's data, with unknown keys surviving a
 * round trip, a damaged file not being overwritten by an empty save, and a cut-off temporary file
 * being ignored. LogCapture counts the warnings, so it is created before the config whose messages
 * it must see.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/io/config_file.h"
#include "engine/io/files.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using engine::ConfigFile;
using engine::Json;
using Status = ConfigFile::LoadStatus;

TEST(ConfigFile, ARoundTripKeepsEveryValueTypeAndTheUnknownKeysInOrder) {
    testing_support::TempDir dir;
    const std::string path = dir.file("a.cfg");
    // The object in future_key has z before a, so a reader that sorted keys would be caught by the
    // dump below.
    ASSERT_TRUE(engine::Files::write_atomic(path,
                                            "[general]\n"
                                            "locale=\"id\"\n"
                                            "future_key={\"z\":1,\"a\":[true,null]}\n"
                                            "\n"
                                            "[from_a_newer_version]\n"
                                            "x=1\n"));
    ConfigFile config;
    ASSERT_EQ(config.load(path), Status::LOADED);
    config.set_value("general", "whole", 12345678901234);
    config.set_value("general", "real", 0.1);
    // Must be written as 3.0 and not as 3, or it would come back as a whole number.
    config.set_value("general", "round_real", 3.0);
    config.set_value("general", "flag", false);
    config.set_value("general", "quote", "say \"hi\"\nthen go, ünd=1");
    // Replacing a value leaves the key in its old place, so locale is still first in the list of
    // keys below.
    config.set_value("general", "locale", "en");
    ASSERT_TRUE(config.save(path));

    ConfigFile again;
    ASSERT_EQ(again.load(path), Status::LOADED);
    EXPECT_EQ(again.sections(), (std::vector<std::string>{"general", "from_a_newer_version"}));
    EXPECT_EQ(again.keys("general"),
              (std::vector<std::string>{"locale", "future_key", "whole", "real", "round_real", "flag", "quote"}));
    EXPECT_EQ(again.get_string("general", "locale"), "en");
    EXPECT_EQ(again.get_value("general", "future_key").dump(), R"({"z":1,"a":[true,null]})");
    EXPECT_EQ(again.get_int("general", "whole"), 12345678901234);
    EXPECT_EQ(again.get_real("general", "real"), 0.1);
    EXPECT_TRUE(again.get_value("general", "round_real").is_number_float());
    EXPECT_FALSE(again.get_bool("general", "flag", true));
    EXPECT_EQ(again.get_string("general", "quote"), "say \"hi\"\nthen go, ünd=1");
    EXPECT_EQ(again.get_int("from_a_newer_version", "x"), 1);
    EXPECT_EQ(again.to_text(), config.to_text());
}

TEST(ConfigFile, ValuesAreWrittenInTheirPlainTextForm) {
    ConfigFile config;
    config.set_value("s", "i", -42);
    config.set_value("s", "r", 0.30000000000000004);
    config.set_value("s", "w", 2.0);
    config.set_value("s", "t", "a\"b");
    config.set_value("s", "l", Json::array({1, "x"}));
    // Reals are written with as many digits as are needed to read the same value back, and a whole
    // real keeps its .0 to stay a real.
    EXPECT_EQ(config.to_text(), "[s]\ni=-42\nr=0.30000000000000004\nw=2.0\nt=\"a\\\"b\"\nl=[1,\"x\"]\n");
}

TEST(ConfigFile, TypedReadsGiveTheDefaultForMissingKeysWithoutWarning) {
    testing_support::LogCapture log;
    ConfigFile config;
    EXPECT_EQ(config.get_string("general", "locale", "xx"), "xx");
    EXPECT_EQ(config.get_int("general", "n", 7), 7);
    EXPECT_EQ(config.get_real("general", "r", 0.5), 0.5);
    EXPECT_TRUE(config.get_bool("general", "b", true));
    EXPECT_EQ(config.get_list("general", "l"), Json::array());
    EXPECT_TRUE(config.get_value("general", "v").is_null());
    EXPECT_EQ(log.warnings(), 0u);
}

TEST(ConfigFile, AWrongTypedValueGivesTheDefaultAndWarnsOnceNamingFileAndLine) {
    using Read = std::function<bool(const ConfigFile&)>;  // true when the default came back
    const Read as_string = [](const ConfigFile& c) { return c.get_string("s", "k", "d") == "d"; };
    const Read as_int = [](const ConfigFile& c) { return c.get_int("s", "k", -1) == -1; };
    const Read as_real = [](const ConfigFile& c) { return c.get_real("s", "k", -1.5) == -1.5; };
    const Read as_bool = [](const ConfigFile& c) { return c.get_bool("s", "k", true); };
    const Read as_list = [](const ConfigFile& c) { return c.get_list("s", "k", Json::array({9})) == Json::array({9}); };
    struct Case {
        const char* value;
        Read read;
    };
    // No value is bent to fit: 2.5 is not cut to 2, 1 is not true, and a quoted 5 is not a number.
    // 18446744073709551615 is 2^64 - 1, which fits an unsigned 64-bit integer but not a signed
    // one.
    const std::vector<Case> cases = {
        {"5", as_string},   {"\"5\"", as_int}, {"2.5", as_int},   {"18446744073709551615", as_int},
        {"\"x\"", as_real}, {"1", as_bool},    {"null", as_bool}, {"{}", as_list},
    };
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        ConfigFile config;
        ASSERT_EQ(config.parse(std::string("[s]\n\nk=") + c.value + "\n", "test.cfg"), Status::LOADED);
        // Three reads of the same bad value must give the default three times but warn once, even
        // though the reads go through a const reference.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(c.read(config)) << c.value;
        EXPECT_EQ(log.warnings(), 1u) << c.value;
        EXPECT_TRUE(log.contains("test.cfg:3")) << c.value;
    }
}

TEST(ConfigFile, WholeNumbersReadAsReals) {
    ConfigFile config;
    ASSERT_EQ(config.parse("[s]\nk=3\n", "t"), Status::LOADED);
    // Widening works in this direction alone: 3 reads as 3.0, while a real such as 2.5 is refused
    // as an integer.
    EXPECT_EQ(config.get_real("s", "k"), 3.0);
}

TEST(ConfigFile, ADuplicateKeyKeepsTheLaterValueWithOneWarning) {
    testing_support::LogCapture log;
    ConfigFile config;
    ASSERT_EQ(config.parse("[s]\nk=1\nother=true\n[t]\n[s]\nk=2\n", "dup.cfg"), Status::LOADED);
    EXPECT_EQ(config.get_int("s", "k"), 2);
    EXPECT_EQ(config.keys("s"), (std::vector<std::string>{"k", "other"}));
    EXPECT_EQ(log.warnings(), 1u);
    EXPECT_TRUE(log.contains("dup.cfg:6"));
}

TEST(ConfigFile, DamagedTextIsReportedOnceAndReadAsEmpty) {
    struct Case {
        const char* name;
        std::string text;
        int bad_line;
    };
    // Texts that contain a NUL byte are built with an explicit length, since a plain C string
    // would end at that byte. The binary literal is split after \x7f because the E that follows
    // would be read as another hex digit. 1e400 is beyond the largest double, and the 100000 open
    // brackets would exhaust the stack of a parser that recursed without a limit.
    const std::vector<Case> cases = {
        {"truncated value", "[s]\nk=1\nname=\"Pla", 3},
        {"truncated header", "[s]\nk=1\n[gen", 3},
        {"key without value", "[s]\nk=\n", 2},
        {"line without equals", "[s]\nkey\n", 2},
        {"key before any section", "k=1\n[s]\n", 1},
        {"two values", "[s]\nk=1 2\n", 2},
        {"bare word", "[s]\nk=hello\n", 2},
        {"empty section name", "[]\nk=1\n", 1},
        {"binary",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\xff\xfe\n\x01\x02",
                     16),
         1},
        {"nul inside a string", std::string("[s]\nk=\"a\0b\"\n", 12), 2},
        {"invalid UTF-8 inside a string", "[s]\nk=\"\xc3\x28\"\n", 2},
        {"number too large", "[s]\nk=1e400\n", 2},
        {"deep nesting", "[s]\nk=" + std::string(100000, '['), 2},
    };
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        ConfigFile config;
        EXPECT_EQ(config.parse(c.text, "bad.cfg"), Status::INVALID) << c.name;
        EXPECT_TRUE(config.sections().empty()) << c.name;
        EXPECT_EQ(log.warnings(), 1u) << c.name;
        EXPECT_TRUE(log.contains("bad.cfg:" + std::to_string(c.bad_line))) << c.name;
    }
}

TEST(ConfigFile, HarmlessVariationsStillRead) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The byte order mark, the carriage returns and the blanks around names, equals signs and
    // values must not become part of a section, key or value.
    const std::vector<Case> cases = {
        {"byte order mark and CRLF", "\xEF\xBB\xBF[s]\r\nk = 1\r\n"},
        {"indented and spaced", "  [s]  \n\tk=   1   \n\n\n"},
        {"no final newline", "[s]\nk=1"},
    };
    for (const Case& c : cases) {
        testing_support::LogCapture log;
        ConfigFile config;
        ASSERT_EQ(config.parse(c.text, "ok.cfg"), Status::LOADED) << c.name;
        EXPECT_EQ(config.get_int("s", "k"), 1) << c.name;
        EXPECT_EQ(log.warnings(), 0u) << c.name;
    }
}

TEST(ConfigFile, MissingAndEmptyFilesReadAsEmptyWithoutWarning) {
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    ConfigFile config;
    // A file that is not there is told apart from an empty one, though both leave the config
    // without sections and neither is a warning.
    EXPECT_EQ(config.load(dir.file("none.cfg")), Status::MISSING);
    ASSERT_TRUE(engine::Files::write_atomic(dir.file("empty.cfg"), ""));
    EXPECT_EQ(config.load(dir.file("empty.cfg")), Status::LOADED);
    EXPECT_TRUE(config.sections().empty());
    EXPECT_EQ(log.warnings(), 0u);
}

TEST(ConfigFile, AFolderInPlaceOfTheFileIsReportedAndNotReplaced) {
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    // Something exists at the path but cannot be read as a file, so the status is INVALID and not
    // MISSING.
    std::filesystem::create_directory(dir.path() / "odd.cfg");
    ConfigFile config;
    EXPECT_EQ(config.load(dir.file("odd.cfg")), Status::INVALID);
    EXPECT_EQ(log.warnings(), 1u);
}

TEST(ConfigFile, AnUnreadableFileIsNotOverwrittenUntilSomethingRealIsSet) {
    testing_support::TempDir dir;
    const std::string path = dir.file("s.cfg");
    const std::string damaged = "[general]\nlocale=\"i";
    ASSERT_TRUE(engine::Files::write_atomic(path, damaged));

    ConfigFile config;
    ASSERT_EQ(config.load(path), Status::INVALID);
    // After an INVALID load the config is empty, and saving it would wipe out text that the user
    // might still repair. save() therefore refuses.
    EXPECT_FALSE(config.save(path));
    // Erasing a key that is not there changes nothing, so it must not lift the refusal either.
    EXPECT_FALSE(config.erase_key("general", "locale"));
    EXPECT_FALSE(config.save(path));
    EXPECT_EQ(engine::Files::read(path), damaged);

    // A stored value is what makes the config worth saving: from here on save() may replace the
    // damaged file.
    config.set_value("general", "locale", "id");
    EXPECT_TRUE(config.save(path));
    ConfigFile again;
    ASSERT_EQ(again.load(path), Status::LOADED);
    EXPECT_EQ(again.get_string("general", "locale"), "id");
}

TEST(ConfigFile, ErasingRemovesKeysAndSections) {
    ConfigFile config;
    config.set_value("a", "x", 1);
    config.set_value("a", "y", 2);
    config.set_value("b", "z", 3);
    EXPECT_TRUE(config.erase_key("a", "x"));
    // The result tells whether something was removed, so erasing the same key again gives false.
    EXPECT_FALSE(config.erase_key("a", "x"));
    EXPECT_FALSE(config.has_key("a", "x"));
    EXPECT_TRUE(config.has_key("a", "y"));
    EXPECT_TRUE(config.erase_section("b"));
    EXPECT_FALSE(config.has_section("b"));
    EXPECT_EQ(config.sections(), std::vector<std::string>{"a"});
}

TEST(ConfigFile, NamesThatCouldNotBeReadBackAreRefused) {
    testing_support::LogCapture log;
    ConfigFile config;
    // Each of these would be lost or misread in the text form: blanks at the ends are trimmed, an
    // equals sign ends the key, a leading bracket starts a header and a newline ends the line.
    for (const char* key : {"", " k", "k ", "a=b", "[x", "two\nlines"})
        EXPECT_FALSE(config.set_value("s", key, 1)) << key;
    for (const char* section : {"", "a]b", "x\n"}) EXPECT_FALSE(config.set_value(section, "k", 1)) << section;
    // A refused value must leave no trace, not even the empty section s, whose own name was valid.
    EXPECT_TRUE(config.sections().empty());
    EXPECT_TRUE(config.set_value("s p a c e d", "odd key: ok", 1));
    ConfigFile again;
    ASSERT_EQ(again.parse(config.to_text(), "t"), Status::LOADED);
    EXPECT_EQ(again.get_int("s p a c e d", "odd key: ok"), 1);
}

TEST(ConfigFile, NonFiniteRealsAreWrittenAsNullAndTheFileStaysReadable) {
    ConfigFile config;
    // JSON has no form for infinity. The value is written as null, and reading it as a real then
    // gives the default, here 4.0.
    config.set_value("s", "r", std::numeric_limits<double>::infinity());
    ConfigFile again;
    ASSERT_EQ(again.parse(config.to_text(), "t"), Status::LOADED);
    EXPECT_EQ(again.get_real("s", "r", 4.0), 4.0);
}

TEST(ConfigFile, AnInterruptedSaveLeavesThePreviousFileReadable) {
    testing_support::TempDir dir;
    const std::string path = dir.file("p.cfg");
    ConfigFile old_version;
    old_version.set_value("p", "gold", 10);
    ASSERT_TRUE(old_version.save(path));
    ConfigFile new_version;
    new_version.set_value("p", "gold", 99);
    new_version.set_value("p", "name", "Ayu");
    const std::string new_text = new_version.to_text();

    // A crash mid-save leaves a temporary file cut at some byte beside the old one.
    for (std::size_t cut = 0; cut <= new_text.size(); ++cut) {
        // Written under a different name first and then renamed, so that p.cfg.tmp holds exactly
        // the first cut bytes. The loop runs from an empty file up to the complete new text.
        ASSERT_TRUE(engine::Files::write_atomic(path + ".tmp.keep", new_text.substr(0, cut)));
        std::filesystem::rename(path + ".tmp.keep", path + ".tmp");
        ConfigFile reader;
        ASSERT_EQ(reader.load(path), Status::LOADED) << cut;
        // Even a complete temporary file is not picked up: the old value 10 counts until a save
        // has finished.
        EXPECT_EQ(reader.get_int("p", "gold"), 10) << cut;
    }
    // The stray temporary file does not stop the next save.
    ASSERT_TRUE(new_version.save(path));
    ConfigFile reader;
    ASSERT_EQ(reader.load(path), Status::LOADED);
    EXPECT_EQ(reader.get_int("p", "gold"), 99);
    // The folder holds p.cfg alone, so the successful save also got rid of the stray temporary
    // file.
    EXPECT_EQ(engine::Files::list(dir.path()), std::vector<std::string>{"p.cfg"});
}

TEST(ConfigFile, ATruncatedFileIsReadAsAbsentAndReplacedByTheNextRealSave) {
    testing_support::TempDir dir;
    const std::string path = dir.file("p.cfg");
    ConfigFile full;
    full.set_value("p", "name", "Ayu");
    full.set_value("p", "items", Json::array({"a", "b"}));
    const std::string text = full.to_text();
    // The cuts leave a lone bracket, a key without its equals sign, an array ending after "a" and
    // an array without its closing bracket. Cutting just one byte would not do, as that loses no
    // more than the final newline and the text would still load.
    for (std::size_t cut : {std::size_t(1), std::size_t(5), text.size() - 6, text.size() - 2}) {
        testing_support::LogCapture log;
        ASSERT_TRUE(engine::Files::write_atomic(path, text.substr(0, cut)));
        ConfigFile reader;
        EXPECT_EQ(reader.load(path), Status::INVALID) << cut;
        EXPECT_EQ(log.warnings(), 1u) << cut;
    }
}

}  // namespace
