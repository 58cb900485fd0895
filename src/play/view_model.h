#pragma once

#include "platform/ecs/entity.h"
#include "world/cell_key.h"
#include "world/side.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zubble {

/// One of the two horizontal axes of the world.
enum class Axis { X, Z };

/// What sets one view apart from the other three. The four views differ in these constants and in nothing that they
/// do, so one class, `ViewModel`, serves them all, each made from its definition below.
struct ViewDefinition {
    ViewId id;
    /// "BackView", "LeftView", "FrontView" or "RightView".
    std::string_view name;
    Axis sideAxis;
    int rotationFactor;
    int sideFactor;
    int depthFactor;
};

// The four views, named after the side on which the camera stands.
inline constexpr ViewDefinition BackViewModel{ViewId::Back, "BackView", Axis::X, +1, -1, +1};
inline constexpr ViewDefinition LeftViewModel{ViewId::Left, "LeftView", Axis::Z, -1, -1, -1};
inline constexpr ViewDefinition FrontViewModel{ViewId::Front, "FrontView", Axis::X, -1, +1, -1};
inline constexpr ViewDefinition RightViewModel{ViewId::Right, "RightView", Axis::Z, +1, +1, +1};

/// The definition of the view with that id.
const ViewDefinition& viewDefinitionOf(ViewId view);

/// One of the four ways to look at the world, and the objects that take part in its physics. With one class for all
/// four views, its public part is the interface of a view: there is no `IViewModel` beside it.
///
/// Physics x = `sideFactor` x the coordinate on `sideAxis` x 40, and grows to the right of the screen.
class ViewModel {
public:
    explicit ViewModel(const ViewDefinition& definition);
    explicit ViewModel(ViewId view) : ViewModel(viewDefinitionOf(view)) {}
    ViewModel(const ViewModel&) = delete;
    ViewModel& operator=(const ViewModel&) = delete;

    /// `point` is anything with an x and a z.
    template <typename Point>
    double getValueBySideAxis(const Point& point) const {
        return sideAxis == Axis::X ? point.x : point.z;
    }
    template <typename Point>
    double getValueByDepthAxis(const Point& point) const {
        return depthAxis == Axis::X ? point.x : point.z;
    }

    /// A world point, or a velocity, in this view's physics.
    glm::dvec2 toPhysics(const glm::dvec3& world) const;
    /// The world point that lies at a physics point and at a depth in world units.
    glm::dvec3 toWorld(const glm::dvec2& physics, double depth) const;

    /// Whether `depth` is strictly nearer this view's camera than `other`.
    bool isNearer(double depth, double other) const { return depth * depthFactor > other * depthFactor; }

    /// A depth of this view as a side value, side factor included, of the view that a left or a right turn leads to.
    double calculateCurrentDepthAsFutureSideFromLeft(double depth) const { return depth * _leftCarryFactor; }
    double calculateCurrentDepthAsFutureSideFromRight(double depth) const { return -depth * _leftCarryFactor; }

    /// Forgets the level's objects.
    void cleanUp();

    const ViewId id;
    /// "BackView", "LeftView", "FrontView" or "RightView".
    const std::string_view name;
    const Axis sideAxis;
    const Axis depthAxis;
    /// The dog's mesh rolls about this axis, by `rotationFactor` x its body's turn.
    const Axis rotationAxis;
    const int rotationFactor;
    const int sideFactor;
    /// The end of the depth axis on which the camera stands: +1 or -1.
    const int depthFactor;

    /// The view from the other end of the depth axis.
    ViewModel* opposite = nullptr;
    /// The dog has been steered or teleported since this view became current.
    bool playerMoved = false;

    // Filled by `ViewProjection`.

    /// The entities whose bodies make this view's physics, apart from the breaking platforms.
    std::vector<std::string> closestObjectsIds;
    /// The same entities, in the same order, so that a turn need not look each one up by its name.
    std::vector<std::shared_ptr<const Entity>> closestObjects;
    /// The wall or platform that reaches nearest to the camera; empty when the level has none.
    std::string closestWallId;
    /// The moving platforms that start behind something else, and so are not solid.
    std::unordered_set<std::string> excludedObjectsIds;
    /// The breaking platforms that stand in front of everything else of a cell, the nearest last.
    std::map<CellKey, std::vector<std::string>> coverObjectIds;

private:
    const int _leftCarryFactor;
};

} // namespace zubble
