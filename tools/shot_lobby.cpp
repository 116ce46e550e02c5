// The title and lobby screens as a new player first sees them. Each shot
// starts from a scratch save folder of its own, with the language chosen,
// so it never touches the player's saves and never asks for a language.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_settings.h"
#include "engine/scene/node.h"
#include "shot_screens.h"
#include "ui/title_screen.h"

namespace shot {

namespace {

// An empty save folder with only the language chosen.
void fresh_saves(const std::string& locale) {
    std::filesystem::path scratch = std::filesystem::temp_directory_path() / "varendali-shot-lobby";
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    setenv("VARENDALI_DATA_DIR", scratch.string().c_str(), 1);
    varendali::GameSettings::set_locale(locale);
}

}  // namespace

std::unique_ptr<engine::Node> make_title(engine::Vec2) {
    fresh_saves("en");
    return std::make_unique<varendali::TitleScreen>();
}

}  // namespace shot
