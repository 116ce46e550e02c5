// The hub's three bands: the top bar, the middle row and the bottom strip.

#include "ui/lobby_hub.h"

#include <algorithm>
#include <cassert>

#include "audio/audio.h"
#include "core/game_input.h"

#include "core/player_profile.h"
#include "core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/v_box_container.h"
#include "ui/avatar_disc.h"
#include "ui/daily_quest_card.h"
#include "ui/game_logo.h"
#include "ui/glyph_icon.h"
#include "ui/hero_card.h"
#include "ui/hero_display.h"
#include "ui/lobby_screen.h"
#include "ui/party_card.h"
#include "ui/rank_badge.h"
#include "ui/reward_icon.h"
#include "ui/roster_strip.h"
#include "ui/stage.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Button;
using engine::Control;
using engine::Label;
using VT = VarendaliTheme;

namespace {

// A band across the window, inset EDGE at both sides, between two heights
// (a negative one counts up from the bottom).
template <class Band>
Band& band(Control& parent, const char* name, float top, float bottom) {
    auto& made = parent.add<Band>(name);
    made.set_anchor(Control::SIDE_LEFT, 0);
    made.set_anchor(Control::SIDE_RIGHT, 1);
    // Each edge picks its own anchor by sign. The middle row has a positive top and a negative
    // bottom, so it stretches with the window, while the top bar and the bottom strip have both
    // edges on one side and keep their height. A height of 0 counts from the top.
    made.set_anchor(Control::SIDE_TOP, top < 0 ? 1.0f : 0.0f);
    made.set_anchor(Control::SIDE_BOTTOM, bottom < 0 ? 1.0f : 0.0f);
    made.set_offset(Control::SIDE_LEFT, LobbyHub::EDGE);
    // The right offset is negative because it is measured from the window's right edge, which lies
    // at anchor 1.
    made.set_offset(Control::SIDE_RIGHT, -LobbyHub::EDGE);
    made.set_offset(Control::SIDE_TOP, top);
    made.set_offset(Control::SIDE_BOTTOM, bottom);
    return made;
}

// Walks the whole subtree and passes through nodes that are not controls to reach their children.
// It affects only what exists at the time, so call it after the subtree is built.
void pass_pointer(engine::Node& node) {
    if (auto* control = dynamic_cast<Control*>(&node)) control->set_mouse_filter(Control::MouseFilter::IGNORE);
    for (const auto& child : node.children()) pass_pointer(*child);
}

}  // namespace

// Only stores the lobby and covers the window; the children are built in _ready. The hub spans the
// full window, so it ignores the pointer itself and leaves it to the controls inside.
LobbyHub::LobbyHub(LobbyScreen& lobby) : Control("LobbyHub"), _lobby(&lobby) {
    set_theme(VT::create());
    set_anchors_preset(Preset::FULL_RECT);
    set_mouse_filter(MouseFilter::IGNORE);
}

LobbyHub::~LobbyHub() = default;

// Goes through the lobby on each call and keeps no copy, so the hub sees the profile as the lobby
// holds it now.
PlayerProfile& LobbyHub::profile() const {
    assert(_lobby && "the hub lives inside its lobby screen");
    return _lobby->profile();
}

// The bands and panels are built first, because selecting, refreshing and fitting work on their
// controls.
void LobbyHub::_ready() {
    build_top_bar();
    build_middle_row();
    build_bottom_strip();
    build_panels();
    // The first party member is selected; an empty party has no front element to read, so
    // FIRST_HERO takes its place.
    select_hero(profile().party.empty() ? FIRST_HERO : profile().party.front());
    refresh();
    engine::Gui& gui = engine::Gui::of(*tree());
    // The signal reports later resizes only, so fit_stage is also called once by hand with the
    // present size. That first call is what creates the logo, which build_top_bar leaves out.
    _viewport_connection = gui.viewport_resized().connect(*this, [this](engine::Vec2 size) { fit_stage(size); });
    fit_stage(gui.viewport_size());
}

