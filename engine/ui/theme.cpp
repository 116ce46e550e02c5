/*
 * Holds the shared default theme in a function-local static, built empty on first use; a null
 * passed to the setter becomes a fresh empty theme.
 */
#include "engine/ui/theme.h"

namespace engine {

namespace {
std::shared_ptr<Theme>& default_slot() {
    static std::shared_ptr<Theme> theme = std::make_shared<Theme>();
    return theme;
}
}  // namespace

const std::shared_ptr<Theme>& Theme::default_theme() { return default_slot(); }

void Theme::set_default_theme(std::shared_ptr<Theme> theme) {
    default_slot() = theme ? std::move(theme) : std::make_shared<Theme>();
}

void Theme::reset_default_theme() { default_slot() = std::make_shared<Theme>(); }

}  // namespace engine
