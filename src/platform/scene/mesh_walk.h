#pragma once

#include "platform/scene/mesh.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace zubble {

/// A mesh met on a walk, with a sphere round it that is cheap to test before its whole transform is worked out.
struct PlacedMesh {
    glm::dmat4 transform() const { return parentTransform * mesh.transform(); }

    const Mesh& mesh;
    const glm::dmat4& parentTransform;
    glm::dvec3 origin;
    double radius;
};

enum class Hidden { Skip, Visit };

/// Visits the meshes below `group` in order, placed in the space into which `transform` carries the group's own.
/// `stretch` is the most by which that transform lengthens anything.
template <typename Visitor>
void forEachMesh(const SceneNode& group, const glm::dmat4& transform, Hidden hidden, const Visitor& visit,
                 double stretch = 1) {
    group.forEachChild([&](const SceneNode& node) {
        if (!node.visible && hidden == Hidden::Skip) {
            return;
        }
        const glm::dvec3 size = glm::abs(node.scale);
        const double nodeStretch = stretch * std::max({size.x, size.y, size.z});
        if (const Mesh* mesh = node.asMesh()) {
            visit(PlacedMesh{*mesh, transform, transform * glm::dvec4(node.position, 1),
                             mesh->geometry->radius * nodeStretch});
        }
        if (node.childCount() > 0) {
            forEachMesh(node, transform * node.transform(), hidden, visit, nodeStretch);
        }
    });
}

} // namespace zubble
