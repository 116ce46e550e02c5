/*
 * Checks how a model id becomes a figure with playable clips. A fixed table gives the row, a
 * registered design gives a procedural figure, and an id without a design is loaded from the row's
 * model file. Clips are then chosen by the words in their names through the figure's
 * AnimationPlayer, and an imported model can borrow clips from other models in a library called
 * "borrowed". Designs and model caches are shared state, so the tests that change them restore
 * them afterwards, and a running tree must exist before the first borrow.
 */
#include "core/character_models.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/io/resources.h"
#include "engine/three/animation.h"
#include "engine/three/animation_library.h"
#include "engine/three/animation_player.h"
#include "engine/three/node_3d.h"
#include "engine/three/skeleton_3d.h"
#include "models/head_lift.h"
#include "models/vinyl/vinyl_catalog.h"
#include "models/vinyl/vinyl_figure.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/test_gltf.h"
#include "support/tree_fixture.h"

namespace varendali {
namespace {

TEST(CharacterModels, ListsTwentyThreeDistinctIdsWithTheHeroFirst) {
    std::set<std::string> ids;
    // The set collapses repeats, so the size checked below counts distinct ids and not rows.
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
        // Reading an unset scale as 0 keeps it apart from the villager's explicit 1.0.
        EXPECT_EQ(row->scale.value_or(0), c.scale) << c.id;
    }
}

TEST(CharacterModels, UnlistedIdsHaveNoRow) {
    // The match is exact and case-sensitive: a bare prefix or an upper-case spelling finds no row.
    for (const char* id : {"pocong", "monster_", "", "CHAR_BOY"})
        EXPECT_EQ(CharacterModels::row_for(id), nullptr) << id;
}

}  // namespace
}  // namespace varendali

// --- figures and clip rules -------------------------------------------------

