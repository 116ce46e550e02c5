/*
 * Checks the node tree that VinylCatalog::build returns for several design ids, and what two
 * figures of one id have in common. Expected positions are read from the figure's own design, so
 * the tests check how a design becomes pivots and not the numbers in it. Nodes are looked up by
 * path, so renaming one, such as Rig/Body/ArmL, breaks them. Playback needs a tree whose time can
 * be advanced, which is why the test about motion adds its figures to a TreeFixture.
 */
#include "models/vinyl/vinyl_figure.h"

#include <gtest/gtest.h>

#include "engine/three/animation_player.h"
#include "engine/three/material.h"
#include "engine/three/mesh.h"
#include "engine/three/mesh_instance_3d.h"
#include "models/vinyl/vinyl_catalog.h"
#include "models/vinyl/vinyl_design.h"
#include "support/tree_fixture.h"

namespace varendali {
namespace {

using engine::Node3D;
using engine::Vec3;

// Looks for an exact match among the vertex colours of surface 0, so a blended or shaded colour,
// or one on another surface, counts as absent.
bool mesh_has_colour(const engine::Mesh& mesh, const char* hex) {
    const auto& colours = mesh.surface(0).colors;
    return std::find(colours.begin(), colours.end(), engine::Color::hex(hex)) != colours.end();
}

TEST(VinylFigure, BuildsThePivotTreeFromItsDesign) {
    auto figure = VinylCatalog::build("gatotkaca");
    ASSERT_TRUE(figure);
    const VinylDesign& d = *figure->design();
    EXPECT_EQ(figure->name(), "gatotkaca");
    EXPECT_EQ(figure->rig(), figure->get_node("Rig"));
    // The scale sits on the rig, so the local positions checked below it stay in unscaled design
    // units.
    EXPECT_EQ(figure->rig()->scale(), (Vec3{1, 1, 1} * d.figure_scale));
    EXPECT_EQ(figure->body(), figure->get_node("Rig/Body"));
    EXPECT_EQ(figure->body()->position(), (Vec3{0, d.hip_height, 0}));
    EXPECT_EQ(figure->head()->position(), (Vec3{0, d.head_centre_height(), 0}));
    ASSERT_NE(figure->get_node_as<engine::MeshInstance3D>("Rig/Body/Torso"), nullptr);
    ASSERT_EQ(figure->arms().size(), 2u);
    EXPECT_EQ(figure->arms()[0].get(), figure->get_node("Rig/Body/ArmL"));
    EXPECT_EQ(figure->arms()[1]->position(), (Vec3{d.shoulder().x, d.shoulder().y, 0}));
    ASSERT_EQ(figure->legs().size(), 2u);
    EXPECT_EQ(figure->legs()[0].get(), figure->get_node("Rig/LegL"));
    // Legs hang from the rig and not from the body, so their pivot carries the hip height itself
    // and moving the body leaves them in place. Index 0 is the left side, at negative x.
    EXPECT_EQ(figure->legs()[0]->position(), (Vec3{-d.leg_spread(), d.hip_height, 0}));
    ASSERT_NE(figure->anim(), nullptr);
    EXPECT_EQ(figure->anim()->animation_list().size(), 6u);
    EXPECT_EQ(figure->anim()->root_node(), "..");
}

TEST(VinylFigure, AFloatingDesignHasNoLegs) {
    auto figure = VinylCatalog::build("kuntilanak");
    ASSERT_TRUE(figure);
    EXPECT_TRUE(figure->legs().empty());
    EXPECT_EQ(figure->get_node("Rig/LegL"), nullptr);
    const auto& parts = VinylFigure::part_meshes("kuntilanak", *figure->design());
    // The leg entries are null rather than empty meshes, so code that uses part meshes must test
    // them first.
    EXPECT_FALSE(parts.leg_l);
    EXPECT_FALSE(parts.leg_r);
    EXPECT_TRUE(parts.arm_l && parts.arm_r && parts.head && parts.torso);
}

TEST(VinylFigure, FiguresOfOneIdShareMeshesAndDesignButMoveAlone) {
    testing_support::TreeFixture t;
    auto& a = static_cast<VinylFigure&>(t.root().add_child(VinylCatalog::build("timun_mas")));
    auto& b = static_cast<VinylFigure&>(t.root().add_child(VinylCatalog::build("timun_mas")));
    EXPECT_EQ(a.design(), b.design());
    EXPECT_EQ(a.get_node_as<engine::MeshInstance3D>("Rig/Body/Head")->mesh(),
              b.get_node_as<engine::MeshInstance3D>("Rig/Body/Head")->mesh());
    // Meshes and design are shared, but each figure has its own animations.
    EXPECT_NE(a.anim()->animation("Idle"), b.anim()->animation("Idle"));
    a.anim()->play("Wave");
    t.advance(0.3);
    // Both figures are in the same tree and got the same 0.3 s, so the rest pose of b shows that
    // playing on a moves the nodes of a alone.
    EXPECT_NE(a.arms()[1]->rotation(), b.arms()[1]->rotation());
    EXPECT_EQ(b.arms()[1]->rotation(), Vec3{});
    EXPECT_EQ(b.body()->position(), (Vec3{0, b.design()->hip_height, 0}));
}

TEST(VinylFigure, TheKuyangCarriesItsOwnGlowingLanternsOnItsBody) {
    auto a = VinylCatalog::build("monster_kuyang"), b = VinylCatalog::build("monster_kuyang");
    auto* lanterns = a->get_node_as<engine::MeshInstance3D>("Rig/Body/SpiritLanterns");
    ASSERT_NE(lanterns, nullptr);
    const auto& material = lanterns->mesh()->surface(0).material;
    ASSERT_TRUE(material);
    EXPECT_TRUE(material->emission_enabled);
    EXPECT_EQ(material->emission, engine::Color::hex("ef6b32"));
    EXPECT_FLOAT_EQ(material->emission_energy, 0.3f);
    EXPECT_FLOAT_EQ(material->roughness, 0.45f);
    EXPECT_TRUE(mesh_has_colour(*lanterns->mesh(), "f17b36"));
    // Unlike the shared head mesh above, the lantern mesh differs between two figures of the same
    // id.
    EXPECT_NE(lanterns->mesh(), b->get_node_as<engine::MeshInstance3D>("Rig/Body/SpiritLanterns")->mesh());
    EXPECT_EQ(VinylCatalog::build("gatotkaca")->get_node("Rig/Body/SpiritLanterns"), nullptr);
}

TEST(VinylFigure, TheElderHoldsAStickInHisRightHandAndTheTraderABasketOnHerLeft) {
    auto elder = VinylCatalog::build("npc_elder");
    auto trader = VinylCatalog::build("npc_trader");
    const auto& e = VinylFigure::part_meshes("npc_elder", *elder->design());
    const auto& t = VinylFigure::part_meshes("npc_trader", *trader->design());
    // The prop's colour is found in the arm mesh itself, so the stick turns with the arm and has
    // no node to look up. Checking the other arm too rules out a mirrored prop or a colour that
    // both arms share.
    EXPECT_TRUE(mesh_has_colour(*e.arm_r, "795332"));
    EXPECT_FALSE(mesh_has_colour(*e.arm_l, "795332"));
    EXPECT_TRUE(mesh_has_colour(*t.arm_l, "bf9257"));
    EXPECT_FALSE(mesh_has_colour(*t.arm_r, "bf9257"));
}

}  // namespace
}  // namespace varendali
