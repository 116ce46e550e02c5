/*
 * Registers a factory for each named scene and gives the names to open with or go back to, while
 * the static asserts stop the build if the names that the title, lobby and board classes keep for
 * themselves drift from the ones registered here.
 */
#include "scenes/game_scenes.h"

#include <memory>
#include <string_view>

#include "board/board_scene.h"
#include "engine/scene/scene_tree.h"
#include "ui/lobby_screen.h"
#include "ui/title_screen.h"

namespace varendali {

// The title and the board leave for the lobby by name, without knowing this list.
static_assert(std::string_view(GameScenes::LOBBY) == TitleScreen::LOBBY_SCENE);
static_assert(std::string_view(GameScenes::BOARD) == TitleScreen::BOARD_SCENE);
static_assert(std::string_view(GameScenes::LOBBY) == BoardScene::LOBBY_SCENE);
static_assert(std::string_view(GameScenes::BOARD) == BoardScene::BOARD_SCENE);
static_assert(std::string_view(GameScenes::LOBBY) == LobbyScreen::LOBBY_SCENE);
static_assert(std::string_view(GameScenes::BOARD) == LobbyScreen::BOARD_SCENE);

void GameScenes::register_all(engine::SceneTree& tree) {
    tree.register_scene(TITLE, [] { return std::make_unique<TitleScreen>(); });
    tree.register_scene(LOBBY, [] { return std::make_unique<LobbyScreen>(); });
    tree.register_scene(BOARD, [] { return std::make_unique<BoardScene>(); });
}

std::string GameScenes::first_scene(const engine::SceneTree&) { return TITLE; }

// The answer depends on what is registered at the moment of the call, so before register_all has
// run this names the board.
std::string GameScenes::lobby_scene(const engine::SceneTree& tree) { return tree.has_scene(LOBBY) ? LOBBY : BOARD; }

}  // namespace varendali
