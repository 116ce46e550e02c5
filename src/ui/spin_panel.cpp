/*
 * Builds the prize wheel screen and moves a spin from button press to shown prize. spin_with()
 * routes the press, directly or by way of an ad, to run_spin(), which gets the prize from
 * SpinWheel and turns the wheel to its index. The wheel's landed signal then leads to on_landed(),
 * which reveals it. _pending holds the prize the wheel is turning to, _queued one won while it was
 * still turning. Button states are not kept in step by themselves: refresh() has to run after a
 * change to the profile or the wheel.
 */
#include "ui/spin_panel.h"

#include <algorithm>

#include "audio/audio.h"
#include "core/ad_service.h"
#include "core/item_catalog.h"
#include "core/services.h"
#include "core/text.h"
#include "engine/core/format.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/separator.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/v_box_container.h"
#include "ui/fighter_portrait.h"
#include "ui/gauge_bar.h"
#include "ui/reward_icon.h"
#include "ui/spin_button.h"
#include "ui/varendali_theme.h"
#include "ui/wheel_view.h"

namespace varendali {

using engine::Control;
using engine::Label;
using Source = SpinWheel::Source;
using VT = VarendaliTheme;

namespace {

// Lower bound of the side column's width, with SIDE_WIDTH as the upper one. std::clamp in
// fit_side() needs this to stay no larger than SIDE_WIDTH.
constexpr float SIDE_LEAST = 380;
constexpr float BODY_GAP = 16;
constexpr float RESULT_PICTURE = 76;
constexpr float RESULT_HEAD = 88;
constexpr float RATE_PICTURE = 30;
constexpr float RATE_NAME_WIDTH = 190;
constexpr float RATE_ROW_HEIGHT = 34;
// The panel's own frame around its content, either box.
constexpr float PANEL_FRAME = 2 * 38;

// Turns a source into an index for _buttons, marks and looks. Those arrays have three entries in
// the order free, ad, diamonds, so the enumerators must keep the values 0, 1 and 2; reordering
// them would give a button another source's mark and text.
std::size_t slot_of(Source source) { return static_cast<std::size_t>(source); }

}  // namespace

// Sets up the whole control tree once; later calls only change texts, visibility and sizes. The
// coin and diamond labels get their numbers in refresh(), not here.
SpinPanel::SpinPanel() : LobbyPanel(NODE_NAME, EDGE, VEIL_OPACITY) {
    auto title = VT::heading(Text::of("LOBBY_SPIN"), VT::FONT_SIZE_TITLE);
    title->set_h_size_flags(Control::SIZE_EXPAND_FILL);
    header().add_child(std::move(title));
    _coins = &add_chip(header(), RewardIcon::COIN);
    _diamonds = &add_chip(header(), RewardIcon::DIAMOND);
    add_back_button(header());
    back_button().pressed().connect(*this, [this] { close(); });
    build_body();
}

// Defined here because the header only forward-declares the widget types, while this file sees
// them complete.
SpinPanel::~SpinPanel() = default;

void SpinPanel::build_body() {
    auto& body = column().add<engine::HBoxContainer>("Body");
    body.set_v_size_flags(Control::SIZE_EXPAND_FILL);
    body.add_theme_constant_override("separation", static_cast<int>(BODY_GAP));
    auto& wheel = body.add<WheelView>();
    wheel.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    wheel.landed().connect(*this, [this] { on_landed(); });
    _wheel = &wheel;
    auto& side = body.add<engine::VBoxContainer>("Side");
    side.add_theme_constant_override("separation", 8);
    side.set_custom_minimum_size({SIDE_WIDTH, 0});
    _side = &side;
    build_side(side);
}

// Fills the column from top to bottom, so the order of the add calls is the order on screen. The
// result panel starts hidden and is revealed only by show_result().
void SpinPanel::build_side(Control& side) {
    const SpinButton::Mark marks[] = {SpinButton::Mark::FREE, SpinButton::Mark::AD, SpinButton::Mark::DIAMOND};
    for (Source source : {Source::FREE, Source::AD, Source::DIAMONDS}) {
        auto& button = side.add<SpinButton>(marks[slot_of(source)], 0.0f);
        // The source is captured by value, so each button keeps its own after the loop variable
        // has moved on.
        button.pressed().connect(*this, [this, source] { spin_with(source); });
        _buttons[slot_of(source)] = &button;
    }
    auto& result = side.add<engine::PanelContainer>("Result");
    result.add_theme_stylebox_override("panel", VT::chip_box());
    result.set_custom_minimum_size({0, RESULT_HEIGHT});
    result.hide();
    _result = &result;
    auto& row = result.add<engine::HBoxContainer>("Row");
    row.add_theme_constant_override("separation", 14);
    auto& icon = row.add<RewardIcon>();
    icon.set_custom_minimum_size({RESULT_PICTURE, RESULT_PICTURE});
    icon.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    _result_icon = &icon;
    auto& head = row.add<engine::TextureRect>();
    head.set_ignore_texture_size(true);
    head.set_stretch(engine::TextureRect::Stretch::KEEP_ASPECT_CENTERED);
    head.set_custom_minimum_size({RESULT_HEAD, RESULT_HEAD});
    head.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    head.hide();
    _result_head = &head;
    auto& lines = row.add<engine::VBoxContainer>("Lines");
    lines.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    lines.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    lines.add_theme_constant_override("separation", 0);
    lines.add_child(VT::text_label(Text::of("SPIN_RESULT"), VT::FONT_SIZE_LABEL, VT::PARCHMENT_DIM));
    auto name = VT::heading("", VT::FONT_SIZE_HEADING, VT::TRIM_BRIGHT);
    name->set_autowrap(Label::Autowrap::WORD_SMART);
    _result_name = &lines.add_child(std::move(name));

    side.add<engine::Separator>();
    side.add_child(VT::heading(Text::of("SPIN_RATES"), VT::FONT_SIZE_BUTTON));
    auto& scroll = side.add<engine::ScrollContainer>("RateScroll");
    // The rate list is the child given the expand flag here, so it takes the height left over by
    // the rest and scrolls when its rows need more.
    scroll.set_v_size_flags(Control::SIZE_EXPAND_FILL);
    scroll.set_horizontal_mode(engine::ScrollContainer::ScrollMode::DISABLED);
    auto& rates = scroll.add<engine::VBoxContainer>("Rates");
    rates.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    rates.add_theme_constant_override("separation", 6);
    _rates = &rates;
    refresh_rates();
}

// The fit waits until here because the viewport is reached through the scene tree. It is also run
// once directly, since the signal only reports later resizes.
void SpinPanel::_ready() {
    engine::Gui& gui = engine::Gui::of(*tree());
    _viewport_connection = gui.viewport_resized().connect(*this, [this](engine::Vec2 size) { fit_side(size); });
    fit_side(gui.viewport_size());
}

// A narrow window keeps the wheel at its least size and narrows the column.
void SpinPanel::fit_side(engine::Vec2 viewport) {
    // What remains for the column after both edges (60), the panel frame (76), the gap (16) and
    // the wheel's least width. A remainder of 450 is used as it is, 300 is raised to 380 and 700
    // is cut to 540.
    const float room = viewport.x - 2 * EDGE - PANEL_FRAME - BODY_GAP - WheelView::MINIMUM_SIZE.x;
    const float width = std::clamp(room, SIDE_LEAST, SIDE_WIDTH);
    _side->set_custom_minimum_size({width, 0});
}

// Without a profile the screen is not shown at all. The day is rolled over before refresh(), so
// that the buttons are judged by the new day's allowance.
void SpinPanel::open() {
    PlayerProfile* player = profile();
    if (!player) return;
    player->roll_over_day(true);
    set_visible(true);
    _result->hide();
    refresh();
}

void SpinPanel::refresh() {
    PlayerProfile* player = profile();
    if (!player) return;
    _coins->set_text(std::to_string(player->coins));
    _diamonds->set_text(std::to_string(player->diamonds));
    refresh_buttons();
}

// Dereferences the profile without a test, so it must be called through refresh(), which has
// already returned if there is none.
void SpinPanel::refresh_buttons() {
    const PlayerProfile& player = *profile();
    const bool spinning = _wheel->is_spinning();
    const bool ads_ready = Services::ads_ready();
    struct Look {
        std::string heading, detail;
        bool available;
        engine::Color detail_colour;
    };
    const bool free_ok = SpinWheel::can_spin(player, Source::FREE);
    const bool ad_rules = SpinWheel::can_spin(player, Source::AD);
    const bool diamonds_ok = SpinWheel::can_spin(player, Source::DIAMONDS);
    // One entry per source, in slot_of() order. The ad entry depends on two conditions: if the
    // rules refuse, the detail names tomorrow whether or not an ad is ready; if only the ad is
    // lacking, it says that instead.
    const Look looks[] = {
        {Text::of("SPIN_FREE"), Text::of(free_ok ? "SPIN_FREE_DETAIL" : "SPIN_TOMORROW"), free_ok,
         free_ok ? VT::PARCHMENT : VT::DANGER},
        {Text::of("SPIN_AD"),
         Text::of(ad_rules && ads_ready ? "SPIN_AD_DETAIL" : (ad_rules ? "SPIN_AD_NOT_READY" : "SPIN_TOMORROW")),
         ad_rules && ads_ready, ad_rules && ads_ready ? VT::PARCHMENT : VT::DANGER},
        {Text::fill("SPIN_DIAMONDS", {SpinWheel::DIAMOND_SPIN_PRICE}),
         Text::of(diamonds_ok ? "SPIN_DIAMONDS_DETAIL" : "SPIN_NO_DIAMONDS"), diamonds_ok,
         diamonds_ok ? VT::PARCHMENT : VT::TRIM_BRIGHT},
    };
    for (Source source : {Source::FREE, Source::AD, Source::DIAMONDS}) {
        const Look& look = looks[slot_of(source)];
        SpinButton& button = *_buttons[slot_of(source)];
        button.set_title(look.heading);
        button.set_detail(look.detail);
        button.set_detail_colour(look.detail_colour);
        // The diamond button stays pressable: a press without diamonds simply spins nothing.
        const bool stays_enabled = source == Source::DIAMONDS;
        // Spinning disables all three buttons, the diamond one included. When idle, a used-up free
        // spin gives false || (true && true), so disabled; too few diamonds give false || (true &&
        // false), so still enabled.
        button.set_disabled(spinning || (!look.available && !stays_enabled));
    }
}

void SpinPanel::refresh_rates() {
    for (const auto& child : _rates->children()) child->queue_free();
    const std::vector<SpinWheel::RateRow> rows = SpinWheel::rate_table();
    // Gauges are scaled to the likeliest prize, not to 100%, so that small chances remain visible.
    // With a highest chance of 40%, a 10% row fills 10 / 40 = 0.25 of its gauge while its text
    // still reads 10.0%. An empty or all-zero table leaves highest at 0, which the test before the
    // division catches.
    double highest = 0;
    for (const auto& row : rows) highest = std::max(highest, row.percent);
    for (const auto& rate : rows) {
        auto& row = _rates->add<engine::HBoxContainer>("Rate");
        row.add_theme_constant_override("separation", 12);
        row.set_custom_minimum_size({0, RATE_ROW_HEIGHT});
        auto& icon = row.add<RewardIcon>();
        icon.set_kind(RewardIcon::for_reward(rate.reward));
        icon.set_custom_minimum_size({RATE_PICTURE, RATE_PICTURE});
        icon.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
        // The empty id makes prize_name() return the general item or skin text, as a rate row
        // carries a kind and an amount but no particular prize.
        auto name = VT::text_label(prize_name({rate.reward, rate.amount, "", 0}), VT::FONT_SIZE_BODY);
        // rate_name() finds the label by this node name, so the two must change together.
        name->set_name("Name");
        name->set_custom_minimum_size({RATE_NAME_WIDTH, 0});
        name->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
        row.add_child(std::move(name));
        auto& gauge = row.add<GaugeBar>();
        gauge.set_h_size_flags(Control::SIZE_EXPAND_FILL);
        gauge.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
        gauge.set_custom_minimum_size({0, 24});
        gauge.set_colours(RATE_TOP, RATE_BOTTOM);
        gauge.set_fraction(highest > 0 ? rate.percent / highest : 0);
        gauge.set_text(engine::str_format("%.1f%%", rate.percent));
    }
}

int SpinPanel::rate_row_count() const { return _rates->child_count(); }

GaugeBar* SpinPanel::rate_gauge(int row) const {
    // Tested while the index is still signed: a negative row cast to size_t would become a huge
    // index.
    if (row < 0 || row >= _rates->child_count()) return nullptr;
    for (const auto& part : _rates->children()[static_cast<std::size_t>(row)]->children())
        if (auto* gauge = dynamic_cast<GaugeBar*>(part.get())) return gauge;
    return nullptr;
}

std::string SpinPanel::rate_name(int row) const {
    if (row < 0 || row >= _rates->child_count()) return {};
    auto* name = dynamic_cast<Label*>(_rates->children()[static_cast<std::size_t>(row)]->find_child("Name"));
    return name ? name->text() : std::string();
}

SpinButton& SpinPanel::spin_button(Source source) const { return *_buttons[slot_of(source)]; }

// Coins and diamonds are named by amount, items and skins by id, with a general text when the id
// is empty. SKIN leaves the switch and is handled by the last return, which also gives the
// function a value on every path.
std::string SpinPanel::prize_name(const SpinWheel::SpinReward& prize) {
    switch (prize.reward) {
        case SpinWheel::Reward::COINS: return Text::fill("LABEL_COINS", {prize.amount});
        case SpinWheel::Reward::DIAMONDS: return Text::fill("LABEL_DIAMONDS", {prize.amount});
        case SpinWheel::Reward::ITEM:
            return prize.id.empty() ? Text::of("SPIN_RATE_ITEM") : ItemCatalog::display_name(prize.id);
        case SpinWheel::Reward::SKIN: break;
    }
    return prize.id.empty() ? Text::of("SPIN_RATE_SKIN") : SpinWheel::skin_name(prize.id);
}

std::string SpinPanel::head_path(const std::string& character) { return FighterPortrait::head_path(character); }

// A press during a spin is dropped before anything is paid. Free and diamond spins run at once; an
// ad spin runs only from the ad service's callback, and without a service nothing happens.
void SpinPanel::spin_with(Source source) {
    if (_wheel->is_spinning()) return;
    if (source != Source::AD) {
        run_spin(source);
        return;
    }
    AdService* ads = Services::ads();
    if (!ads) return;
    // The reward comes after the ad; by then this screen may be hidden or gone.
    engine::Weak<SpinPanel> self(this);
    ads->show_rewarded([self](std::int64_t) {
        if (self) self->run_spin(Source::AD);
    });
}

// Reached from a press or from a finished ad, so the profile and the wheel are checked anew here.
// An empty result from SpinWheel means no spin took place, and the screen is left as it was.
void SpinPanel::run_spin(Source source) {
    PlayerProfile* player = profile();
    if (!player) return;
    std::optional<SpinWheel::SpinReward> prize = SpinWheel::spin(*player, source, _rng);
    if (!prize) return;
    // Possible when an ad's reward arrives during another spin. The prize has already been won by
    // this point, so it is kept for on_landed() rather than dropped, and _pending stays untouched
    // because the wheel is still turning to it.
    if (_wheel->is_spinning()) {
        _queued = prize;
        refresh();
        return;
    }
    _pending = prize;
    // Hides the previous prize so that it is not taken for the outcome of the new spin.
    _result->hide();
    Audio::play("ui_confirm");
    _wheel->spin_to(prize->index);
    refresh();
}

// Shows the finished prize first, then starts the queued one, whose turn runs while the first
// result is still displayed. std::exchange empties _queued as it moves into _pending, so a queued
// prize is spun once.
void SpinPanel::on_landed() {
    if (_pending) {
        show_result(*_pending);
        _pending.reset();
    }
    if (_queued) {
        _pending = std::exchange(_queued, std::nullopt);
        _wheel->spin_to(_pending->index);
    }
    // Comes last so that the buttons reflect a queued spin just started: they stay disabled if the
    // wheel is turning again.
    refresh();
}

void SpinPanel::show_result(const SpinWheel::SpinReward& prize) {
    switch (prize.reward) {
        case SpinWheel::Reward::SKIN: Audio::play("prize_skin"); break;
        case SpinWheel::Reward::DIAMONDS: Audio::play("prize_gem"); break;
        case SpinWheel::Reward::ITEM: Audio::play("prize_item"); break;
        case SpinWheel::Reward::COINS: Audio::play("prize_coin"); break;
    }
    _result_icon->set_kind(RewardIcon::for_reward(prize.reward));
    _result_name->set_text(prize_name(prize));
    // Stays null for prizes other than skins, and for a skin whose path is empty or whose picture
    // does not exist. The null then clears and hides the head, so an earlier skin's portrait does
    // not linger beside a new prize.
    std::shared_ptr<engine::Texture> head;
    if (prize.reward == SpinWheel::Reward::SKIN) {
        const std::string path = head_path(SpinWheel::skin_character(prize.id));
        if (!path.empty() && engine::Resources::exists(path))
            head = engine::Texture::load(engine::Resources::locate(path).string());
    }
    _result_head->set_texture(head);
    _result_head->set_visible(head != nullptr);
    _result->show();
}

// Ignored while the wheel turns, which keeps the screen open until on_landed() has shown the
// prize. The profile is saved before the panel closes.
void SpinPanel::close() {
    if (_wheel->is_spinning()) return;
    Audio::play("ui_back");
    if (PlayerProfile* player = profile()) player->save(true);
    close_panel();
}

}  // namespace varendali
