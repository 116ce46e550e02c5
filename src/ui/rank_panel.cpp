/*
 * Builds the full-screen ladder view once in the constructor and fills it from the profile on each
 * opening. build lays out the fixed parts and keeps weak pointers to the ones that change: badge,
 * season line, best line and ladder column. open rolls the season over, shows the layer and calls
 * refresh, which writes those parts anew and turns the output of ladder_rows into widgets through
 * add_row. The Back button hides the panel and then emits the closed signal.
 */
#include "ui/rank_panel.h"

#include "audio/audio.h"
#include "core/player_profile.h"
#include "core/rank_ladder.h"
#include "core/text.h"
#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/separator.h"
#include "engine/ui/style_box_empty.h"
#include "engine/ui/style_box_texture.h"
#include "engine/ui/v_box_container.h"
#include "ui/rank_badge.h"
#include "ui/rank_emblem.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Control;
using engine::Label;
using VT = VarendaliTheme;

namespace {

// The tier's colour mixed a quarter of the way to white, so that a dark tier's name is easier to
// read.
engine::Color name_colour(std::int64_t tier) { return VT::tier_colour(tier).lerp({1, 1, 1, 1}, 0.25f); }

// With sideways scrolling disabled the content is held to the width of the view, which lets the
// autowrapped labels inside break their lines. The list takes the height left over in its parent.
engine::ScrollContainer& vertical_scroll(Control& parent, const char* name) {
    auto& scroll = parent.add<engine::ScrollContainer>(name);
    scroll.set_horizontal_mode(engine::ScrollContainer::ScrollMode::DISABLED);
    scroll.set_vertical_mode(engine::ScrollContainer::ScrollMode::AUTO);
    scroll.set_v_size_flags(Control::SIZE_EXPAND_FILL);
    return scroll;
}

// The other rows stand on nothing, with the chip's margins so all line up.
std::shared_ptr<engine::StyleBox> plain_row_box() {
    auto box = std::make_shared<engine::StyleBoxEmpty>();
    box->set_content_margins(16, 6, 18, 6);
    return box;
}

}  // namespace

// Works from the tier number alone, without a profile or any widget. Rows come out highest first,
// so tier 6 is at index 0 and tier 0 at index 6.
std::vector<RankPanel::Row> RankPanel::ladder_rows(std::int64_t current_tier) {
    std::vector<Row> rows;
    // The top row is marked for tier 6 and anything above it, while the rows below need an exact
    // match. Tier 3 marks the fourth row; a negative tier marks none. The name shown is that of
    // the last top band.
    rows.push_back({6, RankLadder::TOP_BANDS.back().name, Text::of("RANK_TOP_DETAIL"), current_tier >= 6});
    // The counter is signed, so the loop can step to -1 and end after tier 0.
    for (std::int64_t tier = 5; tier >= 0; --tier) {
        const RankLadder::Tier& t = RankLadder::TIERS[static_cast<std::size_t>(tier)];
        rows.push_back({tier, t.name, Text::fill("RANK_TIER_DETAIL", {t.divisions, t.stars}), current_tier == tier});
    }
    return rows;
}

// Hidden before anything is built, so the panel stays out of sight until open is called.
RankPanel::RankPanel() : CanvasLayer("RankPanel", LAYER) {
    set_visible(false);
    build();
}

RankPanel::~RankPanel() = default;

// Runs once, from the constructor. The profile pointer is still null at that point, so the texts
// that depend on it start empty and wait for refresh.
void RankPanel::build() {
    auto& root = add<Control>("Root");
    root.set_theme(VT::create());
    root.set_anchors_preset(Control::Preset::FULL_RECT);
    // Root and veil both stop the pointer over the full screen, so clicks beside the panel do not
    // reach the lobby underneath.
    root.set_mouse_filter(Control::MouseFilter::STOP);
    auto& veil = root.add<engine::ColorRect>(engine::Color{0.02f, 0.01f, 0, VEIL_ALPHA}, "Veil");
    veil.set_anchors_preset(Control::Preset::FULL_RECT);
    veil.set_mouse_filter(Control::MouseFilter::STOP);
    auto& panel = root.add<engine::PanelContainer>("Panel");
    panel.set_anchors_and_offsets_preset(Control::Preset::FULL_RECT, EDGE);
    auto& column = panel.add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 14);
    auto& header = column.add<engine::HBoxContainer>("Header");
    header.add_theme_constant_override("separation", 18);
    auto title = VT::heading(Text::of("RANK_TITLE"), VT::FONT_SIZE_TITLE, VT::TRIM_BRIGHT);
    title->set_name("Title");
    header.add_child(std::move(title));
    auto season = VT::text_label("", VT::FONT_SIZE_BODY, VT::PARCHMENT_DIM);
    season->set_name("Season");
    // The season line takes the spare width of the header, which pushes the Back button to the
    // right edge; a text too long for it ends in an ellipsis.
    season->set_h_size_flags(Control::SIZE_EXPAND_FILL);
    season->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    season->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    // The label's ownership moves into the header here, so the pointer is taken from the reference
    // add_child returns and not from the emptied local.
    _season = &header.add_child(std::move(season));
    auto& back = header.add<engine::Button>(Text::of("LOBBY_BACK"), "Back");
    back.set_custom_minimum_size({160, 60});
    // The panel is already hidden when the closed signal goes out, so a listener sees it in its
    // final state.
    back.pressed().connect(*this, [this] {
        Audio::play("ui_back");
        set_visible(false);
        _closed.emit();
    });
    _back = &back;
    auto& body = column.add<engine::HBoxContainer>("Body");
    body.add_theme_constant_override("separation", 24);
    body.set_v_size_flags(Control::SIZE_EXPAND_FILL);
    build_left(body);
    build_right(body);
}

