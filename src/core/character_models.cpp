#include "core/character_models.h"

namespace varendali {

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

const CharacterModels::ModelRow* CharacterModels::row_for(std::string_view model_id) {
    for (const ModelRow& row : MODELS)
        if (model_id == row.id) return &row;
    return nullptr;
}

}  // namespace varendali
