#pragma once
// JsonRead takes typed values out of JSON that came from outside (stored
// files, the server) without trusting it: numbers must land in their range
// and fit in 64 bits, texts are cut and cleaned, lists of anything become
// lists of text. Every read gives a value or nothing; nothing throws.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json.h"

namespace varendali {

class JsonRead {
public:
    JsonRead() = delete;

    // A whole number in [low, high]: an integer, or a finite real (cut
    // toward zero) that lands in the range.
    static std::optional<std::int64_t> whole(const engine::Json& value, std::int64_t low, std::int64_t high);
    // A true/false value, else nothing.
    static std::optional<bool> flag(const engine::Json& value);
    // The text of a string cut to `max_chars` characters (UTF-8), without
    // control characters; empty for anything that is not a string.
    static std::string text(const engine::Json& value, std::size_t max_chars);
    static std::string cut_text(std::string_view text, std::size_t max_chars);
    // Any value as text: a string as itself, anything else as its JSON text.
    static std::string any_as_text(const engine::Json& value);
    // A list of anything, each entry as text; empty for a value that is no list.
    static std::vector<std::string> text_list(const engine::Json& value);
    // The member of a map, or nullptr when it is absent or the value is no map.
    static const engine::Json* member(const engine::Json& object, std::string_view key);
};

}  // namespace varendali
