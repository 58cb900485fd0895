#pragma once

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/core/signal.h"
#include "platform/core/timers.h"
#include "platform/core/tweens.h"

namespace zubble {

/// Sends the seconds since the previous frame, not clamped, once a frame.
using TickProvider = Signal<double>;

/// The time and chance of one running game. It must outlive everything that it is handed to.
class Runtime {
public:
    Runtime(const Clock& source, std::uint32_t seed)
        : clock(source), timers(source), tweens(source), random(seed), _previousFrame(source.now()) {}

    /// Runs one frame at the clock's present time: the timers that are due, the tweens, then the tick listeners.
    void frame() {
        const double now = clock.now();
        const double seconds = (now - _previousFrame) / 1000;
        _previousFrame = now;
        timers.update();
        tweens.update();
        ticks.dispatch(seconds);
    }

    const Clock& clock;
    Timers timers;
    Tweens tweens;
    TickProvider ticks;
    Random random;

private:
    double _previousFrame;
};

} // namespace zubble
