#pragma once
// SpinWheel holds the rules of the daily prize wheel: three ways to pay for
// a spin (free once a day, once a day for a watched ad, any number of times
// for diamonds), a weighted table of six prizes, and the spin itself, which
// draws a slot, pays the prize into the profile, saves it and queues the
// activity event "spin". The day's counters live in the profile.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/rng.h"
#include "engine/io/json.h"

namespace varendali {

class PlayerProfile;

class SpinWheel {
public:
    SpinWheel() = delete;

    // How a spin is paid; the numbers go into the activity event.
    enum class Source { FREE = 0, AD = 1, DIAMONDS = 2 };
    // The kind of prize; the numbers go into the event and the reward icon.
    enum class Reward { COINS = 0, DIAMONDS = 1, ITEM = 2, SKIN = 3 };

    struct Slot {
        std::int64_t weight;
        Reward reward;
        std::int64_t amount;
    };

    // What a spin paid, and the slot the wheel must stop on.
    struct SpinReward {
        Reward reward = Reward::COINS;
        std::int64_t amount = 0;
        std::string id;  // the item or skin, else empty
        std::int64_t index = 0;
        bool operator==(const SpinReward&) const = default;
    };

    struct RateRow {
        Reward reward;
        std::int64_t amount;
        double percent;
    };

    static constexpr std::int64_t DIAMOND_SPIN_PRICE = 30;
    static constexpr std::int64_t AD_SPINS_PER_DAY = 1;
    // Wheel order: a slot's index is its segment.
    static constexpr std::array<Slot, 6> TABLE{{
        {44, Reward::COINS, 120},
        {24, Reward::COINS, 300},
        {14, Reward::ITEM, 1},
        {10, Reward::DIAMONDS, 15},
        {5, Reward::DIAMONDS, 60},
        {3, Reward::SKIN, 1},
    }};
    // The skin slot pays this many coins once every skin is owned, and the
    // item slot when there is no item to give.
    static constexpr std::int64_t ALL_SKINS_OWNED_COINS = 300;
    static constexpr std::int64_t NO_ITEM_COINS = 300;

    // The skin catalog's ids in catalog order.
    static std::vector<std::string> SKINS();
    static std::string skin_name(const std::string& skin_id);
    // The skin's character, or empty for an unlisted skin.
    static std::string skin_character(const std::string& skin_id);
    static std::int64_t total_weight();
    static std::vector<RateRow> rate_table();
    static bool can_spin(const PlayerProfile& profile, Source source);
    // The slot a draw from 1 to total_weight lands on.
    static std::int64_t slot_for_draw(std::int64_t draw);
    // Nothing when the spin is not allowed (and then nothing changes).
    static std::optional<SpinReward> spin(PlayerProfile& profile, Source source, engine::Rng& rng);
    // Pays an item prize from `ids` (the item catalog's, in catalog order)
    // into the record; coins instead when there are none.
    static void pay_item(PlayerProfile& profile, const std::vector<std::string>& ids, engine::Rng& rng,
                         SpinReward& result);
    // The record as the activity event and the screens carry it.
    static engine::Json to_dict(const SpinReward& reward);
};

}  // namespace varendali
