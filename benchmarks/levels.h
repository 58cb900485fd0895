#pragma once

#include "platform/storage/temp_folder.h"

#include <benchmark/benchmark.h>

namespace zubble {

/// A level of as many cubes as the benchmark's argument: a slanted sheet of platforms, every one of which is solid in
/// every view. A tenth of them are animated and a hundredth move.
struct CubeLevelFile {
    explicit CubeLevelFile(const benchmark::State& state);

    TempFolder folder;
    std::filesystem::path path;
};

/// Runs a benchmark for each size of `CubeLevelFile`.
void levelSizes(benchmark::internal::Benchmark* measurement);

/// The shipped level with the most objects.
std::filesystem::path largestLevel();

} // namespace zubble
