/*
 * Checks a display that shows a character in one of three modes: a live 3D figure, a sequence of
 * picture frames, or a plain tint when neither is found. Each test gets an empty temporary content
 * folder and writes into it just the frames and timing file it needs, so the files present decide
 * the mode. Frame timings are kept in static state that outlives a display, which is why they are
 * reset around each test. The last group needs an OpenGL context, because the camera fit works
 * from the rendered picture.
 */
#include "ui/hero_display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/render/gl_context.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/three/animation_player.h"
#include "engine/three/camera_3d.h"
#include "engine/three/directional_light_3d.h"
#include "engine/three/node_3d.h"
#include "engine/three/view_3d.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/tree_fixture.h"

namespace varendali {
namespace {

using engine::Color;
using Mode = HeroDisplay::Mode;

const Color WOOD = Color::hex("c8974a");

class HeroDisplayTest : public ::testing::Test, public testing_support::TreeFixture {
protected:
    // The folder must exist before the variable can point to it, so dir has to stay declared above
    // _assets; members are built in order of declaration, whatever this list says.
    HeroDisplayTest() : _assets("VARENDALI_ASSETS_DIR", dir.path().string()) {
        HeroDisplay::reset_timings();
        engine::Gui::of(tree).set_window_size({800, 600});
        display = &root().add<HeroDisplay>();
        display->set_rect({{10, 20}, {300, 400}});
    }
    // Timings read from this test's folder must not reach the next test in the same process.
    ~HeroDisplayTest() override { HeroDisplay::reset_timings(); }

    // Frame k is 4 + k pixels wide, so a texture's width tells which frame it came from. Names end
    // in a two-digit index from 00. A failed assertion returns from this helper only, and the test
    // itself goes on.
    void frames(const std::string& prefix, int count, const std::string& folder = "heroes") {
        std::filesystem::create_directories(dir.path() / folder);
        for (int k = 0; k < count; ++k) {
            char name[64];
            std::snprintf(name, sizeof name, "%s_%02d.png", prefix.c_str(), k);
            ASSERT_TRUE(engine::Image(4 + k, 4, Color{0.1f * k, 0.5f, 0.5f, 1})
                            .save_png((dir.path() / folder / name).string()));
        }
    }
    // Writing the file does not refresh timings that were already read; call reset_timings first
    // if the new text should count.
    void timing_file(const std::string& text) {
        std::filesystem::create_directories(dir.path() / "heroes");
        std::ofstream(dir.path() / "heroes" / "idle_timing.json") << text;
    }
    // The frame indices shown over `steps` changes.
    std::vector<int> sequence(int steps) {
        // The starting index is recorded too, so the result has steps + 1 entries.
        std::vector<int> seen{display->frame_index()};
        for (int i = 0; i < steps; ++i) {
            // The extra microsecond makes sure each advance passes the moment of change in spite
            // of rounding, and is too small to add up to a second change.
            advance(display->frame_seconds() + 1e-6, display->frame_seconds() + 1e-6);
            seen.push_back(display->frame_index());
        }
        return seen;
    }

