/*
 * Checks the table that links each skin to its character, figure and price, and the lookups built
 * on it. Lookups go both ways: from a character and its worn skins to the figure to draw, and from
 * a figure back to the character. An unknown id gives an empty record or falls back to the
 * character's own figure.
 */
#include "core/skin_catalog.h"

#include <gtest/gtest.h>

#include "core/character_models.h"
#include "engine/text/translation_server.h"

namespace varendali {
namespace {

TEST(SkinCatalog, ListsFourSkinsInTableOrder) {
    EXPECT_EQ(SkinCatalog::ids(), (std::vector<std::string>{"modern_char_boy", "modern_gatotkaca",
                                                            "modern_nyi_roro_kidul", "modern_timun_mas"}));
    EXPECT_EQ(SkinCatalog::characters(),
              (std::vector<std::string>{CharacterModels::AVATAR, "gatotkaca", "nyi_roro_kidul", "timun_mas"}));
    SkinRecord hero = SkinCatalog::by_id("modern_char_boy");
    EXPECT_EQ(hero.model, "skin_char_boy_modern");
    EXPECT_EQ(hero.price, 250);
    EXPECT_EQ(SkinCatalog::by_id("modern_timun_mas").price, 350);
    EXPECT_TRUE(SkinCatalog::by_id("summer_hat").empty());
}

TEST(SkinCatalog, EverySkinFigureIsAKnownModel) {
    for (const SkinRecord& skin : SkinCatalog::SKINS)
        EXPECT_NE(CharacterModels::row_for(skin.model), nullptr) << skin.model;
}

TEST(SkinCatalog, CharactersWithoutSkinsHaveNone) {
    EXPECT_TRUE(SkinCatalog::for_character("malin_kundang").empty());
    EXPECT_TRUE(SkinCatalog::for_character("kuntilanak").empty());
    // Asserts rather than expects, so an empty list ends the test before the index below reads
    // past it.
    ASSERT_EQ(SkinCatalog::for_character("gatotkaca").size(), 1u);
    EXPECT_EQ(SkinCatalog::for_character("gatotkaca")[0].id, "modern_gatotkaca");
}

TEST(SkinCatalog, AWornSkinChangesOnlyItsOwnCharactersFigure) {
    using Equipped = OrderedMap<std::string, std::string>;
    // The map goes from character to worn skin. An entry changes the figure only if the skin
    // exists and belongs to that same character; otherwise the character's id is the figure.
    EXPECT_EQ(SkinCatalog::model_for("gatotkaca", Equipped{{"gatotkaca", "modern_gatotkaca"}}),
              "skin_gatotkaca_modern");
    EXPECT_EQ(SkinCatalog::model_for("gatotkaca", Equipped{{"gatotkaca", "modern_timun_mas"}}), "gatotkaca");
    EXPECT_EQ(SkinCatalog::model_for("gatotkaca", Equipped{}), "gatotkaca");
    EXPECT_EQ(SkinCatalog::model_for("timun_mas", Equipped{{"gatotkaca", "modern_gatotkaca"}}), "timun_mas");
    EXPECT_EQ(SkinCatalog::model_for("gatotkaca", Equipped{{"gatotkaca", "no_such_skin"}}), "gatotkaca");
}

TEST(SkinCatalog, SkinModelsLeadBackToTheirCharacter) {
    EXPECT_EQ(SkinCatalog::character_of("skin_timun_mas_modern"), "timun_mas");
    EXPECT_TRUE(SkinCatalog::is_skin_model("skin_timun_mas_modern"));
    // A figure that is not a skin comes back unchanged, so callers can pass either kind.
    EXPECT_EQ(SkinCatalog::character_of("timun_mas"), "timun_mas");
    EXPECT_FALSE(SkinCatalog::is_skin_model("timun_mas"));
}

TEST(SkinCatalog, DisplayNamesAreTranslatedOrMadeFromTheId) {
    // The locale belongs to a shared server, so it is set before the checks that depend on it.
    engine::TranslationServer::instance().set_locale("en");
    EXPECT_EQ(SkinCatalog::display_name("modern_gatotkaca"), "Modern Gatotkaca");
    engine::TranslationServer::instance().set_locale("id");
    EXPECT_EQ(SkinCatalog::display_name("modern_gatotkaca"), "Gatotkaca Modern");
    engine::TranslationServer::instance().set_locale("en");
    EXPECT_EQ(SkinCatalog::display_name("summer_hat"), "Summer Hat");
    // The fallback turns each underscore into a space, so two in a row give two spaces, and sets
    // every word to a capital followed by small letters.
    EXPECT_EQ(SkinCatalog::display_name("bIG_red__coat"), "Big Red  Coat");
    EXPECT_EQ(SkinCatalog::display_name(""), "");
}

}  // namespace
}  // namespace varendali
