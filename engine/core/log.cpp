/*
 * Sends every log line through write(), which hands it to an installed sink or else prints it to
 * stderr. The level helpers only fix the level, and the sink is one shared by the whole process.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>

namespace engine::log {

namespace {
LogSink& sink() {
    // Built on first use, so logging works even from another file's static initialisers.
    static LogSink current;
    return current;
}

const char* level_name(LogLevel level) {
    switch (level) {
        case LogLevel::DEBUG: return "debug";
        case LogLevel::INFO: return "info";
        case LogLevel::WARNING: return "warning";
        case LogLevel::ERROR: return "error";
    }
    return "?";
}
}  // namespace

void write(LogLevel level, std::string_view tag, std::string_view message) {
    if (sink()) {
        sink()(level, tag, message);
        return;
    }
    if (level == LogLevel::DEBUG && !std::getenv("VARENDALI_DEBUG_LOG")) return;
    // The views need not end in a null, so their lengths are passed as precisions.
    std::fprintf(stderr, "%s [%.*s] %.*s\n", level_name(level), static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(message.size()), message.data());
}

void debug(std::string_view tag, std::string_view message) { write(LogLevel::DEBUG, tag, message); }
void info(std::string_view tag, std::string_view message) { write(LogLevel::INFO, tag, message); }
void warning(std::string_view tag, std::string_view message) { write(LogLevel::WARNING, tag, message); }
void error(std::string_view tag, std::string_view message) { write(LogLevel::ERROR, tag, message); }

void set_sink(LogSink new_sink) { sink() = std::move(new_sink); }
void reset_sink() { sink() = nullptr; }

}  // namespace engine::log
