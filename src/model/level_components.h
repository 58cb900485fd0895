#pragma once

#include "model/object_types.h"

#include <string>

// The components that level files carry. A loaded level is known to be complete: every entity has a `TypeC` and a
// `PosC`, and each of the others where its comment says so. No two entities share a component.

namespace zubble {

struct TypeC {
    ObjectType type = ObjectType::Player;
    SubType subType = SubType::None;
    /// The entity's name in the engine.
    std::string id;
};

/// A point in world units, y up.
struct APositionC {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// The centre of an object.
struct PosC : APositionC {};

/// On walls and platforms: the side faces that exist.
struct CubeC {
    static constexpr int FACE_COUNT = 4;

    /// Bit 0 is the back (+z), bit 1 the left (-x), bit 2 the front (-z) and bit 3 the right (+x).
    int walls = 0;

    bool hasFace(int face) const { return face >= 0 && face < FACE_COUNT && (walls & (1 << face)) != 0; }
};

/// On moving platforms: the end point of the path.
struct MovingC : APositionC {
    /// Seconds from the start to the end point; positive.
    double time = 3;
};

/// On breaking platforms.
struct LifeC {
    static constexpr int MAX_LIFES = 3;

    /// Landings before the platform breaks, 1 to `MAX_LIFES`.
    int lifes = 1;
};

/// On the dog house.
struct DirC {
    /// The way that it faces, 0 to 3.
    int dir = 0;
};

/// On frenzy bottles.
struct TimerC {
    /// Seconds of the frenzy; positive.
    double time = 10;
};

/// On the platforms where a tutorial shows a hint. Neither number is checked when a level loads.
struct HelperC {
    /// The hint's id.
    int type = 0;
    /// The place in the tutorial's sequence.
    int order = -1;
};

} // namespace zubble
