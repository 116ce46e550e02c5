/*
 * Checks how Dialogue counts the numbered variants of a line and picks one at random. The variants
 * come from translation keys such as GAP_1, loaded into the shared TranslationServer, and the
 * picks draw on the shared Rng, so both are set up before each test and reset after it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/dialogue.h"
#include "engine/core/rng.h"
#include "engine/text/translation_server.h"

namespace {

using varendali::Dialogue;

class DialogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string csv =
            "key,en,id\n"
            "GAP_1,one {0},satu {0}\nGAP_2,two,dua\nGAP_4,four,empat\n"
            "SELF_1,self one,satu\nSELF_2,SELF_2,SELF_2\nSELF_3,three,tiga\n"
            "ONE_1,only,satu-satunya\n";
        // Thirteen entries put one past the limit of 12, so MANY_13 must be neither counted nor
        // picked.
        for (int i = 1; i <= 13; ++i) csv += "MANY_" + std::to_string(i) + ",many " + std::to_string(i) + ",x\n";
        engine::TranslationServer::instance().load_text(csv, "test.csv");
        engine::TranslationServer::instance().set_locale("en");
        // A fixed seed makes the tallies below the same on each run.
        engine::Rng::shared().seed(1234);
    }
    void TearDown() override {
        engine::TranslationServer::reset_for_tests();
        engine::Rng::shared().randomize();
    }

    // How often each text comes out of many picks.
    static std::map<std::string, int> tally(const char* prefix, int picks) {
        std::map<std::string, int> seen;
        for (int i = 0; i < picks; ++i) ++seen[Dialogue::pick(prefix, {"x"})];
        return seen;
    }
};

TEST_F(DialogueTest, VariantsCountInARowFromOneUpToTwelve) {
    struct Case {
        const char* prefix;
        std::int64_t count;
    };
    // GAP stops at 2 because GAP_3 is absent, even though GAP_4 exists. SELF stops at 1 because
    // the text of SELF_2 equals its key, which counts as untranslated.
    for (const Case& c : std::vector<Case>{{"GAP", 2}, {"SELF", 1}, {"ONE", 1}, {"MANY", 12}, {"NONE", 0}})
        EXPECT_EQ(Dialogue::variants(c.prefix), c.count) << c.prefix;
}

TEST_F(DialogueTest, PickChoosesEveryCountedVariantAndNothingBeyond) {
    auto gap = tally("GAP", 400);
    EXPECT_EQ(gap.size(), 2u);
    // An even split of 400 picks is 200 each, so 150 leaves room for chance; the argument "x" has
    // replaced {0}.
    EXPECT_GT(gap["one x"], 150);
    EXPECT_GT(gap["two"], 150);

    auto many = tally("MANY", 2400);
    EXPECT_EQ(many.size(), 12u);
    EXPECT_EQ(many.count("many 13"), 0u);
    EXPECT_EQ(many.count("many 1"), 1u);
    EXPECT_EQ(many.count("many 12"), 1u);
}

TEST_F(DialogueTest, PickOfALineWithoutVariantsIsEmpty) { EXPECT_EQ(Dialogue::pick("NONE"), ""); }

}  // namespace
