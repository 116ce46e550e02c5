// The button kinds on screen: in every state, focus included, the label's
// pixels stand out from the button's own face.

#include <cmath>
#include <functional>
#include <string>

#include "../../engine/render/gl_test_context.h"
#include "art_fixture.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/gl_canvas.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/ui/button.h"
#include "ui/varendali_theme.h"

namespace {

using engine::Button;
using engine::Vec2;
using varendali::VarendaliTheme;

constexpr int WIDTH = 320, HEIGHT = 96;
// A luminance step a reader sees at once, and how many pixels of the
// 26-pixel "Play again" must show it (its letters cover about 1,500).
constexpr float STANDS_OUT = 0.25f;
constexpr int LETTER_PIXELS = 350;

struct Kind {
    const char* name;
    const char* painted;  // a picture the kind is painted with, or nullptr
    std::function<void(Button&)> make;
};

struct State {
    const char* name;
    bool hover, focus, pressed, disabled;
};

const State STATES[] = {
    {"normal", false, false, false, false}, {"hover", true, false, false, false},
    {"pressed", false, false, true, false}, {"disabled", false, false, false, true},
    {"focused", false, true, false, false}, {"focused+hover", true, true, false, false},
};

float luminance(engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

class ButtonKinds : public ui_art::KitTest {
protected:
    // The button of `kind` in `state`, drawn alone, with or without its label.
    engine::Image render(const Kind& kind, const State& state, bool with_label) {
        gui().set_window_size({WIDTH, 768});
        auto& holder = root().add<engine::Control>("Holder");
        holder.set_theme(VarendaliTheme::create());
        auto& button = holder.add<Button>(with_label ? "Play again" : "");
        kind.make(button);
        button.set_rect({{16, 12}, {240, 72}});
        button.set_toggle_mode(state.pressed);
        button.set_pressed(state.pressed);
        button.set_disabled(state.disabled);
        settle();
        if (state.focus) button.grab_focus();
        const Vec2 centre = button.global_rect().center();
        tree.push_input(engine::InputEvent::mouse_motion(state.hover ? centre : Vec2{WIDTH - 4, HEIGHT - 4}));
        advance(0.02);
        EXPECT_EQ(button.has_focus(), state.focus);
        EXPECT_EQ(button.is_hovered(), state.hover);

        auto target = engine::RenderTarget::create(WIDTH, HEIGHT);
        EXPECT_TRUE(target);
        if (!target) return {};
        target->bind();
        engine::GlCanvas::clear({0, 0, 0, 1});
        engine::GlCanvas canvas;
        canvas.begin(WIDTH, HEIGHT, true);
        engine::CanvasRenderer renderer;
        renderer.draw(root(), canvas, gui().window_size());
        EXPECT_TRUE(canvas.end());
        engine::Image pixels = target->read_pixels();
        root().remove_child(holder).reset();
        return pixels;
    }
};

TEST_F(ButtonKinds, EveryKindShowsItsLabelInEveryStateFocusIncluded) {
    REQUIRE_GL();
    const Kind kinds[] = {
        {"secondary", nullptr, [](Button&) {}},
        {"primary", nullptr, [](Button& b) { VarendaliTheme::make_primary(b, 26); }},
        {"painted primary", "ui/btn_primary.png", [](Button& b) { VarendaliTheme::make_primary(b, 26); }},
        {"premium", nullptr, [](Button& b) { VarendaliTheme::make_button_kind(b, "premium"); }},
        {"painted ad", "ui/btn_ad.png", [](Button& b) { VarendaliTheme::make_button_kind(b, "ad"); }},
    };
    for (const Kind& kind : kinds) {
        ui_art::ScopedAssets assets;
        if (kind.painted) assets.add_picture(kind.painted, 512, 160);
        VarendaliTheme::reset_for_tests();
        for (const State& state : STATES) {
            const engine::Image face = render(kind, state, false);
            const engine::Image labelled = render(kind, state, true);
            ASSERT_FALSE(face.empty());
            // The label is what the labelled button draws over its bare
            // face; its letters (not their soft edges) must differ clearly.
            int strong = 0;
            for (int y = 0; y < HEIGHT; ++y)
                for (int x = 0; x < WIDTH; ++x)
                    if (std::fabs(luminance(labelled.get_pixel(x, y)) - luminance(face.get_pixel(x, y))) > STANDS_OUT)
                        ++strong;
            EXPECT_GT(strong, LETTER_PIXELS) << kind.name << " " << state.name << ": the label is hidden";
        }
    }
}

}  // namespace
