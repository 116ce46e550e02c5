#pragma once
// A random source: seeded for tests, unpredictable otherwise. Components own
// their Rng; `shared()` is the one process-wide source for static helpers
// (it can be reseeded by tests).

#include <cstdint>
#include <vector>

namespace engine {

class Rng {
public:
    Rng();                             // seeded unpredictably
    explicit Rng(std::uint64_t seed);  // a repeatable sequence

    void seed(std::uint64_t seed);
    void randomize();

    std::uint64_t next_u64();
    // A whole number in [low, high], both ends included, every value equally likely.
    std::int64_t randi_range(std::int64_t low, std::int64_t high);
    // A real in [0, 1).
    double randf();
    // A real in [low, high).
    double randf_range(double low, double high);
    // True with the given probability.
    bool chance(double probability) { return randf() < probability; }

    template <class T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            auto j = static_cast<std::size_t>(randi_range(0, static_cast<std::int64_t>(i) - 1));
            std::swap(items[i - 1], items[j]);
        }
    }

    static Rng& shared();

private:
    std::uint64_t _state[4];
};

}  // namespace engine
