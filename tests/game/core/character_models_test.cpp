#include "core/character_models.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace varendali {
namespace {

TEST(CharacterModels, ListsTwentyThreeDistinctIdsWithTheHeroFirst) {
    std::set<std::string> ids;
    for (const auto& row : CharacterModels::MODELS) ids.insert(row.id);
    EXPECT_EQ(ids.size(), 23u);
    EXPECT_STREQ(CharacterModels::MODELS.front().id, CharacterModels::AVATAR);
    EXPECT_STREQ(CharacterModels::AVATAR, "char_boy");
}

TEST(CharacterModels, OnlyCreaturesAndVillagersAreScaled) {
    struct Case {
        const char* id;
        const char* path;
        float scale;  // 0 for none
    };
    const Case cases[] = {
        {"char_boy", "assets/models/char_boy.glb", 0},
        {"skin_timun_mas_modern", "assets/models/skin_timun_mas_modern.glb", 0},
        {"kuntilanak", "assets/models/kuntilanak.glb", 0},
        {"monster_parakang", "assets/monsters/parakang.gltf", 0.82f},
        {"monster_makhluk_rimba", "assets/monsters/makhluk_rimba.gltf", 0.6f},
        {"npc_trader", "assets/npcs/trader.glb", 0.39f},
        {"npc_villager_1", "assets/npcs/villager_1.glb", 1.0f},
    };
    for (const Case& c : cases) {
        const auto* row = CharacterModels::row_for(c.id);
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_STREQ(row->path, c.path);
        EXPECT_EQ(row->scale.value_or(0), c.scale) << c.id;
    }
}

TEST(CharacterModels, UnlistedIdsHaveNoRow) {
    for (const char* id : {"pocong", "monster_", "", "CHAR_BOY"}) EXPECT_EQ(CharacterModels::row_for(id), nullptr) << id;
}

}  // namespace
}  // namespace varendali
