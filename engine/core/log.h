#pragma once
// Tagged log lines (info, warnings, errors) to stderr. Tests may install a
// sink to read what was logged; reset_sink() restores stderr.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { INFO, WARNING, ERROR };

using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

namespace log {
void info(std::string_view tag, std::string_view message);
void warning(std::string_view tag, std::string_view message);
void error(std::string_view tag, std::string_view message);
void write(LogLevel level, std::string_view tag, std::string_view message);

void set_sink(LogSink sink);
void reset_sink();
}  // namespace log

}  // namespace engine
