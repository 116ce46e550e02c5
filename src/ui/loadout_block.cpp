/*
 * Shows the profile's loadout as a row of cards and changes it through two paths, the stepper
 * buttons and a rewarded advertisement. The profile is the only store of counts: a change is
 * written there and saved, then refresh builds the cards again from it. The constructor makes only
 * the frame, so the profile must be set and refresh called before there is anything to choose.
 */
#include "ui/loadout_block.h"

#include <algorithm>
#include <cassert>

#include "audio/audio.h"
#include "core/ad_service.h"
#include "core/item_catalog.h"
#include "core/player_profile.h"
#include "core/services.h"
#include "core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/style_box.h"
#include "net/backend.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Button;
using engine::Label;
using VT = VarendaliTheme;

// The counters row starts empty and the advertisement button without text; refresh fills both.
LoadoutBlock::LoadoutBlock() : VBoxContainer("Loadout") {
    add_theme_constant_override("separation", 8);
    auto heading = VT::heading(Text::of("MM_LOADOUT"), VT::FONT_SIZE_BUTTON, VT::TRIM_BRIGHT);
    heading->set_name("Heading");
    heading->set_horizontal_alignment(Label::Align::CENTER);
    add_child(std::move(heading));
    auto& counters = add<engine::HBoxContainer>("Counters");
    counters.add_theme_constant_override("separation", 10);
    counters.set_alignment(Alignment::CENTER);
    _counters = &counters;
    auto& ad = add<Button>("", "AdItem");
    VT::make_button_kind(ad, "ad");
    ad.set_custom_minimum_size({360, 52});
    ad.set_h_size_flags(SIZE_SHRINK_CENTER);
    ad.add_theme_font_size_override("font_size", VT::FONT_SIZE_LABEL);
    ad.pressed().connect(*this, [this] { watch_ad(); });
    _ad = &ad;
}

void LoadoutBlock::refresh() {
    assert(profile && "the lobby hands the block its profile first");
    // queue_free removes a card later, so it is hidden first to take no room beside the new ones.
    // Deleting at once would also destroy the very button whose press led here through step.
    for (const auto& old : _counters->children()) {
        static_cast<engine::Control&>(*old).hide();
        old->queue_free();
    }
    for (const std::string& id : ItemCatalog::ids()) add_counter(id);
    const std::int64_t left = profile->ad_items_left();
    const bool ready = Services::ads_ready();
    // With an advertisement ready and 2 items left, the button shows the 2 and is enabled. With 0
    // left it says so whether or not one is ready; otherwise the text is the not-ready one. Both
    // of those cases disable it.
    if (ready && left > 0)
        _ad->set_text(Text::fill("MM_AD_ITEM", {left}));
    else
        _ad->set_text(Text::of(left == 0 ? "MM_AD_ITEM_DONE" : "SPIN_AD_NOT_READY"));
    _ad->set_disabled(!(ready && left > 0));
}

void LoadoutBlock::add_counter(const std::string& id) {
    const std::int64_t owned = profile->item_count(id);
    const std::int64_t count = profile->loadout_count(id);
    // The smaller of match limit and owned count wins: a limit of 3 with 2 owned gives 2, and an
    // item not owned gives 0, which disables "+" from the start.
    const std::int64_t cap = std::min(ItemCatalog::max_per_match(id), owned);
    auto& card = _counters->add<engine::PanelContainer>("Item_" + id);
    card.add_theme_stylebox_override("panel", VT::chip_box());
    card.set_custom_minimum_size({CARD_WIDTH, 0});
    auto& column = card.add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 2);
    auto name = VT::text_label(ItemCatalog::display_name(id), VT::FONT_SIZE_LABEL,
                               owned > 0 ? VT::PARCHMENT : VT::PARCHMENT_DIM);
    name->set_name("Name");
    name->set_horizontal_alignment(Label::Align::CENTER);
    name->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    column.add_child(std::move(name));
    auto& row = column.add<engine::HBoxContainer>("Row");
    row.set_alignment(Alignment::CENTER);
    row.add_theme_constant_override("separation", 6);
    auto& less = row.add<Button>("-", "Less");
    auto value =
        VT::heading(std::to_string(count), VT::FONT_SIZE_BUTTON, count > 0 ? VT::TRIM_BRIGHT : VT::PARCHMENT_DIM);
    value->set_name("Count");
    value->set_horizontal_alignment(Label::Align::CENTER);
    value->set_custom_minimum_size({30, 0});
    row.add_child(std::move(value));
    auto& more = row.add<Button>("+", "More");
    for (Button* button : {&less, &more}) {
        // Slim steppers: five counters fit a 4:3 window side by side.
        for (const auto& [state, box] : VT::button_styles()) {
            // Margins are set on duplicates, so the boxes other buttons take from button_styles
            // stay as wide as they were.
            auto slim = box->duplicate();
            slim->set_content_margins(6, 4, 6, 4);
            button->add_theme_stylebox_override(state, slim);
        }
        button->set_custom_minimum_size({44, 40});
    }
    less.set_disabled(count <= 0);
    more.set_disabled(count >= cap);
    // The id is captured by value because the handler runs long after this call has returned.
    less.pressed().connect(*this, [this, id] { step(id, -1); });
    more.pressed().connect(*this, [this, id] { step(id, +1); });
    auto owned_line = VT::text_label(Text::fill("MM_OWNED", {owned}), VT::FONT_SIZE_LABEL - 2, VT::PARCHMENT_DIM);
    owned_line->set_name("Owned");
    owned_line->set_horizontal_alignment(Label::Align::CENTER);
    column.add_child(std::move(owned_line));
}

// Checks no bounds of its own here: refresh has disabled "-" at 0 and "+" at the cap. The count is
// read from the profile again, not from the label.
void LoadoutBlock::step(const std::string& id, int by) {
    Audio::play("ui_select");
    profile->set_loadout_count(id, profile->loadout_count(id) + by);
    profile->save(true);
    refresh();
}

void LoadoutBlock::watch_ad() {
    AdService* ads = Services::ads();
    // Tested again at the press, since the service or the remaining count may have changed since
    // the last refresh.
    if (!ads || profile->ad_items_left() <= 0) {
        Audio::play("denied");
        return;
    }
    // The callback holds a weak handle, not this, so it can tell whether the block still exists.
    engine::Weak<LoadoutBlock> self(this);
    const bool shown = ads->show_rewarded([self](std::int64_t) {
        // The reward may come after the lobby has gone.
        if (!self || !self->profile) return;
        LoadoutBlock& block = *self;
        const std::string item = block.profile->grant_ad_item();
        // An empty id means nothing was granted, so nothing is saved, tracked or announced.
        if (item.empty()) return;
        // The grant is saved before it is tracked and announced; the refresh comes last and shows
        // the new owned count and the items left.
        block.profile->save(true);
        engine::Json data = engine::Json::object();
        data["item"] = item;
        Backend::track("ad_item", std::move(data));
        Audio::play("prize_item");
        block._item_granted.emit(ItemCatalog::display_name(item));
        block.refresh();
    });
    if (!shown) Audio::play("denied");
}

}  // namespace varendali
