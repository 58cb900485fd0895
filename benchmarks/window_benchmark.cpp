// The real program in a 1280x720 window on a virtual desktop, with software GL. The figures are the counters.

#include "frame_probe/frame_record.h"
#include "levels.h"
#include "staged_data.h"
#include "window/windowed_game.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace zubble {
namespace {

using namespace std::chrono_literals;

constexpr glm::ivec2 SIZE{1280, 720};
constexpr int STARTS = 5;
constexpr auto SETTLING_TIME = 2s;
constexpr auto WATCHING_TIME = 10s;
constexpr auto REVERSAL_TIME = 500ms;

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

/// All that is prepared before the clock starts. The largest level takes the place of the first.
struct Bench {
    StagedData data{largestLevel()};
    Rehearsal sights{data.path(), SIZE};
    VirtualDesktop desktop{SIZE};
};

/// One start of the program, up to its main menu.
struct Run {
    explicit Run(Bench& bench)
        : game(bench.desktop, bench.sights, bench.data.path(),
               {"LIBGL_ALWAYS_SOFTWARE=1", "SDL_AUDIODRIVER=dummy", "LD_PRELOAD=" ZUBBLE_FRAME_PROBE,
                fmt::format("{}={}", FRAME_LOG_VARIABLE, log.string())}) {
        // The splash covers the menu until that takes touches.
        game.waitUntil("the main menu", [&] { return game.shows(bench.sights.mainMenu); });
    }

    std::vector<FrameRecord> framesSince(double seconds) const {
        std::vector<FrameRecord> frames;
        std::ifstream stream(log, std::ios::binary);
        for (FrameRecord frame{}; stream.read(reinterpret_cast<char*>(&frame), sizeof frame);) {
            if (frame.seconds >= seconds) {
                frames.push_back(frame);
            }
        }
        return frames;
    }

    TempFolder folder;
    std::filesystem::path log = folder.path() / "frames";
    double startTime = now();
    WindowedGame game;
};

/// A frame's time runs from one presentation to the next, so it is 16.7 ms when all is well.
std::vector<double> millisecondsBetween(const std::vector<FrameRecord>& frames) {
    std::vector<double> times;
    for (std::size_t index = 1; index < frames.size(); ++index) {
        times.push_back(1000 * (frames[index].seconds - frames[index - 1].seconds));
    }
    return times;
}

void reportFrames(benchmark::State& state, const std::vector<FrameRecord>& frames) {
    const std::vector<double> times = millisecondsBetween(frames);
    const auto count = static_cast<double>(times.size());
    state.counters["frame_p50_ms"] = percentile(times, 0.5);
    state.counters["frame_p99_ms"] = percentile(times, 0.99);
    state.counters["fps"] = count / (frames.back().seconds - frames.front().seconds);
    state.counters["cpu_per_frame_ms"] =
        1000 * (frames.back().processorSeconds - frames.front().processorSeconds) / count;
}

/// The medians of several starts.
void windowStart(benchmark::State& state) {
    Bench bench;
    std::vector<double> toFirstFrame;
    std::vector<double> toMenu;
    for ([[maybe_unused]] auto _ : state) {
        const Run run(bench);
        toMenu.push_back(now() - run.startTime);
        toFirstFrame.push_back(run.framesSince(0).at(0).seconds - run.startTime);
    }
    state.counters["first_frame_ms"] = 1000 * percentile(toFirstFrame, 0.5);
    state.counters["menu_ms"] = 1000 * percentile(toMenu, 0.5);
}

void windowMenu(benchmark::State& state) {
    Bench bench;
    for ([[maybe_unused]] auto _ : state) {
        const Run run(bench);
        const double start = now();
        std::this_thread::sleep_for(WATCHING_TIME);
        reportFrames(state, run.framesSince(start));
    }
}

/// From the frame that reveals the level, with the dog rolling to and fro.
void windowLargestLevel(benchmark::State& state) {
    Bench bench;
    for ([[maybe_unused]] auto _ : state) {
        Run run(bench);
        run.game.enterFirstLevel();
        const double start = now();
        for (int reversal = 0; reversal < WATCHING_TIME / REVERSAL_TIME; ++reversal) {
            const char* key = reversal % 2 == 0 ? "Right" : "Left";
            bench.desktop.setKey(key, true);
            std::this_thread::sleep_for(REVERSAL_TIME);
            bench.desktop.setKey(key, false);
        }
        reportFrames(state, run.framesSince(start));
        state.counters["peak_memory_MiB"] = run.game.process().peakMebibytes();
    }
}

/// In a level, whose physics goes on.
void windowMinimised(benchmark::State& state) {
    Bench bench;
    for ([[maybe_unused]] auto _ : state) {
        Run run(bench);
        run.game.enterFirstLevel();
        bench.desktop.minimiseAll();
        std::this_thread::sleep_for(SETTLING_TIME);
        const double start = now();
        const double usedBefore = run.game.process().processorSeconds();
        std::this_thread::sleep_for(WATCHING_TIME);
        state.counters["percent_of_a_core"] =
            100 * (run.game.process().processorSeconds() - usedBefore) / (now() - start);
    }
}

BENCHMARK(windowStart)->Iterations(STARTS)->Unit(benchmark::kSecond);
BENCHMARK(windowMenu)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(windowLargestLevel)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(windowMinimised)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace zubble
