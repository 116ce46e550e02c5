#pragma once
// EquipPanel is the modal panel in which the person manages the gear of
// their seat's party during a match: which piece each member (the hero and
// up to two folklore characters) wears in each of the four slots, taken
// from or returned to the seat's bag, and, when gear is bought in a town,
// who should wear the new piece. Every choice shows the stats that rise
// and fall.
//
// Views: the member view (a tab per member, a row per slot), the slot view
// (a row per distinct piece of that slot in the bag) and the wearer picker
// (a row per member). The panel changes the seat only through `equip` and
// `unequip` of PlayerState; buying is the resolver's.
//
// It lies on layer 18 over a veil that takes every pointer, and shows
// exactly while `manage` or `pick_wearer` waits (one at a time, asserted).
// The board keeps one for its gear row; each town visit keeps a private
// one. The seat is held weakly: a seat gone mid-view closes the panel. The
// wait lives in the caller's task: a caller destroyed mid-wait hides the
// panel; a panel freed first never resumes its caller.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/equipment.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/canvas_layer.h"
#include "play/gear_manager.h"

namespace engine {
class Button;
class Control;
class HBoxContainer;
class Label;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace varendali {

class PlayerState;

class EquipPanel : public engine::CanvasLayer, public GearManager {
public:
    using Color = engine::Color;

    // One line of a stat that would change: its text and its colour.
    struct StatLine {
        std::string text;
        Color colour;
        bool operator==(const StatLine&) const = default;
    };

    static constexpr const char* NODE_NAME = "EquipPanel";
    static constexpr int LAYER = 18;
    static constexpr float PANEL_WIDTH = 1060;
    static constexpr engine::Vec2 ROW_SIZE{980, 84};
    static constexpr engine::Vec2 TAB_SIZE{220, 60};
    static constexpr engine::Vec2 FOOTER_BUTTON_SIZE{220, 62};
    static constexpr float PORTRAIT_SIZE = 64;
    static constexpr float ICON_SIZE = 30;
    static constexpr Color UP = Color::rgb8(0x9f, 0xf0, 0xa8);
    static constexpr Color DOWN = Color::rgb8(0xff, 0x9a, 0x8a);
    static constexpr Color VEIL_COLOUR = Color{0.02f, 0.02f, 0.03f, 0.72f};
    static constexpr float WINDOW_MARGIN = 24;

    explicit EquipPanel(std::string name = NODE_NAME);
    ~EquipPanel() override;

    // Opens on the hero's view; returns when the player presses done.
    [[nodiscard]] engine::Task<void> manage(PlayerState& state) override;
    // The member key chosen to wear the piece, or "" when cancelled.
    [[nodiscard]] engine::Task<std::string> pick_wearer(PlayerState& state, const GearPiece& piece);
    bool is_showing() const override { return _open; }

    // What would change for the member wearing `piece` in `slot`: attack,
    // defence and maximum health in that order, or one dim "no change" line.
    static std::vector<StatLine> stat_changes(const PlayerState& state, std::string_view member, std::string_view slot,
                                              const GearPiece& piece);

    const std::string& shown_member() const { return _member; }
    // The slot of the slot view, "" in the other views.
    const std::string& shown_slot() const { return _slot; }
    engine::Label& title() const { return *_title; }
    engine::Label& subtitle() const { return *_subtitle; }
    int tab_count() const { return static_cast<int>(_tabs.size()); }
    engine::Button& tab(int index) const { return *_tabs.at(static_cast<std::size_t>(index)); }
    int row_count() const { return static_cast<int>(_rows.size()); }
    engine::Button& row(int index) const { return *_rows.at(static_cast<std::size_t>(index)); }
    // Every text shown in a row, top to bottom and left to right.
    std::vector<std::string> row_texts(int index) const;
    int footer_count() const { return static_cast<int>(_footer_buttons.size()); }
    engine::Button& footer_button(int index) const { return *_footer_buttons.at(static_cast<std::size_t>(index)); }
    // The "bag empty" line of a slot view without pieces, when shown.
    bool shows_empty_bag() const;
    engine::PanelContainer& panel() const { return *_panel; }

protected:
    void _ready() override;

private:
    // The parts of a row button: its lead (glyph or portrait), its lines and
    // the stat lines at its right.
    struct RowParts {
        engine::Button& button;
        engine::HBoxContainer& lead;
        engine::VBoxContainer& lines;
        engine::VBoxContainer& stats;
    };

    // equip_panel.cpp
    engine::Task<std::string> open();
    void finish(std::string answer);
    void fit_panel(engine::Vec2 viewport);
    void clear_body();
    void clear_tabs();
    RowParts add_row();
    engine::Button& add_footer_button(std::string text, std::string name);
    engine::Task<void> focus_next_frame();

    // equip_panel_views.cpp
    void show_member_view();
    void show_slot_view(const std::string& slot);
    void show_wearers(const GearPiece& piece);
    void build_tabs(const PlayerState& state);
    void add_stat_lines(engine::VBoxContainer& column, const std::vector<StatLine>& lines);
    void choose_piece(const std::string& piece_id);
    void take_off(const std::string& slot);

    engine::Weak<engine::PanelContainer> _panel;
    engine::Weak<engine::Label> _title;
    engine::Weak<engine::Label> _subtitle;
    engine::Weak<engine::HBoxContainer> _tab_row;
    engine::Weak<engine::VBoxContainer> _body;
    engine::Weak<engine::HBoxContainer> _footer;
    std::vector<engine::Weak<engine::Button>> _tabs;
    std::vector<engine::Weak<engine::Button>> _rows;
    std::vector<engine::Weak<engine::Control>> _body_extras;
    std::vector<engine::Weak<engine::Button>> _footer_buttons;
    engine::Weak<PlayerState> _state;
    std::string _member;
    std::string _slot;
    bool _open = false;
    float _width = PANEL_WIDTH;
    engine::ScopedConnection _viewport_connection;
    engine::Signal<std::string> _finished;
};

}  // namespace varendali
