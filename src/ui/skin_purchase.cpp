/*
 * Applies a purchase or a change of skin to the profile, with each refusal returning before
 * anything is saved or tracked. Callers learn the result from the return value and refresh their
 * own view.
 */
#include "ui/skin_purchase.h"

#include "audio/audio.h"
#include "core/player_profile.h"
#include "core/skin_catalog.h"
#include "net/backend.h"

namespace varendali {

SkinPurchase::Outcome SkinPurchase::buy(PlayerProfile& profile, const std::string& skin_id, std::string_view wearer) {
    const SkinRecord skin = SkinCatalog::by_id(skin_id);
    if (skin.id.empty()) return Outcome::UNKNOWN;
    // Having exactly the price is enough: 50 diamonds buy a skin that costs 50.
    if (profile.diamonds < skin.price) {
        Audio::play("denied");
        return Outcome::NOT_ENOUGH;
    }
    if (!profile.buy_skin(skin_id)) return Outcome::REFUSED;
    // Equipping comes after the purchase, since wearing needs ownership, and before the save, so
    // one save covers both.
    if (!wearer.empty()) profile.equip_skin(wearer, skin_id);
    profile.save(true);
    Backend::track("purchase",
                   engine::Json{{"kind", "skin"}, {"id", skin_id}, {"price", skin.price}, {"currency", "diamonds"}});
    Audio::play("prize_skin");
    return Outcome::DONE;
}

bool SkinPurchase::wear(PlayerProfile& profile, const std::string& character, const std::string& skin_id) {
    if (!profile.equip_skin(character, skin_id)) {
        Audio::play("denied");
        return false;
    }
    profile.save(true);
    Audio::play("gear_equip");
    Backend::track("skin_equip", engine::Json{{"character", character}, {"skin", skin_id}});
    return true;
}

}  // namespace varendali
