/*
 * Assembles one card from an "Art" child, painted through a callback, and two labels for the name
 * and the ribbon's text. The constructor looks the character up once and keeps the name, tint and
 * picture, so drawing only reads fields. Each setter stores its state and then refreshes what
 * shows it: the ribbon repaints Art, the highlight rebuilds the style boxes and greying modulates
 * the whole card. Art and the labels share the layout constants below, so a change to one of them
 * moves both.
 */
#include "ui/character_card.h"

#include <algorithm>

#include "battle/folklore_roster.h"
#include "engine/core/format.h"
#include "engine/io/resources.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/ui/draw_control.h"
#include "engine/ui/label.h"
#include "engine/ui/style_box_texture.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Color;
using engine::Rect2;
using engine::Vec2;
using VT = VarendaliTheme;

namespace {

constexpr float TOP_GAP = 6;
constexpr float BAND_INSET = 4;
constexpr float RIBBON_AT = 6;
constexpr float RIBBON_MARGIN = 8;
constexpr float RIBBON_RADIUS = 6;

// Null means "no picture", both for an empty id and for a file that is not there, and draw_art
// then falls back to the bust. The existence test comes first, so a character without a picture
// never reaches Texture::load.
std::shared_ptr<engine::Texture> portrait_of(const std::string& id) {
    if (id.empty()) return nullptr;
    std::string path = engine::str_format(CharacterCard::PORTRAIT_PATH, id.c_str());
    if (!engine::Resources::exists(path)) return nullptr;
    return engine::Texture::load(engine::Resources::locate(path).string());
}

}  // namespace

std::shared_ptr<engine::StyleBox> CharacterCard::card_box() {
    if (auto painted = VT::painted_box("panel_dialog", 38, 32, 38, 32)) return painted;
    return VT::chip_box();
}

// The Button base is built before the members, so the node name is made from character_id while it
// is still whole; the move into _id comes after. The body must therefore read _id and not
// character_id.
CharacterCard::CharacterCard(std::string character_id, Vec2 card_size, float band_height, std::string empty_text)
    : Button({}, "Card_" + character_id),
      _id(std::move(character_id)),
      _empty_text(std::move(empty_text)),
      _band(band_height) {
    set_custom_minimum_size(card_size);
    set_clip_contents(true);
    CharacterRow row = FolkloreRoster::by_id(_id);
    // An id the roster does not know is shown as its own name, in the plain wood tint.
    _name = row.empty() ? _id : row.name;
    _tint = row.empty() ? VT::WOOD_LIGHT : row.tint;
    _portrait = portrait_of(_id);

    auto& art = add<engine::DrawControl>("Art");
    art.set_anchors_preset(Preset::FULL_RECT);
    art.set_mouse_filter(MouseFilter::IGNORE);
    art.set_draw_function([this](engine::Canvas& canvas, Vec2 area) { draw_art(canvas, area); });

    const bool empty = _id.empty();
    // A band of 29 takes the smaller size, a band of 30 the larger one.
    const int name_size = band_height < 30 ? VT::FONT_SIZE_LABEL - 4 : VT::FONT_SIZE_LABEL - 2;
    auto name = empty ? VT::text_label(_empty_text, VT::FONT_SIZE_LABEL - 2, VT::PARCHMENT_DIM)
                      : VT::heading(_name, name_size, VT::PARCHMENT);
    name->set_name("Name");
    name->set_horizontal_alignment(engine::Label::Align::CENTER);
    name->set_vertical_alignment(engine::Label::VAlign::CENTER);
    name->set_overrun(engine::Label::Overrun::TRIM_ELLIPSIS);
    name->set_mouse_filter(MouseFilter::IGNORE);
    if (empty) {
        name->set_anchors_preset(Preset::FULL_RECT);
        name->set_autowrap(engine::Label::Autowrap::WORD_SMART);
    } else {
        name->set_anchors_preset(Preset::BOTTOM_WIDE);
        name->set_offset(SIDE_LEFT, BAND_INSET);
        name->set_offset(SIDE_RIGHT, -BAND_INSET);
        // The label covers the whole band down to the card's edge, while the strip painted in
        // draw_art starts at the same height but ends BAND_INSET above that edge.
        name->set_offset(SIDE_TOP, -band_height);
        name->set_offset(SIDE_BOTTOM, 0);
    }
    add_child(std::move(name));

    auto ribbon = VT::text_label("", VT::FONT_SIZE_LABEL - 4, VT::PARCHMENT);
    ribbon->set_name("Ribbon");
    ribbon->set_position({RIBBON_AT + RIBBON_MARGIN, RIBBON_AT});
    // A long ribbon (in Indonesian, say) is cut short inside the card.
    ribbon->set_overrun(engine::Label::Overrun::TRIM_ELLIPSIS);
    // The same width as `room` in draw_art, so text and plate stop together: a card 200 wide
    // leaves 200 - 2 * 14 = 172.
    ribbon->set_size({card_size.x - 2 * (RIBBON_AT + RIBBON_MARGIN), VT::FONT_SIZE_LABEL});
    ribbon->set_mouse_filter(MouseFilter::IGNORE);
    ribbon->hide();
    _ribbon_label = static_cast<engine::Label*>(&add_child(std::move(ribbon)));
    restyle();
}

