#pragma once

#include "model/level_components.h"
#include "platform/scene/mesh.h"
#include "world/side.h"

#include <array>

namespace zubble {

inline glm::dvec3 toVector(const APositionC& position) {
    return {position.x, position.y, position.z};
}

/// What an object shows of itself in the scene, whether that is one node or a cube's faces.
class IDisplayC {
public:
    virtual ~IDisplayC() = default;

    virtual void setVisible(bool visible) = 0;
    /// Replaces the scale of the object's meshes by this one on all axes.
    virtual void setVisualScale(double scale) = 0;

    /// The object is out of play: a gathered sheep or a broken platform.
    bool removed = false;
};

/// The one scene node of the dog, a sheep or the dog house.
class DisplayC final : public IDisplayC {
public:
    void setVisible(bool visible) override { displayableContainer->visible = visible; }
    void setVisualScale(double scale) override { displayableContainer->scale = glm::dvec3(scale); }

    /// An empty component gets its node when it is attached, and loses it again when its entity leaves the engine.
    SceneNodePtr displayableContainer;
};

/// The side faces of a wall or a platform.
class GameCubeDisplayC final : public IDisplayC {
public:
    /// Fixes the cube's edge and the centre that `setFace` and `getPositionOfFace` go by.
    void setPos(int scale, const APositionC& position);
    /// Scales, turns and places a unit quad as that side. A slot that is filled already keeps its mesh.
    void setFace(Side side, MeshPtr mesh);
    /// Takes the face, if there is one, out of the scene and out of its slot.
    void removeFace(Side side);
    void addFacesToParent(SceneNode& group) const;
    /// Moves the faces to a new centre. `getPositionOfFace` keeps to the first.
    void setPositionInFaces(const APositionC& position);

    void setVisible(bool visible) override;
    /// For unit cubes, where 1 is the built size.
    void setVisualScale(double scale) override;

    /// The face on that side, which is the one that looks at that view's camera; null when the cube lacks it.
    Mesh* getFaceByViewId(ViewId view) const { return _faces[numberOf(view)].get(); }
    /// The centre of the side that is the left, right, front or back as seen from a view, whether it has a face or not.
    glm::dvec3 getPositionOfFace(ViewId view, Side faceRelativeToView) const;

    /// Calls `visit(side, mesh)` for the faces that exist.
    template <typename Visitor>
    void forEachFace(Visitor visit) const {
        for (const Side side : ALL_SIDES) {
            if (Mesh* face = getFaceByViewId(side)) {
                visit(side, *face);
            }
        }
    }

private:
    glm::dvec3 offsetOf(Side side) const;

    std::array<MeshPtr, ALL_SIDES.size()> _faces;
    glm::dvec3 _centre{0};
    int _scale = 1;
};

} // namespace zubble
