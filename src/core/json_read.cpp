/*
 * Each reader tests the JSON value's type before it converts, so a mismatch ends in nullopt,
 * nullptr or an empty result. The text readers differ in strictness: text runs strings through
 * cut_text, which walks them one UTF-8 sequence at a time, while any_as_text and text_list hand
 * strings on uncut. No state is kept between calls.
 */
#include "core/json_read.h"

#include <cmath>
#include <limits>

namespace varendali {

namespace {

// Length of the UTF-8 sequence that starts with `lead`; 0 for a byte that
// cannot start one.
std::size_t sequence_length(unsigned char lead) {
    // Each shift leaves only the marker bits of the lead byte: 0xC3 >> 5 is 0x6, so two bytes. A
    // continuation byte such as 0x80 matches no case and gives 0.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::optional<std::int64_t> JsonRead::whole(const engine::Json& value, std::int64_t low, std::int64_t high) {
    std::int64_t number = 0;
    if (value.is_number_unsigned()) {
        auto raw = value.get<std::uint64_t>();
        // Compared while still unsigned: cast first, 2^63 would turn negative and could pass a
        // range that allows negative numbers.
        if (raw > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        number = static_cast<std::int64_t>(raw);
    } else if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        // Cut before the range test, so 3.9 passes a high of 3 and -0.5 passes a low of 0.
        double real = std::trunc(value.get<double>());
        // 2^63 is exactly representable; anything at or past it does not fit.
        if (!std::isfinite(real) || real >= 9223372036854775808.0 || real < -9223372036854775808.0) return std::nullopt;
        number = static_cast<std::int64_t>(real);
    } else {
        return std::nullopt;
    }
    if (number < low || number > high) return std::nullopt;
    return number;
}

std::optional<bool> JsonRead::flag(const engine::Json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::string JsonRead::cut_text(std::string_view text, std::size_t max_chars) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size() && chars < max_chars;) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = sequence_length(lead);
        // The length test comes first and keeps the loop below from reading past the end of a text
        // that stops in mid-sequence.
        bool whole_sequence = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; whole_sequence && k < length; ++k)
            whole_sequence = is_continuation(static_cast<unsigned char>(text[i + k]));
        if (!whole_sequence) {
            // One byte, not `length`: after a broken lead the next byte may start a good
            // character, so C3 41 still yields "A".
            ++i;  // a stray byte: skip it
            continue;
        }
        // Control characters are dropped without counting: "a\nb" with a limit of 2 gives "ab".
        bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        if (!control) {
            out.append(text.substr(i, length));
            ++chars;
        }
        i += length;
    }
    return out;
}

std::string JsonRead::text(const engine::Json& value, std::size_t max_chars) {
    if (!value.is_string()) return {};
    return cut_text(value.get_ref<const std::string&>(), max_chars);
}

std::string JsonRead::any_as_text(const engine::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return engine::json_to_text(value);
}

std::vector<std::string> JsonRead::text_list(const engine::Json& value) {
    std::vector<std::string> out;
    if (!value.is_array()) return out;
    for (const engine::Json& entry : value) out.push_back(any_as_text(entry));
    return out;
}

const engine::Json* JsonRead::member(const engine::Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    // The returned pointer aims into `object`, so it must not outlive it.
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace varendali