void LobbyHub::build_top_bar() {
    auto& bar = band<engine::HBoxContainer>(*this, "TopBar", 0.6f * EDGE, TOP_BAR_HEIGHT);
    bar.add_theme_constant_override("separation", 12);
    bar.set_mouse_filter(MouseFilter::IGNORE);
    build_player_card(bar);
    // The two gaps share the spare width equally and so hold the logo between the card and the
    // counters. fit_stage finds "GapRight" by name to place it.
    bar.add<Control>("GapLeft").set_h_size_flags(SIZE_EXPAND_FILL);
    bar.add<Control>("GapRight").set_h_size_flags(SIZE_EXPAND_FILL);
    _coins = &add_counter(bar, RewardIcon::COIN, "Coins");
    _diamonds = &add_counter(bar, RewardIcon::DIAMOND, "Diamonds");
    auto& menu = bar.add<Button>(Text::of("LOBBY_MENU"), "Menu");
    menu.set_custom_minimum_size({130, 60});
    menu.set_v_size_flags(SIZE_SHRINK_CENTER);
    menu.set_text_alignment(engine::TextLayout::Align::RIGHT);
    GlyphIcon::beside(menu, GlyphIcon::MENU, 24);
    menu.pressed().connect(*this, [this] { open_account_menu(); });
    _menu = &menu;
}

void LobbyHub::build_player_card(engine::HBoxContainer& bar) {
    auto& card = bar.add<engine::PanelContainer>("PlayerCard");
    // The card is the one that takes the pointer. Its contents are set to ignore it below, so a
    // press on the avatar, name or badge reaches the card as well.
    card.set_mouse_filter(MouseFilter::STOP);
    card.set_v_size_flags(SIZE_SHRINK_CENTER);
    card.add_theme_stylebox_override("panel", VT::chip_box());
    auto& row = card.add<engine::HBoxContainer>("Row");
    row.add_theme_constant_override("separation", 12);
    auto& disc = row.add<AvatarDisc>();
    disc.set_custom_minimum_size({58, 58});
    disc.set_v_size_flags(SIZE_SHRINK_CENTER);
    auto& column = row.add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 2);
    column.set_v_size_flags(SIZE_SHRINK_CENTER);
    auto name = VT::heading("", VT::FONT_SIZE_BUTTON, VT::PARCHMENT);
    name->set_name("PlayerName");
    name->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    name->set_custom_minimum_size({150, 0});
    _player_name = static_cast<Label*>(&column.add_child(std::move(name)));
    _badge = &column.add<RankBadge>(38.0f);
    // Must come after the disc, name and badge have been added; a control added later would catch
    // presses itself.
    pass_pointer(row);
    card.gui_input().connect(*this, [this](const engine::InputEvent& event) {
        // Other input events over the card, such as pointer movement, end here; only a select
        // opens the rank panel.
        if (GameInput::intent_from(event) != GameInput::SELECT) return;
        open_rank();
    });
    _avatar = &disc;
    _player_card = &card;
}

// Returns the amount label, which the chip's row owns; it reads 0 until someone sets it.
engine::Label& LobbyHub::add_counter(engine::HBoxContainer& bar, std::int64_t reward_kind, const char* name) {
    auto& chip = bar.add<engine::PanelContainer>(name);
    chip.add_theme_stylebox_override("panel", VT::chip_box());
    chip.set_v_size_flags(SIZE_SHRINK_CENTER);
    auto& row = chip.add<engine::HBoxContainer>("Row");
    row.add_theme_constant_override("separation", 8);
    auto& icon = row.add<RewardIcon>();
    icon.set_kind(reward_kind);
    icon.set_custom_minimum_size({30, 30});
    icon.set_v_size_flags(SIZE_SHRINK_CENTER);
    auto amount = VT::heading("0", VT::FONT_SIZE_BUTTON, VT::PARCHMENT);
    amount->set_name("Amount");
    amount->set_custom_minimum_size({48, 0});
    return row.add_child(std::move(amount));
}