// The left column holds badge, best line and rules. Its stretch ratio of 1.1 gives it slightly
// more of the spare width than the ladder beside it.
void RankPanel::build_left(Control& body) {
    auto& left = body.add<engine::VBoxContainer>("Left");
    left.add_theme_constant_override("separation", 10);
    left.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    left.set_stretch_ratio(1.1f);
    _badge = &left.add<RankBadge>(96.0f);
    auto best = VT::text_label("", VT::FONT_SIZE_LABEL, VT::PARCHMENT_DIM);
    best->set_name("Best");
    _best = &left.add_child(std::move(best));
    left.add<engine::Separator>();
    auto rules_heading = VT::heading(Text::of("RANK_RULES"), VT::FONT_SIZE_BUTTON, VT::TRIM_BRIGHT);
    rules_heading->set_name("RulesHeading");
    left.add_child(std::move(rules_heading));
    auto& scroll = vertical_scroll(left, "Rules");
    auto& rules = scroll.add<engine::VBoxContainer>("Lines");
    rules.add_theme_constant_override("separation", 6);
    rules.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    // The text keys count from 1, RANK_RULE_1 up to RANK_RULE_7 with RULES at 7. Raising RULES
    // needs a text for each new key. The escaped bytes before the text are a bullet in UTF-8.
    for (int i = 1; i <= RULES; ++i) {
        auto line = VT::text_label("\xe2\x80\xa2  " + Text::of(engine::str_format("RANK_RULE_%d", i)),
                                   VT::FONT_SIZE_LABEL, VT::PARCHMENT);
        line->set_name("Rule" + std::to_string(i));
        line->set_autowrap(Label::Autowrap::WORD_SMART);
        line->set_h_size_flags(Control::SIZE_EXPAND_FILL);
        rules.add_child(std::move(line));
    }
}

// Makes just the empty ladder column; its rows come from refresh, since the marked one depends on
// the profile.
void RankPanel::build_right(Control& body) {
    auto& scroll = vertical_scroll(body, "LadderScroll");
    scroll.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    auto& ladder = scroll.add<engine::VBoxContainer>("Ladder");
    ladder.add_theme_constant_override("separation", 8);
    ladder.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    _ladder = &ladder;
}

// The rollover comes before refresh, so that the badge, best line and season number are read from
// the profile as it stands in the current season. With no profile set the panel still shows, but
// its texts and ladder stay as they were.
void RankPanel::open() {
    if (profile) profile->roll_over_season(RankLadder::current_season());
    set_visible(true);
    refresh();
}

void RankPanel::refresh() {
    if (!profile) return;
    _badge->show_rank(profile->rank_stars);
    _season->set_text(Text::fill("RANK_SEASON", {profile->rank_season, RankLadder::days_left_in_season()}));
    _best->set_text(Text::fill("RANK_BEST", {RankLadder::standing(profile->rank_best).label}));
    // The old rows remain children of the ladder until they are freed, so they are hidden first;
    // otherwise they would take up room above the new ones.
    for (const auto& old : _ladder->children()) {
        static_cast<Control&>(*old).hide();
        old->queue_free();
    }
    for (const Row& row : ladder_rows(profile->rank().tier)) add_row(row);
}

// Builds one ladder line from left to right: emblem, name over detail, and for the player's own
// tier a tag at the end. The row's name and detail are used as given, already translated or filled
// in by ladder_rows.
void RankPanel::add_row(const Row& row) {
    auto& box = _ladder->add<engine::PanelContainer>("Tier" + std::to_string(row.tier));
    // A copy is tinted, so the highlight cannot spread to other users of the chip box.
    auto chip = VT::chip_box()->duplicate();
    // A box that is not textured has no modulate to tint; the current row then uses the plain copy
    // of the chip.
    if (auto* painted = dynamic_cast<engine::StyleBoxTexture*>(chip.get()); painted && row.current)
        painted->set_modulate(painted->modulate() * HERE_TINT);
    if (row.current)
        box.add_theme_stylebox_override("panel", chip);
    else
        box.add_theme_stylebox_override("panel", plain_row_box());
    auto& line = box.add<engine::HBoxContainer>("Row");
    line.add_theme_constant_override("separation", 14);
    auto& emblem = line.add<RankEmblem>();
    emblem.set_tier(row.tier);
    emblem.set_mark(row.name.substr(0, 1));
    emblem.set_custom_minimum_size({38, 44});
    emblem.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    auto& words = line.add<engine::VBoxContainer>("Words");
    words.add_theme_constant_override("separation", 0);
    words.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    auto name = VT::heading(row.name, VT::FONT_SIZE_BUTTON, name_colour(row.tier));
    name->set_name("Name");
    words.add_child(std::move(name));
    auto detail = VT::text_label(row.detail, VT::FONT_SIZE_LABEL - 2, VT::PARCHMENT_DIM);
    detail->set_name("Detail");
    detail->set_autowrap(Label::Autowrap::WORD_SMART);
    words.add_child(std::move(detail));
    // From here on the code is for the player's own row.
    if (!row.current) return;
    auto here = VT::heading(Text::of("RANK_YOU_ARE_HERE"), VT::FONT_SIZE_LABEL, VT::GOOD);
    here->set_name("YouAreHere");
    here->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    line.add_child(std::move(here));
}

}  // namespace varendali
