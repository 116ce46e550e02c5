// Theme lookups and overrides of Control.

#include "engine/ui/control.h"

#include "engine/ui/theme.h"

namespace engine {

namespace {

// Replaces the value under a known name or appends a new entry, so a name occurs once per list. T
// is deduced from the list alone, as decltype(T::value) takes no part in deduction.
template <class T>
void set_override(std::vector<T>& list, std::string_view name, decltype(T::value) value) {
    for (auto& entry : list)
        if (entry.name == name) {
            entry.value = std::move(value);
            return;
        }
    list.push_back({std::string(name), std::move(value)});
}

// Returns whether an entry was removed, which lets the callers skip a new measurement and redraw
// when there was none.
template <class T>
bool drop_override(std::vector<T>& list, std::string_view name) {
    return std::erase_if(list, [&](const T& entry) { return entry.name == name; }) > 0;
}

// The pointer leads into the vector and is good until the list next changes; callers read the
// value at once.
template <class T>
const T* find_override(const std::vector<T>& list, std::string_view name) {
    for (const auto& entry : list)
        if (entry.name == name) return &entry;
    return nullptr;
}

constexpr int FALLBACK_FONT_SIZE = 16;

}  // namespace

// Tries every theme from the nearest up to the default, each along the type chain.
template <class T, class Get>
std::optional<T> Control::lookup(std::string_view name, Get get) const {
    // Goes from the most specific type to the most general: the variation, its base in this theme,
    // theme_type and then theme_base_type. Empty names are skipped.
    auto along_chain = [&](const Theme& theme) -> std::optional<T> {
        if (!_variation.empty()) {
            if (auto found = get(theme, _variation, name)) return found;
            std::string_view base = theme.variation_base(_variation);
            if (!base.empty())
                if (auto found = get(theme, base, name)) return found;
        }
        if (auto found = get(theme, theme_type(), name)) return found;
        std::string_view base = theme_base_type();
        if (!base.empty())
            if (auto found = get(theme, base, name)) return found;
        return std::nullopt;
    };
    // A theme's whole chain is tried before moving outwards, so a base type entry in a near theme
    // beats a variation entry in a farther one.
    for (const Control* at = this; at; at = at->parent_control())
        if (at->_theme)
            if (auto found = along_chain(*at->_theme)) return found;
    return along_chain(*Theme::default_theme());
}

void Control::set_theme(std::shared_ptr<Theme> theme) {
    // A null theme is fine: lookups then pass this control by and go on to its ancestors.
    _theme = std::move(theme);
    propagate_theme_changed();
}

void Control::set_theme_type_variation(std::string variation) {
    _variation = std::move(variation);
    // Only this control's own lookups read _variation, so its descendants need no notice.
    _theme_changed();
}

// Descendants look items up through this control's theme, so they are told as well. The parent may
// first measure with old child sizes; a child whose minimum then changes corrects it through
// update_minimum_size. The walk does not pass through nodes that are not controls.
void Control::propagate_theme_changed() {
    _theme_changed();
    for (const auto& node : children())
        if (auto* child = dynamic_cast<Control*>(node.get())) child->propagate_theme_changed();
}

void Control::_theme_changed() {
    // Fonts, constants and style boxes can change the size the content needs, while a colour may
    // change just the drawing, so both are refreshed.
    update_minimum_size();
    queue_redraw();
}

// Overrides belong to this control alone: lookup reads themes, not the overrides of ancestors.
// Setting the same value again still triggers a refresh.
void Control::add_theme_color_override(std::string_view name, Color color) {
    set_override(_color_overrides, name, color);
    _theme_changed();
}

void Control::add_theme_constant_override(std::string_view name, int value) {
    set_override(_constant_overrides, name, value);
    _theme_changed();
}

void Control::add_theme_font_override(std::string_view name, std::shared_ptr<Font> font) {
    set_override(_font_overrides, name, std::move(font));
    _theme_changed();
}

void Control::add_theme_font_size_override(std::string_view name, int size) {
    set_override(_font_size_overrides, name, size);
    _theme_changed();
}

void Control::add_theme_stylebox_override(std::string_view name, std::shared_ptr<StyleBox> box) {
    set_override(_stylebox_overrides, name, std::move(box));
    _theme_changed();
}

void Control::remove_theme_color_override(std::string_view name) {
    if (drop_override(_color_overrides, name)) _theme_changed();
}

void Control::remove_theme_constant_override(std::string_view name) {
    if (drop_override(_constant_overrides, name)) _theme_changed();
}

void Control::remove_theme_font_size_override(std::string_view name) {
    if (drop_override(_font_size_overrides, name)) _theme_changed();
}

void Control::remove_theme_stylebox_override(std::string_view name) {
    if (drop_override(_stylebox_overrides, name)) _theme_changed();
}

Color Control::theme_color(std::string_view name, Color fallback) const {
    // An override ends the search before any theme is asked.
    if (auto* o = find_override(_color_overrides, name)) return o->value;
    auto found =
        lookup<Color>(name, [](const Theme& t, std::string_view type, std::string_view n) { return t.color(type, n); });
    return found.value_or(fallback);
}

int Control::theme_constant(std::string_view name, int fallback) const {
    // Presence decides, not the value, so an override of 0 is returned as 0 and not replaced by
    // the fallback.
    if (auto* o = find_override(_constant_overrides, name)) return o->value;
    auto found = lookup<int>(
        name, [](const Theme& t, std::string_view type, std::string_view n) { return t.constant(type, n); });
    return found.value_or(fallback);
}

std::shared_ptr<Font> Control::theme_font(std::string_view name) const {
    if (auto* o = find_override(_font_overrides, name)) return o->value;
    auto found = lookup<std::shared_ptr<Font>>(
        name, [](const Theme& t, std::string_view type, std::string_view n) { return t.font(type, n); });
    // A null font from a theme counts as not found, whereas a null override was already returned
    // above as it is.
    if (found && *found) return *found;
    // Default fonts come after the full named search. A named entry in the default theme therefore
    // wins over the default font of a nearer theme.
    for (const Control* at = this; at; at = at->parent_control())
        if (at->_theme && at->_theme->default_font()) return at->_theme->default_font();
    return Theme::default_theme()->default_font();
}

int Control::theme_font_size(std::string_view name) const {
    if (auto* o = find_override(_font_size_overrides, name)) return o->value;
    auto found = lookup<int>(
        name, [](const Theme& t, std::string_view type, std::string_view n) { return t.font_size(type, n); });
    if (found) return *found;
    // Same order as for fonts: named sizes first, then the nearest default size. If no theme sets
    // one, the result is 16.
    for (const Control* at = this; at; at = at->parent_control())
        if (at->_theme && at->_theme->default_font_size()) return *at->_theme->default_font_size();
    return Theme::default_theme()->default_font_size().value_or(FALLBACK_FONT_SIZE);
}

std::shared_ptr<StyleBox> Control::theme_stylebox(std::string_view name) const {
    // A null box set as an override is returned too, which hides the theme's box for this control.
    if (auto* o = find_override(_stylebox_overrides, name)) return o->value;
    auto found = lookup<std::shared_ptr<StyleBox>>(
        name, [](const Theme& t, std::string_view type, std::string_view n) { return t.stylebox(type, n); });
    return found.value_or(nullptr);
}

// Tests the resolved box, so a null override makes this false even when a theme has a box of that
// name.
bool Control::has_theme_stylebox(std::string_view name) const { return theme_stylebox(name) != nullptr; }

}  // namespace engine
