#pragma once

#include "platform/scene/camera.h"
#include "platform/scene/mesh.h"

namespace zubble {

/// The root of the 3D world, and the camera that looks at it. `SceneRenderer` draws it.
class Scene final : public SceneNode {
public:
    /// Every mesh whose bounding box the ray meets, at any distance ahead of its origin, hidden meshes included.
    std::vector<const Mesh*> castRay(const glm::dvec3& origin, const glm::dvec3& direction) const;

    Camera camera;
};

} // namespace zubble
