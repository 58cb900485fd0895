/*
 * Places up to four quads as the sides of a cube, each half an edge from the centre. `setPos` has
 * to come before `setFace`, which reads the scale and centre only while filling a slot.
 */
#include "world/display_components.h"

#include <numbers>

namespace zubble {
namespace {

constexpr double PI = std::numbers::pi;

struct FacePlacement {
    glm::dvec3 outward;
    double yaw;
};

// Indexed by `numberOf(side)`, so the rows must follow the numbering of `Side`.
constexpr FacePlacement PLACEMENT_OF_SIDE[] = {
    {{0, 0, 1}, PI},
    {{-1, 0, 0}, PI / 2},
    {{0, 0, -1}, 0},
    {{1, 0, 0}, -PI / 2},
};

} // namespace

void GameCubeDisplayC::setPos(int scale, const APositionC& position) {
    _scale = scale;
    _centre = toVector(position);
}

// `mesh` must not be null when the slot is empty, as it is used at once.
void GameCubeDisplayC::setFace(Side side, MeshPtr mesh) {
    MeshPtr& slot = _faces[numberOf(side)];
    if (slot) {
        return;
    }
    slot = std::move(mesh);
    slot->scale = {_scale, _scale, 1};
    slot->position = _centre + offsetOf(side);
    slot->setRotation(0, PLACEMENT_OF_SIDE[numberOf(side)].yaw, 0);
}

void GameCubeDisplayC::removeFace(Side side) {
    // The move empties the slot, while the local pointer keeps the mesh alive until it has left
    // its parent.
    if (const MeshPtr face = std::move(_faces[numberOf(side)])) {
        face->removeFromParent();
    }
}

void GameCubeDisplayC::addFacesToParent(SceneNode& group) const {
    for (const MeshPtr& face : _faces) {
        if (face) {
            group.addChild(face);
        }
    }
}

void GameCubeDisplayC::setPositionInFaces(const APositionC& position) {
    forEachFace([&](Side side, Mesh& face) { face.position = toVector(position) + offsetOf(side); });
}

void GameCubeDisplayC::setVisible(bool visible) {
    forEachFace([=](Side, Mesh& face) { face.visible = visible; });
}

void GameCubeDisplayC::setVisualScale(double scale) {
    forEachFace([=](Side, Mesh& face) { face.scale = glm::dvec3(scale); });
}

glm::dvec3 GameCubeDisplayC::getPositionOfFace(ViewId view, Side faceRelativeToView) const {
    // For `Front` the two numbers cancel and the view's own side remains. Other sums can leave 0
    // to 3, hence `sideOfNumber`.
    return _centre + offsetOf(sideOfNumber(numberOf(faceRelativeToView) + numberOf(view) - numberOf(Side::Front)));
}

glm::dvec3 GameCubeDisplayC::offsetOf(Side side) const {
    // Dividing by 2.0 keeps the half of an odd edge: 3 gives 1.5.
    return PLACEMENT_OF_SIDE[numberOf(side)].outward * (_scale / 2.0);
}

} // namespace zubble
