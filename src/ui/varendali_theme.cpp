// The theme's content: fonts, painted art and its cut boxes, generated
// gradient boxes, and the caches that keep them for the run.

#include "ui/varendali_theme.h"

#include <cmath>
#include <map>

#include "engine/core/format.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/ui/style_box_texture.h"
#include "engine/ui/theme.h"

namespace varendali {

using engine::Color;
using engine::Image;

namespace {

// Held in one object so that a reset can replace the lot with a single assignment.
struct Caches {
    std::shared_ptr<engine::Theme> theme;
    // There are three states: no value means not tried yet, a null pointer means the file was
    // absent, and anything else is the loaded font.
    std::optional<std::shared_ptr<engine::Font>> display_font;
    std::optional<std::shared_ptr<engine::Font>> heading_font;
    std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> art;      // nullptr: missing
    std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> cut_art;  // nullptr: missing
    std::map<std::string, std::shared_ptr<engine::StyleBoxTexture>> gradients;
};

Caches& caches() {
    // Built on the first call, so it is ready even when another static object's constructor asks
    // for a style.
    static Caches c;
    return c;
}

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The height art is cut down to, by its name's family.
int target_height(std::string_view name) {
    // Heights in pixels; names outside these three families, such as the "btn_" art, get the 72 at
    // the end.
    if (starts_with(name, "panel_")) return 256;
    if (starts_with(name, "plate_")) return 48;
    if (starts_with(name, "hud_")) return 56;
    return 72;
}

// Padded to eight digits, so colours joined into one key cannot run into each other.
std::string hex_of(Color c) { return engine::str_format("%08x", c.to_rgba32()); }

std::shared_ptr<engine::Font> load_font(const char* path, const std::vector<engine::Font::Variation>& variations) {
    if (!engine::Resources::exists(path)) return nullptr;
    return engine::Font::load(engine::Resources::locate(path).string(), variations);
}

}  // namespace

std::shared_ptr<engine::Theme>& VarendaliTheme::shared_theme() { return caches().theme; }

// Boxes and textures that others still hold stay alive through their shared pointers; only later
// calls build new ones.
void VarendaliTheme::reset_for_tests() { caches() = Caches{}; }

// --- fonts --------------------------------------------------------------------------

std::shared_ptr<engine::Font> VarendaliTheme::display_font() {
    auto& slot = caches().display_font;
    // A missing file is remembered as null and not looked up again; the default font is chosen on
    // return and never stored in the slot.
    if (!slot) slot = load_font(DISPLAY_FONT_PATH, {});
    return *slot ? *slot : engine::Font::default_font();
}

std::shared_ptr<engine::Font> VarendaliTheme::heading_font() {
    auto& slot = caches().heading_font;
    if (!slot) slot = load_font(HEADING_FONT_PATH, {{"wght", HEADING_WEIGHT}});
    return *slot ? *slot : engine::Font::default_font();
}

// --- painted art ----------------------------------------------------------------------

std::shared_ptr<engine::Texture> VarendaliTheme::texture(std::string_view name) {
    auto& art = caches().art;
    // A remembered nullptr is a hit too, so missing art costs one file check per run.
    if (auto it = art.find(name); it != art.end()) return it->second;
    std::string path = "assets/ui/" + std::string(name) + ".png";
    std::shared_ptr<engine::Texture> loaded;
    if (engine::Resources::exists(path)) loaded = engine::Texture::load(engine::Resources::locate(path).string());
    if (loaded) loaded->set_atlased(true);
    art.emplace(std::string(name), loaded);
    return loaded;
}

std::shared_ptr<engine::Texture> VarendaliTheme::cut_art(std::string_view name) {
    auto& cut = caches().cut_art;
    if (auto it = cut.find(name); it != cut.end()) return it->second;
    std::shared_ptr<engine::Texture> made;
    std::string path = "assets/ui/" + std::string(name) + ".png";
    std::optional<Image> pixels;
    if (engine::Resources::exists(path)) pixels = Image::load(engine::Resources::locate(path).string());
    if (pixels && !pixels->empty()) {
        Image picture = std::move(*pixels);
        // The crop comes before the scaling because the bounds are in pixels of the art file.
        for (const PlateBounds& crop : PLATE_BOUNDS)
            if (crop.name == name) picture = picture.cropped(crop.x, crop.y, crop.width, crop.height);
        // Art is only ever scaled down, once per name.
        double factor = std::min(1.0, static_cast<double>(target_height(name)) / picture.height());
        // For "plate_counter" the crop is 768 by 157 and the target height 48, so the factor is
        // about 0.306 and the result 235 by 48. The lower limit of 1 keeps very flat art from
        // vanishing.
        if (factor < 1.0) {
            int w = std::max(1, static_cast<int>(std::lround(picture.width() * factor)));
            int h = std::max(1, static_cast<int>(std::lround(picture.height() * factor)));
            picture = picture.resized(w, h);
        }
        made = engine::Texture::from_image(std::move(picture));
        made->set_atlased(true);
    }
    cut.emplace(std::string(name), made);
    return made;
}

std::shared_ptr<engine::StyleBoxTexture> VarendaliTheme::painted_box(std::string_view name, float left, float top,
                                                                     float right, float bottom) {
    std::shared_ptr<engine::Texture> art = cut_art(name);
    if (!art) return nullptr;
    auto box = std::make_shared<engine::StyleBoxTexture>(art);
    const bool panel = starts_with(name, "panel_");
    const float w = art->size().x, h = art->size().y;
    // The margins are shares of the cut art's size, so they hold for whatever size the file has. A
    // 235 by 48 "plate_counter" gets 40 at the sides and 15 at top and bottom.
    const float side = std::round(w * (panel ? 0.13f : 0.17f));
    const float cap = std::round(h * (panel ? 0.13f : 0.32f));
    box->set_texture_margins(side, cap, side, cap);
    box->set_content_margins(left, top, right, bottom);
    return box;
}

// --- generated gradient boxes ------------------------------------------------------------

float VarendaliTheme::edge_distance(int x, int y, int radius) {
    const int last = GRADIENT_STEPS - 1;
    // Clamping finds the nearest point of the inner square, whose corners are the centres of the
    // rounded corners. With radius 12, pixel (0, 0) is about 17 from (12, 12) and so lies outside,
    // while (4, 4) is about 0.7 inside. The radius must not exceed 31, or the clamp's limits would
    // cross.
    const int cx = std::clamp(x, radius, last - radius);
    const int cy = std::clamp(y, radius, last - radius);
    if (cx != x || cy != y) {
        float d = static_cast<float>(radius) - std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy));
        return d < 0 ? -1.0f : d;
    }
    return static_cast<float>(std::min(std::min(x, last - x), std::min(y, last - y)));
}

