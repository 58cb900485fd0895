#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace zubble {

/// An orthographic camera with +y up. It clips nothing in depth, not even what lies behind it.
struct Camera {
    /// From the world to the camera's space: x to the right, y up, z away from the viewer, in world units.
    glm::dmat4 view() const;

    glm::dvec3 position{0, 0, -1};
    /// The point in the middle of the picture; never straight above or below `position`.
    glm::dvec3 target{0};
    /// Pixels for one world unit.
    double zoom = 1;
};

} // namespace zubble
