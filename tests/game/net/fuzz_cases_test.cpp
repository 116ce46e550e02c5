// Replays every saved fuzz case (seeds and anything a fuzz run once
// crashed on) through the fuzz targets' own entry points.

#include <gtest/gtest.h>

#include <filesystem>

#include "../../fuzz/fuzz_entries.h"
#include "engine/io/config_file.h"
#include "engine/io/files.h"
#include "net/backend_reply.h"

namespace {

void replay(const char* folder, void (*entry)(const std::uint8_t*, std::size_t)) {
    std::size_t replayed = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path("tests/fuzz/cases") / folder)) {
        auto bytes = engine::Files::read(file.path());
        ASSERT_TRUE(bytes) << file.path();
        entry(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
        ++replayed;
    }
    EXPECT_GT(replayed, 0u);
}

TEST(FuzzCases, EverySavedServerReplyIsHandledSafely) { replay("reply", fuzzing::reply); }

TEST(FuzzCases, EverySavedSettingsFileReadsBackAsWritten) { replay("config", fuzzing::config_file); }

// The nesting cases: at the limit a value is read, past it the file is
// unreadable and the reply a server error, and nothing recurses deep enough
// to overflow the stack on the way.
TEST(FuzzCases, NestingPastTheLimitIsRefusedAndAtTheLimitRead) {
    struct Case {
        const char* file;
        bool read;
    };
    for (const Case& c : {Case{"config/nested_at_limit", true}, Case{"config/nested_past_limit", false},
                          Case{"config/nested_100k", false}}) {
        auto bytes = engine::Files::read(std::filesystem::path("tests/fuzz/cases") / c.file);
        ASSERT_TRUE(bytes) << c.file;
        engine::ConfigFile config;
        EXPECT_EQ(config.parse(*bytes, c.file) == engine::ConfigFile::LoadStatus::LOADED, c.read) << c.file;
    }
    for (const Case& c : {Case{"reply/nested_at_limit", true}, Case{"reply/nested_past_limit", false},
                          Case{"reply/nested_160k", false}, Case{"reply/nested_320k_open", false}}) {
        auto bytes = engine::Files::read(std::filesystem::path("tests/fuzz/cases") / c.file);
        ASSERT_TRUE(bytes && bytes->size() > 2) << c.file;
        engine::Json reply = varendali::BackendReply::parse(200, std::string_view(*bytes).substr(2));
        EXPECT_EQ(varendali::BackendReply::ok(reply), c.read) << c.file;
        EXPECT_EQ(varendali::BackendReply::error_code(reply), c.read ? "" : "server_error") << c.file;
    }
}

}  // namespace
