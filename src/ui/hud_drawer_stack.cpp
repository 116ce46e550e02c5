/*
 * Builds the board's drawer panels at the top right and fills them with players, quests, story
 * lines and songs. One string names the open drawer; toggle changes it, and apply turns it into
 * panel visibility and then has fit_story trim the story. Player and quest rows are pools that
 * grow to the largest count seen and hide what is spare, while song buttons are rebuilt with each
 * new list. Filling works whether or not a drawer is open, so contents are current when it drops
 * down. Only a song press travels outwards, through choose_song and its signal.
 */
#include "ui/hud_drawer_stack.h"

#include <algorithm>
#include <cassert>

#include "audio/audio.h"
#include "battle/folklore_roster.h"
#include "core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/v_box_container.h"
#include "play/player_state.h"
#include "ui/story_feed.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Label;
using VT = VarendaliTheme;

namespace {

constexpr const char* JOIN = "  -  ";
constexpr int ROW_NAME_SIZE = 20;
constexpr int ROW_TEXT_SIZE = 16;
constexpr int ROW_DETAIL_SIZE = 15;
constexpr float ROW_SWATCH = 16;
constexpr float READ_ONLY_DRAWER_OPACITY = 0.82f;

// Compares first, so refilling a row with the same colour adds no new override.
void set_colour(Label& label, engine::Color colour) {
    if (label.theme_color("font_color") != colour) label.add_theme_color_override("font_color", colour);
}

// Starts empty, for the fill methods to write later; the parent owns the label and the reference
// only points at it.
Label& add_label(engine::Control& parent, const char* name, int size, engine::Color colour) {
    auto label = VT::text_label("", size, colour);
    label->set_name(name);
    return parent.add_child(std::move(label));
}

// A name with no-break spaces, so a wrapping line never splits it ("Timun Mas").
std::string unbroken(std::string_view name) {
    std::string out;
    // A no-break space takes two bytes in UTF-8 where the plain one took one, so the extra four
    // bytes leave room for four spaces before the string must grow.
    out.reserve(name.size() + 4);
    for (char c : name) {
        if (c == ' ')
            out += "\u00a0";
        else
            out += c;
    }
    return out;
}

std::string party_names(const PlayerState& seat, const char* separator) {
    std::string out;
    for (const std::string& id : seat.party) {
        CharacterRow row = FolkloreRoster::by_id(id);
        if (!out.empty()) out += separator;
        // An id the roster doesn't know is shown as it stands, so a party member is never silently
        // left out.
        out += unbroken(row.empty() ? id : row.name);
    }
    return out;
}

}  // namespace

HudDrawerStack::HudDrawerStack() : Control("DrawerStack") {
    set_theme(VT::create());
    set_anchors_preset(Preset::FULL_RECT);
    set_mouse_filter(MouseFilter::IGNORE);
    for (std::size_t i = 0; i < DRAWERS.size(); ++i) {
        Drawer& entry = _drawers[i];
        // A view of a constant literal, so it stays valid for as long as the stack lives.
        entry.id = DRAWERS[i];
        auto& panel = add<engine::PanelContainer>("Drawer_" + std::string(entry.id));
        panel.set_anchors_preset(Preset::TOP_RIGHT);
        panel.set_grow(Grow::BEGIN, Grow::END);
        // Offsets count from the right edge of the window, hence the minus signs: left is -472 and
        // right is -12, which leaves the width of 460.
        panel.set_offset(SIDE_LEFT, -EDGE - WIDTH);
        panel.set_offset(SIDE_RIGHT, -EDGE);
        panel.set_offset(SIDE_TOP, TOP);
        // Top and bottom are equal, so the panel has no height of its own and grows downwards with
        // its content.
        panel.set_offset(SIDE_BOTTOM, TOP);
        panel.set_custom_minimum_size({WIDTH, 0});
        panel.hide();
        // Drawers that only show something let taps through to the board
        // beneath, and let the board show faintly through their box.
        if (entry.id != "music") {
            panel.set_mouse_filter(MouseFilter::IGNORE);
            // Self modulation fades the panel's own box but not its children, so the text stays
            // fully opaque.
            panel.set_self_modulate({1, 1, 1, READ_ONLY_DRAWER_OPACITY});
        }
        entry.panel.reset(&panel);
        if (entry.id == "story") {
            _story.reset(&panel.add<StoryFeed>());
            // The feed takes the place of a rows box, so this drawer's rows handle stays null and
            // must not be used.
            continue;
        }
        auto& rows = panel.add<engine::VBoxContainer>("Rows");
        rows.add_theme_constant_override("separation", entry.id == "music" ? 6 : 8);
        entry.rows.reset(&rows);
    }
}

