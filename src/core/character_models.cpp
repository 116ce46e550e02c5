/*
 * Turns a model id into a 3D figure and finds the animation player inside it. A procedural design
 * wins over the table of model files; a file is loaded on first use, kept in a cache by id, and
 * copied from there for each new figure. An unknown id or a failed load comes back as nullptr, so
 * callers must check the result.
 */
#include "core/character_models.h"

#include <map>

#include "core/figure_kit.h"
#include "engine/io/resources.h"
#include "engine/three/animation_player.h"
#include "engine/three/gltf_loader.h"
#include "engine/three/imported_scene.h"
#include "engine/three/node_3d.h"

namespace varendali {

// The size must match the number of rows: a missing row would have a null id, which row_for would
// then compare as a string.
const std::array<CharacterModels::ModelRow, 23> CharacterModels::MODELS = {{
    {"char_boy", "assets/models/char_boy.glb", std::nullopt},
    {"malin_kundang", "assets/models/malin_kundang.glb", std::nullopt},
    {"gatotkaca", "assets/models/gatotkaca.glb", std::nullopt},
    {"timun_mas", "assets/models/timun_mas.glb", std::nullopt},
    {"nyi_roro_kidul", "assets/models/nyi_roro_kidul.glb", std::nullopt},
    {"kuntilanak", "assets/models/kuntilanak.glb", std::nullopt},
    {"skin_char_boy_modern", "assets/models/skin_char_boy_modern.glb", std::nullopt},
    {"skin_gatotkaca_modern", "assets/models/skin_gatotkaca_modern.glb", std::nullopt},
    {"skin_nyi_roro_kidul_modern", "assets/models/skin_nyi_roro_kidul_modern.glb", std::nullopt},
    {"skin_timun_mas_modern", "assets/models/skin_timun_mas_modern.glb", std::nullopt},
    {"monster_buto_ijo", "assets/monsters/buto_ijo.gltf", 0.66f},
    {"monster_leak", "assets/monsters/leak.gltf", 0.62f},
    {"monster_suanggi", "assets/monsters/suanggi.gltf", 0.58f},
    {"monster_begu_ganjang", "assets/monsters/begu_ganjang.gltf", 0.72f},
    {"monster_kuyang", "assets/monsters/kuyang.gltf", 0.55f},
    {"monster_hantu_kupuk", "assets/monsters/hantu_kupuk.gltf", 0.66f},
    {"monster_parakang", "assets/monsters/parakang.gltf", 0.82f},
    {"monster_makhluk_rimba", "assets/monsters/makhluk_rimba.gltf", 0.6f},
    {"npc_elder", "assets/npcs/elder.glb", 1.0f},
    {"npc_trader", "assets/npcs/trader.glb", 0.39f},
    {"npc_villager_1", "assets/npcs/villager_1.glb", 1.0f},
    {"npc_villager_2", "assets/npcs/villager_2.glb", 1.0f},
    {"npc_villager_3", "assets/npcs/villager_3.glb", 0.39f},
}};

namespace {
// Imported content by model id, each file loaded once (a failed load is remembered too).
std::map<std::string, std::shared_ptr<engine::ImportedScene>, std::less<>>& content_cache() {
    // std::less<> lets find() take a string_view without building a string; only a new entry needs
    // one.
    static std::map<std::string, std::shared_ptr<engine::ImportedScene>, std::less<>> cache;
    return cache;
}

// Each child is tested before its own subtree, and that subtree before the next sibling, so a
// player deep under the first child wins over one directly under the second.
engine::AnimationPlayer* first_player(engine::Node& node) {
    for (const auto& child : node.children()) {
        if (auto* p = dynamic_cast<engine::AnimationPlayer*>(child.get())) return p;
        if (auto* p = first_player(*child)) return p;
    }
    return nullptr;
}
}  // namespace

const CharacterModels::ModelRow* CharacterModels::row_for(std::string_view model_id) {
    for (const ModelRow& row : MODELS)
        if (model_id == row.id) return &row;
    return nullptr;
}

bool CharacterModels::is_vinyl(std::string_view model_id) { return FigureKit::has_design(model_id); }

// For a table id the file is checked on each call, even when its content is already cached.
bool CharacterModels::has(std::string_view model_id) {
    if (is_vinyl(model_id)) return true;
    const ModelRow* row = row_for(model_id);
    return row && engine::Resources::exists(row->path);
}

std::unique_ptr<engine::Node3D> CharacterModels::instantiate(std::string_view model_id) {
    if (is_vinyl(model_id)) return FigureKit::build_design(model_id);
    if (!has(model_id)) return nullptr;
    // The row cannot be null here: the id has no design, so has() was true only because the table
    // lists it.
    const ModelRow* row = row_for(model_id);
    auto& cache = content_cache();
    auto it = cache.find(model_id);
    // A null result is stored as well, so a file that failed to load is not tried again until
    // reset_caches.
    if (it == cache.end()) it = cache.emplace(std::string(model_id), engine::GltfLoader::load(row->path)).first;
    if (!it->second) return nullptr;
    std::unique_ptr<engine::Node3D> model = it->second->instantiate();
    // The test is for a scale being given, not for its value: npc_elder at 1.0 is scaled by one
    // and gets no head lift, while gatotkaca, without a scale, gets the lift.
    if (row->scale)
        model->set_scale(engine::Vec3{1, 1, 1} * *row->scale);
    else
        FigureKit::lift_head(model.get());
    return model;
}

engine::AnimationPlayer* CharacterModels::animation_player(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* p = dynamic_cast<engine::AnimationPlayer*>(root)) return p;
    return first_player(*root);
}

// Both caches go together, since borrowed libraries hold clips taken from other characters'
// models.
void CharacterModels::reset_caches() {
    content_cache().clear();
    forget_borrowed_libraries();
}

}  // namespace varendali
