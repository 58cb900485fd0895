#pragma once

#include "platform/core/runtime.h"

namespace zubble {

/// Measures the frame rate over windows of 20 frames.
class FrameRateMeter {
public:
    explicit FrameRateMeter(TickProvider& ticks) { ticks.add(_scope, this, &FrameRateMeter::count); }

    /// Of the last complete window; 0 before the first.
    double fps() const { return _fps; }

private:
    static constexpr int WINDOW_FRAMES = 20;

    void count(double seconds) {
        _totalTime += seconds;
        if (++_frameCount == WINDOW_FRAMES) {
            _fps = _frameCount / _totalTime;
            _frameCount = 0;
            _totalTime = 0;
        }
    }

    int _frameCount = 0;
    double _totalTime = 0;
    double _fps = 0;
    Scope _scope;
};

} // namespace zubble
