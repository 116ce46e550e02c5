#pragma once
// HudDrawerStack is the board HUD's four drawers that drop below the status
// bar at the right: the players (a row per seat), the own quests, the story
// feed and the music (a toggle button per song). At most one is open; the
// story drawer shows only once it has a line. Rows are made once and then
// only refilled, however often the match controller pushes.
//
// The stack spans the window and ignores the pointer; the drawers that only
// show something ignore it too (taps reach the board beneath), and only the
// music drawer takes presses.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "audio/song_library.h"
#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "play/match_hud.h"

namespace engine {
class Button;
class ColorRect;
class Label;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace varendali {

class PlayerState;
class StoryFeed;

class HudDrawerStack : public engine::Control {
public:
    static constexpr float EDGE = 12;
    static constexpr float TOP = 90;
    static constexpr float WIDTH = 460;
    static constexpr float ELIMINATED_SWATCH = 0.28f;
    static constexpr std::array<std::string_view, 4> DRAWERS = {"players", "quest", "story", "music"};

    HudDrawerStack();

    // "" when none is open.
    const std::string& open_drawer() const { return _open; }
    // Opens the drawer, or closes it when it is the open one.
    void toggle(std::string_view id);
    // Shows the open drawer (and hides the rest); call after the story
    // changed or the window was resized.
    void apply();
    // What no drawer may cover, as window-pixel rectangles (the board's
    // nodes and tokens): the story drawer shows only as many of its newest
    // lines as stay clear of them, checked each time the drawers change.
    using KeepClear = std::function<std::vector<engine::Rect2>()>;
    void set_keep_clear(KeepClear keep_clear);

    void set_players(MatchHud::Seats players, int active_seat);
    // The open quests of the own seat, with the islands they name and come from.
    void show_quests(const PlayerState& own, const std::map<int, std::string>& quest_islands,
                     const std::map<int, std::string>& node_islands);
    void set_songs(const std::vector<SongLibrary::Song>& songs, const std::string& current);
    void set_current_song(const std::string& path);

    engine::PanelContainer& panel(std::string_view id) const;
    StoryFeed& story() const { return *_story; }
    // A players row's parts: "name", "location", "health", "detail" or "swatch".
    engine::Control* player_row_part(int row, std::string_view part) const;
    int player_row_count() const;
    std::vector<std::string> quest_lines() const;
    engine::Button* song_button(const std::string& path) const;

    // A song button was pressed (after "ui_select" played).
    engine::Sink<const std::string&>& song_chosen() { return _song_chosen; }

private:
    struct Drawer {
        std::string_view id;
        engine::Weak<engine::PanelContainer> panel;
        engine::Weak<engine::VBoxContainer> rows;
    };
    struct PlayerRow {
        engine::Weak<engine::Control> box;
        engine::Weak<engine::ColorRect> swatch;
        engine::Weak<engine::Label> name, location, health, detail;
    };
    struct QuestRow {
        engine::Weak<engine::Control> box;
        engine::Weak<engine::Label> title, detail;
    };
    struct Song {
        std::string path;
        engine::Weak<engine::Button> button;
    };

    const Drawer& drawer(std::string_view id) const;
    PlayerRow& player_row(int index);
    void fill_player_row(PlayerRow& row, const PlayerState& seat, int active_seat);
    QuestRow& quest_row(int index);
    void choose_song(const std::string& path);
    void fit_story();

    std::array<Drawer, 4> _drawers{};
    engine::Weak<StoryFeed> _story;
    std::vector<PlayerRow> _player_rows;
    std::vector<QuestRow> _quest_rows;
    std::vector<Song> _songs;
    std::string _open = "story";
    KeepClear _keep_clear;
    engine::Signal<const std::string&> _song_chosen;
};

}  // namespace varendali
