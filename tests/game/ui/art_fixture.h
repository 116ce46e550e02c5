#pragma once
// For the interface kit's tests: a tree with a dispatcher on a known window,
// fresh theme and picture caches, and a content folder of its own where a
// test can put painted art (or leave it out).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/image.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "support/temp_dir.h"
#include "support/tree_fixture.h"
#include "ui/reward_icon.h"
#include "ui/varendali_theme.h"

namespace ui_art {

// Points the content folder at a fresh one for the life of the object.
class ScopedAssets {
public:
    ScopedAssets() {
        if (const char* old = std::getenv("VARENDALI_ASSETS_DIR")) _previous = old;
        setenv("VARENDALI_ASSETS_DIR", _dir.path().string().c_str(), 1);
    }
    ~ScopedAssets() {
        if (_previous)
            setenv("VARENDALI_ASSETS_DIR", _previous->c_str(), 1);
        else
            unsetenv("VARENDALI_ASSETS_DIR");
    }
    // Writes a picture as "<folder>/<name>.png" under the content folder.
    void add_picture(const std::string& relative, int width, int height,
                     engine::Color colour = engine::Color::hex("c8974a")) {
        std::filesystem::path file = _dir.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(engine::Image(width, height, colour).save_png(file.string()));
    }

private:
    testing_support::TempDir _dir;
    std::optional<std::string> _previous;
};

class KitTest : public ::testing::Test, public testing_support::TreeFixture {
protected:
    void SetUp() override {
        varendali::VarendaliTheme::reset_for_tests();
        varendali::RewardIcon::reset_for_tests();
        gui().set_window_size({1408, 768});
    }
    void TearDown() override {
        varendali::VarendaliTheme::reset_for_tests();
        varendali::RewardIcon::reset_for_tests();
        engine::Theme::reset_default_theme();
    }
    engine::Gui& gui() { return engine::Gui::of(tree); }
    void settle() { gui().flush_layout(); }
};

}  // namespace ui_art