void CharacterCard::set_ribbon(std::optional<Ribbon> ribbon) {
    // Without a ribbon the label keeps its old text but is hidden. Art needs its own redraw
    // request, because the plate behind the text is painted in its callback.
    _ribbon = std::move(ribbon);
    _ribbon_label->set_visible(_ribbon.has_value());
    if (_ribbon) _ribbon_label->set_text(_ribbon->text);
    queue_redraw();
    if (auto* art = get_node_as<engine::DrawControl>("Art")) art->queue_redraw();
}

void CharacterCard::set_greyed(bool greyed) {
    _greyed = greyed;
    set_modulate(greyed ? GREYED : Color{1, 1, 1, 1});
}

void CharacterCard::set_highlighted(bool highlighted) {
    if (highlighted == _highlighted) return;
    _highlighted = highlighted;
    restyle();
}

void CharacterCard::restyle() {
    // Each restyle starts from a fresh copy of card_box, so the brightening neither piles up over
    // repeated calls nor reaches a box that others use.
    auto box = card_box()->duplicate();
    if (auto* painted = dynamic_cast<engine::StyleBoxTexture*>(box.get()); painted && _highlighted)
        painted->set_modulate(painted->modulate() * BRIGHTENED);
    // All five states get the same box, so hovering or pressing does not undo the highlight.
    for (const char* state : {"normal", "hover", "pressed", "focus", "disabled"})
        add_theme_stylebox_override(state, box);
    queue_redraw();
}

void CharacterCard::draw_art(engine::Canvas& canvas, Vec2 area) const {
    if (!_id.empty()) {
        const Rect2 space{{BAND_INSET, TOP_GAP}, {area.x - 2 * BAND_INSET, area.y - TOP_GAP - _band}};
        if (_portrait) {
            Vec2 picture = _portrait->size();
            // The smaller ratio fits the whole picture without distortion. A space of 192 by 214
            // and a picture of 384 by 384 give 0.5, so it is drawn 192 by 192 with 11 left above
            // and below.
            float scale = std::min(space.size.x / picture.x, space.size.y / picture.y);
            Vec2 drawn = picture * scale;
            canvas.draw_texture_rect(_portrait, {space.position + (space.size - drawn) * 0.5f, drawn});
        } else {
            draw_bust(canvas, space);
        }
        canvas.draw_rect({{BAND_INSET, area.y - _band}, {area.x - 2 * BAND_INSET, _band - BAND_INSET}},
                         VT::WOOD_DEEP.with_alpha(0.78f));
    }
    if (_ribbon && _ribbon_label) {
        const float room = area.x - 2 * (RIBBON_AT + RIBBON_MARGIN);
        const float text = _ribbon_label->theme_font() ? _ribbon_label->theme_font()->string_width(
                                                             _ribbon->text, _ribbon_label->theme_font_size())
                                                       : room;
        // The plate hugs its text up to the room there is: text 50 wide gives 50 + 16 = 66.
        // Without a font the text counts as filling the room.
        Rect2 tag{{RIBBON_AT, RIBBON_AT}, {std::min(text, room) + 2 * RIBBON_MARGIN, _ribbon_label->size().y}};
        const float r = std::min(RIBBON_RADIUS, tag.size.y * 0.5f);
        // Two crossed rectangles leave the four corners open, and a circle of radius r in each one
        // rounds the plate.
        canvas.draw_rect({tag.position + Vec2{r, 0}, {tag.size.x - 2 * r, tag.size.y}}, _ribbon->colour);
        canvas.draw_rect({tag.position + Vec2{0, r}, {tag.size.x, tag.size.y - 2 * r}}, _ribbon->colour);
        for (Vec2 corner : {Vec2{r, r}, Vec2{tag.size.x - r, r}, Vec2{r, tag.size.y - r}, tag.size - Vec2{r, r}})
            canvas.draw_circle(tag.position + corner, r, _ribbon->colour);
    }
}

// A bust in the character's tint, standing in for a missing portrait.
void CharacterCard::draw_bust(engine::Canvas& canvas, Rect2 area) const {
    const Vec2 centre = area.center();
    // Every measure is a share of the shorter side, so the figure keeps its proportions in any
    // card. The order matters: disc, shoulders, head, then the light spot on the head.
    const float unit = std::min(area.size.x, area.size.y);
    canvas.draw_circle(centre, unit * 0.46f, VT::WOOD_DEEP.with_alpha(0.7f));
    canvas.draw_ellipse(centre + Vec2{0, unit * 0.3f}, {unit * 0.32f, unit * 0.18f}, _tint.darkened(0.25f));
    canvas.draw_circle(centre + Vec2{0, -unit * 0.06f}, unit * 0.2f, _tint);
    canvas.draw_circle(centre + Vec2{-unit * 0.06f, -unit * 0.12f}, unit * 0.05f, _tint.lightened(0.35f));
}

}  // namespace varendali
