#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

// What changes about a level's objects while it is played. Lengths are in world units.

namespace zubble {

/// The run of a moving platform, whose `PosC` is where it is now.
struct MovingDataC {
    /// Units a second, the way that the platform is heading.
    glm::dvec3 step() const { return forwardStep * static_cast<double>(direction); }
    /// The point that it is heading for.
    const glm::dvec3& currentDirection() const { return direction > 0 ? end : start; }
    /// Whether a platform at that position has got there. Its start and its end must differ.
    bool hasArrived(const glm::dvec3& position) const {
        // Without it, rounding would cost a run of a whole number of frames one frame more.
        constexpr double TOLERANCE = 1e-9;
        return glm::dot(position - currentDirection(), glm::normalize(step())) >= -TOLERANCE;
    }

    glm::dvec3 start{0};
    glm::dvec3 end{0};
    /// Units a second from the start towards the end.
    glm::dvec3 forwardStep{0};
    /// +1 towards the end, -1 on the way back.
    int direction = 1;

    // At the checkpoint.
    glm::dvec3 savedPosition{0};
    int savedDirection = 1;
};

/// The landings that a breaking platform has left. Both are 0 until the life-limit system has met the platform.
struct CurrentLifeC {
    int currentLives = 0;
    /// At the checkpoint.
    int initialLives = 0;
};

/// The bobbing of a sheep.
struct BouncyC {
    /// The height of its mesh.
    double y = 0;
    /// The yaw of its mesh, in radians.
    double baseRotY = 0;
    /// Its place in the sine table.
    int currentDySpeed = 0;
    /// The most that it rises in one frame.
    double yFactor = 1;
};

} // namespace zubble
