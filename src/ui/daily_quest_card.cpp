/*
 * Builds the card's fixed parts once and rewrites the changing ones in `show`: the count, the
 * gauge and the claim button. The profile is only read here. A press on the button is passed on
 * through claim_pressed, so whoever listens has to settle the claim and call `show` again for the
 * card to change.
 */
#include "ui/daily_quest_card.h"

#include "core/player_profile.h"
#include "core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/v_box_container.h"
#include "ui/gauge_bar.h"
#include "ui/glyph_icon.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Label;
using VT = VarendaliTheme;

DailyQuestCard::State DailyQuestCard::state_of(const PlayerProfile& profile) {
    // Claimed is tested first, so a profile that still counts as ready after its claim is not
    // offered the reward again.
    if (profile.daily_quest_claimed) return State::CLAIMED;
    return profile.daily_quest_ready() ? State::READY : State::PLAYING;
}

DailyQuestCard::DailyQuestCard() : PanelContainer("DailyQuest") {
    set_custom_minimum_size({WIDTH, 0});
    add_theme_stylebox_override("panel", VT::chip_box());
    auto& column = add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 3);
    column.set_alignment(engine::BoxContainer::Alignment::CENTER);
    auto& top = column.add<engine::HBoxContainer>("Top");
    top.add_theme_constant_override("separation", 8);
    auto& glyph = top.add<GlyphIcon>(GlyphIcon::QUEST, 28);
    glyph.set_v_size_flags(SIZE_SHRINK_CENTER);
    auto title = VT::heading(Text::of("DAILY_TITLE"), VT::FONT_SIZE_BUTTON, VT::TRIM_BRIGHT);
    title->set_name("Title");
    title->set_h_size_flags(SIZE_EXPAND_FILL);
    title->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    top.add_child(std::move(title));
    auto count = VT::heading("", VT::FONT_SIZE_BUTTON, VT::PARCHMENT);
    count->set_name("Count");
    _count = static_cast<Label*>(&top.add_child(std::move(count)));
    // Filled in once, as the goal is a constant; `show` does not touch this line.
    auto task = VT::text_label(Text::fill("DAILY_TASK", {PlayerProfile::DAILY_QUEST_MATCHES}), VT::FONT_SIZE_LABEL,
                               VT::PARCHMENT_DIM);
    task->set_name("Task");
    task->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    column.add_child(std::move(task));
    auto& gauge = column.add<GaugeBar>();
    gauge.set_custom_minimum_size({0, 12});
    _gauge = &gauge;
    auto& claim = column.add<engine::Button>("", "Claim");
    claim.set_custom_minimum_size({0, 40});
    claim.add_theme_font_size_override("font_size", VT::FONT_SIZE_LABEL);
    claim.pressed().connect(*this, [this] { _claim_pressed.emit(); });
    _claim = &claim;
}

void DailyQuestCard::show(const PlayerProfile& profile) {
    const std::int64_t goal = PlayerProfile::DAILY_QUEST_MATCHES;
    const std::int64_t done = profile.daily_quest_progress();
    _count->set_text(std::to_string(done) + "/" + std::to_string(goal));
    // Both sides are converted first, because whole-number division would leave the gauge at 0
    // until the goal is met. With 2 of 3 done it stands at about 0.67.
    _gauge->set_fraction(static_cast<double>(done) / static_cast<double>(goal));
    _state = state_of(profile);
    const std::vector<Text::Value> reward = {PlayerProfile::DAILY_QUEST_COINS, PlayerProfile::DAILY_QUEST_DIAMONDS};
    engine::Button& claim = *_claim;
    if (_state == State::READY) {
        claim.set_text(Text::fill("DAILY_CLAIM", reward));
        // These overrides stay on the button until removed, which is why the other branch has to
        // clear them.
        VT::make_primary(claim, VT::FONT_SIZE_LABEL);
    } else {
        claim.set_text(_state == State::CLAIMED ? Text::of("DAILY_DONE") : Text::fill("DAILY_REWARD", reward));
        // Back to the plain look after a claim turned it gold.
        for (const char* box : {"normal", "hover", "focus", "pressed"}) claim.remove_theme_stylebox_override(box);
        // The font size is in none of these lists, so the button keeps its label size in every
        // state.
        for (const char* colour :
             {"font_color", "font_hover_color", "font_focus_color", "font_pressed_color", "font_hover_pressed_color"})
            claim.remove_theme_color_override(colour);
        claim.remove_theme_constant_override("outline_size");
    }
    // Only READY leaves the button open to a press; in the other states its text just tells the
    // reward or that the quest is done.
    claim.set_disabled(_state != State::READY);
}

}  // namespace varendali
