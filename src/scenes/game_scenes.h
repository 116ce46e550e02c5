#pragma once
// GameScenes names the game's scenes in the scene tree's registry and
// registers them. Scenes change by these names (`change_scene`).

#include <string>

namespace engine {
class SceneTree;
}

namespace varendali {

class GameScenes {
public:
    GameScenes() = delete;

    static constexpr const char* TITLE = "title";
    static constexpr const char* BOARD = "board";
    static constexpr const char* LOBBY = "lobby";

    // Registers every scene the game has.
    static void register_all(engine::SceneTree& tree);
    // The scene the game opens with: the title.
    static std::string first_scene(const engine::SceneTree& tree);
    // Where "back to the lobby" goes: the lobby when there is one, else a new board.
    static std::string lobby_scene(const engine::SceneTree& tree);
};

}  // namespace varendali
