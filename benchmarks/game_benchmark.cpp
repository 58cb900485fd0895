// The whole game on a virtual clock, at 1280x720.

#include "levels.h"
#include "playtest/game_driver.h"
#include "staged_data.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>

namespace zubble {
namespace {

/// No tutorial, whose hints would hold play up.
constexpr int PLAIN_LEVEL = 20;
constexpr int FRAMES_BETWEEN_REVERSALS = 45;
constexpr double TURN_SECONDS = 2;

struct Game {
    explicit Game(const std::filesystem::path& levelFile = {})
        : driver({.headless = {.host = {.dataFolder = SHIPPED_DATA, .storageFolder = storage.path()}},
                  .levelFile = levelFile}) {}

    /// One frame with the dog rolling to and fro.
    void playFrame() {
        if (frames++ % FRAMES_BETWEEN_REVERSALS == 0) {
            driver.hold(frames / FRAMES_BETWEEN_REVERSALS % 2 == 0 ? ScreenSide::Right : ScreenSide::Left);
        }
        driver.headless().frame();
    }

    /// Frames in which play is held up, as by the offer of help after many falls, cost next to nothing.
    void keepPlaying(benchmark::State& state) {
        if (!driver.hasControl()) {
            state.PauseTiming();
            driver.play(0, PLAIN_LEVEL);
            state.ResumeTiming();
        }
    }

    TempFolder storage;
    GameDriver driver;
    int frames = 0;
};

struct Level : Game {
    explicit Level(const std::filesystem::path& file) : Game(file) { driver.play(0, PLAIN_LEVEL); }
};

double secondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void update(benchmark::State& state, const std::filesystem::path& file) {
    Level level(file);
    for ([[maybe_unused]] auto _ : state) {
        level.keepPlaying(state);
        level.playFrame();
    }
}

/// Includes reading the pixels back, which a window does not need.
void draw(benchmark::State& state, Game& game) {
    HeadlessHost& host = game.driver.headless();
    host.screenshot();
    int mostCalls = 0;
    for ([[maybe_unused]] auto _ : state) {
        game.playFrame();
        host.screenshot();
        mostCalls = std::max(mostCalls, host.drawCalls());
    }
    state.counters["most_draw_calls"] = mostCalls;
}

void updateLargestLevel(benchmark::State& state) {
    update(state, largestLevel());
}

void drawLargestLevel(benchmark::State& state) {
    Level level(largestLevel());
    draw(state, level);
}

void drawMenu(benchmark::State& state) {
    Game game;
    draw(state, game);
}

/// From the request to the player's first move, with the level before cleared away.
void loadCubes(benchmark::State& state) {
    const CubeLevelFile file(state);
    Level level(file.path);
    for ([[maybe_unused]] auto _ : state) {
        level.driver.play(0, PLAIN_LEVEL);
    }
}

void updateCubes(benchmark::State& state) {
    update(state, CubeLevelFile(state).path);
}

/// The slowest step of a turn, be it the swipe or one of the frames that follow.
void turnCubes(benchmark::State& state) {
    const CubeLevelFile file(state);
    Level level(file.path);
    const ViewManager& views = level.driver.world().viewManager;
    for ([[maybe_unused]] auto _ : state) {
        const ViewId before = views.currentViewModel().id;
        double slowest = secondsFor([&] { level.driver.swipe(ScreenSide::Left); });
        for (int frame = 0; frame < TURN_SECONDS * HeadlessOptions().framesPerSecond; ++frame) {
            slowest = std::max(slowest, secondsFor([&] { level.driver.headless().frame(); }));
        }
        state.SetIterationTime(slowest);
        if (views.currentViewModel().id == before) {
            state.SkipWithError("the view did not turn");
            break;
        }
    }
}

/// Plays and draws a little of every level, twice over. The first round fills the caches; the second should add
/// nothing.
void heapOverCampaigns(benchmark::State& state) {
    constexpr int FRAMES_IN_LEVEL = 300;
    constexpr int PLAYABLE_WORLDS = 2;
    Game game;
    const auto megabytesAfterRound = [&game] {
        for (int world = 0; world < PLAYABLE_WORLDS; ++world) {
            for (const bool bonus : {false, true}) {
                for (int id = 0; LevelsDataCollection().findLevel(world, id, bonus); ++id) {
                    game.driver.play(world, id, bonus);
                    game.driver.headless().screenshot();
                    for (int frame = 0; frame < FRAMES_IN_LEVEL; ++frame) {
                        game.playFrame();
                    }
                }
            }
        }
        std::ignore = game.driver.takeSounds();
        const auto heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
    };
    for ([[maybe_unused]] auto _ : state) {
        const double first = megabytesAfterRound();
        state.counters["second_round_growth_MB"] = megabytesAfterRound() - first;
    }
}

constexpr auto MILLISECONDS = benchmark::kMillisecond;

BENCHMARK(drawMenu)->Iterations(300)->MeasureProcessCPUTime()->UseRealTime()->Unit(MILLISECONDS);
BENCHMARK(drawLargestLevel)->Iterations(300)->MeasureProcessCPUTime()->UseRealTime()->Unit(MILLISECONDS);
BENCHMARK(updateLargestLevel)->Iterations(10'000)->Unit(MILLISECONDS);
BENCHMARK(loadCubes)->Apply(levelSizes)->Iterations(3);
BENCHMARK(updateCubes)->Apply(levelSizes)->Iterations(1000);
BENCHMARK(turnCubes)->Apply(levelSizes)->Iterations(8)->UseManualTime();
BENCHMARK(heapOverCampaigns)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace zubble