namespace varendali {
namespace {

// A player holding clips of the given names and lengths in its default library.
struct Clips {
    engine::Node3D root{"Model"};
    // Owned by root, so the pointer is good only while this object lives.
    engine::AnimationPlayer* player;
    explicit Clips(std::initializer_list<std::pair<const char*, double>> clips) {
        player = &root.add<engine::AnimationPlayer>();
        auto lib = std::make_shared<engine::AnimationLibrary>();
        for (const auto& [name, length] : clips) lib->add_animation(name, std::make_shared<engine::Animation>(length));
        player->add_animation_library("", lib);
    }
};

TEST(CharacterModelsFigures, EveryListedIdIsAProceduralFigure) {
    for (const auto& row : CharacterModels::MODELS) {
        EXPECT_TRUE(CharacterModels::has(row.id)) << row.id;
        EXPECT_TRUE(CharacterModels::is_vinyl(row.id)) << row.id;
        auto figure = CharacterModels::instantiate(row.id);
        // The cast tells a procedural figure from an imported scene, which would also come back as
        // a non-null node.
        ASSERT_NE(dynamic_cast<VinylFigure*>(figure.get()), nullptr) << row.id;
        EXPECT_NE(CharacterModels::animation_player(figure.get()), nullptr);
    }
    for (const char* id : {"pocong", "monster_", "", "CHAR_BOY"}) {
        EXPECT_FALSE(CharacterModels::has(id)) << id;
        EXPECT_EQ(CharacterModels::instantiate(id), nullptr) << id;
    }
}

TEST(CharacterModelsFigures, ProceduralFiguresIdleWaveAndStandAsTheTableSays) {
    for (const auto& row : CharacterModels::MODELS) {
        auto figure = CharacterModels::instantiate(row.id);
        auto* player = CharacterModels::animation_player(figure.get());
        std::string id = row.id;
        // The prefix leaves out npc_trader, which idles with Idle like the other models; only the
        // numbered villagers wave.
        bool villager = id.starts_with("npc_villager_");
        EXPECT_EQ(CharacterModels::idle_clip_for(id, player), villager ? "Wave" : "Idle") << id;
        EXPECT_EQ(CharacterModels::battle_idle_clip_for(id, player), "Battle_Idle") << id;
        EXPECT_EQ(CharacterModels::idle_speed_for(id, player), 1.0) << id;
        EXPECT_EQ(CharacterModels::attack_clip(player), "Attack");
        EXPECT_EQ(CharacterModels::cast_clip(player), "Cast");
        EXPECT_EQ(CharacterModels::walk_clip(player), "Walking");
        // The clips asked for above are the figure's own, with no library prefix in their names,
        // and borrowing must leave such a figure unchanged.
        CharacterModels::borrow_clips(id, player);
        EXPECT_FALSE(player->has_animation_library("borrowed")) << id;
    }
    auto boy = CharacterModels::instantiate("skin_char_boy_modern");
    auto* player = CharacterModels::animation_player(boy.get());
    // The clip and its speed come from two separate calls that must agree for an id: this skin
    // stands on Walking slowed to 0.8, gatotkaca on Idle at 1.0.
    EXPECT_EQ(CharacterModels::walk_idle_for("skin_char_boy_modern", player), "Walking");
    EXPECT_DOUBLE_EQ(CharacterModels::walk_idle_speed_for("skin_char_boy_modern"), 0.8);
    auto knight = CharacterModels::instantiate("gatotkaca");
    EXPECT_EQ(CharacterModels::walk_idle_for("gatotkaca", CharacterModels::animation_player(knight.get())), "Idle");
    EXPECT_DOUBLE_EQ(CharacterModels::walk_idle_speed_for("gatotkaca"), 1.0);
    // A null player yields an empty clip name, so callers can ask before a figure has a player.
    EXPECT_EQ(CharacterModels::idle_clip_for("char_boy", nullptr), "");
}

TEST(CharacterModelsFigures, TheIdleRuleSkipsTheBattleStanceAndFallsBack) {
    struct Case {
        std::initializer_list<std::pair<const char*, double>> clips;
        const char* idle;
    };
    // Battle_Idle loses to Walking, and Sword_Idle loses to the plain Idle listed after it, yet
    // Sword_Idle is accepted when it is the sole clip. Combat_Stance is preferred to Walking, and
    // Run alone gives an empty name. The result keeps any "Armature|" prefix, because the player
    // knows the clip by its full name.
    const Case cases[] = {
        {{{"Battle_Idle", 1}, {"Walking", 1}}, "Walking"},
        {{{"Armature|Run", 1}, {"Armature|Idle_Look", 1}}, "Armature|Idle_Look"},
        {{{"Sword_Idle", 1}, {"Idle", 1}}, "Idle"},
        {{{"Guard|Sword_Idle", 1}}, "Guard|Sword_Idle"},
        {{{"Combat_Stance", 1}, {"Walking", 1}}, "Combat_Stance"},
        {{{"Run", 1}}, ""},
    };
    for (const Case& c : cases) {
        Clips clips(c.clips);
        EXPECT_EQ(CharacterModels::idle_clip(clips.player), c.idle);
    }
    EXPECT_EQ(CharacterModels::idle_clip(nullptr), "");
    // Everything up to the last bar is dropped, so two nested prefixes still leave "Idle"; a name
    // without a bar is returned whole.
    EXPECT_EQ(CharacterModels::clip_name("Armature|Rig|Idle"), "Idle");
    EXPECT_EQ(CharacterModels::clip_name("Idle"), "Idle");
}

TEST(CharacterModelsFigures, AttackAndCastClipsAreFoundByTheirWords) {
    Clips fighter({{"Armature|Run", 1}, {"Armature|Sword_SLASH", 1}, {"Armature|Kick", 1}});
    // The upper-case SLASH still counts as an attack word, and Run, though listed first, does not.
    EXPECT_EQ(CharacterModels::attack_clip(fighter.player), "Armature|Sword_SLASH");
    // No name here holds a cast word, so the cast falls back to the attack clip; the mage below
    // shows that a real cast clip wins over Punch.
    EXPECT_EQ(CharacterModels::cast_clip(fighter.player), "Armature|Sword_SLASH");
    Clips mage({{"Punch", 1}, {"Spellcast_Long", 1}});
    EXPECT_EQ(CharacterModels::cast_clip(mage.player), "Spellcast_Long");
    Clips walker({{"Walk", 1}});
    // A walk is no substitute for an attack, so both lookups come back empty and the caller has to
    // cope with having no clip.
    EXPECT_EQ(CharacterModels::attack_clip(walker.player), "");
    EXPECT_EQ(CharacterModels::cast_clip(walker.player), "");
    EXPECT_EQ(CharacterModels::walk_clip(walker.player), "Walk");
}

TEST(CharacterModelsFigures, PlayingOnceSpeedsLongClipsUpToTakeOneSecond) {
    Clips clips({{"Long_Attack", 2.0}});
    // The return value is the playing time after the speed-up: 2.0 seconds at speed 2.0 takes 1.0
    // second.
    EXPECT_DOUBLE_EQ(CharacterModels::play_once(clips.player, "Long_Attack"), 1.0);
    EXPECT_DOUBLE_EQ(clips.player->speed_scale(), 2.0);
    EXPECT_EQ(clips.player->animation("Long_Attack")->loop_mode(), engine::Animation::LoopMode::NONE);
    auto figure = CharacterModels::instantiate("gatotkaca");
    auto* player = CharacterModels::animation_player(figure.get());
    // A leftover speed of 3.0 shows that play_once sets the speed anew: Attack lasts 0.72 seconds,
    // under the one second limit, so it runs at 1.0.
    player->set_speed_scale(3.0);
    EXPECT_NEAR(CharacterModels::play_once(player, "Attack"), 0.72, 1e-9);
    EXPECT_DOUBLE_EQ(player->speed_scale(), 1.0);
    // With nothing to play the time is 0, so a caller that waits for the returned duration does
    // not wait at all.
    EXPECT_EQ(CharacterModels::play_once(player, "Missing"), 0.0);
    EXPECT_EQ(CharacterModels::play_once(nullptr, "Attack"), 0.0);
    EXPECT_EQ(CharacterModels::play_once(player, ""), 0.0);
}

TEST(CharacterModelsFigures, PlayingALoopTwiceLeavesTheRunningLoopAlone) {
    testing_support::TreeFixture t;
    // The figure has to be in the tree, or advancing it would not move the animation on.
    auto& figure = t.root().add_child(CharacterModels::instantiate("timun_mas"));
    auto* player = CharacterModels::animation_player(&figure);
    CharacterModels::play_looping(player, "Idle");
    EXPECT_EQ(player->animation("Idle")->loop_mode(), engine::Animation::LoopMode::LINEAR);
    t.advance(0.5);
    // The position after half a second is kept for comparison, since a restart would send it back
    // to the beginning.
    double at = player->current_animation_position();
    CharacterModels::play_looping(player, "Idle");
    EXPECT_DOUBLE_EQ(player->current_animation_position(), at);
    EXPECT_TRUE(player->is_playing());
    // An unknown clip name is ignored and does not stop the loop that is running.
    CharacterModels::play_looping(player, "Nothing");
    EXPECT_EQ(player->current_animation(), "Idle");
}

// Imported models serve ids whose design is taken away; each test's content
// lives in a fresh assets folder.
class ImportedModels : public ::testing::Test {
protected:
    ImportedModels() : _assets("VARENDALI_ASSETS_DIR", dir.path().string()) {
        std::filesystem::create_directories(dir.path() / "models");
        std::filesystem::create_directories(dir.path() / "npcs");
    }
    ~ImportedModels() override {
        // Both resets matter to later tests: without them the designs removed by write() would
        // stay missing, and models cached from this temporary folder could be served again. This
        // body runs before the members are destroyed, so the folder still exists.
        VinylCatalog::reset();
        CharacterModels::reset_caches();
    }
    void write(const char* id, std::vector<std::string> clips) {
        // The design has to go first, because a registered one takes precedence over the file
        // written here. The id must be in the table, as its row supplies the path, and the .glb
        // ending selects the binary form.
        VinylCatalog::unregister_design(id);
        const auto* row = CharacterModels::row_for(id);
        ASSERT_TRUE(testing_support::TestGltf::write(engine::Resources::locate(row->path).string(),
                                                     std::string(row->path).ends_with(".glb"), clips));
    }
    testing_support::TempDir dir;

private:
    // Declared after dir because members are built in declaration order and this one's initialiser
    // reads dir.path(); swapping them would read an object not yet built.
    testing_support::ScopedEnv _assets;
};

TEST_F(ImportedModels, AnIdWithoutDesignIsImportedScaledOrWithItsHeadLifted) {
    VinylCatalog::unregister_design("npc_trader");
    // Neither a design nor a file exists at this point, so a table row alone is not enough. The
    // answer changes once the file is written, so this "no" must not be cached.
    EXPECT_FALSE(CharacterModels::has("npc_trader"));
    write("npc_trader", {"Idle"});
    write("malin_kundang", {"Idle"});
    EXPECT_TRUE(CharacterModels::has("npc_trader"));
    EXPECT_FALSE(CharacterModels::is_vinyl("npc_trader"));
    auto trader = CharacterModels::instantiate("npc_trader");
    ASSERT_TRUE(trader);
    EXPECT_FLOAT_EQ(trader->scale().x, 0.39f);
    // The trader gets its table scale of 0.39 and no HeadLift, while the hero below keeps scale 1
    // and gets a HeadLift under its skeleton.
    EXPECT_EQ(trader->get_node("Armature/Skeleton3D/HeadLift"), nullptr);
    auto hero = CharacterModels::instantiate("malin_kundang");
    ASSERT_TRUE(hero);
    EXPECT_FLOAT_EQ(hero->scale().x, 1.0f);
    EXPECT_NE(hero->get_node_as<HeadLift>("Armature/Skeleton3D/HeadLift"), nullptr);
    // Every instance is fresh; the clips are shared.
    auto again = CharacterModels::instantiate("malin_kundang");
    // Both players return the same clip object, so changing its loop mode through one figure
    // changes it for the other as well.
    EXPECT_EQ(CharacterModels::animation_player(hero.get())->animation("Idle"),
              CharacterModels::animation_player(again.get())->animation("Idle"));
}

TEST_F(ImportedModels, TheHeroBorrowsClipsFromItsDonorsOnceARunningTreeIsThere) {
    write("char_boy", {"Walking"});
    // The hero has just a walk of its own; the two donors together supply the idle, battle idle,
    // attack and cast.
    write("malin_kundang", {"Armature|Idle", "Armature|Slash", "Armature|Spell"});
    write("gatotkaca", {"Armature|Idle_Guard"});
    // The tree has to be running before borrow_clips is called.
    testing_support::TreeFixture t;
    auto hero = CharacterModels::instantiate("char_boy");
    auto* player = CharacterModels::animation_player(hero.get());
    CharacterModels::borrow_clips("char_boy", player);
    ASSERT_TRUE(player->has_animation_library("borrowed"));
    auto lib = player->animation_library("borrowed");
    EXPECT_EQ(lib->animation_names(), (std::vector<std::string>{"idle", "battle_idle", "attack", "cast"}));
    // Clips from a named library are addressed as library/clip, hence the "borrowed/" prefix, and
    // they win over the hero's own Walking.
    EXPECT_EQ(CharacterModels::idle_clip_for("char_boy", player), "borrowed/idle");
    EXPECT_EQ(CharacterModels::battle_idle_clip_for("char_boy", player), "borrowed/battle_idle");
    EXPECT_EQ(CharacterModels::attack_clip(player), "borrowed/attack");
    EXPECT_EQ(CharacterModels::cast_clip(player), "borrowed/cast");
    // A borrowed idle runs at full speed; the 0.8 slowdown belongs to the walk used as a
    // substitute.
    EXPECT_EQ(CharacterModels::idle_speed_for("char_boy", player), 1.0);
    // The standing clip on the board is still its own walk, at 0.8.
    EXPECT_EQ(CharacterModels::walk_idle_for("char_boy", player), "Walking");
    // The library is built once and shared; the donors are freed at the frame's end.
    auto second = CharacterModels::instantiate("char_boy");
    auto* other = CharacterModels::animation_player(second.get());
    CharacterModels::borrow_clips("char_boy", other);
    // The same library pointer shows that the second figure reuses the first one's result and
    // needs no new donors.
    EXPECT_EQ(other->animation_library("borrowed"), lib);
    t.advance(1 / 60.0);
    EXPECT_EQ(t.root().child_count(), 0);
}

TEST_F(ImportedModels, ASkinBorrowsItsBaseCharactersClipsBakedOntoItsOwnSkeleton) {
    // The skin's own Wave fills none of the roles wanted, so the clips have to come from
    // gatotkaca.
    write("skin_gatotkaca_modern", {"Armature|Wave"});
    write("gatotkaca", {"Armature|Idle", "Armature|Punch"});
    testing_support::TreeFixture t;
    auto skin = CharacterModels::instantiate("skin_gatotkaca_modern");
    auto* player = CharacterModels::animation_player(skin.get());
    CharacterModels::borrow_clips("skin_gatotkaca_modern", player);
    auto lib = player->animation_library("borrowed");
    ASSERT_TRUE(lib);
    // Idle and battle idle from the idle, attack and cast (no cast clip) from the punch.
    EXPECT_EQ(lib->size(), 4u);
    auto idle = lib->animation("idle");
    ASSERT_TRUE(idle);
    // An index of 0 or more means the track was found. Its path names a bone under the skin's own
    // Armature/Skeleton3D, which is what lets the borrowed clip move this figure.
    EXPECT_GE(idle->find_track(engine::Animation::TrackType::ROTATION, "Armature/Skeleton3D:Spine"), 0);
    EXPECT_EQ(idle->track(0).key_count(), 31u);
}

TEST_F(ImportedModels, WithoutARunningTreeNothingIsBorrowedForTheRestOfTheRun) {
    write("char_boy", {"Walking"});
    // A donor with an idle is present, so the missing library is due to the missing tree and not
    // to a lack of clips.
    write("malin_kundang", {"Armature|Idle"});
    auto hero = CharacterModels::instantiate("char_boy");
    auto* player = CharacterModels::animation_player(hero.get());
    CharacterModels::borrow_clips("char_boy", player);
    EXPECT_FALSE(player->has_animation_library("borrowed"));
    // The tree comes too late: the failed first attempt is remembered, and borrowing again still
    // adds nothing. Code that borrows must therefore wait for the tree.
    testing_support::TreeFixture t;
    CharacterModels::borrow_clips("char_boy", player);
    EXPECT_FALSE(player->has_animation_library("borrowed"));
    // With nothing borrowed the imported hero idles with its walk, at 0.8.
    EXPECT_EQ(CharacterModels::idle_clip_for("char_boy", player), "Walking");
    EXPECT_DOUBLE_EQ(CharacterModels::idle_speed_for("char_boy", player), 0.8);
}

}  // namespace
}  // namespace varendali