const HudDrawerStack::Drawer& HudDrawerStack::drawer(std::string_view id) const {
    for (const Drawer& entry : _drawers)
        if (entry.id == id) return entry;
    // Ids are expected to come from DRAWERS; where asserts are compiled out, an unknown one yields
    // the players drawer.
    assert(false && "no such drawer");
    return _drawers[0];
}

engine::PanelContainer& HudDrawerStack::panel(std::string_view id) const { return *drawer(id).panel; }

void HudDrawerStack::toggle(std::string_view id) {
    // A single string holds the choice, so opening one drawer closes the other without further
    // work.
    _open = _open == id ? std::string() : std::string(id);
    apply();
}

void HudDrawerStack::apply() {
    for (Drawer& entry : _drawers) {
        // An empty story keeps its panel hidden while _open still says "story", so it appears by
        // itself at the first apply after a line arrives.
        const bool shown = entry.id == _open && (entry.id != "story" || _story->line_count() > 0);
        if (entry.panel->is_visible() != shown) entry.panel->set_visible(shown);
    }
    // Must follow the visibility changes, because fit_story leaves a hidden story unmeasured.
    fit_story();
}

void HudDrawerStack::set_keep_clear(KeepClear keep_clear) {
    _keep_clear = std::move(keep_clear);
    apply();
}

// Drops the oldest lines until the drawer's box touches nothing it must keep
// clear of; with not even one line clear, the drawer stays shut.
void HudDrawerStack::fit_story() {
    StoryFeed& feed = *_story;
    engine::PanelContainer& story = panel("story");
    engine::Gui* gui = this->gui();
    // Back to the full limit first, so lines dropped by an earlier check can return once the board
    // beneath has cleared.
    feed.set_line_limit(StoryFeed::STORY_LINES);
    // Without rectangles to avoid, a GUI to measure with or a visible drawer, the full limit
    // simply stands.
    if (!_keep_clear || !gui || !story.is_visible_in_tree()) return;
    const std::vector<engine::Rect2> keep = _keep_clear();
    auto covers = [&] {
        // A new line limit changes the box's height only once layout has run, so without this each
        // test would measure the old box.
        gui->flush_layout();
        // Brings the box into window pixels, the space the rectangles to keep clear are given in.
        const engine::Rect2 box = gui->layer_transform_for(story).xform_rect(story.global_rect());
        return std::any_of(keep.begin(), keep.end(), [&](const engine::Rect2& r) { return box.intersects(r); });
    };
    // Counts down from the lines really shown, as a limit above that would change nothing. With 4
    // shown and a box that is clear at 2, the limit goes 4, 3, 2 and stops; if even 1 still
    // touches something it reaches 0.
    int limit = feed.shown_count();
    while (limit > 0 && covers()) feed.set_line_limit(--limit);
    // Hides the panel but leaves _open alone, so the next apply shows it again and repeats the
    // check.
    if (limit == 0) story.hide();
}

// --- players ------------------------------------------------------------------------------

