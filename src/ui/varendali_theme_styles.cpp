// The theme's looks: the shared theme object, the button kinds and the
// label factories.

#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/style_box_empty.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/style_box_texture.h"
#include "engine/ui/theme.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Color;
using engine::StyleBox;
using engine::StyleBoxFlat;

namespace {

// Both are black at different strengths. text_look puts the first into the theme for labels and
// buttons, and name_label sets the second on single labels, where it stands out a little more.
constexpr Color SHADOW_LABEL{0, 0, 0, 0.65f};
constexpr Color SHADOW_HEADING{0, 0, 0, 0.7f};

// A copy of a box with its colours multiplied (a texture box's tint).
std::shared_ptr<StyleBox> tinted(const std::shared_ptr<StyleBox>& box, Color by) {
    // Work on a copy: button_styles tints the same normal box several times, so a change in place
    // would add one state's tint to the next and alter the normal face too.
    auto copy = box->duplicate();
    // The tint is multiplied onto the one the box already has, so an earlier tint is kept. A box
    // of neither type below comes back as a plain copy in its old colours.
    if (auto* texture = dynamic_cast<engine::StyleBoxTexture*>(copy.get()))
        texture->set_modulate(texture->modulate() * by);
    else if (auto* flat = dynamic_cast<StyleBoxFlat*>(copy.get()))
        flat->multiply_colors(by);
    return copy;
}

// A generated button face: an opaque gradient with the buttons' content margins.
std::shared_ptr<StyleBox> button_box(Color top, Color bottom, Color border, int width) {
    // The margins are set on a duplicate, so the box that gradient_box returned keeps its own.
    auto box = VarendaliTheme::gradient_box(top, bottom, border, width, 1.0f)->duplicate();
    box->set_content_margins(26, 14, 26, 14);
    return box;
}

std::shared_ptr<StyleBoxFlat> flat(Color fill, Color border, float border_width, float radius) {
    auto box = std::make_shared<StyleBoxFlat>();
    box->set_bg_color(fill);
    box->set_border_color(border);
    box->set_border_width_all(border_width);
    box->set_corner_radius_all(radius);
    return box;
}

// The radius starts at 0 and only the two upper corners are rounded, which leaves a straight lower
// edge where the tab meets its page.
std::shared_ptr<StyleBoxFlat> tab_box(Color fill, Color border) {
    auto box = flat(fill, border, 2, 0);
    box->set_corner_radius(StyleBoxFlat::CORNER_TOP_LEFT, 10);
    box->set_corner_radius(StyleBoxFlat::CORNER_TOP_RIGHT, 10);
    box->set_content_margins(24, 10, 24, 10);
    return box;
}

// The border colour is the only thing that varies between text field states. Width and margins
// stay the same, so text does not shift when a field gains focus.
std::shared_ptr<StyleBoxFlat> field_box(Color border) {
    auto box = flat(VarendaliTheme::FIELD_FILL, border, 2, 8);
    box->set_content_margins(16, 10, 16, 10);
    return box;
}

// Writes only outline and shadow entries, never the text colour, so it can be applied to a type
// before or after that type's font colours are set.
void text_look(engine::Theme& theme, std::string_view type) {
    theme.set_color(type, "font_outline_color", VarendaliTheme::TEXT_OUTLINE);
    theme.set_constant(type, "outline_size", 3);
    theme.set_color(type, "font_shadow_color", SHADOW_LABEL);
    theme.set_constant(type, "shadow_offset_x", 0);
    theme.set_constant(type, "shadow_offset_y", 2);
}

}  // namespace

// --- buttons --------------------------------------------------------------------------

