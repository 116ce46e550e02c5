/*
 * Looks up, builds, adds and removes figure designs by id in the static VinylCatalog, and checks
 * that CharacterModels sees the same figures. The tests share that static state, so the fixture
 * resets it after each one.
 */
#include "models/vinyl/vinyl_catalog.h"

#include <gtest/gtest.h>

#include "core/character_models.h"
#include "models/vinyl/toy_design.h"
#include "models/vinyl/vinyl_figure.h"

namespace varendali {
namespace {

struct Scarecrow : ToyDesign {
    Scarecrow() { set_colours("d9c089", "c9a24a", "6d8a3a", "6d8a3a", "5b4a36", "3a2d22"); }
};

class VinylCatalogTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so a scarecrow left registered does not reach
    // the next test.
    void TearDown() override { VinylCatalog::reset(); }
};

TEST_F(VinylCatalogTest, RegistersADesignForEveryModelIdOfTheCatalog) {
    std::vector<std::string> ids = VinylCatalog::ids();
    // Must be fatal, because the loop indexes both lists with the same position. It also fixes the
    // order of the ids.
    ASSERT_EQ(ids.size(), CharacterModels::MODELS.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i], CharacterModels::MODELS[i].id);
        EXPECT_TRUE(VinylCatalog::has(ids[i]));
    }
}

TEST_F(VinylCatalogTest, SharesOneDesignPerIdAndRemembersMisses) {
    auto a = VinylCatalog::design("char_boy");
    EXPECT_EQ(a, VinylCatalog::design("char_boy"));
    EXPECT_EQ(VinylCatalog::design("pocong"), nullptr);
    EXPECT_EQ(VinylCatalog::build("pocong"), nullptr);
    EXPECT_FALSE(VinylCatalog::has("monster_"));
}

TEST_F(VinylCatalogTest, ANewDesignIsAllItTakesToAddAFigure) {
    // Asking before registering also shows that an earlier miss does not hide a design added
    // later.
    EXPECT_FALSE(VinylCatalog::has("npc_scarecrow"));
    VinylCatalog::register_design("npc_scarecrow", [] { return std::unique_ptr<VinylDesign>(new Scarecrow()); });
    EXPECT_TRUE(VinylCatalog::has("npc_scarecrow"));
    EXPECT_TRUE(CharacterModels::has("npc_scarecrow"));
    auto figure = CharacterModels::instantiate("npc_scarecrow");
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->name(), "npc_scarecrow");
    VinylCatalog::unregister_design("npc_scarecrow");
    EXPECT_FALSE(VinylCatalog::has("npc_scarecrow"));
}

}  // namespace
}  // namespace varendali
