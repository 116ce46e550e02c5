/*
 * Checks how GameLogo builds itself in its stacked and inline layouts, and that a painted picture
 * replaces the drawn parts when one is available. The tests walk the logo's node tree to find its
 * labels, emblem and ornaments, then compare their sizes with the title size passed in.
 * ScopedAssets must be set up before the logo is added, because it decides which of the two forms
 * appears. The last test lays a logo over a button to show that clicks pass through.
 */
#include "ui/game_logo.h"

#include "art_fixture.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "ui/gunungan_emblem.h"
#include "ui/ornament.h"

namespace {

using engine::Control;
using engine::Label;
using engine::Vec2;
using varendali::GameLogo;

class Logos : public ui_art::KitTest {
protected:
    // Collects nodes of type T depth first, including the starting node, with parents before
    // children. The tests index the result, so labels[0] is the title because it comes first in
    // the tree.
    template <class T>
    std::vector<T*> all(engine::Node& under) {
        std::vector<T*> out;
        // A std::function is used because the lambda has to call itself by name.
        std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
            if (auto* t = dynamic_cast<T*>(&n)) out.push_back(t);
            for (const auto& c : n.children()) walk(*c);
        };
        walk(under);
        return out;
    }
};

TEST_F(Logos, ADrawnStackedLogoFollowsItsTitleSize) {
    ui_art::ScopedAssets no_art;
    auto& logo = root().add<GameLogo>(GameLogo::Layout::STACKED, 64);
    settle();
    EXPECT_EQ(logo.theme_constant("separation"), 3);
    auto emblems = all<varendali::GununganEmblem>(logo);
    ASSERT_EQ(emblems.size(), 1u);
    // The height is 1.9 x 64 = 121.6 and the width is 0.74 of that, 89.984.
    EXPECT_FLOAT_EQ(emblems[0]->custom_minimum_size().y, 121.6f);
    EXPECT_FLOAT_EQ(emblems[0]->custom_minimum_size().x, 89.984f);
    auto labels = all<Label>(logo);
    ASSERT_EQ(labels.size(), 2u);
    Label& title = *labels[0];
    EXPECT_EQ(title.text(), "VARENDALI");
    EXPECT_EQ(title.theme_font_size(), 64);
    EXPECT_EQ(title.theme_constant("outline_size"), 10);
    EXPECT_EQ(title.theme_constant("shadow_offset_y"), 3);
    EXPECT_EQ(title.theme_color("font_outline_color"), GameLogo::TITLE_OUTLINE);
    // 0.3 x 64 = 19.2 gives 19 here, and the inline logo's 0.3 x 46 = 13.8 gives 14, so the small
    // line's size is rounded to the nearest whole number.
    EXPECT_EQ(labels[1]->theme_font_size(), 19);
    auto ornaments = all<varendali::Ornament>(logo);
    ASSERT_EQ(ornaments.size(), 2u);
    EXPECT_FALSE(ornaments[0]->flipped());
    EXPECT_TRUE(ornaments[1]->flipped());
    // The ornaments follow the small line: 19 high and 2.4 x 19 = 45.6 wide.
    EXPECT_FLOAT_EQ(ornaments[0]->custom_minimum_size().x, 45.6f);
    EXPECT_FLOAT_EQ(ornaments[0]->custom_minimum_size().y, 19);
    auto* words = title.parent_control();
    // The negative separation pulls the two lines together, so the second starts above the bottom
    // of the title's box.
    EXPECT_EQ(words->theme_constant("separation"), -7);
    EXPECT_LT(labels[1]->global_rect().position.y, title.global_rect().end().y) << "the lines overlap";
}

TEST_F(Logos, AnInlineLogoSetsItsEmblemBesideTheWords) {
    ui_art::ScopedAssets no_art;
    auto& logo = root().add<GameLogo>(GameLogo::Layout::INLINE, 46);
    settle();
    EXPECT_FALSE(logo.is_vertical());
    EXPECT_EQ(logo.theme_constant("separation"), 13);
    EXPECT_EQ(logo.tag_size(), 14);
    // at(0) throws if nothing was found, so a missing part fails the test instead of reading past
    // the end.
    auto emblem = all<varendali::GununganEmblem>(logo).at(0);
    EXPECT_FLOAT_EQ(emblem->custom_minimum_size().y, 1.55f * 46);
    auto ornament = all<varendali::Ornament>(logo).at(0);
    EXPECT_FLOAT_EQ(ornament->custom_minimum_size().y, 14);
    auto title = all<Label>(logo).at(0);
    EXPECT_GT(title->global_rect().position.x, emblem->global_rect().end().x);
}

TEST_F(Logos, ThePaintedLogoShowsAlone) {
    ui_art::ScopedAssets assets;
    assets.add_picture("ui/title_logo.png", 1024, 512);
    auto& logo = root().add<GameLogo>(GameLogo::Layout::STACKED, 64);
    settle();
    ASSERT_EQ(logo.child_count(), 1);
    auto* picture = dynamic_cast<engine::TextureRect*>(logo.child(0));
    ASSERT_TRUE(picture);
    // The 1024 x 512 picture is shown at half size, keeping its 2:1 shape.
    EXPECT_EQ(picture->size(), (Vec2{512, 256}));
    EXPECT_TRUE(all<Label>(logo).empty());
}

TEST_F(Logos, TheLogoNeverTakesAPress) {
    // The button is added before the logo, so the logo lies on top and would be first to receive a
    // click.
    auto& button = root().add<engine::Button>("Play");
    button.set_rect({{0, 0}, {800, 500}});
    int presses = 0;
    button.pressed().connect([&] { ++presses; });
    auto& logo = root().add<GameLogo>();
    settle();
    // One part that did not ignore the mouse could swallow the press, so the whole subtree is
    // checked, the logo itself included.
    for (Control* part : all<Control>(logo))
        EXPECT_EQ(part->mouse_filter(), Control::MouseFilter::IGNORE) << part->path();
    Vec2 at = logo.global_rect().center();
    tree.push_input(engine::InputEvent::mouse_button(1, true, at));
    tree.push_input(engine::InputEvent::mouse_button(1, false, at));
    EXPECT_EQ(presses, 1);
}

}  // namespace