std::map<std::string, std::shared_ptr<StyleBox>> VarendaliTheme::button_styles(std::string_view kind) {
    // The kind picks the picture names: "secondary" looks for "btn_secondary" and, for the pressed
    // face, "btn_secondary_pressed".
    const std::string name = "btn_" + std::string(kind);
    std::shared_ptr<StyleBox> normal = painted_box(name, 28, 12, 28, 12);
    // A kind without a picture gets the generated gradient face, so normal is set from here on and
    // the tints below have a box to copy.
    if (!normal) normal = button_box(BUTTON_TOP, BUTTON_BOTTOM, TRIM, BUTTON_BORDER);
    // The second and fourth numbers change from 12 and 12 to 14 and 10, so they still add up to
    // 24.
    std::shared_ptr<StyleBox> pressed = painted_box(name + "_pressed", 28, 14, 28, 10);
    // The pressed face is darkened from whichever normal face was chosen above. A kind with only
    // one painted picture therefore still gets a matching pressed look.
    if (!pressed) pressed = tinted(normal, {0.72f, 0.76f, 0.73f, 1});
    auto focus = flat({0, 0, 0, 0}, FOCUS_RING, 2, 12);
    // Only the ring is drawn. With a filled centre the focus box would cover the face of the state
    // it is drawn with.
    focus->set_draw_center(false);
    // Factors above 1 brighten and those below 1 darken: a red channel of 0.5 becomes 0.56 on
    // hover and 0.24 when disabled. The disabled face also keeps only 0.8 of its alpha.
    return {
        {"normal", normal},   {"hover", tinted(normal, {1.12f, 1.12f, 1.08f, 1})},
        {"pressed", pressed}, {"disabled", tinted(normal, {0.48f, 0.5f, 0.48f, 0.8f})},
        {"focus", focus},
    };
}

// Sets the kind's five boxes as overrides on this one button, so the shared theme and other
// buttons are untouched. The text is light, hence the dark outline. Font size and shadow colour
// are not set here, so values given earlier stay.
void VarendaliTheme::make_button_kind(engine::Button& button, std::string_view kind) {
    for (const auto& [state, box] : button_styles(kind)) button.add_theme_stylebox_override(state, box);
    for (const char* colour : {"font_color", "font_hover_color", "font_focus_color", "font_pressed_color"})
        button.add_theme_color_override(colour, PARCHMENT);
    button.add_theme_constant_override("outline_size", 4);
    button.add_theme_color_override("font_outline_color", WOOD_DEEP);
}

// Works in two passes: the whole generated gold look first, then the painted kind over it if its
// picture exists. The font size and shadow colour from the first pass remain in both cases.
void VarendaliTheme::make_primary(engine::Button& button, int font_size) {
    button.add_theme_stylebox_override("normal", button_box(GOLD_TOP, GOLD_BOTTOM, TRIM_BRIGHT, 2));
    button.add_theme_stylebox_override(
        "hover", button_box(GOLD_TOP.lightened(0.12f), GOLD_BOTTOM.lightened(0.10f), PARCHMENT, 2));
    // A ring over the gold face, so focus still shows hover and press under it.
    auto focus = flat({0, 0, 0, 0}, PARCHMENT, 3, 12);
    // As in button_styles, the centre stays undrawn so that only the ring covers the face.
    focus->set_draw_center(false);
    button.add_theme_stylebox_override("focus", focus);
    // The gradient is turned upside down, with the lower gold on top and a darkened upper gold
    // below, so the button looks pushed in.
    button.add_theme_stylebox_override("pressed", button_box(GOLD_BOTTOM, GOLD_TOP.darkened(0.10f), TRIM, 2));
    for (const char* colour :
         {"font_color", "font_hover_color", "font_focus_color", "font_pressed_color", "font_hover_pressed_color"})
        button.add_theme_color_override(colour, WOOD_DEEP);
    // The shared near-black outline would swallow dark letters on gold; the
    // painted kind below brings its own outline back for its light text.
    button.add_theme_constant_override("outline_size", 0);
    // Dark letters get a pale gold shadow in place of the theme's black one, which would blur
    // their lower edges.
    button.add_theme_color_override("font_shadow_color", GOLD_TOP.lightened(0.5f).with_alpha(0.55f));
    button.add_theme_font_size_override("font_size", font_size);
    // This has to stay last: make_button_kind writes the same state boxes, font colours and
    // outline size as the lines above, and the later value wins.
    if (texture("btn_primary")) make_button_kind(button, "primary");
}

// --- labels ------------------------------------------------------------------------------

