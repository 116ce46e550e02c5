// The town screens: the quest board asked in the choice panel, over the
// town's backdrop. Each is staged by a node that starts the real flow (the
// panel's question) and keeps it waiting while the picture is taken.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/board_graph.h"
#include "board/board_maps.h"
#include "core/text.h"
#include "engine/scene/awaitables.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/panel_container.h"
#include "play/encounter_resolver.h"
#include "play/player_state.h"
#include "shot_screens.h"
#include "ui/choice_panel.h"
#include "ui/equip_panel.h"
#include "ui/glyph_icon.h"
#include "ui/town_overlay.h"

namespace shot {

namespace {

using varendali::ChoicePanel;
using varendali::Text;

// Starts a waiting flow once in the tree; the flow dies with the node.
class Staged : public engine::Node {
public:
    Staged(std::string name, std::function<engine::Task<void>(Staged&)> flow)
        : Node(std::move(name)), _flow(std::move(flow)) {}
    // The seat and board the screen shows, kept for the screen's life.
    std::unique_ptr<varendali::PlayerState> seat;
    std::unique_ptr<varendali::BoardGraph> graph;

protected:
    void _ready() override { start(_flow(*this)); }

private:
    std::function<engine::Task<void>(Staged&)> _flow;
};

std::vector<ChoicePanel::Option> quest_board() {
    using varendali::GlyphIcon;
    return {
        {Text::fill("QUEST_VISIT", {"Sumatra"}) + "  -  " + Text::fill("LABEL_GOLD", {40}),
         "Take word of our village to Sumatra, friend.", GlyphIcon::QUEST, true},
        {Text::fill("QUEST_SLAY", {2}) + "  -  " + Text::fill("LABEL_GOLD", {35}),
         "Creatures roam the roads. Beat 2 of them for us.", GlyphIcon::QUEST, true},
        {Text::fill("QUEST_PROSPER", {235}) + "  -  " + Text::fill("LABEL_GOLD", {38}),
         "Show me a purse of 235 gold and I will pay you well.", GlyphIcon::QUEST, false},
    };
}

engine::Task<void> ask_quest_board(Staged& stage) {
    auto& panel = stage.add<ChoicePanel>();
    (void)co_await panel.ask(Text::of("QUEST_BOARD_TITLE"), Text::of("QUEST_BOARD_BODY"), quest_board(),
                             Text::of("QUEST_DECLINE"));
}

// A seat whose hero wears a keris, with a weaker golok and two stronger
// mandau in the bag, and one party member.
std::unique_ptr<varendali::PlayerState> gear_seat() {
    using varendali::PlayerState;
    auto seat = std::make_unique<PlayerState>(0, "Player 1", engine::Color::hex("ffd166"), 11);
    seat->party = {"gatotkaca", "timun_mas"};
    seat->equipped[PlayerState::AVATAR_KEY]["weapon"] = "keris";
    seat->equipped[PlayerState::AVATAR_KEY]["armour"] = "baju_lurik";
    seat->bag = {"golok", "mandau", "udeng", "mandau"};
    return seat;
}

// Presses a control the way a finger would.
void tap(engine::Control& control) {
    engine::SceneTree* tree = control.tree();
    if (!tree) return;
    engine::Gui& gui = engine::Gui::of(*tree);
    gui.flush_layout();
    const engine::Vec2 at = gui.layer_transform_for(control).xform(control.global_rect().center());
    tree->push_input(engine::InputEvent::mouse_button(1, true, at));
    tree->push_input(engine::InputEvent::mouse_button(1, false, at));
}

// The gear panel's weapon slot for the hero.
engine::Task<void> open_weapon_slot(Staged& stage) {
    auto& panel = stage.add<varendali::EquipPanel>();
    stage.seat = gear_seat();
    stage.start(panel.manage(*stage.seat));
    co_await engine::next_frame();
    tap(panel.row(0));
}

// A person's visit on Kalimantan's town (node 11) or its shop (node 12),
// wounded, with a quest ready and gold for gear; the greeting typed out.
engine::Task<void> visit(Staged& stage, int node, varendali::TileType::Kind kind) {
    using varendali::PlayerState;
    stage.graph = varendali::BoardMaps::create_archipelago();
    stage.seat = std::make_unique<PlayerState>(0, "Sari", engine::Color::hex("ffd166"), node);
    PlayerState& seat = *stage.seat;
    seat.party = {"gatotkaca"};
    seat.gold = 160;
    seat.hp = 58;
    seat.mp = 10;
    seat.equipped[PlayerState::AVATAR_KEY]["weapon"] = "golok";
    seat.bag = {"udeng"};
    auto& resolver = stage.add<varendali::EncounterResolver>();
    resolver.graph = engine::Weak<varendali::BoardGraph>(stage.graph.get());
    resolver.players = {engine::Weak<PlayerState>(&seat)};
    auto& overlay = stage.add<varendali::TownOverlay>();
    stage.start(overlay.run(seat, resolver, kind, false));
    co_await engine::next_frame();
    tap(overlay.dialogue_box());
}

}  // namespace

std::unique_ptr<engine::Node> make_town(engine::Vec2) {
    return std::make_unique<Staged>("TownShot",
                                    [](Staged& stage) { return visit(stage, 11, varendali::TileType::Kind::TOWN); });
}

std::unique_ptr<engine::Node> make_town_shop(engine::Vec2) {
    return std::make_unique<Staged>("TownShopShot",
                                    [](Staged& stage) { return visit(stage, 12, varendali::TileType::Kind::SHOP); });
}

std::unique_ptr<engine::Node> make_gear(engine::Vec2) { return std::make_unique<Staged>("GearShot", open_weapon_slot); }

std::unique_ptr<engine::Node> make_choice(engine::Vec2) {
    return std::make_unique<Staged>("ChoiceShot", ask_quest_board);
}

}  // namespace shot
