#include "platform/scene/scene.h"

#include "platform/scene/mesh_walk.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace zubble {
namespace {

/// A quad's box has no thickness, so rounding must not decide whether a ray meets it. In world units.
constexpr double BOX_TOLERANCE = 1e-9;

struct Ray {
    glm::dvec3 origin;
    /// Of length 1.
    glm::dvec3 direction;

    bool passesWithin(double distance, const glm::dvec3& point) const {
        const glm::dvec3 aside = glm::cross(point - origin, direction);
        return glm::dot(aside, aside) <= distance * distance;
    }

    bool meetsBox(const glm::dvec3& centre, const glm::dvec3& halfSize) const {
        double enter = 0;
        double leave = std::numeric_limits<double>::infinity();
        for (int axis = 0; axis < 3; ++axis) {
            const double offset = centre[axis] - origin[axis];
            if (direction[axis] != 0) {
                const double middle = offset / direction[axis];
                const double half = halfSize[axis] / std::abs(direction[axis]);
                enter = std::max(enter, middle - half);
                leave = std::min(leave, middle + half);
            } else if (std::abs(offset) > halfSize[axis]) {
                return false;
            }
        }
        return enter <= leave;
    }

    bool meets(const Geometry& geometry, const glm::dmat4& toWorld) const {
        glm::dvec3 halfSize(BOX_TOLERANCE);
        for (int axis = 0; axis < 3; ++axis) {
            halfSize += glm::abs(glm::dvec3(toWorld[axis])) * geometry.halfSize[axis];
        }
        return meetsBox(toWorld * glm::dvec4(geometry.centre, 1), halfSize);
    }
};

} // namespace

std::vector<const Mesh*> Scene::castRay(const glm::dvec3& origin, const glm::dvec3& direction) const {
    const Ray ray{origin, glm::normalize(direction)};
    std::vector<const Mesh*> hits;
    forEachMesh(*this, glm::dmat4(1), Hidden::Visit, [&](const PlacedMesh& placed) {
        // The box round a turned mesh reaches at most the square root of 3 times as far as the mesh.
        if (ray.passesWithin(2 * placed.radius, placed.origin) &&
            ray.meets(*placed.mesh.geometry, placed.transform())) {
            hits.push_back(&placed.mesh);
        }
    });
    return hits;
}

} // namespace zubble
