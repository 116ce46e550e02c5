/*
 * Builds strings from numbers and arguments; str_format() measures first, then writes into a
 * string of that exact size.
 */
#include "engine/core/format.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace engine {

std::string str_format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring pass uses up its list, so the writing pass needs its own.
    va_copy(copy, args);
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (size > 0) {
        out.resize(static_cast<std::size_t>(size));
        // The extra byte is the string's own terminator.
        std::vsnprintf(out.data(), out.size() + 1, format, args);
    }
    va_end(args);
    return out;
}

std::string real_to_text(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace engine
