// The clip-choice rules of CharacterModels: name matching over the
// animation player's clip list, which work alike for procedural figures
// and imported models.
#include <algorithm>
#include <cctype>

#include "core/character_models.h"
#include "core/skin_catalog.h"
#include "engine/three/animation.h"
#include "engine/three/animation_player.h"

namespace varendali {

namespace {

// A null player or an empty name gives false, so callers can pass on the result of another lookup
// unchecked.
bool has_clip(engine::AnimationPlayer* player, std::string_view name) {
    return player && !name.empty() && player->has_animation(name);
}

// Returns a pointer into the table itself, so the table must outlive the result. Null means that
// no row matched, which keeps a missing row apart from a row holding a zero value.
template <std::size_t N, class V>
const V* lookup(const std::array<std::pair<const char*, V>, N>& table, std::string_view key) {
    for (const auto& [k, v] : table)
        if (key == k) return &v;
    return nullptr;
}

// The table is keyed by character, not by model id, so a skin shares its character's override.
const char* override_clip(std::string_view model_id) {
    const char* const* clip = lookup(CharacterModels::IDLE_OVERRIDES, SkinCatalog::character_of(model_id));
    return clip ? *clip : nullptr;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative char values, hence the unsigned char parameter.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The first clip whose lower-cased full name holds any of the words.
template <std::size_t N>
std::string match_words(engine::AnimationPlayer* player, const std::array<const char*, N>& words) {
    if (!player) return {};
    // Clips form the outer loop, so the player's list order counts before the word order: clips
    // Slash, Attack with words attack, slash give Slash. Only the clip name is lowered, so the
    // words must be lower case to match.
    for (const std::string& clip : player->animation_list()) {
        std::string name = lowered(clip);
        for (const char* word : words)
            if (name.find(word) != std::string::npos) return clip;
    }
    return {};
}

}  // namespace

// Keeps what follows the last bar: "Rig|Walk" gives "Walk", and a name without a bar comes back
// whole. The result is a view into the argument's text and must not outlive it.
std::string_view CharacterModels::clip_name(std::string_view clip) {
    auto bar = clip.rfind('|');
    return bar == std::string_view::npos ? clip : clip.substr(bar + 1);
}

std::string CharacterModels::idle_clip(engine::AnimationPlayer* player) {
    if (!player) return {};
    if (player->has_animation(IDLE_PREFIX)) return IDLE_PREFIX;
    for (const std::string& clip : player->animation_list()) {
        std::string_view bare = clip_name(clip);
        // Without the exclusion, the suffix test could take the vinyl battle idle for the ordinary
        // one. The test uses the bare name, but the full name is returned because the player finds
        // clips by it.
        if (bare.starts_with(IDLE_PREFIX) || (bare.ends_with("_Idle") && bare != VINYL_BATTLE_IDLE)) return clip;
    }
    for (const char* fallback : IDLE_FALLBACKS)
        if (player->has_animation(fallback)) return fallback;
    return {};
}

std::string CharacterModels::idle_clip_for(std::string_view model_id, engine::AnimationPlayer* player) {
    if (is_vinyl(model_id)) {
        const char* const* own = lookup(VINYL_IDLES, model_id);
        if (own && has_clip(player, *own)) return *own;
        return idle_clip(player);
    }
    // A borrowed idle wins over the override here; walk_idle_for asks in the opposite order.
    if (has_clip(player, "borrowed/idle")) return "borrowed/idle";
    if (const char* clip = override_clip(model_id); clip && has_clip(player, clip)) return clip;
    return idle_clip(player);
}

std::string CharacterModels::battle_idle_clip_for(std::string_view model_id, engine::AnimationPlayer* player) {
    if (has_clip(player, VINYL_BATTLE_IDLE)) return VINYL_BATTLE_IDLE;
    if (has_clip(player, "borrowed/battle_idle")) return "borrowed/battle_idle";
    return idle_clip_for(model_id, player);
}

std::string CharacterModels::walk_idle_for(std::string_view model_id, engine::AnimationPlayer* player) {
    if (const char* clip = override_clip(model_id); clip && has_clip(player, clip)) return clip;
    return idle_clip_for(model_id, player);
}

double CharacterModels::walk_idle_speed_for(std::string_view model_id) {
    const double* speed = lookup(IDLE_OVERRIDE_SPEED, SkinCatalog::character_of(model_id));
    return speed ? *speed : 1.0;
}

double CharacterModels::idle_speed_for(std::string_view model_id, engine::AnimationPlayer* player) {
    // In both cases idle_clip_for returns before it tries the override, so the override's speed
    // must not be applied to its clip.
    if (is_vinyl(model_id) || has_clip(player, "borrowed/idle")) return 1.0;
    return walk_idle_speed_for(model_id);
}

std::string CharacterModels::walk_clip(engine::AnimationPlayer* player) {
    if (!player) return {};
    if (player->has_animation(WALK_CLIP)) return WALK_CLIP;
    for (const std::string& clip : player->animation_list()) {
        std::string_view bare = clip_name(clip);
        if (bare == "Walk" || bare.ends_with("_Walk")) return clip;
    }
    return idle_clip(player);
}

std::string CharacterModels::attack_clip(engine::AnimationPlayer* player) {
    if (has_clip(player, "borrowed/attack")) return "borrowed/attack";
    return match_words(player, ATTACK_WORDS);
}

std::string CharacterModels::cast_clip(engine::AnimationPlayer* player) {
    if (has_clip(player, "borrowed/cast")) return "borrowed/cast";
    std::string cast = match_words(player, CAST_WORDS);
    return cast.empty() ? attack_clip(player) : cast;
}

double CharacterModels::play_once(engine::AnimationPlayer* player, std::string_view clip) {
    if (!has_clip(player, clip)) return 0.0;
    std::shared_ptr<engine::Animation> animation = player->animation(clip);
    // The loop setting lives on the clip, shared by every player holding it.
    if (animation) animation->set_loop_mode(engine::Animation::LoopMode::NONE);
    double length = animation ? animation->length() : 1.0;
    // A clip twice as long as ACTION_SECONDS plays at speed 2 and the method returns
    // ACTION_SECONDS; a shorter clip keeps speed 1 and returns its own length.
    double speed = std::max(length / ACTION_SECONDS, 1.0);
    player->set_speed_scale(speed);
    player->play(clip, BLEND_TO_ACTION);
    return length / speed;
}

void CharacterModels::play_looping(engine::AnimationPlayer* player, std::string_view clip) {
    // Leaving the current clip alone lets callers repeat this call without restarting the loop.
    if (!has_clip(player, clip) || player->current_animation() == clip) return;
    // play_once may have set this shared clip to NONE, so the loop mode is set again before
    // playing.
    player->animation(clip)->set_loop_mode(engine::Animation::LoopMode::LINEAR);
    player->play(clip, BLEND_TO_LOOP);
}

}  // namespace varendali
