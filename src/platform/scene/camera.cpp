/*
 * Turns the camera's position and target into a left-handed view matrix.
 */
#include "platform/scene/camera.h"

#include "platform/scene/scene_node.h"

#include <glm/ext/matrix_transform.hpp>

namespace zubble {

glm::dmat4 Camera::view() const {
    return glm::lookAtLH(position, target, Y_AXIS);
}

} // namespace zubble
