/*
 * Builds the end-of-match panel once in the constructor, hidden, and refills it for every match.
 * show_result writes the title and standings, hides the rank row and makes the layer visible;
 * show_rank fills and reveals that row, so it has to come after show_result for the same match.
 * Standings rows are created on demand by row and then kept, with surplus ones hidden instead of
 * removed. The buttons only emit signals, apart from play again hiding the overlay and lobby
 * playing a sound.
 */
#include "ui/match_result_overlay.h"

#include <algorithm>

#include "audio/audio.h"
#include "battle/folklore_roster.h"
#include "core/rank_ladder.h"
#include "core/text.h"
#include "engine/scene/awaitables.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/v_box_container.h"
#include "play/player_state.h"
#include "ui/rank_badge.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Control;
using engine::Label;
using VT = VarendaliTheme;

namespace {

constexpr int CELL_SIZE = 22;

// The minimum width keeps the columns aligned from row to row, and text that does not fit ends in
// an ellipsis.
Label& cell(Control& row, const char* name, float least_width, engine::Color colour) {
    auto label = VT::text_label("", CELL_SIZE, colour);
    label->set_name(name);
    label->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    label->set_custom_minimum_size({least_width, 0});
    label->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    return row.add_child(std::move(label));
}

// Adds the override only when the effective colour differs, so refilling a row with the same
// colours leaves its theme alone.
void set_colour(Label& label, engine::Color colour) {
    if (label.theme_color("font_color") != colour) label.add_theme_color_override("font_color", colour);
}

}  // namespace

// The whole tree is built here and not in _ready, so the accessors that dereference these pointers
// are valid as soon as the object exists. The pointers do not own anything; the nodes belong to
// their parents.
MatchResultOverlay::MatchResultOverlay() : CanvasLayer(NODE_NAME, LAYER) {
    set_visible(false);
    _root = &add<Control>("Root");
    _root->set_theme(VT::create());
    _root->set_anchors_preset(Control::Preset::FULL_RECT);
    _root->set_mouse_filter(Control::MouseFilter::STOP);
    _panel = &VT::veiled_panel(*_root, VEIL_COLOUR);
    _panel->set_custom_minimum_size({PANEL_WIDTH, 0});
    auto& column = _panel->add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 10);

    auto title = VT::heading("", 36, VT::TRIM_BRIGHT);
    title->set_name("Title");
    title->set_horizontal_alignment(Label::Align::CENTER);
    title->set_autowrap(Label::Autowrap::WORD_SMART);
    _title = &column.add_child(std::move(title));
    auto subtitle = VT::text_label("", 22, VT::PARCHMENT_DIM);
    subtitle->set_name("Subtitle");
    subtitle->set_horizontal_alignment(Label::Align::CENTER);
    _subtitle = &column.add_child(std::move(subtitle));
    _rows = &column.add<engine::VBoxContainer>("Standings");
    _rows->add_theme_constant_override("separation", 0);

    auto& rank = column.add<engine::HBoxContainer>("RankRow");
    rank.add_theme_constant_override("separation", 20);
    rank.set_alignment(engine::BoxContainer::Alignment::CENTER);
    // Hidden until show_rank has something to put in it, so a match without a ranked result shows
    // no empty badge.
    rank.hide();
    _rank_row = &rank;
    _badge = &rank.add<RankBadge>(BADGE_SIZE);
    _badge->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    auto& lines = rank.add<engine::VBoxContainer>("Change");
    lines.add_theme_constant_override("separation", 2);
    lines.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    _place = &lines.add_child(VT::text_label("", 22, VT::PARCHMENT));
    _change = &lines.add_child(VT::text_label("", 22, VT::PARCHMENT_DIM));

    auto& buttons = column.add<engine::HBoxContainer>("Buttons");
    buttons.add_theme_constant_override("separation", 12);
    buttons.set_alignment(engine::BoxContainer::Alignment::CENTER);
    _play_again = &buttons.add<engine::Button>(Text::of("RESULT_PLAY_AGAIN"), "PlayAgain");
    VT::make_primary(*_play_again, VT::FONT_SIZE_BUTTON);
    _play_again->set_custom_minimum_size({340, 72});
    _play_again->set_focus_mode(Control::FocusMode::ALL);
    _lobby = &buttons.add<engine::Button>(Text::of("RESULT_LOBBY"), "Lobby");
    _lobby->set_custom_minimum_size({260, 72});
    _lobby->set_focus_mode(Control::FocusMode::ALL);
    // Hides the overlay before emitting, so a listener that starts the next match at once and ends
    // up in show_result is not undone by a later hide.
    _play_again->pressed().connect(*this, [this] {
        set_visible(false);
        _play_again_pressed.emit();
    });
    // Leaves the overlay visible; leaving the board is up to the listener.
    _lobby->pressed().connect(*this, [this] {
        Audio::play("ui_confirm");
        _lobby_pressed.emit();
    });
}