HudDrawerStack::PlayerRow& HudDrawerStack::player_row(int index) {
    // Makes all rows up to the index, so an index beyond the end leaves no gap. The returned
    // reference points into a vector and holds only until a later call adds a row.
    while (static_cast<int>(_player_rows.size()) <= index) {
        const int n = static_cast<int>(_player_rows.size());
        auto& box = drawer("players").rows->add<engine::VBoxContainer>("Player" + std::to_string(n + 1));
        box.add_theme_constant_override("separation", 2);
        auto& line = box.add<engine::HBoxContainer>("Line");
        line.add_theme_constant_override("separation", 8);
        auto& swatch = line.add<engine::ColorRect>(engine::Color{1, 1, 1, 1}, "Swatch");
        swatch.set_custom_minimum_size({ROW_SWATCH, ROW_SWATCH});
        swatch.set_v_size_flags(SIZE_SHRINK_CENTER);
        swatch.set_mouse_filter(MouseFilter::IGNORE);
        Label& name = add_label(line, "Name", ROW_NAME_SIZE, VT::PARCHMENT);
        name.add_theme_font_override("font", VT::heading_font());
        name.set_overrun(Label::Overrun::TRIM_ELLIPSIS);
        name.set_custom_minimum_size({150, 0});
        // Name and location both expand, so they share the width left over by the swatch and the
        // health, and each trims with an ellipsis when its share is too small.
        name.set_h_size_flags(SIZE_EXPAND_FILL);
        Label& location = add_label(line, "Location", ROW_TEXT_SIZE, VT::PARCHMENT_DIM);
        location.set_overrun(Label::Overrun::TRIM_ELLIPSIS);
        location.set_h_size_flags(SIZE_EXPAND_FILL);
        location.set_v_size_flags(SIZE_SHRINK_CENTER);
        Label& health = add_label(line, "Health", ROW_TEXT_SIZE, VT::PARCHMENT);
        health.set_horizontal_alignment(Label::Align::RIGHT);
        health.set_custom_minimum_size({64, 0});
        health.set_v_size_flags(SIZE_SHRINK_CENTER);
        Label& detail = add_label(box, "Detail", ROW_DETAIL_SIZE, VT::PARCHMENT_DIM);
        detail.set_autowrap(Label::Autowrap::WORD_SMART);
        _player_rows.push_back({&box, &swatch, &name, &location, &health, &detail});
    }
    return _player_rows[static_cast<std::size_t>(index)];
}

void HudDrawerStack::set_players(MatchHud::Seats players, int active_seat) {
    const int count = static_cast<int>(players.size());
    for (int i = 0; i < count; ++i) {
        const PlayerState* seat = players[static_cast<std::size_t>(i)].get();
        PlayerRow& row = player_row(i);
        // An empty seat hides its row but keeps its place, so row numbers go on matching seat
        // numbers.
        row.box->set_visible(seat != nullptr);
        if (seat) fill_player_row(row, *seat, active_seat);
    }
    // Spare rows from a larger match are hidden, not removed, and serve again when the count
    // grows.
    for (std::size_t i = static_cast<std::size_t>(count); i < _player_rows.size(); ++i) _player_rows[i].box->hide();
    // The tokens have moved since the story last checked what it covers.
    fit_story();
}

