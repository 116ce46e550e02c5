#pragma once
// MatchResultOverlay is the screen shown over the board when a match ends:
// a title naming the winner (or saying nobody survived), the rounds
// played, one standings row per seat, the own player's rank change, and two
// buttons, play again on the same board or back to the lobby. It decides
// nothing: the board scene hands it the standings and afterwards the
// ranked result, and acts on its two events.
//
// It lies on layer 20, above the board, the HUD and the encounter overlays,
// hidden until a match ends. The same overlay serves every match of a
// board scene: each `show_result` refills the rows, hides the rank row and
// colours the title anew. Seat names are shown as written.

#include <cstdint>
#include <string>
#include <vector>

#include "core/player_profile.h"
#include "engine/core/signal.h"
#include "engine/scene/canvas_layer.h"

namespace engine {
class Button;
class ColorRect;
class Control;
class Label;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace varendali {

class PlayerState;
class RankBadge;

class MatchResultOverlay : public engine::CanvasLayer {
public:
    using Color = engine::Color;

    static constexpr const char* NODE_NAME = "MatchResultOverlay";
    static constexpr int LAYER = 20;
    static constexpr float PANEL_WIDTH = 1080;
    // The panel keeps this much room to a narrower window's edges.
    static constexpr float WINDOW_MARGIN = 24;
    static constexpr Color VEIL_COLOUR = Color::rgb8(0x05, 0x08, 0x0d).with_alpha(0.82f);
    static constexpr float ROW_HEIGHT = 58;
    static constexpr float ELIMINATED_SWATCH = 0.3f;
    static constexpr float BADGE_SIZE = 52;

    MatchResultOverlay();
    ~MatchResultOverlay() override;

    // The seats in standings order, the winner's seat (-1 for none) and the rounds.
    void show_result(const std::vector<PlayerState*>& players, int winner_id, std::int64_t rounds);
    void show_rank(const PlayerProfile::RankedResult& result, std::int64_t placement, std::int64_t coins);

    engine::Label& title() const { return *_title; }
    engine::Label& subtitle() const { return *_subtitle; }
    int row_count() const;
    // A standings row's cell: "swatch", "name", "health", "gold" or "party".
    engine::Control* row_cell(int row, std::string_view cell) const;
    engine::Control& rank_row() const { return *_rank_row; }
    RankBadge& badge() const { return *_badge; }
    engine::Label& place_line() const { return *_place; }
    engine::Label& change_line() const { return *_change; }
    engine::Button& play_again_button() const { return *_play_again; }
    engine::Button& lobby_button() const { return *_lobby; }
    engine::PanelContainer& panel() const { return *_panel; }

    engine::Sink<>& play_again_pressed() { return _play_again_pressed; }
    engine::Sink<>& lobby_pressed() { return _lobby_pressed; }

protected:
    void _ready() override;

private:
    struct Row {
        engine::Control* box = nullptr;
        engine::ColorRect* swatch = nullptr;
        engine::Label* name = nullptr;
        engine::Label* health = nullptr;
        engine::Label* gold = nullptr;
        engine::Label* party = nullptr;
    };
    Row& row(int index);
    void fit_panel(engine::Vec2 viewport);
    engine::Task<void> focus_next_frame();

    engine::Control* _root = nullptr;
    engine::PanelContainer* _panel = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _subtitle = nullptr;
    engine::VBoxContainer* _rows = nullptr;
    std::vector<Row> _row_list;
    engine::Control* _rank_row = nullptr;
    RankBadge* _badge = nullptr;
    engine::Label* _place = nullptr;
    engine::Label* _change = nullptr;
    engine::Button* _play_again = nullptr;
    engine::Button* _lobby = nullptr;
    engine::ScopedConnection _viewport_connection;
    engine::Signal<> _play_again_pressed;
    engine::Signal<> _lobby_pressed;
};

}  // namespace varendali
