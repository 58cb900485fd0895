// The level world alone, without the rules and the screens.

#include "levels.h"
#include "support/test_world.h"

#include <benchmark/benchmark.h>

namespace zubble {
namespace {

struct LargeLevel : TestWorld {
    CubeLevelFile file;

    // The base is built first and the file written next, so loading has to wait for the body.
    explicit LargeLevel(const benchmark::State& state) : file(state) { load(file.path); }
};

void clearAndLoadLevel(benchmark::State& state) {
    LargeLevel level(state);
    // The level file was written before the loop, so a pass times the clearing, the reading and
    // the building, but not the writing.
    for ([[maybe_unused]] auto _ : state) {
        level.clear();
        level.load(level.file.path);
    }
}

void projectLevel(benchmark::State& state) {
    LargeLevel level(state);
    for ([[maybe_unused]] auto _ : state) {
        level.projection.setupClosestObjectsMap();
    }
}

// The view is not turned back, so each pass starts from where the last one ended.
void switchView(benchmark::State& state) {
    LargeLevel level(state);
    for ([[maybe_unused]] auto _ : state) {
        level.views.rotateCameraByType(RotationType::TYPE_RIGHT);
    }
}

void updateWorld(benchmark::State& state) {
    LargeLevel level(state);
    for ([[maybe_unused]] auto _ : state) {
        level.run(0);
    }
}

// No iteration count is fixed here, so the library chooses one for each size.
BENCHMARK(clearAndLoadLevel)->Apply(levelSizes);
BENCHMARK(projectLevel)->Apply(levelSizes);
BENCHMARK(switchView)->Apply(levelSizes);
BENCHMARK(updateWorld)->Apply(levelSizes);

} // namespace
} // namespace zubble
