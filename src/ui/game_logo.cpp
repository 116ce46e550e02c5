/*
 * Builds the title mark from child controls scaled by one number, _title_size. _ready calls build,
 * which adds the painted picture and stops there if the theme has one; otherwise it adds the
 * emblem and lets build_words add the title and tagline beside or below it. Layout and title size
 * are set only by the constructor, so the sizes worked out while building stay valid.
 */
#include "ui/game_logo.h"

#include <cmath>

#include "core/text.h"
#include "engine/render/texture.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/v_box_container.h"
#include "ui/gunungan_emblem.h"
#include "ui/ornament.h"
#include "ui/varendali_theme.h"

namespace varendali {

namespace {
int whole(double v) { return static_cast<int>(std::floor(v)); }
}  // namespace

GameLogo::GameLogo(Layout layout, int title_size)
    : BoxContainer(layout == Layout::STACKED, "GameLogo"), _layout(layout), _title_size(title_size) {
    set_mouse_filter(MouseFilter::IGNORE);
    set_alignment(Alignment::CENTER);
    // A title size of 64 gives a gap of 3 when stacked (3.2 floored) and 19 when inline (19.2
    // floored).
    add_theme_constant_override("separation", whole((layout == Layout::STACKED ? 0.05 : 0.3) * title_size));
}

// A title size of 64 gives 19. Sizes of 46 and below would fall under 14 and are held there to
// stay readable.
int GameLogo::tag_size() const { return std::max(whole(0.3 * _title_size), 14); }

void GameLogo::_ready() { build(); }

void GameLogo::build() {
    const float s = static_cast<float>(_title_size);
    if (auto art = VarendaliTheme::texture("title_logo")) {
        auto& picture = add<engine::TextureRect>(art, "Picture");
        picture.set_mouse_filter(MouseFilter::IGNORE);
        // The art's own pixel size must not count, so that the minimum size set below decides how
        // large the picture is.
        picture.set_ignore_texture_size(true);
        picture.set_stretch(engine::TextureRect::Stretch::KEEP_ASPECT_CENTERED);
        float width = (_layout == Layout::STACKED ? 8.0f : 8.2f) * s;
        // The height follows the art's proportions: stacked at title size 64 the width is 512, so
        // art of 1024 by 256 gets a height of 128.
        picture.set_custom_minimum_size({width, width * art->size().y / art->size().x});
        picture.set_h_size_flags(SIZE_SHRINK_CENTER);
        picture.set_v_size_flags(SIZE_SHRINK_CENTER);
        return;
    }
    auto& emblem = add<GununganEmblem>((_layout == Layout::STACKED ? 1.9f : 1.55f) * s);
    emblem.set_h_size_flags(SIZE_SHRINK_CENTER);
    emblem.set_v_size_flags(SIZE_SHRINK_CENTER);
    build_words();
}

void GameLogo::build_words() {
    auto& words = add<engine::VBoxContainer>("Words");
    words.set_mouse_filter(MouseFilter::IGNORE);
    words.set_alignment(Alignment::CENTER);
    // The negative gap draws the tagline up towards the title. The floor is taken before the sign,
    // so 7.68 at size 64 becomes -7, not -8.
    words.add_theme_constant_override("separation", -whole(0.12 * _title_size));
    words.set_h_size_flags(SIZE_SHRINK_CENTER);
    words.set_v_size_flags(SIZE_SHRINK_CENTER);

    auto& title = words.add<engine::Label>(TITLE, "Title");
    title.set_horizontal_alignment(engine::Label::Align::CENTER);
    title.set_h_size_flags(SIZE_SHRINK_CENTER);
    title.add_theme_font_override("font", VarendaliTheme::display_font());
    title.add_theme_font_size_override("font_size", _title_size);
    title.add_theme_color_override("font_color", VarendaliTheme::TRIM_BRIGHT);
    title.add_theme_color_override("font_outline_color", TITLE_OUTLINE);
    // The outline is 10 at size 64 and never thinner than 4, so small titles keep a visible edge.
    title.add_theme_constant_override("outline_size", std::max(whole(0.16 * _title_size), 4));
    title.add_theme_color_override("font_shadow_color", {0, 0, 0, 0.65f});
    title.add_theme_constant_override("shadow_offset_x", 0);
    title.add_theme_constant_override("shadow_offset_y", std::max(whole(0.06 * _title_size), 2));

    auto& row = words.add<engine::HBoxContainer>("Tagline");
    row.set_mouse_filter(MouseFilter::IGNORE);
    row.set_h_size_flags(SIZE_SHRINK_CENTER);
    row.add_theme_constant_override("separation", 10);
    const float t = static_cast<float>(tag_size());
    auto& left = row.add<Ornament>(false);
    left.set_custom_minimum_size({2.4f * t, t});
    left.set_v_size_flags(SIZE_SHRINK_CENTER);
    auto tagline = VarendaliTheme::heading(Text::of("LOGO_TAGLINE"), tag_size(), VarendaliTheme::PARCHMENT);
    tagline->set_v_size_flags(SIZE_SHRINK_CENTER);
    // The order of adding is the order in the row, so the tagline has to go in between the two
    // ornaments.
    row.add_child(std::move(tagline));
    auto& right = row.add<Ornament>(true);
    right.set_custom_minimum_size({2.4f * t, t});
    right.set_v_size_flags(SIZE_SHRINK_CENTER);
}

}  // namespace varendali
