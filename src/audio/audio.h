#pragma once
// Audio: the one way game code plays a sound effect, by name, from anywhere:
// `Audio::play("coin")`. It looks for the effect player "Sfx" under the
// root of the scene tree at every call and does nothing without one (no
// tree, or a test that made none), so callers never check.

#include <array>
#include <string_view>

namespace varendali {

class SfxPlayer;

class Audio {
public:
    Audio() = delete;

    static constexpr const char* NODE_NAME = "Sfx";

    // Every effect the game plays; each has the file
    // "assets/audio/sfx/<name>.ogg".
    static constexpr std::array<std::string_view, 39> EFFECTS = {
        "battle_start", "coin",     "crit",       "defeat",     "denied",     "drain",      "eliminate",
        "evade",        "fall",     "flee",       "gear_equip", "guard",      "haunt",      "heal",
        "hit",          "level_up", "prize_coin", "prize_gem",  "prize_item", "prize_skin", "quest_done",
        "quest_taken",  "rally",    "rank_up",    "recoil",     "sail",       "shield_up",  "skill",
        "step",         "stun",     "sweep",      "timer_warn", "turn_start", "ui_back",    "ui_confirm",
        "ui_select",    "victory",  "wheel_stop", "wheel_tick",
    };

    // At pitch 1.0 and the default volume.
    static void play(std::string_view name);
    // At a pitch varied by up to the effect player's default spread.
    static void play_varied(std::string_view name);

    // The effect player, or nullptr.
    static SfxPlayer* player();
};

}  // namespace varendali
