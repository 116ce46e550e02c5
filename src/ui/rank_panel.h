#pragma once
// RankPanel is the lobby's full-screen view of the rank ladder: the season
// and the days left in it, the player's badge and best rank of the season,
// the rules, and every tier from the top band down with the player's own
// marked. Opening it rolls the profile over into the current season (the
// lobby saves that at its next save); Back hides it and sends `closed`.
//
// Built once and hidden between openings; each opening reads the profile
// afresh. The profile belongs to the lobby, which outlives the panel.

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/scene/canvas_layer.h"

namespace engine {
class Button;
class Control;
class Label;
class VBoxContainer;
}  // namespace engine

namespace varendali {

class PlayerProfile;
class RankBadge;

class RankPanel : public engine::CanvasLayer {
public:
    static constexpr int LAYER = 25;
    static constexpr float EDGE = 40;
    static constexpr int RULES = 7;
    static constexpr float VEIL_ALPHA = 0.88f;
    static constexpr engine::Color HERE_TINT{1.15f, 1.1f, 0.95f, 1};

    // One row of the ladder as shown.
    struct Row {
        std::int64_t tier;
        std::string name;
        std::string detail;
        bool current;
    };
    // The seven rows for a standing's tier: the top band, then Legend down to Warrior.
    static std::vector<Row> ladder_rows(std::int64_t current_tier);

    RankPanel();
    ~RankPanel() override;

    // Set by the lobby before the panel enters the tree.
    PlayerProfile* profile = nullptr;

    void open();

    RankBadge& badge() const { return *_badge; }
    engine::Label& season_line() const { return *_season; }
    engine::Label& best_line() const { return *_best; }
    engine::VBoxContainer& ladder() const { return *_ladder; }
    engine::Button& back_button() const { return *_back; }

    engine::Sink<>& closed() { return _closed; }

private:
    void build();
    void build_left(engine::Control& body);
    void build_right(engine::Control& body);
    void refresh();
    void add_row(const Row& row);

    engine::Weak<RankBadge> _badge;
    engine::Weak<engine::Label> _season;
    engine::Weak<engine::Label> _best;
    engine::Weak<engine::VBoxContainer> _ladder;
    engine::Weak<engine::Button> _back;
    engine::Signal<> _closed;
};

}  // namespace varendali
