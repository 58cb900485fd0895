#pragma once

#include "platform/core/runtime.h"

#include <algorithm>
#include <cmath>

namespace zubble {

/// A runtime on a virtual clock, for tests that need time to pass.
struct TestRuntime {
    VirtualClock clock;
    Runtime runtime{clock, 1};

    /// Runs at least one frame.
    void run(double seconds, int framesPerSecond = 60) {
        const long frames = std::max(1L, std::lround(seconds * framesPerSecond));
        for (long frame = 0; frame < frames; ++frame) {
            clock.advance(1000.0 / framesPerSecond);
            runtime.frame();
        }
    }
};

} // namespace zubble
