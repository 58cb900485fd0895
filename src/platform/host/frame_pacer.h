#pragma once

#include <algorithm>

namespace zubble {

/// Keeps frames on an even beat. All times are milliseconds.
class FramePacer {
public:
    explicit FramePacer(double period) : _period(period) {}

    /// Call when a frame is finished. A sleep that overruns does not shift the beat, and a slow frame is never made
    /// up for with fast ones.
    double nextFrameTime(double now) { return _due = std::max(_due + _period, now); }

private:
    double _period;
    double _due = 0;
};

} // namespace zubble
