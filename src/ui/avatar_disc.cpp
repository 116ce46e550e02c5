/*
 * Draws a round badge with one character in it and cuts that character from a player's name.
 * Everything is worked out from the control's current size at each draw, and a new initial asks
 * for a redraw only when it differs from the old one.
 */
#include "ui/avatar_disc.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/text/font.h"
#include "ui/varendali_theme.h"

namespace varendali {

AvatarDisc::AvatarDisc() : Control("AvatarDisc") { set_mouse_filter(MouseFilter::IGNORE); }

void AvatarDisc::set_initial(std::string initial) {
    if (initial == _initial) return;
    _initial = std::move(initial);
    queue_redraw();
}

// "mira" gives "M". An initial "é" is two bytes, 0xC3 0xA9, and the second is a continuation byte,
// so both are kept and the letter is not upper-cased.
std::string AvatarDisc::initial_of(std::string_view name) {
    if (name.empty()) return {};
    // One whole UTF-8 character, so a name that starts with an accent stays readable.
    std::size_t length = 1;
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) ++length;
    std::string out(name.substr(0, length));
    if (out.size() == 1 && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

void AvatarDisc::_draw(engine::Canvas& canvas) {
    const engine::Vec2 area = size();
    const engine::Vec2 centre = area * 0.5f;
    // The shorter side sets the radius. At 64 by 64 it is 32, the face 29, the font size 35 and
    // the text sits 12.6 below the centre.
    const float radius = std::min(area.x, area.y) * 0.5f;
    canvas.draw_circle(centre, radius, VarendaliTheme::TRIM);
    canvas.draw_circle(centre, std::max(0.0f, radius - 3), FACE);
    if (_initial.empty()) return;
    // Falls back to the theme's font; with neither, the disc stays without a letter.
    auto font = VarendaliTheme::heading_font();
    if (!font) font = theme_font();
    if (!font) return;
    const int font_size = static_cast<int>(1.1f * radius);
    const float width = font->string_width(_initial, font_size);
    canvas.draw_text(font, font_size, {centre.x - width * 0.5f, centre.y + font_size * 0.36f}, _initial,
                     {VarendaliTheme::TRIM_BRIGHT});
}

}  // namespace varendali
