#pragma once
// VarendaliTheme is the one style source of every screen: the dark-wood,
// gold-trim and parchment palette, the font sizes and the two fonts, painted
// art cut into nine-slice boxes with generated gradient boxes standing in
// wherever the art is absent, the shared theme object, label factories,
// button restylers and the rank tier colours.
//
// Static operations only. Everything is made on first use and kept for the
// run (the shared theme, fonts, art by name with missing files remembered,
// cut art, gradient boxes by their parameters); `reset_for_tests` forgets
// it all. Every piece of art and both fonts are optional content.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {
class Button;
class Control;
class Font;
class Label;
class PanelContainer;
class StyleBox;
class StyleBoxTexture;
class Texture;
class Theme;
}  // namespace engine

namespace varendali {

class VarendaliTheme {
public:
    using Color = engine::Color;

    VarendaliTheme() = delete;

    // --- palette -------------------------------------------------------------
    static constexpr Color WOOD_DEEP = Color::rgb8(0x24, 0x10, 0x0a);
    static constexpr Color WOOD = Color::rgb8(0x3d, 0x1c, 0x0c);
    static constexpr Color WOOD_LIGHT = Color::rgb8(0x6b, 0x43, 0x26);
    static constexpr Color TRIM = Color::rgb8(0xc8, 0x97, 0x4a);
    static constexpr Color TRIM_BRIGHT = Color::rgb8(0xed, 0xc8, 0x7a);
    static constexpr Color PARCHMENT = Color::rgb8(0xf3, 0xe2, 0xc0);
    static constexpr Color PARCHMENT_DIM = Color::rgb8(0xc2, 0xab, 0x86);
    static constexpr Color DANGER = Color::rgb8(0xe0, 0x67, 0x6c);
    static constexpr Color GOOD = Color::rgb8(0x7c, 0xc9, 0x8a);
    static constexpr Color MANA = Color::rgb8(0x5a, 0xa9, 0xe6);
    static constexpr Color PANEL_TOP = Color::rgb8(0x4a, 0x24, 0x10);
    static constexpr Color PANEL_BOTTOM = Color::rgb8(0x1b, 0x0c, 0x06);
    static constexpr Color BUTTON_TOP = Color::rgb8(0x5c, 0x34, 0x18);
    static constexpr Color BUTTON_BOTTOM = Color::rgb8(0x2e, 0x14, 0x09);
    static constexpr Color GOLD_TOP = Color::rgb8(0xf6, 0xd2, 0x7a);
    static constexpr Color GOLD_BOTTOM = Color::rgb8(0xb3, 0x77, 0x2a);

    static constexpr Color FOCUS_RING = Color::rgb8(0xff, 0xf2, 0xb6);
    static constexpr Color TEXT_OUTLINE = Color::rgb8(0x0b, 0x17, 0x17);
    static constexpr Color CHIP_TOP = Color::rgb8(0x2a, 0x14, 0x0a);
    static constexpr Color CHIP_BOTTOM = Color::rgb8(0x14, 0x09, 0x05);
    static constexpr Color FIELD_FILL = Color::rgb8(0x1a, 0x0c, 0x06);

    // By the rank ladder's tier index; the last one is every band above Legend.
    static constexpr std::array<Color, 7> TIER_COLOURS = {
        Color::rgb8(0x9a, 0x76, 0x50), Color::rgb8(0x4f, 0x8f, 0xb8), Color::rgb8(0x4f, 0xa3, 0x6b),
        Color::rgb8(0xc3, 0xc7, 0xd1), Color::rgb8(0xe2, 0xb2, 0x4a), Color::rgb8(0xb0, 0x66, 0xd0),
        Color::rgb8(0xe0, 0x56, 0x3f),
    };

    // --- geometry and type ------------------------------------------------------
    static constexpr int CORNER_RADIUS = 10;
    static constexpr int PANEL_BORDER = 2;
    static constexpr int BUTTON_BORDER = 1;
    static constexpr int BEVEL_TOP = 3;
    static constexpr int GRADIENT_STEPS = 64;

    static constexpr int FONT_SIZE_LABEL = 18;
    static constexpr int FONT_SIZE_BODY = 22;
    static constexpr int FONT_SIZE_BUTTON = 24;
    static constexpr int FONT_SIZE_HEADING = 30;
    static constexpr int FONT_SIZE_VALUE = 32;
    static constexpr int FONT_SIZE_TITLE = 44;