    testing_support::TempDir dir;
    HeroDisplay* display;

private:
    testing_support::ScopedEnv _assets;
};

TEST_F(HeroDisplayTest, AProceduralFigureIsShownLiveAndAlwaysFramedWhole) {
    display->show_character("skin_char_boy_modern", WOOD, true, 34, true);
    EXPECT_EQ(display->mode(), Mode::FIGURE);
    engine::View3D* view = display->view();
    ASSERT_NE(view, nullptr);
    // The picture size is fixed at 440 by 600 and does not follow the display's 300 by 400.
    EXPECT_EQ(view->width(), 440);
    EXPECT_EQ(view->height(), 600);
    EXPECT_TRUE(view->transparent_background());
    EXPECT_DOUBLE_EQ(display->turn_amplitude(), 13.0);
    EXPECT_DOUBLE_EQ(display->base_turn(), 34.0);
    ASSERT_NE(view->camera(), nullptr);
    EXPECT_FLOAT_EQ(view->camera()->fov(), 34.0f);
    // No frame has run yet, so this is the camera's starting place before any fit has moved it.
    EXPECT_EQ(view->camera()->position(), HeroDisplay::CAMERA_FROM);
    EXPECT_NE(view->get_node_as<engine::DirectionalLight3D>("KeyLight"), nullptr);
    EXPECT_EQ(view->environment().ambient_color, Color::hex("6f7f97"));
    // Walking idle: the hero's skin stands walking in place, at 0.8.
    ASSERT_NE(display->player(), nullptr);
    EXPECT_EQ(display->player()->current_animation(), "Walking");
    EXPECT_DOUBLE_EQ(display->player()->speed_scale(), 0.8);
    EXPECT_FALSE(display->tint_fill()->is_visible());
}

TEST_F(HeroDisplayTest, AStandingFigurePlaysItsIdleAndTurnsAboutItsBaseTurn) {
    display->show_character("npc_villager_2", WOOD, false, -34);
    EXPECT_EQ(display->player()->current_animation(), "Wave");
    EXPECT_DOUBLE_EQ(display->player()->speed_scale(), 1.0);
    advance(1.0, 0.25);
    // The figure is fetched on each call because the next show replaces it; a stored pointer would
    // go stale.
    auto turn_degrees = [&] { return display->figure()->rotation().y * 180 / engine::PI; };
    // The turn swings by 13 degrees about the base: after one second sin(0.5) * 13 is 6.23, giving
    // about -27.77.
    EXPECT_NEAR(turn_degrees(), -34 + std::sin(1.0 * 0.5) * 13, 1e-3);
    // A new figure picks up the turn's phase where the last one left it.
    display->show_character("npc_elder", WOOD);
    advance(0.5, 0.25);
    // The clock goes on to 1.5 seconds, so the turn is sin(0.75) * 13, about 8.86. A restarted
    // clock would give 3.22. The base turn is 0 when it is not passed.
    EXPECT_NEAR(turn_degrees(), std::sin(1.5 * 0.5) * 13, 1e-3);
}

TEST_F(HeroDisplayTest, ACharacterWithoutFigureOrFramesShowsItsTintOverTheWholeDisplay) {
    Color tint = Color::hex("7a4fa0");
    display->show_character("pocong", tint);
    advance(1 / 60.0);
    engine::Gui::of(tree).flush_layout();
    EXPECT_EQ(display->mode(), Mode::TINT);
    EXPECT_EQ(display->view(), nullptr);
    engine::ColorRect* fill = display->tint_fill();
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(fill->is_visible());
    EXPECT_EQ(fill->color(), tint);
    // The rectangle is relative to the display, so the display's own offset of (10, 20) does not
    // appear.
    EXPECT_EQ(fill->rect(), (engine::Rect2{{0, 0}, {300, 400}}));
    EXPECT_EQ(fill->mouse_filter(), engine::Control::MouseFilter::IGNORE);
}

TEST_F(HeroDisplayTest, FramesPlayForwardsAndBackwardsShowingEachEndOnce) {
    struct Case {
        int count;
        std::vector<int> order;
    };
    // Four frames repeat after six changes, since the ends 0 and 3 are not doubled. A single frame
    // has nowhere to go and stays at 0.
    const Case cases[] = {{1, {0, 0, 0}}, {2, {0, 1, 0, 1, 0}}, {4, {0, 1, 2, 3, 2, 1, 0, 1}}};
    for (const Case& c : cases) {
        // Each case has its own prefix, so files left by an earlier case are not counted. The
        // display is shared, so each show must also start again at frame 0.
        std::string prefix = "seq" + std::to_string(c.count);
        frames(prefix, c.count);
        display->show_frames("assets/heroes/", prefix, c.count, WOOD);
        EXPECT_EQ(display->mode(), Mode::FRAMES);
        EXPECT_EQ(display->frame_count(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(sequence(static_cast<int>(c.order.size()) - 1), c.order) << c.count;
    }
}

TEST_F(HeroDisplayTest, MissingFramesAreSkippedAndTheHeroFramesServeAnIdWithoutFigure) {
    frames("pocong", 3);
    // The gap is in the middle, so loading must go on past a missing number rather than stop
    // there.
    std::filesystem::remove(dir.path() / "heroes" / "pocong_01.png");
    display->show_character("pocong", WOOD);
    EXPECT_EQ(display->mode(), Mode::FRAMES);
    EXPECT_EQ(display->frame_count(), 2u);
    EXPECT_FALSE(display->tint_fill()->is_visible());
    ASSERT_TRUE(display->texture());
    // A width of 4 identifies frame 00.
    EXPECT_EQ(display->texture()->width(), 4);
}

TEST_F(HeroDisplayTest, APrefixThatWouldLeaveTheFrameFolderFindsNoFrames) {
    // The pictures do exist beside the heroes folder, so a tint below means that the prefix was
    // refused, not that the files were absent.
    frames("secret", 2, "private");
    display->show_character("../private/secret", WOOD);
    EXPECT_EQ(display->mode(), Mode::TINT);
    display->show_frames("assets/heroes/", "..\\private\\secret", 2, WOOD);
    EXPECT_EQ(display->mode(), Mode::TINT);
    // The folder argument may name another folder; only the prefix is held to the folder it is
    // given.
    display->show_frames("assets/private/", "secret", 2, WOOD);
    EXPECT_EQ(display->mode(), Mode::FRAMES);
}

TEST_F(HeroDisplayTest, ThePassTimeOfAPrefixComesFromTheTimingFileClamped) {
    timing_file(R"({"npc_town": 2.4, "fast": 0.5, "slow": 10, "odd": "quick"})");
    // The file holds seconds for one pass and the result is that time divided by the frame count:
    // 2.4 / 24 = 0.1 and 2.4 / 8 = 0.3.
    EXPECT_NEAR(HeroDisplay::time_per_frame("npc_town", 24), 0.1, 1e-12);
    EXPECT_NEAR(HeroDisplay::time_per_frame("npc_town", 8), 0.3, 1e-12);
    // Pass times are held between 0.9 and 4.5 seconds, so 0.5 counts as 0.9 and 10 as 4.5.
    EXPECT_NEAR(HeroDisplay::time_per_frame("fast", 24), 0.9 / 24, 1e-12);
    EXPECT_NEAR(HeroDisplay::time_per_frame("slow", 24), 4.5 / 24, 1e-12);
    // A value that is not a number, an unknown prefix and a count of zero all give 0.09 per frame;
    // the last case also avoids a division by zero.
    EXPECT_DOUBLE_EQ(HeroDisplay::time_per_frame("odd", 24), 0.09);
    EXPECT_DOUBLE_EQ(HeroDisplay::time_per_frame("absent", 24), 0.09);
    EXPECT_DOUBLE_EQ(HeroDisplay::time_per_frame("npc_town", 0), 0.09);
    // Read once per run: a later change to the file is not seen.
    timing_file(R"({"npc_town": 4.8})");
    EXPECT_NEAR(HeroDisplay::time_per_frame("npc_town", 24), 0.1, 1e-12);
}

TEST_F(HeroDisplayTest, AMalformedOrMissingTimingFileGivesTheDefaultTime) {
    // The three texts are valid JSON of the wrong type, broken JSON and an empty file. The reset
    // must come first, or each round would repeat the answer of the first.
    for (const char* text : {"[2.4]", "{not json", ""}) {
        HeroDisplay::reset_timings();
        timing_file(text);
        EXPECT_DOUBLE_EQ(HeroDisplay::time_per_frame("npc_town", 24), 0.09) << text;
    }
    HeroDisplay::reset_timings();
    std::filesystem::remove(dir.path() / "heroes" / "idle_timing.json");
    EXPECT_DOUBLE_EQ(HeroDisplay::time_per_frame("npc_town", 24), 0.09);
}

TEST_F(HeroDisplayTest, EachShowLeavesThePreviousModeCompletely) {
    frames("npc_town", 8, "portraits");
    display->show_character("npc_elder", WOOD, true, -34);
    // The weak pointer tells when the view is really freed. The display drops its view at once,
    // but the node lives until the frame ends.
    engine::Weak<engine::View3D> first = display->view();
    display->show_frames("assets/portraits/", "npc_town", 8, WOOD);
    EXPECT_EQ(display->mode(), Mode::FRAMES);
    EXPECT_EQ(display->view(), nullptr);
    advance(1 / 60.0);
    EXPECT_FALSE(first);  // freed at the end of the frame
    display->show_character("npc_trader", WOOD, true, -34);
    EXPECT_EQ(display->mode(), Mode::FIGURE);
    EXPECT_EQ(display->frame_count(), 0u);
    advance(1.0);
    // A second is many times the default frame time, so an index still at 0 shows that the old
    // sequence no longer runs.
    EXPECT_EQ(display->frame_index(), 0);
}

// --- with a GL context: the camera fit ---------------------------------------------

#define REQUIRE_GL()                                                 \
    do {                                                             \
        static const bool gl = engine::GlContext::ensure_headless(); \
        if (!gl) GTEST_SKIP() << "no OpenGL ES here";                \
    } while (0)

TEST_F(HeroDisplayTest, TheFitCentresTheFigureAndFillsMostOfTheView) {
    // The skip returns from the function it stands in, so the macro belongs directly in a test
    // body. Its static tries the context once for each place where it is used.
    REQUIRE_GL();
    display->show_character("gatotkaca", WOOD);
    engine::Vec3 before = display->view()->camera()->position();
    // The fit takes several frames, so the camera is compared only after six of them.
    advance(6 / 60.0);
    engine::View3D* view = display->view();
    EXPECT_NE(view->camera()->position(), before);
    // The fit measured the figure as it turned, so the current picture is close, not exact.
    engine::Rect2 used = view->read_back().used_rect();
    ASSERT_FALSE(used.empty());
    // The tighter direction decides the fit: the larger of the height and width shares should be
    // near 0.86, about 516 of 600 pixels when height is the limit.
    float fill = std::max(used.size.y / 600.0f, used.size.x / 440.0f);
    EXPECT_NEAR(fill, 0.86f, 0.04f);
    EXPECT_NEAR(used.center().x, 220, 12);
    EXPECT_NEAR(used.center().y, 300, 12);
}

TEST_F(HeroDisplayTest, ANewFigureMidFitReplacesTheViewAndTheOldFitStops) {
    REQUIRE_GL();
    display->show_character("monster_parakang", WOOD);
    // One frame starts the first fit without finishing it, so the second show arrives while it is
    // still under way.
    advance(1 / 60.0);
    display->show_character("timun_mas", WOOD);
    advance(8 / 60.0);
    // A second display that never had another figure gives the reference position.
    auto& alone = root().add<HeroDisplay>();
    alone.show_character("timun_mas", WOOD);
    advance(8 / 60.0);
    // The replaced fit left the new camera alone: both end where a fresh fit ends.
    engine::Vec3 a = display->view()->camera()->position(), b = alone.view()->camera()->position();
    EXPECT_NEAR(a.x, b.x, 0.05f);
    EXPECT_NEAR(a.y, b.y, 0.05f);
    EXPECT_NEAR(a.z, b.z, 0.05f);
}

TEST_F(HeroDisplayTest, FreeingTheDisplayMidFitEndsTheFit) {
    REQUIRE_GL();
    display->show_character("gatotkaca", WOOD);
    // The raw display pointer dangles once the node is freed, so only the weak pointers are read
    // afterwards.
    engine::Weak<HeroDisplay> gone = display;
    engine::Weak<engine::View3D> view = display->view();
    advance(1 / 60.0);
    display->queue_free();
    // The extra frames give a leftover step of the fit the chance to run after its display and
    // view are gone.
    advance(5 / 60.0);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(view);
}

}  // namespace
}  // namespace varendali