MatchResultOverlay::~MatchResultOverlay() = default;

// The viewport is reachable only through the tree, so the fitting waits until now. The first call
// is made by hand because the signal reports only later changes.
void MatchResultOverlay::_ready() {
    engine::Gui& gui = engine::Gui::of(*tree());
    _viewport_connection = gui.viewport_resized().connect(*this, [this](engine::Vec2 size) { fit_panel(size); });
    fit_panel(gui.viewport_size());
}

// A window narrower than the panel keeps the panel inside it.
void MatchResultOverlay::fit_panel(engine::Vec2 viewport) {
    // With PANEL_WIDTH 1080 and WINDOW_MARGIN 24, a 1280 wide window keeps 1080, while a 1000 wide
    // one gives 1000 - 48 = 952. The two meet at 1128.
    _panel->set_custom_minimum_size({std::min(PANEL_WIDTH, viewport.x - 2 * WINDOW_MARGIN), 0});
}

// Grows the list until the index exists: with two rows present, index 4 creates Seat3, Seat4 and
// Seat5. The index must not be negative. The reference points into the vector and is invalid after
// a later call that adds a row, so use it before asking for the next one.
MatchResultOverlay::Row& MatchResultOverlay::row(int index) {
    while (static_cast<int>(_row_list.size()) <= index) {
        auto& box = _rows->add<engine::HBoxContainer>("Seat" + std::to_string(_row_list.size() + 1));
        box.add_theme_constant_override("separation", 16);
        box.set_custom_minimum_size({0, ROW_HEIGHT});
        Row entry;
        entry.box = &box;
        entry.swatch = &box.add<engine::ColorRect>(engine::Color{1, 1, 1, 1}, "Swatch");
        entry.swatch->set_custom_minimum_size({14, 14});
        entry.swatch->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
        entry.name = &cell(box, "Name", 200, VT::PARCHMENT);
        entry.name->add_theme_font_override("font", VT::heading_font());
        entry.health = &cell(box, "Health", 130, VT::PARCHMENT);
        entry.gold = &cell(box, "Gold", 120, VT::PARCHMENT_DIM);
        // The party text takes the remaining width; its tiny minimum lets a long list be shortened
        // with an ellipsis rather than widen the panel.
        entry.party = &cell(box, "Party", 1, VT::PARCHMENT_DIM);
        entry.party->set_h_size_flags(Control::SIZE_EXPAND_FILL);
        _row_list.push_back(entry);
    }
    return _row_list[static_cast<std::size_t>(index)];
}

// Counts visible boxes, since the list may still hold hidden rows from a match with more seats.
int MatchResultOverlay::row_count() const {
    int shown = 0;
    for (const Row& entry : _row_list) shown += entry.box->is_visible() ? 1 : 0;
    return shown;
}

// Unlike row, this never creates anything: an index out of range or an unknown name gives null.
// Hidden rows are still reachable.
Control* MatchResultOverlay::row_cell(int index, std::string_view name) const {
    if (index < 0 || index >= static_cast<int>(_row_list.size())) return nullptr;
    const Row& entry = _row_list[static_cast<std::size_t>(index)];
    if (name == "swatch") return entry.swatch;
    if (name == "name") return entry.name;
    if (name == "health") return entry.health;
    if (name == "gold") return entry.gold;
    if (name == "party") return entry.party;
    return nullptr;
}

