#pragma once

#include "platform/physics/body.h"

#include <vector>

namespace zubble {

class ViewModel;

/// How the dog stands among the objects of the view after a turn, and what play makes of it until the dog is free.
/// `DepthResolution` alone decides it, from what the dog overlaps when a turn ends, and updates it as the dog gets
/// free; the next turn starts from it. `ViewProjection` alone records which view's objects it put into the space.
struct Standing {
    /// Overlaps a box that does not hide it: the box is left out of the space until the dog has left its column.
    bool isPlayerIntersectingBox = false;
    /// Behind a box, or behind a wall's face, as the current view's camera sees it.
    bool isPlayerBehindBox = false;
    bool isPlayerBehindWall = false;
    /// Behind something, with objects both in front of it and behind it along the view's axis: it keeps to the
    /// current view's objects, and carries its own depth, rounded, into the next turn.
    bool isPlayerBetweenObjects = false;
    /// Its depth was pushed in front of a platform that it overlapped, and the next turn carries that depth.
    bool newPositionSetWhenInterecting = false;

    /// The view whose objects are in the space: the current one or, while the dog is behind something, its opposite.
    /// Null before the first level.
    const ViewModel* solidView = nullptr;
    /// The platforms that the dog overlapped, and those of their column behind it, left out of the space for now.
    std::vector<BodyPtr> excluded;

    bool isPlayerBehindSomething() const { return isPlayerBehindBox || isPlayerBehindWall; }

    /// Forgets how the dog stood, but not which view's objects are in the space. The excluded bodies stay out.
    void clear() {
        const ViewModel* const inSpace = solidView;
        *this = {};
        solidView = inSpace;
    }
};

} // namespace zubble
