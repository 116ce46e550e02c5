#pragma once
// Tagged log lines (debug notes, info, warnings, errors) to stderr. Debug
// lines reach stderr only with VARENDALI_DEBUG_LOG set (an expected fallback
// is worth a note for a developer, not a warning for everyone). Tests may
// install a sink to read what was logged, debug lines included;
// reset_sink() restores stderr.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { DEBUG, INFO, WARNING, ERROR };

using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

namespace log {
void debug(std::string_view tag, std::string_view message);
void info(std::string_view tag, std::string_view message);
void warning(std::string_view tag, std::string_view message);
void error(std::string_view tag, std::string_view message);
void write(LogLevel level, std::string_view tag, std::string_view message);

void set_sink(LogSink sink);
void reset_sink();
}  // namespace log

}  // namespace engine
