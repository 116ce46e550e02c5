// The cast of figure designs, checked together: what each one is made of.
#include <gtest/gtest.h>

#include <set>

#include "engine/three/mesh.h"
#include "models/mesh_builder.h"
#include "models/vinyl/vinyl_catalog.h"
#include "models/vinyl/vinyl_design.h"
#include "models/vinyl/vinyl_figure.h"

namespace varendali {
namespace {

using engine::Color;

// Expected values for one design, kept as plain literals so that a change to a design's look shows
// up here. The six colours must stay in the order given, because the test compares them by index.
struct Row {
    const char* id;
    const char* colours[6];  // skin, hair, shirt, sleeve, trousers, shoes
    float scale;
    bool floats, heavy;
};

// The two flags at the end of each row are floats, then heavy, and swapping them still compiles. A
// sleeve equal to the skin means a bare arm, as for monster_leak, whose sleeve is a5483c like its
// skin while its shirt is 5b383a. Modern skins have rows of their own and need not share flags
// with the first look: nyi_roro_kidul floats, her modern skin does not.
const Row ROWS[] = {
    {"char_boy", {"e2ac80", "16110f", "3d7a56", "3d7a56", "a88a5c", "6b4428"}, 1.03f, false, false},
    {"gatotkaca", {"c58b5f", "161318", "c58b5f", "c58b5f", "29232a", "705030"}, 1.06f, false, false},
    {"kuntilanak", {"e7e5ed", "17151d", "f1eee9", "f1eee9", "f1eee9", "eee9e4"}, 1.01f, true, false},
    {"malin_kundang", {"e4b08a", "28201d", "eee1c3", "eee1c3", "35353c", "47372c"}, 1.03f, false, false},
    {"monster_begu_ganjang", {"7f899e", "252735", "343947", "343947", "292d3b", "232633"}, 1.7f, false, true},
    {"monster_buto_ijo", {"529348", "263d2c", "529348", "529348", "604533", "365e35"}, 1.72f, false, true},
    {"monster_hantu_kupuk", {"dcd9bd", "657b46", "8a744d", "8a744d", "53613c", "5a4a35"}, 1.48f, false, true},
    {"monster_kuyang", {"cfabb0", "301d30", "893c48", "893c48", "893c48", "893c48"}, 2.0f, true, true},
    {"monster_leak", {"a5483c", "ece6d8", "5b383a", "a5483c", "eee5d2", "733e37"}, 1.64f, false, true},
    {"monster_makhluk_rimba", {"8b6a45", "57734a", "71844e", "71844e", "695135", "51432e"}, 1.55f, false, true},
    {"monster_parakang", {"635047", "2a2530", "3d303b", "635047", "352e37", "312934"}, 2.18f, false, true},
    {"monster_suanggi", {"a58ba8", "40334f", "5d3a7a", "5d3a7a", "3b304e", "3b304e"}, 1.52f, false, true},
    {"npc_elder", {"c99471", "dddcd4", "71533f", "71533f", "423b39", "49392d"}, 1.0f, false, false},
    {"npc_trader", {"d5a17d", "854c68", "b37882", "b37882", "594562", "5c3d36"}, 1.0f, false, false},
    {"npc_villager_1", {"c48c66", "28211b", "5f7f89", "5f7f89", "6c604d", "684931"}, 0.99f, false, false},
    {"npc_villager_2", {"d7a17a", "29201b", "b16c4c", "b16c4c", "385d59", "634833"}, 1.02f, false, false},
    {"npc_villager_3", {"e2ae87", "2a1d1c", "c88d8c", "c88d8c", "70543e", "73503b"}, 1.0f, false, false},
    {"nyi_roro_kidul", {"e7bd9c", "17191e", "238c7b", "238c7b", "238c7b", "c7a45a"}, 1.03f, true, false},
    {"skin_char_boy_modern", {"e2ac80", "16110f", "f6cf37", "f6cf37", "263b69", "d4433a"}, 1.03f, false, false},
    {"skin_gatotkaca_modern", {"c58b5f", "161318", "302a2a", "302a2a", "3e5874", "29242a"}, 1.06f, false, false},
    {"skin_nyi_roro_kidul_modern", {"e7bd9c", "17191e", "238c7b", "238c7b", "e7bd9c", "c7a45a"}, 1.03f, false, false},
    {"skin_timun_mas_modern", {"e5b68d", "19151a", "a4bf82", "a4bf82", "476582", "e6dccc"}, 1.03f, false, false},
    {"timun_mas", {"e5b68d", "19151a", "97bb6a", "97bb6a", "684b31", "6a492f"}, 1.03f, false, false},
};

TEST(FigureDesigns, EachDesignHasItsColoursScaleAndFlags) {
    std::set<std::string> ids;
    for (const Row& r : ROWS) {
        auto d = VinylCatalog::design(r.id);
        // A missing design ends the test here, before the pointer is used.
        ASSERT_TRUE(d) << r.id;
        ids.insert(r.id);
        // This order has to match the colours in Row. Two entries swapped here would be reported
        // as wrong colours of the design.
        const Color got[6] = {d->skin, d->hair, d->shirt, d->sleeve, d->trousers, d->shoes};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], Color::hex(r.colours[i])) << r.id << " colour " << i;
        EXPECT_FLOAT_EQ(d->figure_scale, r.scale) << r.id;
        EXPECT_EQ(d->floats, r.floats) << r.id;
        EXPECT_EQ(d->heavy, r.heavy) << r.id;
        EXPECT_EQ(d->eye, VinylDesign::EYE) << r.id;
    }
    // A set drops repeats, so a row pasted twice under one id gives fewer than 23. Adding a figure
    // to the table means raising this number.
    EXPECT_EQ(ids.size(), 23u);
}

