/*
 * Forwards effect names to the player that Services returns; a node of another type fails the cast
 * and counts as no player, so nothing is played.
 */
#include "audio/audio.h"

#include "audio/sfx_player.h"
#include "core/services.h"

namespace varendali {

static_assert(std::string_view(Audio::NODE_NAME) == Services::SFX_NODE, "Audio and Services find the same node");

SfxPlayer* Audio::player() { return dynamic_cast<SfxPlayer*>(Services::sfx()); }

void Audio::play(std::string_view name) {
    if (SfxPlayer* sfx = player()) sfx->play(name);
}

void Audio::play_varied(std::string_view name) {
    if (SfxPlayer* sfx = player()) sfx->play_varied(name);
}

}  // namespace varendali
