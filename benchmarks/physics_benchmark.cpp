// The solver alone: one frame of a disc over a floor, at speeds from a landing's to far beyond any level's.

#include "platform/physics/space.h"

#include <benchmark/benchmark.h>

namespace zubble {
namespace {

constexpr double CUBE = 40;
constexpr int FLOOR_CUBES = 1000;
constexpr double FRAME_SECONDS = 1.0 / 60;

void stepFlungDisc(benchmark::State& state) {
    Space space({0, -1000}, 30);
    std::vector<BodyPtr> floor;
    for (int x = 0; x < FLOOR_CUBES; ++x) {
        auto cube = std::make_shared<Body>(BodyKind::Kinematic, BodyShape::box(CUBE, CUBE));
        cube->setPosition({x * CUBE, 0});
        cube->setSpace(&space);
        floor.push_back(cube);
    }
    auto disc = std::make_shared<Body>(BodyKind::Dynamic, BodyShape::disc(CUBE * 0.4));
    disc->setSpace(&space);

    // Along the floor, just above it, so that every sub-step looks over it.
    const auto speed = static_cast<double>(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        disc->setPosition({0, CUBE});
        disc->setVelocity({speed, 0});
        space.step(FRAME_SECONDS);
    }
    state.counters["speed"] = speed;
}

BENCHMARK(stepFlungDisc)->Arg(400)->Arg(40'000)->Arg(4'000'000)->Arg(400'000'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zubble
