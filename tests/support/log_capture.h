/*
 * Takes over the log sink for the lifetime of an instance and stores each entry in order, for the
 * counting and search methods to read.
 */
#pragma once
// Collects what is logged while it lives, for tests that check warnings.

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace testing_support {

class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string tag;
        std::string message;
    };

    LogCapture() {
        // The texts arrive as views and are copied, so that the stored lines outlive the call. The
        // sink holds this object's address, hence no copies and a reset in the destructor.
        engine::log::set_sink([this](engine::LogLevel level, std::string_view tag, std::string_view message) {
            lines.push_back({level, std::string(tag), std::string(message)});
        });
    }
    ~LogCapture() { engine::log::reset_sink(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::size_t count(engine::LogLevel level) const {
        std::size_t n = 0;
        for (const auto& line : lines) n += line.level == level;
        return n;
    }
    std::size_t warnings() const { return count(engine::LogLevel::WARNING); }
    std::size_t errors() const { return count(engine::LogLevel::ERROR); }
    // Looks at messages only, not tags, and is case-sensitive.
    bool contains(const std::string& text) const {
        for (const auto& line : lines)
            if (line.message.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<Line> lines;
};

}  // namespace testing_support
