#pragma once
// UTF-8 helpers on top of utf8proc: code points, grapheme clusters (what a
// reader counts as one character, such as "e" plus a combining accent),
// normalisation and case. Invalid bytes decode as U+FFFD, one byte each,
// so broken text from outside still shows and never loops.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// Decodes the code point at `pos` and moves `pos` past it.
char32_t next(std::string_view text, std::size_t& pos);
void append(std::string& out, char32_t code_point);
std::u32string to_u32(std::string_view text);
std::string from_u32(std::u32string_view text);

// Byte offsets where grapheme clusters start, plus text.size() at the end.
std::vector<std::size_t> grapheme_starts(std::string_view text);
std::size_t grapheme_count(std::string_view text);
// The first `count` grapheme clusters.
std::string_view first_graphemes(std::string_view text, std::size_t count);

// Canonical composition (NFC): "e" + U+0301 becomes U+00E9.
std::string normalized(std::string_view text);
std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);

bool is_space(char32_t c);
// A mark that draws on the previous letter (categories Mn, Mc, Me).
bool is_combining(char32_t c);

}  // namespace engine::utf8
