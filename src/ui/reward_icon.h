#pragma once
// RewardIcon shows the picture of one prize kind of the prize wheel (coin,
// diamond, item, skin), and maps a wheel reward to its picture. `paint`
// draws the same picture into any canvas, for the wheel itself.
//
// The four pictures are required content. They are loaded on first use,
// never before the engine is up; a picture that is still missing draws
// nothing and is reported by one warning for the run.

#include <array>
#include <cstdint>
#include <memory>

#include "core/spin_wheel.h"
#include "engine/ui/control.h"

namespace engine {
class Canvas;
class Texture;
}  // namespace engine

namespace varendali {

class RewardIcon : public engine::Control {
public:
    enum Kind : std::int64_t { COIN = 0, DIAMOND = 1, ITEM = 2, SKIN = 3 };
    static constexpr std::array<const char*, 4> PICTURES = {
        "assets/ui/spin_coin.png",
        "assets/ui/spin_diamond.png",
        "assets/ui/spin_item.png",
        "assets/ui/spin_skin.png",
    };
    // The prize numbers of the wheel's `Reward`, as records store them.
    static constexpr std::int64_t REWARD_COINS = static_cast<std::int64_t>(SpinWheel::Reward::COINS);
    static constexpr std::int64_t REWARD_DIAMONDS = static_cast<std::int64_t>(SpinWheel::Reward::DIAMONDS);
    static constexpr std::int64_t REWARD_ITEM = static_cast<std::int64_t>(SpinWheel::Reward::ITEM);
    static constexpr std::int64_t REWARD_SKIN = static_cast<std::int64_t>(SpinWheel::Reward::SKIN);

    RewardIcon();

    std::int64_t kind() const { return _kind; }
    void set_kind(std::int64_t kind);

    // DIAMOND, ITEM or SKIN for those rewards; COIN for coins and anything else
    // (a reward number read from a record may be anything).
    static Kind for_reward(std::int64_t reward);
    static Kind for_reward(SpinWheel::Reward reward) { return for_reward(static_cast<std::int64_t>(reward)); }
    // The picture of a kind, clamped into 0..3; nullptr while it is missing.
    static std::shared_ptr<engine::Texture> picture(std::int64_t kind);
    // The picture stretched over the square of side 2 radius around `centre`.
    static void paint(engine::Canvas& canvas, std::int64_t kind, engine::Vec2 centre, float radius);

    // Forgets the loaded pictures and the warnings given (tests).
    static void reset_for_tests();

protected:
    void _draw(engine::Canvas& canvas) override;

private:
    std::int64_t _kind = COIN;
};

}  // namespace varendali
