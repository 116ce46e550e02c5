#pragma once
// The JSON value type of the engine and exception-free parsing and printing.
// Json keeps the key order of maps, so a file read and written back keeps
// its layout; nlohmann's exceptions never leave these helpers.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// Lists and maps nested deeper than this are refused: no file or reply of
// the game comes near it, and the value's own copy and print recurse.
inline constexpr int MAX_JSON_DEPTH = 64;

// The value the text holds, or nothing when it is not exactly one JSON value
// (surrounding whitespace is allowed) or nests deeper than MAX_JSON_DEPTH.
std::optional<Json> parse_json(std::string_view text);

// Compact one-line text: whole numbers in decimal, reals as the shortest
// decimal that reads back the same (always with a '.' or exponent, so they
// stay reals), strings quoted. Invalid UTF-8 in strings becomes U+FFFD and
// non-finite reals become null, so printing cannot fail.
std::string json_to_text(const Json& value);

}  // namespace engine