void LobbyHub::build_middle_row() {
    // The row starts 6 below the top bar and ends 8 above the bottom strip, whose top lies at
    // -ROSTER_HEIGHT.
    auto& row = band<engine::HBoxContainer>(*this, "Middle", TOP_BAR_HEIGHT + 6, -(ROSTER_HEIGHT + 8));
    // fit_stage counts this gap as 22 twice when it works out the stage's room, so change both
    // together.
    row.add_theme_constant_override("separation", 22);
    row.set_mouse_filter(MouseFilter::IGNORE);
    auto& card = row.add<HeroCard>();
    card.action_pressed().connect(*this, [this](HeroCard::Action action) { on_hero_action(static_cast<int>(action)); });
    _hero_card = &card;
    auto& stage = row.add<Stage>();
    stage.set_h_size_flags(SIZE_EXPAND_FILL);
    // A starting value only; fit_stage lowers it when the window is too narrow.
    stage.set_custom_minimum_size({STAGE_WIDTH, 0});
    auto& display = stage.add<HeroDisplay>();
    display.set_anchors_preset(Preset::FULL_RECT);
    // The display covers the whole stage, so it lets the pointer through to the stage beneath.
    display.set_mouse_filter(MouseFilter::IGNORE);
    _stage = &stage;
    _display = &display;
    build_side_column(row);
}

void LobbyHub::build_side_column(Control& row) {
    auto& side = row.add<engine::VBoxContainer>("Side");
    side.add_theme_constant_override("separation", 12);
    side.set_custom_minimum_size({SIDE_WIDTH, 0});
    auto& party = side.add<PartyCard>();
    party.set_v_size_flags(SIZE_EXPAND_FILL);
    party.slot_pressed().connect(*this, [this](const std::string& id) {
        // An empty slot still answers with the sound, but carries no hero id and so leaves the
        // selection alone.
        Audio::play("ui_select");
        if (id.empty()) return;
        select_hero(id);
        // The roster is shown again after the selection, so that its cards mark the same hero as
        // the party card's slot.
        _roster->show(profile(), _selected);
    });
    _party = &party;
    auto& play = side.add<Button>(Text::of("LOBBY_PLAY"), "Play");
    VT::make_primary(play, VT::FONT_SIZE_TITLE);
    play.set_custom_minimum_size({0, PLAY_HEIGHT});
    GlyphIcon::beside(play, GlyphIcon::PLAY, 40);
    play.pressed().connect(*this, [this] { press_play(); });
    _play = &play;
    auto& grid = side.add<engine::GridContainer>(2, "PanelButtons");
    grid.add_theme_constant_override("h_separation", 10);
    grid.add_theme_constant_override("v_separation", 10);
    // Of these four the rank button alone is visible from the start; the loop at the end of this
    // method hides the others.
    _spin_button = &add_panel_button(grid, "LOBBY_SPIN", GlyphIcon::SPIN, "SpinButton");
    _shop_button = &add_panel_button(grid, "LOBBY_SHOP", GlyphIcon::SHOP, "ShopButton");
    _rank_button = &add_panel_button(grid, "LOBBY_RANK", GlyphIcon::RANK, "RankButton");
    _skins_button = &add_panel_button(grid, "LOBBY_SKINS", GlyphIcon::SKIN, "SkinsButton");
    _spin_button->pressed().connect(*this, [this] {
        Audio::play("ui_confirm");
        // The opener may not be set yet, and calling an empty function object would throw.
        if (_spin.open) _spin.open();
    });
    _shop_button->pressed().connect(*this, [this] { open_shop(); });
    _rank_button->pressed().connect(*this, [this] { open_rank(); });
    _skins_button->pressed().connect(*this, [this] {
        Audio::play("ui_confirm");
        if (!_open_skins) return;
        // The flag is raised before the call, so code reached through the opener already finds the
        // skins panel marked as open.
        _skin_panel_open = true;
        _open_skins(_selected.empty() ? DEFAULT_SKIN_HERO : _selected);
    });
    // Hidden until their panels join the hub.
    for (Button* button : {_spin_button.get(), _shop_button.get(), _skins_button.get()}) button->hide();
}

