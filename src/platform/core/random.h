#pragma once

#include <cstdint>
#include <random>

namespace zubble {

/// The one source of chance of a running game. A seed gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint32_t seed) : _generator(seed) {}

    /// Uniform in [0, 1).
    double next() { return static_cast<double>(_generator()) / 4294967296.0; }

    /// A uniform whole number from 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() * count); }

private:
    std::mt19937 _generator;
};

} // namespace zubble
