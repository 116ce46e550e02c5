#pragma once
// Text looks up every visible text of the game by translation key and fills
// the numbered placeholders {0}, {1}, ... of a translation with values.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace varendali {

class Text {
public:
    // One value for a placeholder: text, a whole number, a real or true/false.
    class Value {
    public:
        Value(std::string text) : _value(std::move(text)) {}
        Value(std::string_view text) : _value(std::string(text)) {}
        Value(const char* text) : _value(std::string(text)) {}
        Value(bool flag) : _value(flag) {}
        template <std::signed_integral T>
        Value(T number) : _value(static_cast<std::int64_t>(number)) {}
        template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>) Value(T number) : _value(std::to_string(number)) {}
        template <std::floating_point T>
        Value(T number) : _value(static_cast<double>(number)) {}

        // Whole numbers in decimal, reals as the shortest decimal that reads
        // back the same, text as it is, "true" or "false".
        std::string text() const;

    private:
        std::variant<std::string, std::int64_t, double, bool> _value;
    };

    Text() = delete;

    // The key's translation in the current locale, or the key itself.
    static std::string of(std::string_view key);
    // `of` the key with every {i} replaced by values[i]'s text form.
    static std::string fill(std::string_view key, const std::vector<Value>& values);
    // Fills the placeholders of a text in one pass: text brought in by a
    // value is never scanned again (a player named "{1}" keeps that name).
    // Placeholders without a value stay as written; extra values are unused.
    static std::string fill_text(std::string_view text, const std::vector<Value>& values);
};

}  // namespace varendali