TEST(FigureDesigns, EveryDesignBuildsEveryPartItHas) {
    for (const Row& r : ROWS) {
        auto d = VinylCatalog::design(r.id);
        // The meshes come from the id together with its design, so both arguments must belong to
        // the same figure.
        const auto& parts = VinylFigure::part_meshes(r.id, *d);
        // Head, torso and both arms are required of all designs, so they are checked without
        // looking at any flag. The null check comes first because the triangle count is read
        // through the pointer.
        for (const auto* mesh : {&parts.head, &parts.torso, &parts.arm_l, &parts.arm_r}) {
            ASSERT_TRUE(*mesh) << r.id;
            EXPECT_GT((*mesh)->triangle_count(), 0u) << r.id;
        }
        // Compares presence with the flag in both directions: a floating figure must have null
        // legs, and a standing one must not. Code that uses the parts therefore has to expect null
        // legs.
        EXPECT_EQ(static_cast<bool>(parts.leg_l), !r.floats) << r.id;
        EXPECT_EQ(static_cast<bool>(parts.leg_r), !r.floats) << r.id;
    }
}

TEST(FigureDesigns, ProportionChangesOfTheBigAndTheOddOnes) {
    auto begu = VinylCatalog::design("monster_begu_ganjang");
    EXPECT_FLOAT_EQ(begu->hip_height, 0.46f);
    EXPECT_FLOAT_EQ(begu->arm_length, 0.58f);
    // Thinner than the 0.062 that ToyParts::proportions sets, while monster_leak's 0.07 below is
    // thicker.
    EXPECT_FLOAT_EQ(begu->limb_radius, 0.048f);
    auto kuyang = VinylCatalog::design("monster_kuyang");
    EXPECT_FLOAT_EQ(kuyang->head_size.y, 0.76f);
    // The arm is shrunk almost to nothing but not removed: the test above still requires an arm
    // mesh with triangles for this figure.
    EXPECT_FLOAT_EQ(kuyang->arm_length, 0.01f);
    EXPECT_FLOAT_EQ(kuyang->torso_size.x, 0.08f);
    EXPECT_FLOAT_EQ(VinylCatalog::design("monster_parakang")->torso_size.x, 0.5f);
    EXPECT_FLOAT_EQ(VinylCatalog::design("gatotkaca")->torso_size.x, 0.45f);
    EXPECT_FLOAT_EQ(VinylCatalog::design("monster_leak")->limb_radius, 0.07f);
}

TEST(FigureDesigns, TheHeroAndHisModernSkinShareSkinAndHair) {
    auto hero = VinylCatalog::design("char_boy"), modern = VinylCatalog::design("skin_char_boy_modern");
    MeshBuilder a, b;
    hero->build_hair(a);
    modern->build_hair(b);
    // Whole lists are compared exactly, so both designs must produce the same vertices in the same
    // order, not just hair of a similar shape.
    EXPECT_EQ(a.positions(), b.positions());
    EXPECT_EQ(a.colors(), b.colors());
    // They differ in clothes and the backpack.
    MeshBuilder ta, tb;
    hero->build_torso(ta);
    modern->build_torso(tb);
    // Only the counts are compared, which is enough to show different geometry; a change of colour
    // alone would not pass.
    EXPECT_NE(ta.triangle_count(), tb.triangle_count());
    auto legs =
        VinylFigure::part_meshes("skin_nyi_roro_kidul_modern", *VinylCatalog::design("skin_nyi_roro_kidul_modern"));
    ASSERT_TRUE(legs.leg_l);
    // This figure's trousers have the same colour as her skin in the table, e7bd9c, so the first
    // vertex of the leg must carry it.
    EXPECT_EQ(legs.leg_l->surface(0).colors.front(), Color::hex("e7bd9c"));
}

}  // namespace
}  // namespace varendali
