// Replays every saved fuzz case (seeds and anything a fuzz run once
// crashed on) through the fuzz targets' own entry points.

#include <gtest/gtest.h>

#include <filesystem>

#include "../../fuzz/fuzz_entries.h"
#include "engine/io/files.h"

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

}  // namespace
