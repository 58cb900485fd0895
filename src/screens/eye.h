#pragma once

#include "platform/display/frame_clip.h"
#include "screens/layout.h"

namespace zubble {

/// A sheep's eyes, which blink after random waits while they are awake.
class Eye final : public FrameClip {
public:
    /// Where a pair of eyes stands, in shares of the size of what it is laid on. `y` is its lower edge.
    struct Spot {
        double x;
        double y;
        double width;
        double degrees;
    };

    Eye(Settings& settings, const Spot& spot, Point areaSize);

    /// Blinks at once, and from then on by itself.
    void wake();
    void sleep();

private:
    void waitForNextBlink();
    FrameClipPtr self();

    Settings& _settings;
    Scope _wait;
};

using EyePtr = std::shared_ptr<Eye>;

} // namespace zubble
