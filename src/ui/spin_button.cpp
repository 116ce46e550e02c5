/*
 * Dresses a two-line button in a textured plate and adds a round medallion at its left that shows
 * which `Mark` the button was made with. The constructor does the layout once; afterwards only the
 * disabled state changes the look, through the plate's own style and the faded labels.
 * `apply_plate` works on a plain `Button` too, so other buttons can take the same plate.
 */
#include "ui/spin_button.h"

#include "engine/render/canvas.h"
#include "engine/text/font.h"
#include "engine/ui/draw_control.h"
#include "engine/ui/label.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/style_box_texture.h"
#include "engine/ui/v_box_container.h"
#include "ui/glyph_icon.h"
#include "ui/reward_icon.h"
#include "ui/varendali_theme.h"

namespace varendali {

namespace {

using VT = VarendaliTheme;

// Texels of the plate kept unscaled at each side, so its frame and studs
// keep their shape at any button size.
constexpr float PLATE_SLICE_X = 48;
constexpr float PLATE_SLICE_Y = 44;

// Makes a new box on each call, so every button state can have its own tint over the same texture.
// Returns null when the theme has no such texture.
std::shared_ptr<engine::StyleBoxTexture> plate(engine::Color tint) {
    auto texture = VT::texture(SpinButton::PLATE_NAME);
    if (!texture) return nullptr;
    auto box = std::make_shared<engine::StyleBoxTexture>();
    box->set_texture(texture);
    box->set_texture_margins(PLATE_SLICE_X, PLATE_SLICE_Y, PLATE_SLICE_X, PLATE_SLICE_Y);
    box->set_content_margins(28, 12, 28, 12);
    box->set_modulate(tint);
    return box;
}

void draw_medallion(engine::Canvas& canvas, engine::Vec2 size, SpinButton::Mark mark) {
    const engine::Vec2 centre = size * 0.5f;
    // The smaller side sets the radius, so the disc stays round in an uneven box: 60 by 40 gives a
    // radius of 20.
    const float radius = std::min(size.x, size.y) * 0.5f;
    // Painted from back to front: the shadow, 2 lower than the disc, then the disc, its two rings
    // and the mark. Another order would cover the earlier parts.
    canvas.draw_circle(centre + engine::Vec2{0, 2}, radius, {0, 0, 0, 0.45f});
    canvas.draw_circle(centre, radius, VT::WOOD_DEEP);
    canvas.draw_arc(centre, radius - 2, 0, static_cast<float>(engine::TAU), VT::TRIM_BRIGHT, 3);
    canvas.draw_arc(centre, radius - 6, 0, static_cast<float>(engine::TAU), VT::TRIM.with_alpha(0.5f), 1);
    const float inner = radius * 0.6f;
    switch (mark) {
        case SpinButton::Mark::FREE: GlyphIcon::paint(canvas, GlyphIcon::FREE, centre, inner); break;
        case SpinButton::Mark::AD: GlyphIcon::paint(canvas, GlyphIcon::AD, centre, inner); break;
        case SpinButton::Mark::DIAMOND: RewardIcon::paint(canvas, RewardIcon::DIAMOND, centre, inner); break;
    }
}

}  // namespace

SpinButton::SpinButton(Mark mark, float width) : TwoLineButton({}, {}, {width, MIN_HEIGHT}), _mark(mark) {
    set_name("SpinButton");
    // The result is not needed: without the texture the button simply keeps the look it got from
    // `TwoLineButton`.
    apply_plate(*this);
    _heading->add_theme_font_override("font", engine::Font::default_font());
    _heading->add_theme_font_size_override("font_size", HEADING_SIZE);
    _heading->add_theme_color_override("font_color", VT::TRIM_BRIGHT);
    _detail->add_theme_color_override("font_color", VT::PARCHMENT);

    auto& medallion = add<engine::DrawControl>("Medallion");
    // Lets presses on the medallion through to the button beneath it.
    medallion.set_mouse_filter(MouseFilter::IGNORE);
    // Both vertical anchors sit at the middle, and the offsets of half a medallion up and down
    // keep it centred at whatever height the button has.
    medallion.set_anchor(SIDE_TOP, 0.5f);
    medallion.set_anchor(SIDE_BOTTOM, 0.5f);
    medallion.set_offset(SIDE_LEFT, MEDALLION_X);
    medallion.set_offset(SIDE_RIGHT, MEDALLION_X + MEDALLION);
    medallion.set_offset(SIDE_TOP, -MEDALLION / 2);
    medallion.set_offset(SIDE_BOTTOM, MEDALLION / 2);
    medallion.set_draw_function(
        [mark](engine::Canvas& canvas, engine::Vec2 size) { draw_medallion(canvas, size, mark); });
    // The text starts 16 past the medallion's right edge, so a change to the medallion's place or
    // size moves the text along with it.
    _column->set_offset(SIDE_LEFT, MEDALLION_X + MEDALLION + 16);
    _column->set_offset(SIDE_RIGHT, -24);
}

bool SpinButton::apply_plate(engine::Button& button) {
    auto normal = plate({1, 1, 1, 1});
    // Leaves before the first override, so a missing texture never gives a button with only some
    // of its styles replaced.
    if (!normal) return false;
    button.add_theme_stylebox_override("normal", normal);
    button.add_theme_stylebox_override("hover", plate(HOVER_TINT));
    button.add_theme_stylebox_override("pressed", plate(PRESSED_TINT));
    button.add_theme_stylebox_override("disabled", plate(DISABLED_TINT));
    auto focus = std::make_shared<engine::StyleBoxFlat>();
    // An empty centre leaves just the outline, so the focus style does not hide the plate.
    focus->set_draw_center(false);
    focus->set_border_width_all(FOCUS_OUTLINE);
    focus->set_border_color(VT::PARCHMENT);
    focus->set_corner_radius_all(14);
    button.add_theme_stylebox_override("focus", focus);
    return true;
}

void SpinButton::_disabled_changed(bool disabled) {
    // The base class handles the change first; then both labels are faded, or set back to full
    // alpha when the button is enabled again.
    TwoLineButton::_disabled_changed(disabled);
    _heading->set_modulate({1, 1, 1, disabled ? DISABLED_HEADING_ALPHA : 1.0f});
    _detail->set_modulate({1, 1, 1, disabled ? DISABLED_HEADING_ALPHA : 1.0f});
}

}  // namespace varendali
