// Whole matches of four bots on the archipelago, headless on the manual
// clock with no screens: no HUD, no tokens, fights resolved at once. Goal:
// a whole match in under 20 ms. The clock is stepped a second at a time,
// which every wait of a match (a bot's thought, the pause after a landing)
// fits into; the rules are the game's own.
//
// BM_WholeMatch times one match per iteration (a new seed each time);
// BM_TwoHundredSeeds plays seeds 1 to 200 once and reports the median time
// per match, the rounds per match and the wins per seat.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include "battle/folklore_roster.h"
#include "board/board_maps.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/scene/scene_tree.h"
#include "play/match_controller.h"

namespace {

using varendali::MatchController;

constexpr double STEP = 1.0;
// Far beyond the longest match: 41 rounds of 4 seats of 4 legs of 2 frames.
constexpr int MAX_FRAMES = 41 * 4 * 4 * 2 * 2;
constexpr int SEEDS = 200;

struct MatchRun {
    double milliseconds = 0;
    std::int64_t rounds = 0;
    int winner = -1;
};

// A fresh tree, board and controller; only begin to end is timed.
MatchRun play_match(std::uint64_t seed) {
    engine::ManualClock clock;
    engine::SceneTree tree(&clock);
    auto graph = varendali::BoardMaps::create_archipelago();
    auto& match = tree.root().add<MatchController>();
    match.graph = engine::Weak<varendali::BoardGraph>(graph.get());
    match.human_seats = {};
    match.rng().seed(seed);
    engine::Rng::shared().seed(seed);
    // Parties drawn here from the seed: the controller's own draw reseeds
    // unpredictably, which would make the seeds meaningless.
    engine::Rng parties(seed * 7919 + 1);
    for (int seat = 0; seat < 4; ++seat) {
        std::vector<std::string> ids = varendali::FolkloreRoster::launch_ids();
        parties.shuffle(ids);
        ids.resize(2);
        match.starting_parties[seat] = ids;
    }

    const auto start = std::chrono::steady_clock::now();
    match.begin();
    for (int frame = 0; frame < MAX_FRAMES && match.phase != MatchController::Phase::FINISHED; ++frame)
        tree.advance(STEP, STEP);
    const auto end = std::chrono::steady_clock::now();

    MatchRun run;
    run.milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    run.rounds = match.finished_rounds;
    run.winner = match.phase == MatchController::Phase::FINISHED ? match.winner_id : -2;
    return run;
}

struct QuietLog {
    QuietLog() {
        engine::log::set_sink([](engine::LogLevel, std::string_view, std::string_view) {});
    }
    ~QuietLog() { engine::log::reset_sink(); }
};

void BM_WholeMatch(benchmark::State& state) {
    QuietLog quiet;
    std::uint64_t seed = 1;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        MatchRun run = play_match(seed++);
        rounds += run.rounds;
        benchmark::DoNotOptimize(run);
    }
    state.counters["rounds"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond);

void BM_TwoHundredSeeds(benchmark::State& state) {
    QuietLog quiet;
    for (auto _ : state) {
        std::vector<double> times;
        std::int64_t rounds = 0;
        std::array<int, 4> wins{};
        int no_winner = 0, unfinished = 0;
        for (int seed = 1; seed <= SEEDS; ++seed) {
            MatchRun run = play_match(static_cast<std::uint64_t>(seed));
            times.push_back(run.milliseconds);
            rounds += run.rounds;
            if (run.winner >= 0 && run.winner < 4)
                ++wins[static_cast<std::size_t>(run.winner)];
            else if (run.winner == -1)
                ++no_winner;
            else
                ++unfinished;
        }
        std::sort(times.begin(), times.end());
        const double median = (times[SEEDS / 2 - 1] + times[SEEDS / 2]) / 2.0;
        const double mean_rounds = static_cast<double>(rounds) / SEEDS;
        state.counters["median_ms"] = median;
        state.counters["rounds"] = mean_rounds;
        for (std::size_t seat = 0; seat < wins.size(); ++seat)
            state.counters["wins_seat" + std::to_string(seat)] = wins[seat];
        state.counters["no_winner"] = no_winner;
        state.counters["unfinished"] = unfinished;
        std::printf(
            "%d seeds: median %.3f ms per match, %.2f rounds per match, wins by seat %d %d %d %d, "
            "no winner %d, unfinished %d\n",
            SEEDS, median, mean_rounds, wins[0], wins[1], wins[2], wins[3], no_winner, unfinished);
    }
}
BENCHMARK(BM_TwoHundredSeeds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
