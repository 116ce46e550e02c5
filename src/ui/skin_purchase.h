#pragma once
// SkinPurchase is what buying and wearing a skin means, wherever the player
// does it: the diamond check, the purchase, the save, the activity event and
// the sound. The shop and the skin panel both buy through it (the panel
// then has the skin worn at once); the skin panel wears through it.
//
// The profile is saved before the event is queued and the sound plays, so
// a purchase survives the game being closed right after it.

#include <string>
#include <string_view>

namespace varendali {

class PlayerProfile;

class SkinPurchase {
public:
    SkinPurchase() = delete;

    enum class Outcome {
        UNKNOWN,     // the catalog does not know the skin: nothing happens
        NOT_ENOUGH,  // fewer diamonds than the price: "denied" played
        REFUSED,     // owned already, or the purchase failed: nothing more
        DONE,        // bought (and worn when asked), saved, event queued, sound played
    };

    // Buys the skin; with a `wearer`, that character wears it at once.
    static Outcome buy(PlayerProfile& profile, const std::string& skin_id, std::string_view wearer = {});
    // The character wears the skin, or its own figure for an empty id; false
    // (with "denied") when the skin is not that character's or not owned.
    static bool wear(PlayerProfile& profile, const std::string& character, const std::string& skin_id);
};

}  // namespace varendali
