#pragma once

#include "platform/core/contract.h"
#include "platform/core/scope.h"

#include <glm/ext/quaternion_double.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace zubble {

class Mesh;
class SceneNode;
using SceneNodePtr = std::shared_ptr<SceneNode>;

inline constexpr glm::dvec3 X_AXIS{1, 0, 0};
inline constexpr glm::dvec3 Y_AXIS{0, 1, 0};
inline constexpr glm::dvec3 Z_AXIS{0, 0, 1};

/// A place in the 3D world and the group of nodes that go with it.
///
/// The world is left-handed: seen from -z, +x is right and +y is up. A positive angle (always radians) carries y to z
/// about the x axis, z to x about the y axis, and x to y about the z axis.
class SceneNode {
public:
    SceneNode() = default;
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;
    virtual ~SceneNode();

    /// Replaces the orientation: a turn about x, then one about y, then one about z, all axes of the parent.
    void setRotation(double x, double y, double z);
    /// Adds a turn about a unit axis of the parent (of the world, for a child of the scene) through `position`.
    void rotate(const glm::dvec3& axis, double angle);
    /// From the node's own space to its parent's: scale, then orientation, then position.
    glm::dmat4 transform() const;

    /// Takes the child from the parent that it had. Adding and removing cost the same however many children there are.
    void addChild(SceneNodePtr child);
    /// Does nothing without a parent.
    void removeFromParent();
    SceneNode* parent() const { return _parent; }
    std::size_t childCount() const { return _children.size() - _gaps; }

    /// Visits the children in the order in which they were added. The visitor must not add or remove any:
    /// `ContractError` for one that does.
    template <typename Visitor>
    void forEachChild(Visitor visit) const {
        // By index, so that a visitor that breaks the rule is caught before the list is walked any further.
        const std::size_t count = _children.size();
        const std::size_t gaps = _gaps;
        for (std::size_t index = 0; index < count; ++index) {
            if (const SceneNodePtr& child = _children[index]) {
                visit(*child);
                expects(_children.size() == count && _gaps == gaps,
                        "a visitor of forEachChild added or removed a child");
            }
        }
    }

    virtual const Mesh* asMesh() const { return nullptr; }

    std::string name;
    glm::dvec3 position{0};
    glm::dvec3 scale{1};
    glm::dquat orientation{1, 0, 0, 0};
    /// A hidden node hides its children too.
    bool visible = true;
    /// For tweens and listeners that must end with the node.
    Scope scope;

private:
    void closeGaps();

    SceneNode* _parent = nullptr;
    std::size_t _indexInParent = 0;
    /// A removed child leaves a null behind until half of the list is such gaps.
    std::vector<SceneNodePtr> _children;
    std::size_t _gaps = 0;
};

} // namespace zubble
