#pragma once
// CharacterModels is the catalog of character figures by model id: the
// seat's own hero, the folklore characters and their skins, the creatures
// and the villagers. Every place that shows a character in 3D asks it for a
// figure and then for the clip to play.
//
// A model id names a procedural toy figure from the design registry
// (VinylCatalog, consulted first; all 23 listed ids have one) or else an
// imported model file of the game's content, scaled uniformly when the
// table gives a scale and otherwise given a head lift. The clip rules work
// for both kinds: a procedural figure always carries the same six clips,
// an imported model whatever its file holds, so the rules match clip names
// and can lend a model clips taken from other characters' models (the
// "borrowed" library).
//
// Calling order of every user: `instantiate`, `animation_player`,
// `borrow_clips`, then choose a clip, set the player's speed scale where a
// rule gives a speed, and `play_looping` or `play_once` it.
//
// No instances: static operations over constant tables, and two caches
// that live for the whole run (imported content and borrowed libraries by
// model id; `reset_caches` empties them for tests). Nothing is reported:
// every failure is an empty value.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class AnimationLibrary;
class AnimationPlayer;
class Node;
class Node3D;
}  // namespace engine

namespace varendali {

class CharacterModels {
public:
    CharacterModels() = delete;

    // Character and model id of each seat's own hero; a seat's or the
    // profile's model_for turns it into the worn skin's model.
    static constexpr const char* AVATAR = "char_boy";

    struct ModelRow {
        const char* id;
        const char* path;  // the imported model in the game's content
        // Creatures and villagers are scaled uniformly; heroes, characters
        // and skins have none and get their head lifted instead.
        std::optional<float> scale;
    };
    static const std::array<ModelRow, 23> MODELS;

    // The row of a listed id, or nullptr.
    static const ModelRow* row_for(std::string_view model_id);

    // --- clip vocabulary ---------------------------------------------------------
    static constexpr const char* IDLE_PREFIX = "Idle";
    static constexpr std::array<const char*, 2> IDLE_FALLBACKS = {"Combat_Stance", "Walking"};
    static constexpr const char* WALK_CLIP = "Walking";
    // Per base character: the clip a standing figure plays, and its speed.
    static constexpr std::array<std::pair<const char*, const char*>, 1> IDLE_OVERRIDES = {{{"char_boy", "Walking"}}};
    static constexpr std::array<std::pair<const char*, double>, 1> IDLE_OVERRIDE_SPEED = {{{"char_boy", 0.8}}};
    // The kinds of borrowed clip, in building order.
    static constexpr std::array<const char*, 4> KINDS = {"idle", "battle_idle", "attack", "cast"};
    // Donor models of borrowed clips, per base character, one per kind (in KINDS order).
    struct ClipSources {
        const char* character;
        std::array<const char*, 4> donors;
    };
    static constexpr std::array<ClipSources, 1> CLIP_SOURCES = {
        {{"char_boy", {"malin_kundang", "gatotkaca", "malin_kundang", "malin_kundang"}}}};
    static constexpr const char* VINYL_BATTLE_IDLE = "Battle_Idle";
    static constexpr std::array<std::pair<const char*, const char*>, 3> VINYL_IDLES = {
        {{"npc_villager_1", "Wave"}, {"npc_villager_2", "Wave"}, {"npc_villager_3", "Wave"}}};
    static constexpr const char* BORROWED_LIBRARY = "borrowed";
    static constexpr std::array<const char*, 2> CAST_WORDS = {"cast", "spell"};
    static constexpr std::array<const char*, 6> ATTACK_WORDS = {"attack", "slash", "kick", "combo", "punch", "strike"};
    static constexpr double ACTION_SECONDS = 1.0;
    static constexpr double BLEND_TO_LOOP = 0.25;
    static constexpr double BLEND_TO_ACTION = 0.12;

    // --- figures -------------------------------------------------------------------
    // True when the registry has a design for the id, or the table lists it and its file exists.
    static bool has(std::string_view model_id);
    static bool is_vinyl(std::string_view model_id);
    // A new figure, owned by the caller; nullptr when the id has no figure.
    static std::unique_ptr<engine::Node3D> instantiate(std::string_view model_id);
    // The root itself when it is an animation player, else the first one
    // depth first among its descendants, else nullptr.
    static engine::AnimationPlayer* animation_player(engine::Node* root);

    // --- clip choice (player may be nullptr) ----------------------------------------
    static std::string idle_clip_for(std::string_view model_id, engine::AnimationPlayer* player);
    static std::string battle_idle_clip_for(std::string_view model_id, engine::AnimationPlayer* player);
    // The clip a standing figure plays on the board and in the walking-idle hero display.
    static std::string walk_idle_for(std::string_view model_id, engine::AnimationPlayer* player);
    static double walk_idle_speed_for(std::string_view model_id);
    static double idle_speed_for(std::string_view model_id, engine::AnimationPlayer* player = nullptr);
    static std::string attack_clip(engine::AnimationPlayer* player);
    static std::string cast_clip(engine::AnimationPlayer* player);
    static std::string idle_clip(engine::AnimationPlayer* player);
    static std::string walk_clip(engine::AnimationPlayer* player);
    // The text after a clip name's last "|" (the whole name without one).
    static std::string_view clip_name(std::string_view clip);

    // --- playing ------------------------------------------------------------------
    // Lends the player the borrowed library when the model needs one.
    static void borrow_clips(std::string_view model_id, engine::AnimationPlayer* player);
    // Plays the clip once, sped up to take at most ACTION_SECONDS; the seconds it takes, 0 when nothing plays.
    static double play_once(engine::AnimationPlayer* player, std::string_view clip);
    // Starts the clip as a loop, unless it is already the current clip.
    static void play_looping(engine::AnimationPlayer* player, std::string_view clip);

    // Forgets the loaded content and the borrowed libraries (tests).
    static void reset_caches();

private:
    // The id's borrowed library, built once per run (nullptr when it could not be).
    static std::shared_ptr<engine::AnimationLibrary> borrowed_library(std::string_view model_id);
    static void forget_borrowed_libraries();
};

}  // namespace varendali
