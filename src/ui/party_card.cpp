/*
 * Shows the party as a title with a count and a row of character cards. slots() turns the
 * profile's list into a fixed number of places, and show() rebuilds the row from it, connecting
 * each new card to the card's own signal with that place's id.
 */
#include "ui/party_card.h"

#include "core/player_profile.h"
#include "core/text.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/v_box_container.h"
#include "play/player_state.h"
#include "ui/character_card.h"
#include "ui/varendali_theme.h"

namespace varendali {

using VT = VarendaliTheme;

// Members beyond MAX_PARTY are dropped and missing ones become "". With two places, a party of one
// gives its id and then "".
std::vector<std::string> PartyCard::slots(const PlayerProfile& profile) {
    std::vector<std::string> out;
    for (const std::string& member : profile.party)
        if (out.size() < PlayerState::MAX_PARTY) out.push_back(member);
    out.resize(PlayerState::MAX_PARTY);
    return out;
}

PartyCard::PartyCard() : PanelContainer("PartyCard") {
    add_theme_stylebox_override("panel", CharacterCard::card_box());
    auto& column = add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 8);
    column.set_alignment(engine::BoxContainer::Alignment::CENTER);
    auto title = VT::heading("", VT::FONT_SIZE_BUTTON, VT::TRIM_BRIGHT);
    title->set_name("Title");
    title->set_horizontal_alignment(engine::Label::Align::CENTER);
    // The label is moved into the column, so the pointer is taken from the reference add_child
    // returns.
    _title = static_cast<engine::Label*>(&column.add_child(std::move(title)));
    auto& row = column.add<engine::HBoxContainer>("Slots");
    row.add_theme_constant_override("separation", 12);
    row.set_alignment(engine::BoxContainer::Alignment::CENTER);
    _row = &row;
}

void PartyCard::show(const PlayerProfile& profile) {
    const std::vector<std::string> members = slots(profile);
    std::size_t filled = 0;
    for (const std::string& id : members) filled += id.empty() ? 0 : 1;
    _title->set_text(Text::fill("LOBBY_PARTY_TITLE", {filled, PlayerState::MAX_PARTY}));
    // The old slots may be the one being pressed now: they go at the end of the frame.
    for (const auto& old : _row->children()) {
        // Hidden at once, because the freed cards would otherwise still show beside the new ones
        // until the frame ends.
        static_cast<engine::Control&>(*old).hide();
        old->queue_free();
    }
    for (const std::string& id : members) {
        auto& slot = _row->add<CharacterCard>(id, SLOT_SIZE, NAME_BAND, Text::of("LOBBY_EMPTY_SLOT"));
        // The id is captured by copy, since the list it comes from is gone when show() returns.
        slot.pressed().connect(*this, [this, id] { _slot_pressed.emit(id); });
    }
}

}  // namespace varendali
