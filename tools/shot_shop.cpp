// The lobby's prize wheel, shop and skin panels, each opened over a plain
// backdrop with a profile of its own in a scratch save folder, so a shot
// never touches the player's saves.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_settings.h"
#include "core/player_profile.h"
#include "core/spin_wheel.h"
#include "engine/scene/node.h"
#include "shot_screens.h"
#include "ui/shop_panel.h"
#include "ui/skin_panel.h"
#include "ui/spin_panel.h"
#include "ui/wheel_view.h"

namespace shot {

namespace {

void fresh_saves() {
    std::filesystem::path scratch = std::filesystem::temp_directory_path() / "varendali-shot-shop";
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    setenv("VARENDALI_DATA_DIR", scratch.string().c_str(), 1);
    varendali::GameSettings::set_locale("en");
}

// Owns the profile the panel shows, so it outlives the panel.
class PanelShot : public engine::Node {
public:
    PanelShot() : Node("PanelShot"), profile(varendali::PlayerProfile::load_or_create()) {}
    varendali::PlayerProfile profile;
};

// A seed whose first draw lands on the slot.
std::uint64_t seed_for(std::int64_t slot) {
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Rng rng(seed);
        if (varendali::SpinWheel::slot_for_draw(rng.randi_range(1, varendali::SpinWheel::total_weight())) == slot)
            return seed;
    }
}

std::unique_ptr<engine::Node> wheel_shot(bool at_rest) {
    fresh_saves();
    auto shot = std::make_unique<PanelShot>();
    shot->profile.diamonds = 45;
    auto& panel = shot->add<varendali::SpinPanel>();
    panel.set_profile(shot->profile);
    panel.open();
    panel.rng().seed(seed_for(at_rest ? 5 : 3));
    panel.spin_with(varendali::SpinWheel::Source::FREE);
    if (at_rest) panel.wheel().finish_spin_now();
    return shot;
}

// A player a few matches in: some coins and diamonds, one skin worn and one owned.
std::unique_ptr<PanelShot> seasoned_player() {
    fresh_saves();
    auto shot = std::make_unique<PanelShot>();
    varendali::PlayerProfile& profile = shot->profile;
    profile.coins = 420;
    profile.diamonds = 380;
    profile.add_item("jamu", 2);
    profile.unlock_skin("modern_gatotkaca");
    profile.equip_skin("gatotkaca", "modern_gatotkaca");
    profile.unlock_skin("modern_timun_mas");
    return shot;
}

std::unique_ptr<engine::Node> shop_shot(int tab) {
    auto shot = seasoned_player();
    auto& panel = shot->add<varendali::ShopPanel>();
    panel.set_profile(shot->profile);
    panel.open(tab);
    return shot;
}

}  // namespace

std::unique_ptr<engine::Node> make_shop(engine::Vec2) { return shop_shot(varendali::ShopPanel::ITEMS); }
std::unique_ptr<engine::Node> make_shop_members(engine::Vec2) { return shop_shot(varendali::ShopPanel::MEMBERS); }
std::unique_ptr<engine::Node> make_shop_skins(engine::Vec2) { return shop_shot(varendali::ShopPanel::SKINS); }

std::unique_ptr<engine::Node> make_skins(engine::Vec2) {
    auto shot = seasoned_player();
    auto& panel = shot->add<varendali::SkinPanel>();
    panel.set_profile(shot->profile);
    panel.open("gatotkaca");
    return shot;
}

std::unique_ptr<engine::Node> make_wheel(engine::Vec2) { return wheel_shot(true); }
std::unique_ptr<engine::Node> make_wheel_spinning(engine::Vec2) { return wheel_shot(false); }

}  // namespace shot
