#pragma once
// The screens tools/shot can render, by name. To add one, write a factory
// that builds the screen's node (see shot_test_pattern.cpp) and add one line to
// the table in shot_screens.cpp.

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace shot {

struct ShotScreen {
    const char* name;
    const char* about;
    // Builds the screen for a window of `size` units (engine/render/window_units.h);
    // it is added under the tree's root.
    std::unique_ptr<engine::Node> (*make)(engine::Vec2 size);
};

std::span<const ShotScreen> screens();
const ShotScreen* find_screen(std::string_view name);

// The factories, one file each.
std::unique_ptr<engine::Node> make_test_pattern(engine::Vec2 size);
std::unique_ptr<engine::Node> make_empty_screen(engine::Vec2 size);
std::unique_ptr<engine::Node> make_figure_sheet(engine::Vec2 size);
std::unique_ptr<engine::Node> make_kit_gallery(engine::Vec2 size);
std::unique_ptr<engine::Node> make_board(engine::Vec2 size);
std::unique_ptr<engine::Node> make_wheel(engine::Vec2 size);
std::unique_ptr<engine::Node> make_shop(engine::Vec2 size);
std::unique_ptr<engine::Node> make_shop_members(engine::Vec2 size);
std::unique_ptr<engine::Node> make_shop_skins(engine::Vec2 size);
std::unique_ptr<engine::Node> make_skins(engine::Vec2 size);
std::unique_ptr<engine::Node> make_wheel_spinning(engine::Vec2 size);
std::unique_ptr<engine::Node> make_battle(engine::Vec2 size);
std::unique_ptr<engine::Node> make_battle_targets(engine::Vec2 size);
std::unique_ptr<engine::Node> make_battle_watch(engine::Vec2 size);
std::unique_ptr<engine::Node> make_result(engine::Vec2 size);
std::unique_ptr<engine::Node> make_forest(engine::Vec2 size);
std::unique_ptr<engine::Node> make_choice(engine::Vec2 size);
std::unique_ptr<engine::Node> make_title(engine::Vec2 size);
std::unique_ptr<engine::Node> make_gear(engine::Vec2 size);
std::unique_ptr<engine::Node> make_town(engine::Vec2 size);
std::unique_ptr<engine::Node> make_town_shop(engine::Vec2 size);
std::unique_ptr<engine::Node> make_login(engine::Vec2 size);
std::unique_ptr<engine::Node> make_lobby(engine::Vec2 size);
std::unique_ptr<engine::Node> make_lobby_id(engine::Vec2 size);
std::unique_ptr<engine::Node> make_account(engine::Vec2 size);
std::unique_ptr<engine::Node> make_matchmaking(engine::Vec2 size);
std::unique_ptr<engine::Node> make_matchmaking_found(engine::Vec2 size);
std::unique_ptr<engine::Node> make_rank(engine::Vec2 size);

}  // namespace shot
