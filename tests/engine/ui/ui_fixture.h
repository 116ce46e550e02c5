#pragma once
// Shared by the interface kit's tests: a tree with a dispatcher on a known
// window, and a control whose minimum size a test sets.

#include <gtest/gtest.h>

#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "support/tree_fixture.h"

namespace ui_testing {

struct Sized : engine::Control {
    explicit Sized(engine::Vec2 need = {}, std::string name = "Sized") : Control(std::move(name)), _need(need) {}
    void need(engine::Vec2 size) {
        _need = size;
        update_minimum_size();
    }
    engine::Vec2 _get_minimum_size() const override { return _need; }
    engine::Vec2 _need;
};

class UiTest : public ::testing::Test, public testing_support::TreeFixture {
protected:
    // A narrow window at one pixel a unit: 800 x 768 units.
    void SetUp() override { gui().set_window_size({800, 768}); }
    void TearDown() override { engine::Theme::reset_default_theme(); }
    engine::Gui& gui() { return engine::Gui::of(tree); }
    void settle() { gui().flush_layout(); }
};

}  // namespace ui_testing
