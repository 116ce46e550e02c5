/*
 * Builds one screen that shows the game's widgets side by side, filled with fixed sample data. The
 * make function creates the layer and a themed root, then hands containers to helpers that each
 * add their own section, so places follow from containers and minimum sizes and not from
 * coordinates. Some helpers also give back widgets that are needed later: two buttons go to a
 * Director node, which hovers one and focuses the other on its first frame, and one quest becomes
 * the target of the tutorial coach. Those later uses go through weak handles, as the widgets
 * belong to the node tree.
 */
#include "kit_gallery.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/canvas_layer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/style_box_texture.h"
#include "engine/ui/tab_container.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/v_box_container.h"
#include "tutorial/tutorial_coach.h"
#include "ui/fighter_portrait.h"
#include "ui/game_logo.h"
#include "ui/gauge_bar.h"
#include "ui/glyph_icon.h"
#include "ui/reward_icon.h"
#include "ui/two_line_button.h"
#include "ui/varendali_theme.h"

namespace kit_gallery {

namespace {

using engine::Button;
using engine::Control;
using engine::Vec2;
using varendali::GlyphIcon;
using varendali::VarendaliTheme;

// The width the columns of the page are sized for. With margins of 2 * 16, gaps of 2 * 14 and the
// side columns at their minimum of 400 and 350, the middle column has 598 left.
constexpr float DESIGN_WIDTH = 1408;

// The gradient changes only from top to bottom, so four identical columns are enough; make lays
// the texture over the whole screen.
std::shared_ptr<engine::Texture> backdrop() {
    engine::Image image(4, 128);
    for (int y = 0; y < 128; ++y) {
        // Divided by 127, the last row, and not by 128, so that row 0 is exactly the first colour
        // and row 127 exactly the second.
        engine::Color c = VarendaliTheme::WOOD.lerp(VarendaliTheme::PANEL_BOTTOM, static_cast<float>(y) / 127);
        for (int x = 0; x < 4; ++x) image.set_pixel(x, y, c);
    }
    auto texture = engine::Texture::from_image(std::move(image));
    texture->set_atlased(true);
    return texture;
}

// Returns the column inside the new panel and not the panel itself, so what a caller adds lands
// below the heading. The width is a minimum; the 0 leaves the height to the content.
engine::VBoxContainer& section(engine::Node& parent, const char* title, float width) {
    auto& panel = parent.add<engine::PanelContainer>(std::string(title) + "Panel");
    panel.set_custom_minimum_size({width, 0});
    auto& column = panel.add<engine::VBoxContainer>("Column");
    column.add_theme_constant_override("separation", 10);
    column.add_child(VarendaliTheme::heading(title, 24));
    return column;
}

Button& button(engine::Node& parent, const char* text) {
    auto& b = parent.add<Button>(text, text);
    // Lets the button fill the width it is given, so that buttons under each other in a grid do
    // not vary with the length of their text.
    b.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    return b;
}

// A framed glyph with a value beside it. Frame, glyph and label are each set to shrink to the
// centre, so they keep their own heights and share one middle line.
engine::PanelContainer& chip(engine::Node& parent, std::int64_t glyph, const char* value) {
    auto& box = parent.add<engine::PanelContainer>("Chip");
    box.add_theme_stylebox_override("panel", VarendaliTheme::chip_box());
    box.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    auto& row = box.add<engine::HBoxContainer>("Row");
    row.add_theme_constant_override("separation", 8);
    row.add<GlyphIcon>(glyph, 28).set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    auto label = VarendaliTheme::name_label(value, VarendaliTheme::FONT_SIZE_BUTTON, VarendaliTheme::PARCHMENT);
    // The flags must be set before the label is moved into the row, since the local handle is not
    // to be used after that.
    label->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    row.add_child(std::move(label));
    return box;
}

void top_bar(engine::Node& parent) {
    auto& bar = parent.add<engine::HBoxContainer>("TopBar");
    bar.add_theme_constant_override("separation", 14);
    bar.add<varendali::GameLogo>(varendali::GameLogo::Layout::INLINE, 34);
    // An empty control that takes the spare width and so pushes the swatches and chips to the
    // right end of the bar.
    bar.add<Control>("Spacer").set_h_size_flags(Control::SIZE_EXPAND_FILL);
    for (int tier = 0; tier < 7; ++tier) {
        auto& swatch = bar.add<engine::ColorRect>(VarendaliTheme::tier_colour(tier), "Tier");
        swatch.set_custom_minimum_size({14, 28});
        swatch.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    }
    chip(bar, GlyphIcon::COIN, "12.450");
    chip(bar, GlyphIcon::GEM, "320");
}

// The buttons: every kind and state.
struct ButtonsColumn {
    // Plain pointers to buttons that the node tree owns, so they must not be kept beyond its life.
    // They serve only to carry the buttons from buttons_column back to make.
    Button* play = nullptr;
    Button* hovered = nullptr;
    Button* focused = nullptr;
};

ButtonsColumn buttons_column(engine::Node& parent) {
    ButtonsColumn out;
    auto& column = section(parent, "Buttons", 400);
    auto& grid = column.add<engine::GridContainer>(2);
    grid.add_theme_constant_override("h_separation", 10);
    grid.add_theme_constant_override("v_separation", 10);
    out.play = &button(grid, "Play");
    VarendaliTheme::make_primary(*out.play, 26);
    GlyphIcon::beside(*out.play, GlyphIcon::PLAY);
    GlyphIcon::beside(button(grid, "Shop"), GlyphIcon::SHOP);
    auto& premium = button(grid, "Buy 50");
    VarendaliTheme::make_button_kind(premium, "premium");
    GlyphIcon::beside(premium, GlyphIcon::GEM);
    auto& ad = button(grid, "Watch");
    VarendaliTheme::make_button_kind(ad, "ad");
    GlyphIcon::beside(ad, GlyphIcon::AD);
    // Hover and focus depend on the pointer and on a running tree, so they cannot be shown from
    // here; these two buttons are handed out for the Director to deal with later.
    out.hovered = &button(grid, "Hover");
    out.focused = &button(grid, "Focus");
    auto& toggled = button(grid, "Pressed");
    // Toggle mode comes first, so that the button is already of the kind that stays down when it
    // is set to pressed.
    toggled.set_toggle_mode(true);
    toggled.set_pressed(true);
    button(grid, "Disabled").set_disabled(true);

    auto& rest =
        column.add<varendali::TwoLineButton>("Rest at the inn", "Recover 30 health and all your mana before the road");
    rest.set_glyph(GlyphIcon::REST);
    // Differs from the button above in having a size of its own, and shows the two-line kind in
    // its disabled state.
    auto& locked = column.add<varendali::TwoLineButton>("Kopi", "Sold out today", Vec2{300, 64});
    locked.set_glyph(GlyphIcon::KOPI);
    locked.set_disabled(true);
    // Created without a text, because compose receives the words together with the glyph.
    auto& spin = column.add<Button>();
    GlyphIcon::compose(spin, GlyphIcon::SPIN, "Spin the wheel", 24);
    return out;
}

// A small framed cell for one glyph: a generated gradient box.
std::shared_ptr<engine::StyleBox> cell_box() {
    // The margin is set on a duplicate, so the box that gradient_box returned keeps its own
    // margins.
    auto box = VarendaliTheme::gradient_box(VarendaliTheme::WOOD, VarendaliTheme::WOOD_DEEP, VarendaliTheme::WOOD_LIGHT,
                                            1, 1.0f)
                   ->duplicate();
    box->set_content_margin_all(7);
    return box;
}

void glyph_page(engine::TabContainer& tabs) {
    auto& grid = tabs.add<engine::GridContainer>(8, "Glyphs");
    grid.add_theme_constant_override("h_separation", 8);
    grid.add_theme_constant_override("v_separation", 8);
    // One box serves all the cells, so a change to it would show in each of them. The gear slots
    // in prizes_and_gear get a new box each instead.
    auto box = cell_box();
    // Walks the kinds by number up to KIND_COUNT, so a new kind gets its cell without a change
    // here, provided the numbers have no gaps.
    for (int kind = 0; kind < GlyphIcon::KIND_COUNT; ++kind) {
        auto& cell = grid.add<engine::PanelContainer>("Cell");
        cell.add_theme_stylebox_override("panel", box);
        cell.set_h_size_flags(Control::SIZE_EXPAND_FILL);
        auto& glyph = cell.add<GlyphIcon>(kind, 36);
        // One kind is shown muted, so that the page has an example of that state beside the normal
        // ones.
        glyph.set_muted(kind == GlyphIcon::HELMET);
    }
}

void prize_page(engine::TabContainer& tabs) {
    auto& row = tabs.add<engine::HBoxContainer>("Prizes");
    row.set_alignment(engine::BoxContainer::Alignment::CENTER);
    row.add_theme_constant_override("separation", 24);
    // Kinds 0 to 3, the same range that the strip in prizes_and_gear repeats.
    for (int kind = 0; kind < 4; ++kind) {
        auto& icon = row.add<varendali::RewardIcon>();
        icon.set_kind(kind);
        icon.set_custom_minimum_size({96, 96});
        icon.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    }
}

// A scrolling list of quests; gives the one the coach points at.
engine::Control& quest_list(engine::Node& parent) {
    auto& list = parent.add<engine::ScrollContainer>("Quests");
    // The list scrolls up and down only; the strip of prizes beside it is set up the other way
    // round.
    list.set_horizontal_mode(engine::ScrollContainer::ScrollMode::DISABLED);
    list.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    auto& items = list.add<engine::VBoxContainer>("Items");
    items.add_theme_constant_override("separation", 8);
    const char* quests[][2] = {{"Find the lost keris", "Search the forest of Pulau Kembang"},
                               {"Deliver the kemenyan", "Bring incense to the temple in Tanjung"},
                               {"Defeat the kuntilanak", "It haunts the old banyan at night"},
                               {"Sail to the far isle", "Cross two sea lanes in one turn"},
                               {"Trade at the market", "Sell any gear for gold"}};
    // Runs side by side with quests: glyph i belongs to quest i. Both arrays and the loop's limit
    // of 5 must change together.
    const std::int64_t glyphs[] = {GlyphIcon::QUEST, GlyphIcon::SUPPLIES, GlyphIcon::SWORD, GlyphIcon::PLAY,
                                   GlyphIcon::SHOP};
    Control* pointed = nullptr;
    for (int i = 0; i < 5; ++i) {
        auto& item = items.add<varendali::TwoLineButton>(quests[i][0], quests[i][1], Vec2{280, 72});
        item.set_glyph(glyphs[i]);
        // Picks the third quest. The function ends by dereferencing this pointer, so the loop must
        // reach index 2 for it to be set.
        if (i == 2) pointed = &item;
    }
    return *pointed;
}

// A scrolling strip of prizes over the four gear slots.
void prizes_and_gear(engine::Node& parent) {
    auto& side = parent.add<engine::VBoxContainer>("Side");
    side.add_theme_constant_override("separation", 10);
    side.set_custom_minimum_size({190, 0});
    auto& strip = side.add<engine::ScrollContainer>("Prizes");
    strip.set_vertical_mode(engine::ScrollContainer::ScrollMode::DISABLED);
    // The bar is shown even when nothing needs scrolling, so its look can be checked at any width.
    strip.set_horizontal_mode(engine::ScrollContainer::ScrollMode::ALWAYS_SHOW);
    auto& prizes = strip.add<engine::HBoxContainer>("Row");
    // Eight icons of 56 need at least 448 units, far more than the 190 the side column asks for,
    // which gives the strip something to scroll.
    for (int i = 0; i < 8; ++i) {
        auto& icon = prizes.add<varendali::RewardIcon>();
        // Gives 0, 1, 2, 3, 0, 1, 2, 3, so each kind appears twice.
        icon.set_kind(i % 4);
        icon.set_custom_minimum_size({56, 56});
    }
    auto& gear = side.add<engine::GridContainer>(2, "Gear");
    gear.add_theme_constant_override("h_separation", 10);
    gear.add_theme_constant_override("v_separation", 10);
    for (std::int64_t kind : {GlyphIcon::SWORD, GlyphIcon::SHIELD, GlyphIcon::ARMOUR, GlyphIcon::HELMET}) {
        auto& slot = gear.add<engine::PanelContainer>("Slot");
        slot.add_theme_stylebox_override("panel", cell_box());
        slot.set_h_size_flags(Control::SIZE_EXPAND_FILL);
        auto& g = slot.add<GlyphIcon>(kind, 44);
        g.set_muted(kind == GlyphIcon::HELMET);
    }
}

// The quest list beside the prizes and gear; gives the quest the coach points at.
engine::Control& lists(engine::Node& parent) {
    auto& row = parent.add<engine::HBoxContainer>("Lists");
    row.add_theme_constant_override("separation", 12);
    row.set_v_size_flags(Control::SIZE_EXPAND_FILL);
    // The quest list asks to expand sideways and the side column does not, so spare width goes to
    // the quests.
    engine::Control& pointed = quest_list(row);
    prizes_and_gear(row);
    return pointed;
}

// Returns the field so that a caller can go on to make it secret or read-only.
engine::LineEdit& field(engine::Node& parent, const char* placeholder, const char* text) {
    auto& edit = parent.add<engine::LineEdit>();
    edit.set_placeholder(placeholder);
    edit.set_text(text);
    return edit;
}

void widgets_column(engine::Node& parent) {
    auto& column = section(parent, "Widgets", 350);
    auto& portraits = column.add<engine::HBoxContainer>("Portraits");
    portraits.add_theme_constant_override("separation", 14);
    struct Fighter {
        const char* model;
        const char* name;
        engine::Color tint, ring;
        bool out;
    };
    // The two escaped bytes are the UTF-8 form of e with an acute accent. A hex escape swallows
    // all hex digits after it, and here the letter l ends it; a name going on with a letter from a
    // to f would need its literal split in two.
    const Fighter fighters[] = {
        {"", "Bayu", VarendaliTheme::TRIM, VarendaliTheme::TRIM_BRIGHT, false},
        {"", "\xc3\xa9lang", engine::Color::hex("4f8fb8"), VarendaliTheme::TRIM_BRIGHT, false},
        {"", "kuntilanak", engine::Color::hex("c0452f"), VarendaliTheme::DANGER, false},
        {"", "Ucok", VarendaliTheme::GOOD, VarendaliTheme::TRIM_BRIGHT, true},
    };
    for (const Fighter& f : fighters) {
        auto& p = portraits.add<varendali::FighterPortrait>();
        p.set_custom_minimum_size({72, 72});
        p.show_fighter(f.model, f.name, f.tint);
        p.set_ring_colour(f.ring);
        p.set_dimmed(f.out);
    }
    // Adds one bar to the column; width 0 leaves the width to the column. The fraction and the
    // text are independent, so they must be kept in step by hand: 72 / 100 goes with 0.72, and 7 /
    // 20 with 0.35.
    auto gauge = [&](double fraction, const char* text, engine::Color top, engine::Color bottom, float height) {
        auto& g = column.add<varendali::GaugeBar>();
        g.set_custom_minimum_size({0, height});
        g.set_fraction(fraction);
        g.set_text(text);
        g.set_colours(top, bottom);
    };
    gauge(0.72, "72 / 100", engine::Color::hex("8fe39a"), engine::Color::hex("3f9a52"), 24);
    gauge(0.35, "7 / 20", VarendaliTheme::MANA.lightened(0.3f), VarendaliTheme::MANA.darkened(0.35f), 18);
    // The nearly empty case, one hundredth full, and the only bar without a text.
    gauge(0.01, "", engine::Color::hex("f0c977"), engine::Color::hex("a9712a"), 16);
    field(column, "Your name", "Ucok");
    // The same field with no text, the state in which a placeholder is shown.
    field(column, "Your name", "");
    auto& secret = field(column, "Password", "hunter2");
    secret.set_secret(true);
    auto& fixed = field(column, "", "Season 3");
    fixed.set_editable(false);
    auto& logo = column.add<varendali::GameLogo>(varendali::GameLogo::Layout::STACKED, 24);
    logo.set_h_size_flags(Control::SIZE_SHRINK_CENTER);
}

// Puts the hover and focus states on their buttons once the screen is up.
class Director : public engine::Node {
public:
    Director(engine::Weak<Button> hovered, engine::Weak<Button> focused)
        : Node("Director"), _hovered(hovered), _focused(focused) {}

protected:
    void _process(double) override {
        // _process runs every frame, but the states are set once only; repeating this would keep
        // pulling the pointer and the focus back to these buttons.
        if (_done) return;
        _done = true;
        // The containers must have placed the buttons before their rectangles are read. Without
        // this, the centre below could come from a layout that has not been done yet.
        engine::Gui::of(*tree()).flush_layout();
        if (Button* b = _hovered.get()) {
            // The rectangle is in the layer's units, but input is in window units, and the layer
            // may be shrunk to fit. In a window 1024 wide the scale is 1024 / 1408, so a centre at
            // x = 704 must be sent as 512.
            const Vec2 at = engine::Gui::of(*tree()).layer_transform_for(*b).xform(b->global_rect().center());
            // Hover is brought about by a mouse movement sent through the tree and not set as a
            // flag, so the button reacts as it would to the player's pointer.
            tree()->push_input(engine::InputEvent::mouse_motion(at));
        }
        if (Button* b = _focused.get()) b->grab_focus();
    }

private:
    // Weak, so that a button removed before the first frame yields null and its step is skipped.
    engine::Weak<Button> _hovered, _focused;
    bool _done = false;
};

}  // namespace

// Builds the whole gallery and gives it to the caller as one layer that owns all the rest. The
// size is the window's; it matters only for the fitting below.
std::unique_ptr<engine::Node> make(Vec2 size) {
    // The coach shows only while the tutorial runs: give it fresh progress.
    std::string folder = (std::filesystem::temp_directory_path() / "varendali-kit-gallery-XXXXXX").string();
    // mkdtemp writes the unique name over the six X characters in place, so folder holds the real
    // path afterwards. If it fails, it returns null and the variable stays as it was; the final 1
    // replaces a value that is already set. This has to come before the coach is created.
    if (mkdtemp(folder.data())) setenv("VARENDALI_DATA_DIR", folder.c_str(), 1);

    // The gallery is one fixed catalogue 1408 units wide; a narrower window
    // (4:3) shows it whole, shrunk to the window's width, with its own
    // height grown to fill the window.
    auto layer = std::make_unique<engine::CanvasLayer>("KitGalleryLayer", 0);
    // Both sides grow by the same factor, which keeps the window's proportions: 1024 by 768 gives
    // 1.375 and a fitted size of 1408 by 1056. The test against 0 also keeps the division valid,
    // and windows of 1408 or wider are not fitted.
    if (size.x > 0 && size.x < DESIGN_WIDTH) layer->set_fit_size(size * (DESIGN_WIDTH / size.x));
    auto& screen_node = layer->add<Control>("KitGallery");
    Control* screen = &screen_node;
    screen->set_anchors_preset(Control::Preset::FULL_RECT);
    screen->set_theme(VarendaliTheme::create());
    // The root and the backdrop cover the whole screen, so both ignore the mouse and leave it to
    // the widgets.
    screen->set_mouse_filter(Control::MouseFilter::IGNORE);
    // Added before the rest of the screen, so that it lies behind everything else.
    auto& back = screen->add<engine::TextureRect>(backdrop(), "Backdrop");
    // The picture is only 4 by 128, so its own size is ignored and the anchors decide how large it
    // is drawn.
    back.set_ignore_texture_size(true);
    back.set_anchors_preset(Control::Preset::FULL_RECT);
    back.set_mouse_filter(Control::MouseFilter::IGNORE);

    auto& margins = screen->add<engine::MarginContainer>("Margins");
    margins.set_anchors_preset(Control::Preset::FULL_RECT);
    margins.set_margin_all(16);
    auto& page = margins.add<engine::VBoxContainer>("Page");
    page.add_theme_constant_override("separation", 12);
    top_bar(page);
    auto& body = page.add<engine::HBoxContainer>("Body");
    body.add_theme_constant_override("separation", 14);
    body.set_v_size_flags(Control::SIZE_EXPAND_FILL);
    // Body holds its children in the order they are added: buttons, middle, widgets. That is why
    // widgets_column is called only after the middle column exists.
    ButtonsColumn buttons = buttons_column(body);
    auto& middle = body.add<engine::VBoxContainer>("Middle");
    middle.add_theme_constant_override("separation", 12);
    middle.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    auto& tabs = middle.add<engine::TabContainer>("Tabs");
    glyph_page(tabs);
    prize_page(tabs);
    // Titles go by tab number, which is the order in which the pages were added above: glyphs 0,
    // prizes 1. Swapping the two calls would swap the titles.
    tabs.set_tab_title(0, "Glyphs");
    tabs.set_tab_title(1, "Prizes");
    Control& quest = lists(middle);
    widgets_column(body);

    // A child of the screen and not of the margins, so the page's containers do not lay it out,
    // and it comes after them to lie on top.
    auto& coach = screen->add<varendali::TutorialCoach>();
    // The callback outlives this function, so it captures a weak handle by value and not the local
    // reference.
    engine::Weak<Control> target(&quest);
    // The coach draws in window units; the gallery may be fitted.
    coach.watch("town_choose", [target] {
        // Two cases give an empty rectangle: the quest no longer exists, or it does not belong to
        // a gui.
        engine::Gui* gui = target ? target->gui() : nullptr;
        return gui ? gui->layer_transform_for(*target).xform_rect(target->global_rect()) : engine::Rect2{};
    });
    // The plain pointers become weak handles here, while the buttons are known to exist.
    screen->add<Director>(engine::Weak<Button>(buttons.hovered), engine::Weak<Button>(buttons.focused));
    return layer;
}

}  // namespace kit_gallery