void HudDrawerStack::fill_player_row(PlayerRow& row, const PlayerState& seat, int active_seat) {
    const bool alive = seat.is_alive();
    // Compares the seat's own id, not its row number, with the active seat.
    const bool active = seat.id == active_seat;
    const engine::Color swatch = seat.tint.with_alpha(alive ? seat.tint.a : ELIMINATED_SWATCH);
    if (row.swatch->color() != swatch) row.swatch->set_color(swatch);
    // Names came from outside: shown as written, never as a format.
    row.name->set_text(seat.display_name);
    // Being active outranks being alive or out when the colour is chosen.
    set_colour(*row.name, active ? VT::TRIM_BRIGHT : alive ? VT::PARCHMENT : VT::PARCHMENT_DIM);
    row.location->set_text(alive ? seat.location_name : Text::of("LABEL_ELIMINATED"));
    set_colour(*row.location, active ? VT::TRIM_BRIGHT : VT::PARCHMENT_DIM);
    row.health->set_text(alive ? std::to_string(seat.hp) + " HP" : Text::of("LABEL_OUT"));
    // A maximum of zero counts as no health, which avoids the division and gives the danger colour
    // below.
    const double health = seat.max_hp > 0 ? static_cast<double>(seat.hp) / static_cast<double>(seat.max_hp) : 0;
    // Both limits belong to the lower band: of 40 points, 10 is still danger, 11 to 20 is bright
    // and 21 upwards is plain. An eliminated seat is in the danger colour whatever its points.
    set_colour(*row.health, !alive || health <= 0.25 ? VT::DANGER : health <= 0.5 ? VT::TRIM_BRIGHT : VT::PARCHMENT);
    std::string detail = "    " + Text::of("HUD_LEVEL") + " " + std::to_string(seat.level);
    detail += JOIN + Text::fill("LABEL_GOLD", {seat.gold});
    detail += JOIN + Text::fill("HUD_QUEST_COUNT", {seat.active_quests().size()});
    // Party members are joined with the same separator as the other parts, so the line reads as
    // one list; an empty party adds nothing, not even a separator.
    if (!seat.party.empty()) detail += JOIN + party_names(seat, JOIN);
    row.detail->set_text(detail);
}

int HudDrawerStack::player_row_count() const {
    int shown = 0;
    // Asks for each row's own flag, so the count doesn't depend on the players drawer being open.
    for (const PlayerRow& row : _player_rows) shown += row.box->is_visible() ? 1 : 0;
    return shown;
}

engine::Control* HudDrawerStack::player_row_part(int index, std::string_view part) const {
    // An index without a row gives null, as does an unknown part name; a hidden row still hands
    // out its parts.
    if (index < 0 || index >= static_cast<int>(_player_rows.size())) return nullptr;
    const PlayerRow& row = _player_rows[static_cast<std::size_t>(index)];
    if (part == "swatch") return row.swatch.get();
    if (part == "name") return row.name.get();
    if (part == "location") return row.location.get();
    if (part == "health") return row.health.get();
    if (part == "detail") return row.detail.get();
    return nullptr;
}

// --- quests ---------------------------------------------------------------------------------

HudDrawerStack::QuestRow& HudDrawerStack::quest_row(int index) {
    // Grows like the player rows, and the same rule holds for the reference: use it before asking
    // for another row.
    while (static_cast<int>(_quest_rows.size()) <= index) {
        const int n = static_cast<int>(_quest_rows.size());
        auto& box = drawer("quest").rows->add<engine::VBoxContainer>("Quest" + std::to_string(n + 1));
        box.add_theme_constant_override("separation", 2);
        Label& title = add_label(box, "Title", ROW_TEXT_SIZE + 2, VT::PARCHMENT);
        title.set_autowrap(Label::Autowrap::WORD_SMART);
        Label& detail = add_label(box, "Detail", ROW_DETAIL_SIZE, VT::PARCHMENT_DIM);
        detail.set_autowrap(Label::Autowrap::WORD_SMART);
        _quest_rows.push_back({&box, &title, &detail});
    }
    return _quest_rows[static_cast<std::size_t>(index)];
}