// The player pointers are read during this call only; the labels keep their own text. The order of
// the vector is the order of the rows.
void MatchResultOverlay::show_result(const std::vector<PlayerState*>& players, int winner_id, std::int64_t rounds) {
    _rank_row->hide();
    const PlayerState* winner = nullptr;
    // No seat matches -1 or the id of an absent player, so winner stays null and the title says
    // that nobody survived.
    for (const PlayerState* seat : players)
        if (seat && seat->id == winner_id) winner = seat;
    if (winner) {
        _title->set_text(Text::fill("RESULT_WINS", {engine::utf8::to_upper(winner->display_name)}));
        set_colour(*_title, winner->tint);
    } else {
        _title->set_text(Text::of("RESULT_NO_SURVIVORS"));
        set_colour(*_title, VT::TRIM_BRIGHT);
    }
    _subtitle->set_text(Text::fill("RESULT_ROUNDS", {rounds}));
    int shown = 0;
    for (const PlayerState* seat : players) {
        if (!seat) continue;
        // Null seats use up no row: with the entries A, null, B, player B lands in row 1. A row
        // index is therefore not always the index in players.
        Row& entry = row(shown++);
        entry.box->show();
        const bool alive = seat->is_alive();
        // Eliminated seats keep their colour but fade to ELIMINATED_SWATCH; living ones keep the
        // alpha of their own tint.
        entry.swatch->set_color(seat->tint.with_alpha(alive ? seat->tint.a : ELIMINATED_SWATCH));
        entry.name->set_text(seat->display_name);
        set_colour(*entry.name, seat == winner ? VT::TRIM_BRIGHT : VT::PARCHMENT);
        entry.health->set_text(alive ? std::to_string(seat->hp) + " HP" : Text::of("LABEL_ELIMINATED"));
        set_colour(*entry.health, alive ? VT::PARCHMENT : VT::DANGER);
        entry.gold->set_text(Text::fill("LABEL_GOLD", {seat->gold}));
        std::string party;
        for (const std::string& id : seat->party) {
            // An id the roster does not know is shown as it is, so the party never silently loses
            // a member.
            CharacterRow character = FolkloreRoster::by_id(id);
            party += (party.empty() ? "" : ", ") + (character.empty() ? id : character.name);
        }
        entry.party->set_text(party.empty() ? Text::of("RESULT_NO_PARTY") : party);
    }
    // Rows beyond those just filled hold a former match's text. After a four-seat match, a
    // two-seat one hides rows 2 and 3.
    for (std::size_t i = static_cast<std::size_t>(shown); i < _row_list.size(); ++i) _row_list[i].box->hide();
    set_visible(true);
    start(focus_next_frame());
}

// Waits one frame before taking the focus. The overlay may have been hidden in the meantime, and
// then the focus must stay where it is.
engine::Task<void> MatchResultOverlay::focus_next_frame() {
    co_await engine::next_frame();
    if (is_visible()) _play_again->grab_focus();
}

void MatchResultOverlay::show_rank(const PlayerProfile::RankedResult& result, std::int64_t placement,
                                   std::int64_t coins) {
    const RankLadder::Standing& after = result.after;
    // A non-negative points value puts the standing past the starred divisions, so the badge
    // counts on from LADDER_STARS. Otherwise the stars are added to the division's base: base 10
    // with 2 stars gives 12.
    _badge->show_rank(after.points >= 0 ? RankLadder::LADDER_STARS + after.points : after.division_base + after.stars);
    std::string change;
    engine::Color colour = VT::PARCHMENT_DIM;
    if (result.delta > 0) {
        change = Text::fill("RESULT_RANK_UP", {result.delta});
        colour = VT::GOOD;
        // The rank-up sound needs a changed label; a gain inside the same rank plays the coin
        // sound. Losses and draws are silent.
        Audio::play(result.before.label != after.label ? "rank_up" : "coin");
    } else if (result.delta < 0) {
        // The sign is dropped because the text itself says down: a delta of -2 is filled in as 2.
        change = Text::fill("RESULT_RANK_DOWN", {-result.delta});
        colour = VT::DANGER;
    } else {
        change = Text::of("RESULT_RANK_SAME");
    }
    _place->set_text(Text::fill("RESULT_PLACE", {placement}));
    _change->set_text(change + "   +" + Text::fill("LABEL_COINS", {coins}));
    set_colour(*_change, colour);
    _rank_row->show();
}

}  // namespace varendali
