// The forest exploration mid-walk: the real overlay running on a fixed seed,
// the hero beside the traveller (whose "!" still floats) with a chest just
// opened near by, the thumb stick held and the action button offering to talk.

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_roster.h"
#include "battle/combatant.h"
#include "board/board_graph.h"
#include "board/board_maps.h"
#include "engine/input/input_event.h"
#include "engine/scene/awaitables.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "explore/explore_overlay.h"
#include "explore/forest_chest.h"
#include "explore/thumb_stick.h"
#include "play/encounter_resolver.h"
#include "play/player_state.h"
#include "shot_screens.h"

namespace shot {

namespace {

using varendali::ExploreOverlay;

// Owns the graph, the seat and the creature for as long as the exploration runs, since the
// resolver gets only weak handles and the overlay's run gets references.
class ForestShot : public engine::Node {
public:
    ForestShot() : Node("ForestShot") {
        _graph = varendali::BoardMaps::create_archipelago();
        _seat = std::make_unique<varendali::PlayerState>(0, "Player 1", engine::Color::hex("ffd166"), 3);
        _creature = std::make_unique<varendali::Combatant>(varendali::BattleRoster::monster(1, 1));
    }

protected:
    void _ready() override {
        auto& resolver = add<varendali::EncounterResolver>("Resolver");
        resolver.graph = engine::Weak<varendali::BoardGraph>(_graph.get());
        resolver.players = {engine::Weak<varendali::PlayerState>(_seat.get())};
        auto& overlay = add<ExploreOverlay>();
        // The seed and the fade are set before the run starts. With no fade, the few frames of a
        // shot are not spent on a half-faded screen.
        overlay.set_seed(20261231);
        overlay.set_fade_seconds(0);
        start(walk(overlay, resolver));
    }

private:
    // Starts the exploration as a task of its own, because awaiting it here would hold back the
    // staging until the exploration ended. One frame later the scene is arranged, unless the
    // overlay has gone in the meantime.
    engine::Task<void> walk(ExploreOverlay& overlay, varendali::EncounterResolver& resolver) {
        engine::Weak<ExploreOverlay> forest(overlay);
        start(run(overlay, resolver));
        co_await engine::next_frame();
        if (!forest) co_return;
        stage(*forest);
    }

    engine::Task<void> run(ExploreOverlay& overlay, varendali::EncounterResolver& resolver) {
        (void)co_await overlay.run(*_seat, resolver, *_creature);
    }

    // Beside the traveller, after opening the chest on its side.
    static void stage(ExploreOverlay& overlay) {
        const engine::Node3D* traveller = overlay.traveller();
        // Ground positions are 2D, so the traveller's x and z become x and y. Without a traveller,
        // (3, 2) stands in.
        const engine::Vec2 at =
            traveller ? engine::Vec2{traveller->position().x, traveller->position().z} : engine::Vec2{3, 2};
        // The sign of the traveller's x picks the chest: 0 for negative, 1 otherwise.
        varendali::ForestChest* chest = overlay.chest(at.x < 0 ? 0 : 1);
        if (chest) {
            // The hero has to stand by the chest before act() is called, and is moved to the
            // traveller only afterwards.
            overlay.place_hero(chest->ground() + engine::Vec2{0, 1.0f});
            overlay.act();
        }
        // Offset towards x = 0: for a traveller at (3, 2) the hero stands at (1.1, 2.6), for one
        // at (-3, 2) at (-1.1, 2.6).
        overlay.place_hero(at + engine::Vec2{at.x < 0 ? 1.9f : -1.9f, 0.6f});
        engine::SceneTree* tree = overlay.tree();
        if (!tree) return;
        engine::Gui& gui = engine::Gui::of(*tree);
        // The stick's rectangle is read next, so pending layout must be settled first or the touch
        // could miss it.
        gui.flush_layout();
        const engine::Rect2 stick = overlay.stick().global_rect();
        // Input events take window positions, so the stick's centre goes through its layer's
        // transform.
        const engine::Vec2 press = gui.layer_transform_for(overlay.stick()).xform(stick.center());
        tree->push_input(engine::InputEvent::touch(0, true, press));
        // The drag uses the same finger, 0, as the press, and no release follows, so the stick
        // stays held, pushed 7 right and 6 up.
        tree->push_input(engine::InputEvent::drag(0, press + engine::Vec2{7, -6}));
    }

    std::unique_ptr<varendali::BoardGraph> _graph;
    std::unique_ptr<varendali::PlayerState> _seat;
    std::unique_ptr<varendali::Combatant> _creature;
};

}  // namespace

std::unique_ptr<engine::Node> make_forest(engine::Vec2) { return std::make_unique<ForestShot>(); }

}  // namespace shot
