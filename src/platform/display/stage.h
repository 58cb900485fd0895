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
    /// Takes a finger away from the descendants of `owner`: they hear `TouchPhase::Cancelled` and no more of it.
    void captureTouch(int id, const Sprite& owner);

    bool showsHandCursorAt(Point position);
    /// Whether the object is on this stage, and visible and touchable like all of its parents.
    bool takesTouches(const DisplayObject* object) const;

private:
    struct Receiver {
        std::weak_ptr<DisplayObject> object;
        /// Has heard the finger come down, and has not yet heard it lift.
        bool following = false;
    };

    struct Finger {
        int id;
        Point position;
        bool blocksGestures = false;
        bool down = true;
        /// The target, then its parents up to the stage.
        std::vector<Receiver> receivers;

        void tell(Receiver& receiver, TouchPhase phase) const;
    };

    std::shared_ptr<Finger> find(int id) const;
    void lift(int id, TouchPhase phase);

    std::map<int, std::shared_ptr<Finger>> _fingers;
};

using StagePtr = std::shared_ptr<Stage>;

} // namespace zubble
