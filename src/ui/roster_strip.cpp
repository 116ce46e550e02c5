/*
 * Shows one card per launch character in a row that scrolls sideways. The constructor makes the
 * empty row; show replaces its cards each time it is called, and a press on a card is passed on as
 * card_pressed with that character's id. The strip keeps no selection itself, so a new one appears
 * when the caller calls show again.
 */
#include "ui/roster_strip.h"

#include "battle/folklore_roster.h"
#include "core/player_profile.h"
#include "core/text.h"
#include "engine/ui/h_box_container.h"
#include "ui/character_card.h"
#include "ui/varendali_theme.h"

namespace varendali {

RosterStrip::RosterStrip() : ScrollContainer("Roster") {
    set_horizontal_mode(ScrollMode::AUTO);
    set_vertical_mode(ScrollMode::DISABLED);
    auto& row = add<engine::HBoxContainer>("Cards");
    row.add_theme_constant_override("separation", 12);
    row.set_alignment(engine::BoxContainer::Alignment::CENTER);
    row.set_h_size_flags(SIZE_EXPAND_FILL);
    row.set_v_size_flags(SIZE_SHRINK_CENTER);
    _row = &row;
}

void RosterStrip::show(const PlayerProfile& profile, const std::string& selected) {
    // The old cards may be the one being pressed now: they go at the end of the frame.
    for (const auto& old : _row->children()) {
        // Hidden at once, since the old cards stay in the row until they are freed and would sit
        // beside the new ones.
        static_cast<engine::Control&>(*old).hide();
        old->queue_free();
    }
    for (const std::string& id : FolkloreRoster::launch_ids()) {
        auto& card = _row->add<CharacterCard>(id, CARD_SIZE, NAME_BAND);
        // A character the player lacks gets the locked ribbon even if the party lists it, because
        // this test comes first.
        if (!profile.has_member(id)) {
            card.set_greyed(true);
            card.set_ribbon(CharacterCard::Ribbon{Text::of("HERO_LOCKED"), VarendaliTheme::WOOD_LIGHT});
        } else if (profile.in_party(id)) {
            card.set_ribbon(CharacterCard::Ribbon{Text::of("LOBBY_IN_PARTY"), IN_PARTY_RIBBON});
        }
        card.set_highlighted(id == selected);
        // The id is captured by value; the signal can fire long after this loop has ended.
        card.pressed().connect(*this, [this, id] { _card_pressed.emit(id); });
    }
}

}  // namespace varendali
