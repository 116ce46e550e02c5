#pragma once
// Theme: named looks per control type (colours, constants, fonts, font
// sizes and style boxes), shared by every control that is handed it.
//
// A control asks for an item by name; the lookup tries the control's own
// overrides, then the nearest theme up its ancestors, then the default
// theme (the engine's one theme singleton, resettable for tests), each along
// the control's type chain (its variation, its type, then its base types).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Font;
class StyleBox;

class Theme {
public:
    template <class T>
    using Table = std::map<std::string, std::map<std::string, T, std::less<>>, std::less<>>;

    void set_color(std::string_view type, std::string_view name, Color value) { put(_colors, type, name, value); }
    void set_constant(std::string_view type, std::string_view name, int value) { put(_constants, type, name, value); }
    void set_font(std::string_view type, std::string_view name, std::shared_ptr<Font> value) {
        put(_fonts, type, name, std::move(value));
    }
    void set_font_size(std::string_view type, std::string_view name, int value) { put(_font_sizes, type, name, value); }
    void set_stylebox(std::string_view type, std::string_view name, std::shared_ptr<StyleBox> value) {
        put(_styleboxes, type, name, std::move(value));
    }

    std::optional<Color> color(std::string_view type, std::string_view name) const { return get(_colors, type, name); }
    std::optional<int> constant(std::string_view type, std::string_view name) const {
        return get(_constants, type, name);
    }
    std::optional<std::shared_ptr<Font>> font(std::string_view type, std::string_view name) const {
        return get(_fonts, type, name);
    }
    std::optional<int> font_size(std::string_view type, std::string_view name) const {
        return get(_font_sizes, type, name);
    }
    std::optional<std::shared_ptr<StyleBox>> stylebox(std::string_view type, std::string_view name) const {
        return get(_styleboxes, type, name);
    }

    // Used when no type of the chain names a font or a size.
    void set_default_font(std::shared_ptr<Font> font) { _default_font = std::move(font); }
    const std::shared_ptr<Font>& default_font() const { return _default_font; }
    void set_default_font_size(int size) { _default_font_size = size; }
    std::optional<int> default_font_size() const { return _default_font_size; }

    // A variation looks itself up first, then its base type's chain.
    void set_type_variation(std::string_view variation, std::string_view base) {
        _variations[std::string(variation)] = std::string(base);
    }
    std::string_view variation_base(std::string_view variation) const {
        auto it = _variations.find(variation);
        return it == _variations.end() ? std::string_view{} : std::string_view(it->second);
    }

    // The engine's default theme: what a control without a theme of its own
    // or of an ancestor uses. Never null.
    static const std::shared_ptr<Theme>& default_theme();
    static void set_default_theme(std::shared_ptr<Theme> theme);
    // Back to an empty default theme (tests).
    static void reset_default_theme();

private:
    template <class T>
    static void put(Table<T>& table, std::string_view type, std::string_view name, T value) {
        auto it = table.find(type);
        if (it == table.end()) it = table.emplace(std::string(type), std::map<std::string, T, std::less<>>{}).first;
        auto slot = it->second.find(name);
        if (slot == it->second.end())
            it->second.emplace(std::string(name), std::move(value));
        else
            slot->second = std::move(value);
    }
    template <class T>
    static std::optional<T> get(const Table<T>& table, std::string_view type, std::string_view name) {
        auto it = table.find(type);
        if (it == table.end()) return std::nullopt;
        auto slot = it->second.find(name);
        if (slot == it->second.end()) return std::nullopt;
        return slot->second;
    }

    Table<Color> _colors;
    Table<int> _constants;
    Table<std::shared_ptr<Font>> _fonts;
    Table<int> _font_sizes;
    Table<std::shared_ptr<StyleBox>> _styleboxes;
    std::map<std::string, std::string, std::less<>> _variations;
    std::shared_ptr<Font> _default_font;
    std::optional<int> _default_font_size;
};

}  // namespace engine
