/*
 * Decodes, encodes and classifies text through utf8proc. Conversion, cluster splitting and case
 * mapping all loop on next, and they end because it moves on by at least one byte while text
 * remains. Normalisation instead hands the whole string to the library.
 */
#include "engine/text/utf8.h"

#include <cstdlib>

#include <utf8proc.h>

namespace engine::utf8 {

char32_t next(std::string_view text, std::size_t& pos) {
    // The end also returns 0, as a real U+0000 would, so loops must test the position and not the
    // result.
    if (pos >= text.size()) return 0;
    utf8proc_int32_t cp = 0;
    auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + pos),
                              static_cast<utf8proc_ssize_t>(text.size() - pos), &cp);
    if (n <= 0) {
        // Skipping a single byte lets decoding pick up again at the next valid sequence.
        ++pos;
        return 0xFFFD;
    }
    pos += static_cast<std::size_t>(n);
    return static_cast<char32_t>(cp);
}

void append(std::string& out, char32_t cp) {
    utf8proc_uint8_t buf[4];
    auto n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(cp), buf);
    // Values that have no encoding, such as those above U+10FFFF, are written as U+FFFD.
    if (n <= 0) {
        n = utf8proc_encode_char(0xFFFD, buf);
    }
    out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
}

std::u32string to_u32(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) out.push_back(next(text, pos));
    return out;
}

std::string from_u32(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) append(out, c);
    return out;
}

std::vector<std::size_t> grapheme_starts(std::string_view text) {
    std::vector<std::size_t> starts;
    // The state carries over between calls because some breaks depend on more than two code
    // points, such as flags built from pairs of regional indicators.
    utf8proc_int32_t state = 0;
    char32_t prev = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t at = pos;
        char32_t cp = next(text, pos);
        // The first code point starts a cluster without asking. "e", U+0301, "a" gives {0, 3, 4};
        // an empty text gives {0}, hence the minus one in grapheme_count.
        if (starts.empty() || utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(prev),
                                                               static_cast<utf8proc_int32_t>(cp), &state))
            starts.push_back(at);
        prev = cp;
    }
    starts.push_back(text.size());
    return starts;
}

std::size_t grapheme_count(std::string_view text) { return grapheme_starts(text).size() - 1; }

std::string_view first_graphemes(std::string_view text, std::size_t count) {
    auto starts = grapheme_starts(text);
    if (count + 1 >= starts.size()) return text;
    return text.substr(0, starts[count]);
}

std::string normalized(std::string_view text) {
    // The library call reads up to a terminating null, which a string_view need not have, so a
    // copy is passed.
    std::string in(text);
    utf8proc_uint8_t* out = utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(in.c_str()));
    if (!out) return in;  // invalid UTF-8: shown as it is, decoded byte by byte
    std::string result(reinterpret_cast<const char*>(out));
    // utf8proc allocates the result with malloc and leaves freeing it to the caller.
    std::free(out);
    return result;
}

std::string to_upper(std::string_view text) {
    std::string out;
    // Each code point maps to exactly one other, though its length in bytes may change.
    for (std::size_t pos = 0; pos < text.size();)
        append(out, static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(next(text, pos)))));
    return out;
}

std::string to_lower(std::string_view text) {
    std::string out;
    for (std::size_t pos = 0; pos < text.size();)
        append(out, static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(next(text, pos)))));
    return out;
}

bool is_space(char32_t c) {
    // Tab is a control character, outside category Zs, so it is named here. The no-break spaces
    // U+00A0 and U+202F are in Zs and are excluded below.
    if (c == ' ' || c == '\t' || c == 0x3000) return true;
    return utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_ZS && c != 0xA0 && c != 0x202F;
}

bool is_combining(char32_t c) {
    auto cat = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    return cat == UTF8PROC_CATEGORY_MN || cat == UTF8PROC_CATEGORY_MC || cat == UTF8PROC_CATEGORY_ME;
}

}  // namespace engine::utf8
