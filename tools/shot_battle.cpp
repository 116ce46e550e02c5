// Battles mid-fight, as the battle overlay shows them: a human's battle
// with the command menu open ("battle"), the same with the target list of
// an attack open ("battle_targets", the player's party against a bot's),
// and a bot's battle against the boss in watch mode ("battle_watch"), on
// the boss's glowing floor with its opening taunt on screen. Saves go to a scratch folder.

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "battle/battle_controller.h"
#include "battle/battle_hud.h"
#include "battle/battle_overlay.h"
#include "battle/battle_roster.h"
#include "engine/scene/awaitables.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "play/player_state.h"
#include "shot_screens.h"

namespace shot {

namespace {

using varendali::BattleController;
using varendali::BattleOverlay;
using varendali::BattleRoster;
using varendali::Combatant;
using varendali::PlayerState;

enum class Stage { MENU, TARGETS, WATCH };

std::unique_ptr<PlayerState> seat(int id, const char* name, engine::Color tint, std::vector<std::string> party) {
    auto s = std::make_unique<PlayerState>(id, name, tint, 0);
    s->party = std::move(party);
    s->level = 3;
    s->equipped[PlayerState::AVATAR_KEY]["weapon"] = "golok";
    return s;
}

std::vector<Combatant> side(const PlayerState& state, bool initiating, bool human, std::int64_t first_id) {
    std::vector<Combatant> out = BattleRoster::party_for(state, initiating);
    for (Combatant& f : out) {
        f.is_human = human;
        f.id += first_id;
    }
    return out;
}

class BattleShot : public engine::Node {
public:
    explicit BattleShot(Stage stage) : Node("BattleShot"), _stage(stage) {}

protected:
    void _ready() override {
        auto& overlay = add<BattleOverlay>();
        auto& battle = add<BattleController>();
        const auto own = seat(0, "Player 1", engine::Color::hex("e0b040"), {"gatotkaca", "timun_mas"});
        const auto bot = seat(1, "Ucok", engine::Color::hex("4aa0d8"), {"malin_kundang"});
        std::vector<Combatant> party = side(_stage == Stage::WATCH ? *bot : *own, true, _stage != Stage::WATCH, 0);
        std::vector<Combatant> foes;
        const auto next = static_cast<std::int64_t>(party.size());
        if (_stage == Stage::TARGETS) {
            foes = side(*bot, false, false, next);
        } else if (_stage == Stage::WATCH) {
            foes.push_back(BattleRoster::boss(next));
        } else {
            foes.push_back(BattleRoster::monster(next, 1));
            foes.back().intro_line = {};
        }
        party[0].hp -= 38;
        party[1].hp -= 64;
        foes[0].hp -= 23;
        foes[0].stunned_turns = _stage == Stage::TARGETS ? 1 : 0;
        battle.setup(std::move(party), std::move(foes), true);
        start(play(overlay, battle));
    }

private:
    engine::Task<void> play(BattleOverlay& overlay, BattleController& battle) {
        engine::Weak<BattleOverlay> weak(overlay);
        start(press_attack(weak));
        co_await overlay.run(battle);
    }

    engine::Task<void> press_attack(engine::Weak<BattleOverlay> overlay) {
        // The menu opens on the first frame and is laid out by the third.
        for (int i = 0; i < 3; ++i) co_await engine::next_frame();
        if (!overlay) co_return;
        overlay->hud().set_log(_stage == Stage::WATCH ? "Parakang uses Wujud Parakang on Ucok: 14 damage."
                                                      : "Buto Ijo uses Gebug Buta on Player 1: 12 damage.");
        if (_stage != Stage::TARGETS) co_return;
        std::vector<engine::Button*> buttons = overlay->hud().grid_buttons();
        if (buttons.empty()) co_return;
        const engine::Vec2 at = buttons.front()->global_rect().center();
        tree()->push_input(engine::InputEvent::mouse_button(1, true, at));
        tree()->push_input(engine::InputEvent::mouse_button(1, false, at));
    }

    Stage _stage;
};

std::unique_ptr<engine::Node> make(Stage stage) {
    // A screenshot never touches the player's own saves.
    if (!std::getenv("VARENDALI_DATA_DIR")) {
        std::filesystem::path scratch = std::filesystem::temp_directory_path() / "varendali-shot";
        std::filesystem::create_directories(scratch);
        setenv("VARENDALI_DATA_DIR", scratch.string().c_str(), 1);
    }
    return std::make_unique<BattleShot>(stage);
}

}  // namespace

std::unique_ptr<engine::Node> make_battle(engine::Vec2) { return make(Stage::MENU); }
std::unique_ptr<engine::Node> make_battle_targets(engine::Vec2) { return make(Stage::TARGETS); }
std::unique_ptr<engine::Node> make_battle_watch(engine::Vec2) { return make(Stage::WATCH); }

}  // namespace shot
