// CharacterModels' borrowed clips: an imported model without clips of its
// own for a kind (idle, battle idle, attack, cast) gets them from donor
// models, baked onto its own skeleton when it is a skin.
#include <algorithm>
#include <map>
#include <vector>

#include "core/character_models.h"
#include "core/figure_kit.h"
#include "core/skin_catalog.h"
#include "engine/scene/scene_tree.h"
#include "engine/three/animation.h"
#include "engine/three/animation_library.h"
#include "engine/three/animation_player.h"
#include "engine/three/node_3d.h"

namespace varendali {

namespace {

// Libraries by model id; an attempt that produced nothing stays as nullptr.
std::map<std::string, std::shared_ptr<engine::AnimationLibrary>, std::less<>>& borrowed_cache() {
    static std::map<std::string, std::shared_ptr<engine::AnimationLibrary>, std::less<>> cache;
    return cache;
}

const char* donor_for(std::string_view character, std::size_t kind) {
    for (const auto& sources : CharacterModels::CLIP_SOURCES)
        if (character == sources.character) return sources.donors[kind];
    return nullptr;
}

// The donor's clip for a kind of borrowed clip, or "".
std::string source_clip(engine::AnimationPlayer* donor, std::string_view kind) {
    if (kind == "attack") return CharacterModels::attack_clip(donor);
    if (kind == "cast") return CharacterModels::cast_clip(donor);  // its cast, else its attack
    return CharacterModels::idle_clip(donor);
}

}  // namespace

void CharacterModels::forget_borrowed_libraries() { borrowed_cache().clear(); }

void CharacterModels::borrow_clips(std::string_view model_id, engine::AnimationPlayer* player) {
    if (!player || player->has_animation_library(BORROWED_LIBRARY)) return;
    if (is_vinyl(model_id)) return;
    bool has_sources = false;
    for (const auto& sources : CLIP_SOURCES) has_sources = has_sources || model_id == sources.character;
    if (!has_sources && !SkinCatalog::is_skin_model(model_id)) return;
    if (auto library = borrowed_library(model_id)) player->add_animation_library(BORROWED_LIBRARY, library);
}

std::shared_ptr<engine::AnimationLibrary> CharacterModels::borrowed_library(std::string_view model_id) {
    auto& cache = borrowed_cache();
    if (auto it = cache.find(model_id); it != cache.end()) return it->second;
    cache.emplace(std::string(model_id), nullptr);
    engine::SceneTree* tree = engine::SceneTree::instance();
    if (!tree) return nullptr;

    std::string character = SkinCatalog::character_of(model_id);
    bool retarget = SkinCatalog::is_skin_model(model_id);
    std::unique_ptr<engine::Node3D> target = retarget ? instantiate(model_id) : nullptr;
    auto library = std::make_shared<engine::AnimationLibrary>();
    struct Donor {
        std::string id;
        engine::Node3D* node;  // under the tree's root until the build ends; nullptr when it could not be made
    };
    std::vector<Donor> donors;
    for (std::size_t kind = 0; kind < KINDS.size(); ++kind) {
        const char* source = donor_for(character, kind);
        std::string donor_id = source ? source : character;
        auto known = std::find_if(donors.begin(), donors.end(), [&](const Donor& d) { return d.id == donor_id; });
        if (known == donors.end()) {
            engine::Node3D* placed = nullptr;
            if (auto made = instantiate(donor_id)) {
                // Hidden under the root, where its player can pose it.
                made->hide();
                placed = &tree->root().add_child(std::move(made));
            }
            donors.push_back({donor_id, placed});
            known = donors.end() - 1;
        }
        if (!known->node) continue;
        engine::AnimationPlayer* player = animation_player(known->node);
        std::string clip = source_clip(player, KINDS[kind]);
        if (clip.empty()) continue;
        std::shared_ptr<engine::Animation> borrowed;
        if (retarget) {
            if (target) borrowed = FigureKit::retarget_clip(*known->node, clip, *target);
        } else if (auto own = player->animation(clip)) {
            borrowed = own->duplicate();
        }
        if (borrowed) library->add_animation(KINDS[kind], std::move(borrowed));
    }
    for (const Donor& d : donors)
        if (d.node) d.node->queue_free();
    cache[std::string(model_id)] = library;
    return library;
}

}  // namespace varendali
