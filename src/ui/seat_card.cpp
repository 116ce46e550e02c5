/*
 * Shows one matchmaking seat as a name with a "you" tag beneath it. The constructor builds both
 * labels once, and show rewrites them whenever the seat changes hands, so each call has to set
 * everything an earlier call may have left behind.
 */
#include "ui/seat_card.h"

#include "core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/v_box_container.h"
#include "ui/character_card.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Label;
using VT = VarendaliTheme;

SeatCard::SeatCard(int seat) : PanelContainer("Seat" + std::to_string(seat)) {
    set_custom_minimum_size(SIZE);
    add_theme_stylebox_override("panel", CharacterCard::card_box());
    auto& column = add<engine::VBoxContainer>("Column");
    column.set_alignment(engine::BoxContainer::Alignment::CENTER);
    column.add_theme_constant_override("separation", 4);
    auto name = VT::heading("", VT::FONT_SIZE_BUTTON, VT::TRIM_BRIGHT);
    name->set_name("Name");
    name->set_horizontal_alignment(Label::Align::CENTER);
    name->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    // The name may use the card's width less 40, which is 170; a longer one is cut with an
    // ellipsis.
    name->set_custom_minimum_size({SIZE.x - 40, 0});
    _name = &column.add_child(std::move(name));
    auto you = VT::text_label(Text::of("MM_YOU"), VT::FONT_SIZE_LABEL, VT::GOOD);
    you->set_name("You");
    you->set_horizontal_alignment(Label::Align::CENTER);
    _you = &column.add_child(std::move(you));
}

void SeatCard::show(const std::optional<SeatRecord>& record, std::int64_t own_account) {
    if (!record) {
        _name->set_text(Text::of("MM_EMPTY_SEAT"));
        // The colour is set in both branches because the same label serves empty and taken seats
        // in turn.
        _name->add_theme_color_override("font_color", VT::PARCHMENT_DIM);
        _you->hide();
        return;
    }
    // Names come from other players: shown as plain text, never as a key.
    _name->set_text(record->name);
    _name->add_theme_color_override("font_color", VT::TRIM_BRIGHT);
    // The test for above 0 comes first, so that with no account of one's own (0) a record that
    // also carries 0 is not tagged as the player.
    _you->set_visible(own_account > 0 && record->account_id == own_account);
}

}  // namespace varendali