std::unique_ptr<engine::Label> VarendaliTheme::heading(std::string text, int size, Color colour) {
    // The three label factories build on each other: text_label sets size and colour, name_label
    // adds the shadow, and heading adds the heading font. A change in an inner one reaches those
    // around it.
    auto label = name_label(std::move(text), size, colour);
    label->add_theme_font_override("font", heading_font());
    return label;
}

std::unique_ptr<engine::Label> VarendaliTheme::name_label(std::string text, int size, Color colour) {
    auto label = text_label(std::move(text), size, colour);
    label->add_theme_color_override("font_shadow_color", SHADOW_HEADING);
    label->add_theme_constant_override("shadow_offset_x", 0);
    label->add_theme_constant_override("shadow_offset_y", 2);
    return label;
}

// The plainest label: it sets no outline or shadow of its own and leaves those to the "Label"
// entries of the theme. The caller owns the result until it is handed to a parent.
std::unique_ptr<engine::Label> VarendaliTheme::text_label(std::string text, int size, Color colour) {
    auto label = std::make_unique<engine::Label>(std::move(text));
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", colour);
    return label;
}

// --- the shared theme -------------------------------------------------------------------

std::shared_ptr<engine::Theme> VarendaliTheme::create() {
    // This must stay a reference. The assignment below then fills the shared slot itself, and
    // later calls return the same theme object, so a change made through one holder is seen by the
    // others.
    auto& theme = shared_theme();
    if (!theme) {
        theme = std::make_shared<engine::Theme>();
        // The slot is already set at this point, so a call to create() from within fill_theme
        // would get the partly filled theme back instead of starting over.
        fill_theme(*theme);
    }
    return theme;
}

namespace {

using VT = VarendaliTheme;

// Takes its boxes from the "secondary" kind, so a button without overrides has the same face as
// one passed to make_button_kind with that name. The text colours differ: here they follow hover
// and press.
void button_look(engine::Theme& theme) {
    for (const auto& [state, box] : VT::button_styles("secondary")) theme.set_stylebox("Button", state, box);
    theme.set_color("Button", "font_color", VT::PARCHMENT);
    theme.set_color("Button", "font_hover_color", VT::TRIM_BRIGHT);
    theme.set_color("Button", "font_focus_color", VT::PARCHMENT);
    theme.set_color("Button", "font_pressed_color", VT::TRIM);
    theme.set_color("Button", "font_hover_pressed_color", VT::TRIM_BRIGHT);
    // Dimmed with its face, yet still readable on a dimmed painted face.
    theme.set_color("Button", "font_disabled_color", VT::PARCHMENT_DIM);
    theme.set_font_size("Button", "font_size", VT::FONT_SIZE_BUTTON);
    theme.set_font("Button", "font", VT::heading_font());
}

void line_edit_look(engine::Theme& theme) {
    // Normal and read-only fields share this one box object, so a later change to it shows in both
    // states. Focus has its own box with a bright border.
    auto field = field_box(VT::WOOD_LIGHT);
    theme.set_stylebox("LineEdit", "normal", field);
    theme.set_stylebox("LineEdit", "focus", field_box(VT::TRIM_BRIGHT));
    theme.set_stylebox("LineEdit", "read_only", field);
    theme.set_color("LineEdit", "font_color", VT::PARCHMENT);
    theme.set_color("LineEdit", "font_placeholder_color", VT::PARCHMENT_DIM.with_alpha(0.7f));
    theme.set_color("LineEdit", "caret_color", VT::TRIM_BRIGHT);
    theme.set_color("LineEdit", "selection_color", VT::TRIM.with_alpha(0.4f));
    theme.set_font_size("LineEdit", "font_size", VT::FONT_SIZE_BUTTON);
}

// Pages sit on the panel look with a tighter margin.
void tab_look(engine::Theme& theme, const std::shared_ptr<StyleBox>& panel) {
    // The box passed in is also the one set for Panel and PanelContainer. Setting the margin
    // without a copy would tighten those as well.
    auto page = panel->duplicate();
    page->set_content_margin_all(14);
    theme.set_stylebox("TabContainer", "panel", page);
    // An empty box draws nothing, so whatever lies behind the container shows between and beside
    // the tabs.
    theme.set_stylebox("TabContainer", "tabbar_background", std::make_shared<engine::StyleBoxEmpty>());
    auto selected = tab_box(VT::WOOD_LIGHT, VT::TRIM_BRIGHT);
    // The selected tab opens into its page.
    selected->set_border_width(StyleBox::SIDE_BOTTOM, 0);
    theme.set_stylebox("TabContainer", "tab_selected", selected);
    theme.set_stylebox("TabContainer", "tab_unselected", tab_box(VT::WOOD_DEEP, VT::WOOD_LIGHT));
    theme.set_stylebox("TabContainer", "tab_hovered", tab_box(VT::WOOD, VT::TRIM));
    theme.set_stylebox("TabContainer", "tab_disabled", tab_box(VT::WOOD_DEEP, VT::WOOD));
    theme.set_color("TabContainer", "font_selected_color", VT::TRIM_BRIGHT);
    theme.set_color("TabContainer", "font_unselected_color", VT::PARCHMENT_DIM);
    theme.set_color("TabContainer", "font_hovered_color", VT::PARCHMENT);
    theme.set_font_size("TabContainer", "font_size", VT::FONT_SIZE_BUTTON);
    theme.set_font("TabContainer", "font", VT::heading_font());
    theme.set_constant("TabContainer", "side_margin", 6);
}

void scroll_bar_look(engine::Theme& theme) {
    // Makes a new box per call, so the three grabber states differ in colour alone. The margin of
    // 7 on every side adds up to 14 across, which gives the grabber thickness although it holds no
    // content.
    auto grabber = [](Color c) {
        auto box = flat(c, {0, 0, 0, 0}, 0, 6);
        box->set_content_margin_all(7);
        return box;
    };
    for (const char* bar : {"VScrollBar", "HScrollBar"}) {
        theme.set_stylebox(bar, "scroll", flat(VT::WOOD_DEEP.with_alpha(0.6f), {0, 0, 0, 0}, 0, 0));
        theme.set_stylebox(bar, "grabber", grabber(VT::WOOD_LIGHT));
        theme.set_stylebox(bar, "grabber_highlight", grabber(VT::TRIM));
        theme.set_stylebox(bar, "grabber_pressed", grabber(VT::TRIM_BRIGHT));
    }
}

}  // namespace