    static constexpr const char* DISPLAY_FONT_PATH = "assets/fonts/CinzelDecorative-Bold.ttf";
    static constexpr const char* HEADING_FONT_PATH = "assets/fonts/Cinzel-Variable.ttf";
    static constexpr float HEADING_WEIGHT = 700;

    struct PlateBounds {
        std::string_view name;
        int x, y, width, height;
    };
    // Crops of painted art, in pixels of the art file; other art is used whole.
    static constexpr std::array<PlateBounds, 10> PLATE_BOUNDS = {{
        {"btn_primary", 0, 22, 512, 119},
        {"btn_primary_pressed", 0, 20, 512, 119},
        {"btn_secondary", 0, 20, 512, 129},
        {"btn_secondary_pressed", 0, 10, 512, 133},
        {"btn_ad", 0, 14, 512, 123},
        {"btn_ad_pressed", 0, 18, 512, 123},
        {"btn_premium", 0, 23, 512, 119},
        {"btn_premium_pressed", 0, 20, 512, 121},
        {"plate_counter", 0, 28, 768, 157},
        {"hud_hint", 0, 64, 768, 107},
    }};

    // --- the shared theme, fonts and art -------------------------------------------
    // Built on the first call; the same object afterwards.
    static std::shared_ptr<engine::Theme> create();
    static std::shared_ptr<engine::Font> display_font();
    static std::shared_ptr<engine::Font> heading_font();
    // "assets/ui/<name>.png", or nullptr when there is no such file.
    static std::shared_ptr<engine::Texture> texture(std::string_view name);
    // A nine-slice box of the cut art with these content margins, or nullptr
    // when the art is missing. Every call gives a new box over shared art.
    static std::shared_ptr<engine::StyleBoxTexture> painted_box(std::string_view name, float left = 22, float top = 16,
                                                                float right = 22, float bottom = 16);

    // --- generated gradient boxes ---------------------------------------------------
    // The 64-pixel image of a gradient box.
    static engine::Image gradient_image(Color top, Color bottom, Color border, int border_width, float opacity);
    // How far a pixel of that image lies inside the rounded outline: the
    // distance to the nearest edge, or -1 outside a rounded corner.
    static float edge_distance(int x, int y, int radius);
    // Shared per parameter set; copy it (`duplicate`) before changing it.
    static std::shared_ptr<engine::StyleBoxTexture> gradient_box(Color top, Color bottom, Color border,
                                                                 int border_width, float opacity);
    // The panel box: painted "panel_dialog" or the generated panel.
    static std::shared_ptr<engine::StyleBox> panel_box();
    // The counter-chip box: painted "plate_counter" or the generated chip.
    static std::shared_ptr<engine::StyleBox> chip_box();

    // --- buttons ---------------------------------------------------------------------
    // The five state boxes of a button kind, by "normal", "hover", "pressed",
    // "disabled" and "focus".
    static std::map<std::string, std::shared_ptr<engine::StyleBox>> button_styles(std::string_view kind = "secondary");
    static void make_button_kind(engine::Button& button, std::string_view kind);
    // The gold call to action of a screen.
    static void make_primary(engine::Button& button, int font_size = FONT_SIZE_HEADING);

    // --- labels ------------------------------------------------------------------------
    static std::unique_ptr<engine::Label> heading(std::string text, int size = FONT_SIZE_HEADING,
                                                  Color colour = TRIM_BRIGHT);
    static std::unique_ptr<engine::Label> name_label(std::string text, int size = FONT_SIZE_BUTTON,
                                                     Color colour = TRIM_BRIGHT);
    static std::unique_ptr<engine::Label> text_label(std::string text, int size = FONT_SIZE_BODY,
                                                     Color colour = PARCHMENT);

    // --- dialogs -----------------------------------------------------------------------
    // A modal dialog's frame under `parent`: a full-window "Veil" of `veil`
    // that stops the pointer, and a "Centre" holding the panel, which it
    // returns for the dialog's own content.
    static engine::PanelContainer& veiled_panel(engine::Control& parent, Color veil,
                                                const std::string& panel_name = "Panel");

    // Clamped into 0..6.
    static Color tier_colour(std::int64_t tier);

    // Forgets the theme, fonts, art and boxes (tests point the assets elsewhere).
    static void reset_for_tests();

private:
    static std::shared_ptr<engine::Texture> cut_art(std::string_view name);
    static std::shared_ptr<engine::Theme>& shared_theme();
    static void fill_theme(engine::Theme& theme);
};

}  // namespace varendali
