/*
 * Translates keys and replaces numbered placeholders in a single left-to-right scan. of asks the
 * translation server, fill hands that result to fill_text, and fill_text lets placeholder_at judge
 * each opening brace it meets. Replacement text goes straight to the output and not back into the
 * scanned input, and no state is kept here between calls.
 */
#include "core/text.h"

#include <optional>

#include "engine/core/format.h"
#include "engine/text/translation_server.h"

namespace varendali {

namespace {

// The index of a placeholder "{digits}" starting at `open`, written as "{%d}"
// writes it (no sign, no leading zeros); `length` gets the placeholder's size.
std::optional<std::size_t> placeholder_at(std::string_view text, std::size_t open, std::size_t& length) {
    std::size_t pos = open + 1;
    std::size_t index = 0;
    std::size_t digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // Nine digits are far beyond any value list and cannot overflow.
        if (++digits > 9) return std::nullopt;
        index = index * 10 + static_cast<std::size_t>(text[pos] - '0');
        ++pos;
    }
    if (digits == 0 || pos >= text.size() || text[pos] != '}') return std::nullopt;
    // A leading zero is refused, so {0} and {10} are placeholders but {01} stays plain text.
    if (digits > 1 && text[open + 1] == '0') return std::nullopt;
    // With {12} opening at 3, pos has stopped on the closing brace at 6, so length becomes 4.
    length = pos + 1 - open;
    return index;
}

}  // namespace

std::string Text::Value::text() const {
    struct Visitor {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(double number) const { return engine::real_to_text(number); }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    };
    return std::visit(Visitor{}, _value);
}

std::string Text::of(std::string_view key) { return engine::TranslationServer::instance().translate(key); }

std::string Text::fill(std::string_view key, const std::vector<Value>& values) { return fill_text(of(key), values); }

std::string Text::fill_text(std::string_view text, const std::vector<Value>& values) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t open = text.find('{', pos);
        if (open == std::string_view::npos) break;
        out.append(text, pos, open - pos);
        std::size_t length = 0;
        std::optional<std::size_t> index = placeholder_at(text, open, length);
        if (index && *index < values.size()) {
            out += values[*index].text();
            pos = open + length;
        } else {
            // Only the brace is copied and the scan moves on one character, so {{0} with the value
            // x still gives {x.
            out += '{';
            pos = open + 1;
        }
    }
    // Copies what follows the last brace handled; pos is at most text.size(), where this adds
    // nothing.
    out.append(text, pos);
    return out;
}

}  // namespace varendali
