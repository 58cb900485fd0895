#pragma once

#include "platform/display/frame_clip.h"
#include "platform/display/sprite.h"

#include <map>

namespace zubble {

/// The root of a display list, and the way in for fingers. Its `touched` signal hears every touch, last.
class Stage final : public Sprite {
public:
    Stage(double width, double height) : size(width, height) {}

    /// The area from (0, 0) that is stretched over the whole frame.
    Point size;

    /// Whoever runs the frames advances it, once for each.
    FrameClock frameClock;

    /// A finger of the same id that is still down is cancelled first.
    void beginTouch(int id, Point position);
    /// These two ignore a finger that is not down.
    void moveTouch(int id, Point position);
    void endTouch(int id, Point position);
    /// Lifts every finger with `TouchPhase::Cancelled`.
    void cancelTouches();

    bool showsHandCursorAt(Point position);
    /// Whether the object is on this stage, and visible and touchable like all of its parents.
    bool takesTouches(const DisplayObject& object) const;

private:
    struct Finger {
        Point position;
        bool blocksGestures = false;
        /// The target, then its parents up to the stage.
        std::vector<std::weak_ptr<DisplayObject>> receivers;
        /// How many of the receivers have been told of the finger.
        std::size_t informed = 0;
        bool down = true;
    };

    void lift(int id, TouchPhase phase);
    void deliver(int id, Finger& finger, TouchPhase phase);

    std::map<int, std::shared_ptr<Finger>> _fingers;
};

using StagePtr = std::shared_ptr<Stage>;

} // namespace zubble