void HudDrawerStack::show_quests(const PlayerState& own, const std::map<int, std::string>& quest_islands,
                                 const std::map<int, std::string>& node_islands) {
    // Kept in a local list, so the quest references taken in the loop stay valid to its end.
    const std::vector<Quest> open = own.active_quests();
    // At least one row is used even without quests, because the notice that there are none needs a
    // place.
    const int rows = std::max<int>(1, static_cast<int>(open.size()));
    for (int i = 0; i < rows; ++i) {
        QuestRow& row = quest_row(i);
        row.box->show();
        if (open.empty()) {
            row.title->set_text(Text::of("QUEST_NONE"));
            set_colour(*row.title, VT::PARCHMENT_DIM);
            // A row is reused between notice and quest, so the detail hidden here is shown again
            // explicitly in the quest branch.
            row.detail->hide();
            continue;
        }
        const Quest& quest = open[static_cast<std::size_t>(i)];
        auto island = quest_islands.find(quest.island_id);
        // An island missing from the map is passed on as an empty name, leaving the wording to the
        // quest.
        row.title->set_text(quest.describe(island == quest_islands.end() ? std::string() : unbroken(island->second)));
        set_colour(*row.title, quest.is_complete() ? VT::GOOD : VT::PARCHMENT);
        std::string detail = quest.is_complete()
                                 ? Text::of("QUEST_READY")
                                 : Text::fill("QUEST_PROGRESS", {quest.progress, quest.goal, quest.reward});
        // The origin is added only when the source node is known and its name isn't empty, so no
        // label is left dangling.
        if (auto from = node_islands.find(quest.source_node); from != node_islands.end() && !from->second.empty())
            detail += JOIN + Text::fill("QUEST_FROM", {unbroken(from->second)});
        row.detail->set_text(detail);
        row.detail->show();
    }
    for (std::size_t i = static_cast<std::size_t>(rows); i < _quest_rows.size(); ++i) _quest_rows[i].box->hide();
}

// Reads back what the labels hold, title before detail for each visible row. Island names put in
// through unbroken come back with no-break spaces, so comparing them with plain spaces fails.
std::vector<std::string> HudDrawerStack::quest_lines() const {
    std::vector<std::string> lines;
    for (const QuestRow& row : _quest_rows) {
        if (!row.box->is_visible()) continue;
        lines.push_back(row.title->text());
        if (row.detail->is_visible()) lines.push_back(row.detail->text());
    }
    return lines;
}

// --- music ------------------------------------------------------------------------------------

void HudDrawerStack::set_songs(const std::vector<SongLibrary::Song>& songs, const std::string& current) {
    engine::VBoxContainer& rows = *drawer("music").rows;
    // Freeing is queued, not immediate, so a button can finish handling its own press even if a
    // listener replaces the list in response.
    for (Song& song : _songs)
        if (engine::Button* button = song.button.get()) button->queue_free();
    _songs.clear();
    for (const SongLibrary::Song& song : songs) {
        auto& button = rows.add<engine::Button>(song.title, "Song");
        button.set_toggle_mode(true);
        button.set_focus_mode(FocusMode::NONE);
        button.set_text_alignment(engine::TextLayout::Align::LEFT);
        button.set_clip_text(true);
        button.add_theme_font_size_override("font_size", VT::FONT_SIZE_LABEL);
        // Copied for the handler to own, since the button outlives this call and the caller's list
        // may not.
        std::string path = song.path;
        button.pressed().connect(*this, [this, path] { choose_song(path); });
        _songs.push_back({song.path, &button});
    }
    // New buttons start unpressed, so the current song is marked once all of them exist.
    set_current_song(current);
}

// Goes through all the buttons, so the old mark is cleared in the same pass that sets the new one;
// a path that matches no song leaves none pressed.
void HudDrawerStack::set_current_song(const std::string& path) {
    for (Song& song : _songs)
        if (engine::Button* button = song.button.get()) button->set_pressed(song.path == path);
}

void HudDrawerStack::choose_song(const std::string& path) {
    Audio::play("ui_select");
    _song_chosen.emit(path);
    // A toggle button flips on each press, so pressing the current song again would leave it
    // unmarked; setting the marks after the signal puts its pressed state back.
    set_current_song(path);
}

engine::Button* HudDrawerStack::song_button(const std::string& path) const {
    for (const Song& song : _songs)
        if (song.path == path) return song.button.get();
    // Null means no song has this path; a listed song whose button has been freed gives null as
    // well.
    return nullptr;
}

}  // namespace varendali
