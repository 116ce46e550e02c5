/*
 * Tests the battle stage in two ways. The fitting and camera functions are called directly on
 * small hand-made models whose expected numbers can be worked out on paper. The other tests put an
 * arena under a 3D view in a scene tree, build it from fighters, and move time on by hand to see
 * when blows land, fighters fall and the camera changes. Build has to come first, since it creates
 * the bodies, and an action must be played before a defeat is marked if the fall is to wait for
 * the blow.
 */
#include "battle/battle_arena.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/three/camera_3d.h"
#include "engine/three/material.h"
#include "engine/three/mesh.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/model_query.h"
#include "engine/three/view_3d.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/tree_fixture.h"

namespace varendali {
namespace {

using engine::Vec3;

// A mesh of the given points (measured, never drawn).
std::shared_ptr<engine::Mesh> points(const std::vector<Vec3>& at) {
    engine::MeshSurface s;
    s.positions = at;
    // Gives each position its own normal, so the two lists stay the same length.
    s.normals.assign(at.size(), Vec3{0, 1, 0});
    s.material = std::make_shared<engine::Material>();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->add_surface(std::move(s));
    return mesh;
}

std::vector<Vec3> circle(Vec3 centre, float radius, float y, int count = 16) {
    std::vector<Vec3> out;
    // Every count used here is a multiple of four, so points fall on both axes and the extent is
    // exactly twice the radius. The height comes from y alone; centre.y is not read.
    for (int i = 0; i < count; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        out.push_back({centre.x + radius * std::cos(a), y, centre.z + radius * std::sin(a)});
    }
    return out;
}

// root -> pivot (moved, a quarter turn about Y, scaled) -> mesh. The root's own
// placement never counts.
struct Model {
    engine::Node3D root{"Model"};
    // Points into root's tree and is valid only as long as root is.
    engine::Node3D* pivot;
    Model(Vec3 at, float scale, const std::vector<Vec3>& vertices) {
        // Far from the origin, so a fit that counted the root's placement would miss its expected
        // offsets by a wide margin.
        root.set_position({50, 50, 50});
        pivot = &root.add<engine::Node3D>("Pivot");
        pivot->set_position(at);
        pivot->set_rotation_degrees({0, 90, 0});
        pivot->set_scale({scale, scale, scale});
        pivot->add<engine::MeshInstance3D>(points(vertices));
    }
};

TEST(BattleArena, TheFloorIsFittedThroughItsNodesPlacement) {
    // A floor of radius 1 round (1, 0, 0) in its mesh, standing at 0.5 in the
    // middle with a lip at 0.8 on its edge; the pivot doubles it, turns the
    // centre to (0, 0, -1) and moves it by (3, 1, -2).
    std::vector<Vec3> v = circle({1, 0, 0}, 0.5f, 0.5f);
    for (Vec3 p : circle({1, 0, 0}, 1.0f, 0.8f)) v.push_back(p);
    // The point at the very middle, at the height where fighters are to stand.
    v.push_back({1, 0.5f, 0});
    // The radius of 1 is doubled by the pivot, giving a span of 4 to be stretched to 6.8, a scale
    // of 1.7.
    Model model({3, 1, -2}, 2, v);
    const BattleArena::Fit fit = BattleArena::fit_floor(model.root);
    ASSERT_TRUE(fit.fitted);
    EXPECT_NEAR(fit.scale, 6.8f / 4.0f, 1e-3f);
    // Centre (3, -4) in the model; the middle stands at 1 + 2 x 0.5 = 2; the lip lies
    // 3.4 from the centre after scaling, outside the standing radius.
    EXPECT_NEAR(fit.offset.x, -3 * 1.7f, 1e-3f);
    // Brings the middle, at height 2, down to zero: -3.4. Taking the lip at 1 + 2 x 0.8 = 2.6
    // instead would give -4.42 and sink the floor.
    EXPECT_NEAR(fit.offset.y, -2 * 1.7f, 1e-3f);
    EXPECT_NEAR(fit.offset.z, 4 * 1.7f, 1e-3f);
    BattleArena::apply_fit(model.root, fit);
    EXPECT_NEAR(model.root.scale().x, 1.7f, 1e-3f);
}

TEST(BattleArena, TheRingsInnerEdgeClearsTheFloorAndItsGroundSinksBelowIt) {
    // Inner kerb at radius 2 (y 0), its top band at 2.5 (y 0.3), posts at 4 (y 1)
    // far outside the band; halved by the pivot.
    std::vector<Vec3> v = circle({}, 2, 0, 64);
    for (Vec3 p : circle({}, 2.5f, 0.3f, 32)) v.push_back(p);
    for (Vec3 p : circle({}, 4, 1.0f, 8)) v.push_back(p);
    // Halving turns the inner kerb's radius of 2 into 1 and the posts' height of 1 into 0.5.
    Model model({1, 0.5f, 0}, 0.5f, v);
    const BattleArena::Fit fit = BattleArena::fit_ring(model.root);
    ASSERT_TRUE(fit.fitted);
    EXPECT_NEAR(fit.inner_radius, 1.0f, 1e-3f);
    // Puts the inner edge at 3.4 x 1.07 = 3.638, which is 0.238 outside the floor's radius of 3.4.
    // Fitting by the outer posts would push the ring under the floor.
    const float scale = 6.8f * 1.07f / 2;
    EXPECT_NEAR(fit.scale, scale, 1e-3f);
    // The band's top is 0.5 + 0.15 in the model.
    EXPECT_NEAR(fit.offset.y, -0.65f * scale - 0.07f, 1e-3f);
    // The ring's centre lies at x = 1 in the model, so it moves back by one scaled unit.
    EXPECT_NEAR(fit.offset.x, -1 * scale, 1e-3f);
}

TEST(BattleArena, ModelsWithoutExtentAreLeftAlone) {
    // A single point has no width, so there is nothing to divide the wanted span by. The fit must
    // say so instead of giving an endless scale.
    Model flat({0, 0, 0}, 1, {{0, 0, 0}});
    EXPECT_FALSE(BattleArena::fit_floor(flat.root).fitted);
    EXPECT_FALSE(BattleArena::fit_ring(flat.root).fitted);
    // Has no mesh at all, which must end the same way as a mesh without width.
    engine::Node3D empty;
    EXPECT_FALSE(BattleArena::fit_floor(empty).fitted);
    EXPECT_FALSE(BattleArena::fit_ring(empty).fitted);
}

TEST(BattleArena, TheCloseShotStandsInFrontOfTheCasterAndScalesWithHeight) {
    // The camera stands 1.9 ahead of the caster and 0.5 to the side, and looks at 0.72 of the
    // height: 1.224 for a fighter of 1.7.
    const BattleArena::Shot shot = BattleArena::close_shot({1, 0, 0}, {0, 0, 1}, 1.7f);
    EXPECT_NEAR(shot.look_at.y, 0.72f * 1.7f, 1e-4f);
    // forward (0, 0, 1) crossed with up is (-1, 0, 0).
    EXPECT_NEAR(shot.position.x, 1 - 0.5f, 1e-4f);
    EXPECT_NEAR(shot.position.z, 1.9f, 1e-4f);
    EXPECT_NEAR(shot.position.y, 0.72f * 1.7f + 0.2f, 1e-4f);
    EXPECT_EQ(shot.fov, 42.0f);
    // Twice the height doubles the distance, from 1.9 to 3.8.
    const BattleArena::Shot tall = BattleArena::close_shot({}, {0, 0, 1}, 3.4f);
    EXPECT_NEAR(tall.position.z, 3.8f, 1e-4f);
}

// The default model id has no figure, so the body is a capsule. The flash checks look for that
// capsule, and the leap's timing is a capsule's.
Combatant fighter(std::int64_t id, bool is_player, const char* model = "nobody", bool boss = false) {
    Combatant c;
    c.id = id;
    c.is_player = is_player;
    c.model_id = model;
    c.is_boss = boss;
    return c;
}

struct Stage {
    testing_support::TreeFixture fixture;
    // The view and the arena live in the fixture's tree; these pointers only borrow them.
    engine::View3D* view;
    BattleArena* arena;
    Stage() {
        view = &fixture.root().add<engine::View3D>(64, 36);
        arena = &view->add<BattleArena>();
    }
    // Works only after a build that included this id, since the body is dereferenced.
    Vec3 at(std::int64_t id) const { return arena->body(id)->position(); }
};

TEST(BattleArena, RowsFaceEachOtherWithTheViewersSideNear) {
    Stage s;
    // Three fighters stand 1.5 apart round the middle, at -1.5, 0 and 1.5. The single foe stands
    // at 0.
    s.arena->build({fighter(0, true), fighter(1, true), fighter(2, true), fighter(3, false)});
    EXPECT_NEAR(s.at(0).x, -1.5f, 1e-5f);
    EXPECT_NEAR(s.at(2).x, 1.5f, 1e-5f);
    EXPECT_NEAR(s.at(0).z, 1.3f, 1e-5f);
    EXPECT_NEAR(s.at(3).x, 0.0f, 1e-5f);
    EXPECT_NEAR(s.at(3).z, -1.35f, 1e-5f);
    // Half a turn about Y, so the near row looks towards the far one.
    EXPECT_NEAR(s.arena->body(0)->rotation().y, 3.14159f, 1e-3f);
    EXPECT_NEAR(s.at(0).y, 0.85f, 1e-5f);
    // A defending viewer sees its own (responding) side near.
    s.arena->build({fighter(0, true), fighter(1, false)}, false);
    EXPECT_NEAR(s.at(1).z, 1.3f, 1e-5f);
    EXPECT_NEAR(s.at(0).z, -1.35f, 1e-5f);
}

TEST(BattleArena, TheRoomSetsTheBackdropGlowAndWideShot) {
    Stage s;
    s.arena->build({fighter(0, true), fighter(1, false)});
    EXPECT_TRUE(s.view->glow().enabled);
    EXPECT_FLOAT_EQ(s.view->glow().intensity, 0.28f);
    EXPECT_EQ(s.view->environment().background_color, BattleArena::BACKDROP);
    ASSERT_NE(s.arena->camera(), nullptr);
    EXPECT_EQ(s.arena->camera()->fov(), 32.0f);
}

// Stops at the first surface that does not glow, so a false result means at least one is dark and
// later surfaces go unchecked. A model without meshes counts as glowing.
bool glows(engine::Node3D& model) {
    for (const auto& placed : engine::ModelQuery::meshes(model))
        for (int i = 0; i < placed.mesh->mesh()->surface_count(); ++i) {
            const auto& m = placed.mesh->mesh()->surface(i).material;
            EXPECT_FLOAT_EQ(m->roughness, 0.95f);
            if (!m->emission_enabled) return false;
        }
    return true;
}

TEST(BattleArena, ABossBattleStandsOnTheGlowingBossFloor) {
    Stage s;
    s.arena->build({fighter(0, true), fighter(1, false, "nobody", true)});
    EXPECT_TRUE(s.arena->boss_battle());
    ASSERT_NE(s.arena->floor_model(), nullptr);
    ASSERT_NE(s.arena->ring_model(), nullptr);
    EXPECT_FALSE(s.arena->plain_floor());
    EXPECT_TRUE(glows(*s.arena->floor_model()));
    EXPECT_TRUE(glows(*s.arena->ring_model()));
    // Fitted: the floor's span is the arena's diameter.
    const engine::Aabb box = engine::ModelQuery::bounds(*s.arena->floor_model());
    // The bounds leave out the model's own scale, so it is multiplied in to get the span on stage.
    EXPECT_NEAR(std::max(box.size.x, box.size.z) * s.arena->floor_model()->scale().x, 6.8f, 1e-2f);
    // Building again without a boss must take the glow away, not only leave the flag unset.
    s.arena->build({fighter(0, true), fighter(1, false)});
    EXPECT_FALSE(s.arena->boss_battle());
    EXPECT_FALSE(glows(*s.arena->floor_model()));
}

TEST(BattleArena, MissingContentGivesAPlainFloorNoRingAndCapsules) {
    testing_support::TempDir empty;
    // Has to be in place before the arena is built. Being declared ahead of the stage, the folder
    // and the variable also outlast it.
    testing_support::ScopedEnv assets("VARENDALI_ASSETS_DIR", empty.path().string());
    Stage s;
    s.arena->build({fighter(0, true, "nobody"), fighter(1, false, "malin_kundang")});
    EXPECT_TRUE(s.arena->plain_floor());
    EXPECT_EQ(s.arena->ring_model(), nullptr);
    EXPECT_FALSE(s.arena->is_figure(0));
    EXPECT_EQ(s.arena->body(0)->get_node("Capsule") != nullptr, true);
    // Procedural figures need no files.
    EXPECT_TRUE(s.arena->is_figure(1));
}

// A capsule's leap: crouch 0.12, hop 0.26, then 0.55 of a 0.32 swing: the blow lands at 0.556.
constexpr double LEAP_BLOW = 0.12 + 0.26 + 0.32 * 0.55;

TEST(BattleArena, AFelledFighterFallsWhenTheBlowLandsNotWhenReported) {
    Stage s;
    s.arena->build({fighter(0, true), fighter(1, false)});
    s.fixture.advance(0.05);
    s.arena->play_action(0, BattleMove::Kind::ATTACK, 1);
    // Marked while the blow is still on its way, so the fall is held back until it lands.
    s.arena->mark_defeated(1);
    EXPECT_TRUE(s.arena->fall_waiting(1));
    // Ends about 0.506 seconds into a leap whose blow comes at 0.556. The next step of 0.1 passes
    // that moment.
    s.fixture.advance(LEAP_BLOW - 0.05);
    EXPECT_FALSE(s.arena->has_fallen(1));
    EXPECT_EQ(s.arena->strikes_on_way(), 1u);
    s.fixture.advance(0.1);
    EXPECT_TRUE(s.arena->has_fallen(1));
    EXPECT_EQ(s.arena->strikes_on_way(), 0u);
    s.fixture.advance(1.0);
    // Tipped over and sunk; the attacker is home again.
    EXPECT_NEAR(s.at(1).y, -0.28f, 1e-3f);
    EXPECT_NEAR(s.arena->body(1)->rotation().x, -88 * 3.14159f / 180, 1e-3f);
    EXPECT_NEAR(s.at(0).z, 1.3f, 1e-4f);
    // Without a strike on its way a fighter falls at once.
    s.arena->mark_defeated(0);
    EXPECT_TRUE(s.arena->has_fallen(0));
}

// Null means either that there is no capsule or that nothing is flashing on it.
engine::Material* overlay_of(BattleArena& arena, std::int64_t id) {
    auto* capsule = dynamic_cast<engine::MeshInstance3D*>(arena.body(id)->get_node("Capsule"));
    return capsule ? capsule->material_overlay().get() : nullptr;
}

TEST(BattleArena, TwoStrikesOnOneTargetEachFlashIt) {
    Stage s;
    s.arena->build({fighter(0, true), fighter(1, true), fighter(2, false)});
    s.fixture.advance(0.05);
    s.arena->play_action(0, BattleMove::Kind::SKILL, 2);   // a cast: lands after 0.45
    s.arena->play_action(1, BattleMove::Kind::ATTACK, 2);  // a leap: lands after 0.556
    EXPECT_EQ(s.arena->strikes_on_way(), 2u);
    EXPECT_EQ(s.arena->camera()->fov(), 42.0f);
    // Past the cast's 0.45 but before the leap's 0.556, so exactly one of the two blows has
    // landed.
    s.fixture.advance(0.47);
    engine::Material* first = overlay_of(*s.arena, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(s.arena->strikes_on_way(), 1u);
    // Brings the total to 0.586, just after the leap's blow and while its flash still shows.
    s.fixture.advance(LEAP_BLOW - 0.47 + 0.03);
    engine::Material* second = overlay_of(*s.arena, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(s.arena->strikes_on_way(), 0u);
    s.fixture.advance(0.3);
    EXPECT_EQ(overlay_of(*s.arena, 2), nullptr);
}

TEST(BattleArena, ACastReturnsToTheWideShotUnlessANewerShotBegan) {
    Stage s;
    s.arena->build({fighter(0, true), fighter(1, false)});
    s.fixture.advance(0.05);
    s.arena->play_action(0, BattleMove::Kind::SKILL, 1);
    s.fixture.advance(0.5);
    EXPECT_EQ(s.arena->camera()->fov(), 32.0f);
    s.arena->play_action(0, BattleMove::Kind::SKILL, 1);
    s.fixture.advance(0.2);
    s.arena->play_action(1, BattleMove::Kind::ATTACK, 0);
    // At 0.6 in all, the cast's own return at 0.45 has gone by, but the leap that began at 0.2
    // still owns the close shot.
    s.fixture.advance(0.4);
    EXPECT_EQ(s.arena->camera()->fov(), 42.0f);
}

TEST(BattleArena, AnActionWithoutATargetSwingsInPlace) {
    Stage s;
    s.arena->build({fighter(0, true), fighter(1, false)});
    s.fixture.advance(0.05);
    // An id of -1 stands for no target. Nothing is counted as on its way, as there is nobody to
    // hit.
    s.arena->play_action(0, BattleMove::Kind::ATTACK, -1);
    EXPECT_EQ(s.arena->strikes_on_way(), 0u);
    s.fixture.advance(0.16);
    // The lunge goes towards the other row.
    EXPECT_LT(s.at(0).z, 1.0f);
    s.fixture.advance(0.3);
    EXPECT_NEAR(s.at(0).z, 1.3f, 1e-4f);
}

TEST(BattleArena, RebuildingOrFreeingMidActionLeavesNothingRunning) {
    Stage s;
    s.arena->build({fighter(0, true, "malin_kundang"), fighter(1, false)});
    s.fixture.advance(0.05);
    s.arena->play_action(0, BattleMove::Kind::ATTACK, 1);
    s.arena->mark_defeated(1);
    // Stops while the blow is still in the air and the fall is waiting, so the rebuild has both to
    // drop.
    s.fixture.advance(0.2);
    s.arena->build({fighter(0, true), fighter(1, false)});
    EXPECT_EQ(s.arena->strikes_on_way(), 0u);
    EXPECT_FALSE(s.arena->fall_waiting(1));
    // Longer than the old action had left. The new fighter with the same id must not fall to a
    // blow from the old battle.
    s.fixture.advance(1.0);
    EXPECT_FALSE(s.arena->has_fallen(1));
    s.arena->play_action(1, BattleMove::Kind::SKILL, 0);
    s.fixture.advance(0.1);
    s.arena->queue_free();
    // Nothing is compared after this: the test passes if the half-finished cast does not touch the
    // freed arena. The arena pointer must not be used from here on.
    s.fixture.advance(1.0);
}

}  // namespace
}  // namespace varendali
