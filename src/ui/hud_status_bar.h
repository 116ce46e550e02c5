#pragma once
// HudStatusBar is the board HUD's bar across the top of the window: turn,
// the active seat's name and phase, the plot clock, movement pips, the own
// hero's level, gear, mana and gold, a hint, and the four drawer buttons
// (a glyph each, the drawer's name as tooltip; the quests button carries the
// open-quest count). Every control is built once; setters change texts and
// colours in place, so hover and presses survive the pushes that come every
// frame while a plot clock runs.
//
// It lays itself out at its minimum width; the board HUD shrinks it evenly
// when the window is narrower (its own layer scales it).

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "core/equipment.h"
#include "engine/core/signal.h"
#include "engine/ui/panel_container.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace varendali {

class GearRow;
class MovementPips;
class PlayerState;

class HudStatusBar : public engine::PanelContainer {
public:
    static constexpr float HEIGHT = 80;
    static constexpr float NAME_COLUMN_WIDTH = 176;
    static constexpr float CLOCK_WIDTH = 78;
    static constexpr engine::Color TIMER_WARNING = engine::Color::rgb8(0xff, 0x7b, 0x6b);
    // Drawer ids, in the order of their buttons.
    static constexpr std::array<std::string_view, 4> DRAWERS = {"players", "quest", "story", "music"};

    HudStatusBar();

    void set_turn(std::int64_t turn);
    void set_location(const std::string& text);
    void set_phase(const std::string& text);
    void set_timer(double seconds_left, bool warning);
    void set_hint(const std::string& text);
    void set_movement(int left, int total);
    // Level share, mana, gold and the worn gear of the own seat; none shows "-" as gold.
    void set_own_status(const PlayerState* own, const GearGuide& guide, const std::map<int, std::string>& islands);
    // The open-quest count on the quests button (none hides it), green when one is ready.
    void set_quest_count(std::size_t open, bool any_ready);
    // Marks which drawer is open ("" for none) without announcing.
    void set_open_drawer(std::string_view id);

    engine::Label& turn_value() const { return *_turn; }
    engine::Label& name_line() const { return *_name; }
    engine::Label& phase_line() const { return *_phase; }
    engine::Label& clock() const { return *_clock; }
    MovementPips& pips() const { return *_pips; }
    engine::Label& level_value() const { return *_level; }
    GearRow& gear_row() const { return *_gear; }
    engine::Label& mana_value() const { return *_mana; }
    engine::Label& gold_value() const { return *_gold; }
    engine::Label& hint() const { return *_hint; }
    engine::Button& drawer_button(std::string_view id) const;
    engine::Label& quest_badge() const { return *_quest_badge; }

    // A drawer button was pressed (after "ui_select" played).
    engine::Sink<std::string_view>& drawer_pressed() { return _drawer_pressed; }
    engine::Sink<>& gear_pressed() { return _gear_pressed; }

private:
    engine::Label& add_caption_column(engine::Control& parent, const char* name, const char* caption,
                                      std::unique_ptr<engine::Label> value);
    void build_seat(engine::Control& row);
    void build_stats(engine::Control& row);
    void build_drawer_buttons(engine::Control& row);

    engine::Weak<engine::Label> _turn, _name, _phase, _clock, _level, _mana, _gold, _hint, _quest_badge;
    engine::Weak<MovementPips> _pips;
    engine::Weak<GearRow> _gear;
    std::array<engine::Weak<engine::Button>, 4> _drawer_buttons;
    engine::Signal<std::string_view> _drawer_pressed;
    engine::Signal<> _gear_pressed;
};

}  // namespace varendali