Button& LobbyHub::add_panel_button(Control& grid, const char* key, std::int64_t glyph, const char* name) {
    // The button's own text stays empty, because compose is given the text together with the
    // glyph.
    auto& button = grid.add<Button>("", name);
    button.set_h_size_flags(SIZE_EXPAND_FILL);
    button.set_custom_minimum_size({0, WIDE_BUTTON_HEIGHT});
    GlyphIcon::compose(button, glyph, Text::of(key), VT::FONT_SIZE_BODY, 30);
    return button;
}

void LobbyHub::build_bottom_strip() {
    // Both heights are negative, so the strip hangs on the window's lower edge and stops half an
    // EDGE above it.
    auto& strip = band<engine::HBoxContainer>(*this, "Bottom", -ROSTER_HEIGHT, -0.5f * EDGE);
    strip.add_theme_constant_override("separation", 16);
    strip.set_mouse_filter(MouseFilter::IGNORE);
    auto& daily = strip.add<DailyQuestCard>();
    daily.claim_pressed().connect(*this, [this] { claim_daily(); });
    _daily = &daily;
    auto& roster = strip.add<RosterStrip>();
    // The roster takes the width that the daily quest card leaves.
    roster.set_h_size_flags(SIZE_EXPAND_FILL);
    roster.card_pressed().connect(*this, [this](const std::string& id) {
        Audio::play("ui_select");
        select_hero(id);
        _roster->show(profile(), _selected);
    });
    _roster = &roster;
}

// A 4:3 window cannot give the stage its full least width beside both
// cards, nor the logo its full size beside the bar's chips: both take what
// is left there rather than pushing the rest off screen.
void LobbyHub::fit_stage(engine::Vec2 viewport) {
    // Nothing can be fitted before the middle row exists or after its parts have gone.
    if (!_stage || !_hero_card) return;
    const int logo_size = viewport.x < NARROW_WINDOW ? NARROW_LOGO_SIZE : LOGO_SIZE;
    // A new logo is made only when there is none or its size class changes, so a resize that stays
    // on one side of NARROW_WINDOW keeps the present one.
    if (!_logo || _logo->title_size() != logo_size) {
        if (_logo) {
            // The old logo is deleted later; hiding it keeps it from taking room beside the new
            // one until then.
            _logo->hide();
            _logo->queue_free();
        }
        // Found by the name that build_top_bar gave the band; a rename there would leave the bar
        // without a logo.
        auto* bar = get_node_as<engine::HBoxContainer>("TopBar");
        if (bar) bar->add_theme_constant_override("separation", logo_size == LOGO_SIZE ? 12 : 8);
        auto* gap = bar ? bar->get_node_as<Control>("GapRight") : nullptr;
        if (bar && gap) {
            auto& logo = bar->add<GameLogo>(GameLogo::Layout::INLINE, logo_size);
            logo.set_v_size_flags(SIZE_SHRINK_CENTER);
            // A new child lands at the end of the bar, after the menu button. On the first run
            // GapRight has index 2, behind the player card and GapLeft, so the logo moves to 2 and
            // GapRight slips to 3.
            bar->move_child(logo, gap->get_index());
            _logo = &logo;
        }
    }
    // What remains of the width after both edge insets, the hero card, the side column and the two
    // gaps of the middle row. If 120 remained, the stage would still ask for 160; above
    // STAGE_WIDTH it asks for no more than that. This is only the least width, as the stage
    // expands into free room anyway.
    const float room = viewport.x - 2 * EDGE - HeroCard::LEAST_WIDTH - SIDE_WIDTH - 2 * 22;
    _stage->set_custom_minimum_size({std::clamp(room, 160.0f, STAGE_WIDTH), 0});
}

}  // namespace varendali