Image VarendaliTheme::gradient_image(Color top, Color bottom, Color border, int border_width, float opacity) {
    const int n = GRADIENT_STEPS;
    const int radius = CORNER_RADIUS + 2;
    Image image(n, n);
    for (int y = 0; y < n; ++y) {
        Color fill = top.lerp(bottom, static_cast<float>(y) / static_cast<float>(n - 1)).with_alpha(opacity);
        // The alpha is set again because the blend also mixes in the alpha of TRIM_BRIGHT.
        Color bevel = fill.lerp(TRIM_BRIGHT, 0.42f).with_alpha(opacity);
        for (int x = 0; x < n; ++x) {
            float d = edge_distance(x, y, radius);
            // Pixels beyond the rounded corners are left as the new image has them.
            if (d < 0) continue;
            // The border is tested first, so the bevel lies just inside it: with a border of 2,
            // rows 0 and 1 are border and rows 2 to 4 are bevel.
            if (d < static_cast<float>(border_width))
                image.set_pixel(x, y, border.with_alpha(opacity));
            else if (y < BEVEL_TOP + border_width)
                image.set_pixel(x, y, bevel);
            else
                image.set_pixel(x, y, fill);
        }
    }
    return image;
}

std::shared_ptr<engine::StyleBoxTexture> VarendaliTheme::gradient_box(Color top, Color bottom, Color border,
                                                                      int border_width, float opacity) {
    // The key must name every parameter that shapes the image. Opacities that agree to two
    // decimals share one box.
    std::string key =
        hex_of(top) + hex_of(bottom) + hex_of(border) + engine::str_format("/%d/%.2f", border_width, opacity);
    auto& boxes = caches().gradients;
    if (auto it = boxes.find(key); it != boxes.end()) return it->second;
    auto texture = engine::Texture::from_image(gradient_image(top, bottom, border, border_width, opacity));
    texture->set_atlased(true);
    auto box = std::make_shared<engine::StyleBoxTexture>(texture);
    // The margin covers the rounded corner and the border, so neither is stretched: a border of 2
    // gives 14 a side and leaves 36 of the 64 pixels to stretch.
    box->set_texture_margin_all(static_cast<float>(CORNER_RADIUS + 2 + border_width));
    boxes.emplace(key, box);
    return box;
}

std::shared_ptr<engine::StyleBox> VarendaliTheme::panel_box() {
    if (auto painted = painted_box("panel_dialog", 38, 32, 38, 32)) return painted;
    // Copied first, since the content margin would otherwise change the cached box for everyone
    // who shares it. The painted box above needs no copy, being new on each call.
    auto box = gradient_box(PANEL_TOP, PANEL_BOTTOM, TRIM, PANEL_BORDER, 0.94f)->duplicate();
    box->set_content_margin_all(18);
    return box;
}

std::shared_ptr<engine::StyleBox> VarendaliTheme::chip_box() {
    if (auto painted = painted_box("plate_counter", 20, 8, 20, 8)) return painted;
    // Duplicated for the same reason as in panel_box.
    auto box = gradient_box(CHIP_TOP, CHIP_BOTTOM, WOOD_LIGHT, 1, 0.92f)->duplicate();
    box->set_content_margins(16, 6, 18, 6);
    return box;
}

Color VarendaliTheme::tier_colour(std::int64_t tier) {
    // A tier of -1 gives the first colour and 9 the last; the limit 6 has to follow the length of
    // TIER_COLOURS.
    return TIER_COLOURS[static_cast<std::size_t>(std::clamp<std::int64_t>(tier, 0, 6))];
}

}  // namespace varendali
