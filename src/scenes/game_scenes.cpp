#include "scenes/game_scenes.h"

#include <memory>

#include "board/board_scene.h"
#include "engine/scene/scene_tree.h"

namespace varendali {

void GameScenes::register_all(engine::SceneTree& tree) {
    tree.register_scene(BOARD, [] { return std::make_unique<BoardScene>(); });
}

std::string GameScenes::first_scene(const engine::SceneTree& tree) { return lobby_scene(tree); }

std::string GameScenes::lobby_scene(const engine::SceneTree& tree) { return tree.has_scene(LOBBY) ? LOBBY : BOARD; }

}  // namespace varendali
