/*
 * Links nodes into a tree: a parent shares ownership of its children, and each child keeps a plain
 * pointer back and its slot, so removal needs no search.
 */
#include "platform/scene/scene_node.h"

#include <glm/gtc/quaternion.hpp>

namespace zubble {

SceneNode::~SceneNode() {
    // A child with another owner would be left with a dangling pointer.
    forEachChild([](SceneNode& child) { child._parent = nullptr; });
}

void SceneNode::setRotation(double x, double y, double z) {
    orientation = glm::angleAxis(z, Z_AXIS) * glm::angleAxis(y, Y_AXIS) * glm::angleAxis(x, X_AXIS);
}

void SceneNode::rotate(const glm::dvec3& axis, double angle) {
    // Keeps rounding over many turns from distorting `transform`.
    orientation = glm::normalize(glm::angleAxis(angle, axis) * orientation);
}

glm::dmat4 SceneNode::transform() const {
    const glm::dmat3 axes = glm::mat3_cast(orientation);
    return {{axes[0] * scale.x, 0}, {axes[1] * scale.y, 0}, {axes[2] * scale.z, 0}, {position, 1}};
}

void SceneNode::addChild(SceneNodePtr child) {
    child->removeFromParent();
    child->_parent = this;
    child->_indexInParent = _children.size();
    _children.push_back(std::move(child));
}

void SceneNode::removeFromParent() {
    if (!_parent) {
        return;
    }
    // The parent may be the last owner.
    const SceneNodePtr self = std::move(_parent->_children[_indexInParent]);
    // With four children, the third removal (3 > 2) closes the gaps.
    if (++_parent->_gaps > _parent->_children.size() / 2) {
        _parent->closeGaps();
    }
    _parent = nullptr;
}

void SceneNode::closeGaps() {
    std::erase(_children, nullptr);
    // A stale slot would make `removeFromParent` take out another child.
    for (std::size_t index = 0; index < _children.size(); ++index) {
        _children[index]->_indexInParent = index;
    }
    _gaps = 0;
}

} // namespace zubble
