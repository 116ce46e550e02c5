/*
 * Checks how a wheel reward becomes a picture and where that picture is drawn. A reward number is
 * mapped to a kind, the kind to a texture, and paint lays the texture over a square; the icon
 * control draws the same way within its own size.
 */
#include "ui/reward_icon.h"

#include "art_fixture.h"
#include "engine/render/recording_canvas.h"
#include "engine/render/texture.h"
#include "support/log_capture.h"

namespace {

using engine::CanvasCommand;
using engine::RecordingCanvas;
using varendali::RewardIcon;

class Rewards : public ui_art::KitTest {};

TEST_F(Rewards, EveryWheelRewardMapsToItsPictureAndAnythingElseToTheCoin) {
    struct Case {
        std::int64_t reward;
        RewardIcon::Kind kind;
    };
    // The last two rewards are no known ones, and both must fall back to the coin.
    const Case cases[] = {{RewardIcon::REWARD_COINS, RewardIcon::COIN},
                          {RewardIcon::REWARD_DIAMONDS, RewardIcon::DIAMOND},
                          {RewardIcon::REWARD_ITEM, RewardIcon::ITEM},
                          {RewardIcon::REWARD_SKIN, RewardIcon::SKIN},
                          {-1, RewardIcon::COIN},
                          {42, RewardIcon::COIN}};
    for (const Case& c : cases) EXPECT_EQ(RewardIcon::for_reward(c.reward), c.kind) << c.reward;
    // The wheel's own values must agree with the icon's constants, or a won diamond would show the
    // wrong picture.
    EXPECT_EQ(RewardIcon::for_reward(varendali::SpinWheel::Reward::DIAMONDS), RewardIcon::DIAMOND);
    EXPECT_EQ(RewardIcon::for_reward(varendali::SpinWheel::Reward::SKIN), RewardIcon::SKIN);
}

TEST_F(Rewards, TheFourPicturesShipAndKindsAreClamped) {
    for (int kind = 0; kind < 4; ++kind) {
        auto picture = RewardIcon::picture(kind);
        ASSERT_TRUE(picture) << RewardIcon::PICTURES[static_cast<std::size_t>(kind)];
        EXPECT_EQ(picture->width(), 256);
    }
    // A kind outside 0 to 3 is pulled to the nearest end: -1 gives the coin and 7 the skin.
    EXPECT_EQ(RewardIcon::picture(-1), RewardIcon::picture(RewardIcon::COIN));
    EXPECT_EQ(RewardIcon::picture(7), RewardIcon::picture(RewardIcon::SKIN));
}

TEST_F(Rewards, PaintStretchesThePictureOverTheSquareAroundTheCentre) {
    RecordingCanvas canvas;
    // The size is half a side: 20 around (100, 50) gives a square from (80, 30) that is 40 wide.
    RewardIcon::paint(canvas, RewardIcon::DIAMOND, {100, 50}, 20);
    auto drawn = canvas.of_kind(CanvasCommand::Kind::TEXTURE_RECT);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->rect, (engine::Rect2{{80, 30}, {40, 40}}));
    EXPECT_EQ(drawn[0]->texture, RewardIcon::picture(RewardIcon::DIAMOND));

    auto& icon = root().add<RewardIcon>();
    icon.set_kind(RewardIcon::ITEM);
    icon.set_size({80, 40});
    settle();
    auto own = icon.drawn().of_kind(CanvasCommand::Kind::TEXTURE_RECT);
    ASSERT_EQ(own.size(), 1u);
    // The shorter side decides. In 80 by 40 the square is 40 wide and is centred, so it starts at
    // x = 20.
    EXPECT_EQ(own[0]->rect, (engine::Rect2{{20, 0}, {40, 40}}));
}

TEST_F(Rewards, AMissingPictureDrawsNothingAndWarnsOnce) {
    // Replaces the shipped assets with an empty set, so the picture cannot be found.
    ui_art::ScopedAssets empty;
    testing_support::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        RecordingCanvas canvas;
        RewardIcon::paint(canvas, RewardIcon::SKIN, {10, 10}, 10);
        EXPECT_TRUE(canvas.drawing().empty());
    }
    // Three paints give one warning; a missing picture must not fill the log frame after frame.
    EXPECT_EQ(log.warnings(), 1u);
    EXPECT_TRUE(log.contains("spin_skin.png"));
}

}  // namespace
