#pragma once
// printf-style formatting into a std::string. The format is always a
// literal of ours; values from outside (names, server texts) are arguments.

#include <string>

namespace engine {

[[gnu::format(printf, 1, 2)]] std::string str_format(const char* format, ...);

// The shortest decimal text that reads back as the same double.
std::string real_to_text(double value);

}  // namespace engine