// Fills an empty theme type by type. The helpers write different entries, so their order is free,
// except that the panel box must exist before tab_look copies it. Panel and PanelContainer share
// that one box.
void VarendaliTheme::fill_theme(engine::Theme& theme) {
    theme.set_default_font_size(FONT_SIZE_BODY);
    auto panel = panel_box();
    theme.set_stylebox("Panel", "panel", panel);
    theme.set_stylebox("PanelContainer", "panel", panel);
    button_look(theme);
    theme.set_color("Label", "font_color", PARCHMENT);
    text_look(theme, "Label");
    text_look(theme, "Button");
    line_edit_look(theme);
    tab_look(theme, panel);
    scroll_bar_look(theme);
}

// Builds a dimmed layer with a centred, empty panel and returns the panel for the caller to fill.
// The veil is added before the centring container, so it is drawn beneath the panel. The returned
// reference is valid only as long as the panel stays in the tree.
engine::PanelContainer& VarendaliTheme::veiled_panel(engine::Control& parent, Color veil,
                                                     const std::string& panel_name) {
    auto& shade = parent.add<engine::ColorRect>(veil, "Veil");
    shade.set_anchors_preset(engine::Control::Preset::FULL_RECT);
    // The veil catches the mouse over the whole parent, so controls behind it cannot be clicked
    // while the panel is up.
    shade.set_mouse_filter(engine::Control::MouseFilter::STOP);
    auto& centre = parent.add<engine::CenterContainer>("Centre");
    centre.set_anchors_preset(engine::Control::Preset::FULL_RECT);
    // The container covers the full area as well but lets the mouse through, so clicks beside the
    // panel end at the veil.
    centre.set_mouse_filter(engine::Control::MouseFilter::IGNORE);
    return centre.add<engine::PanelContainer>(panel_name);
}

}  // namespace varendali
