#pragma once

#include "platform/display/geometry.h"

#include <memory>

namespace zubble {

class DisplayObject;

enum class TouchPhase {
    Began,
    Moved,
    Ended,
    /// In place of `Ended`: the finger is gone, but it must not count as a tap. Heard after `Stage::cancelTouches`
    /// and `Stage::captureTouch`, and by an object that is hidden, untouchable or off the stage (itself or through a
    /// parent) when the finger lifts. A button lets go as if the finger had slid off it.
    Cancelled
};

/// One step of one finger. The object under the finger when it came down hears it first, then each of the parents
/// that it had at that moment, up to the stage. The same objects hear every later step, wherever the finger goes
/// and whatever happens to the tree, so whoever hears `Began` also hears `Ended` or `Cancelled`.
struct Touch {
    /// Tells apart the fingers that are down together.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// On the stage; `globalToLocal` of an object gives it in that object's own coordinates.
    Point position{0};
    /// The object that the finger came down on; the stage when there was none. Null once it has been destroyed.
    std::shared_ptr<DisplayObject> target;
    /// The finger came down on or inside an object with `blocksGestures`.
    bool blocksGestures = false;

    bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

} // namespace zubble
