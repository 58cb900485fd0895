#include "play/view_model.h"

#include "model/settings.h"

namespace zubble {

struct ViewModel::Definition {
    std::string_view name;
    Axis sideAxis;
    int rotationFactor;
    int sideFactor;
    int depthFactor;

    static const Definition& of(int viewNumber) {
        static constexpr Definition VIEWS[] = {
            {"BackView", Axis::X, +1, -1, +1},
            {"LeftView", Axis::Z, -1, -1, -1},
            {"FrontView", Axis::X, -1, +1, -1},
            {"RightView", Axis::Z, +1, +1, +1},
        };
        return VIEWS[numberOf(sideOfNumber(viewNumber))];
    }
};

ViewModel::ViewModel(ViewId view) : ViewModel(view, Definition::of(numberOf(view))) {}

ViewModel::ViewModel(ViewId view, const Definition& definition)
    : id(view), name(definition.name), sideAxis(definition.sideAxis),
      depthAxis(sideAxis == Axis::X ? Axis::Z : Axis::X), rotationAxis(depthAxis),
      rotationFactor(definition.rotationFactor), sideFactor(definition.sideFactor), depthFactor(definition.depthFactor),
      _leftCarryFactor(Definition::of(numberOf(view) - 1).sideFactor) {}

glm::dvec2 ViewModel::toPhysics(const glm::dvec3& world) const {
    return glm::dvec2(sideFactor * getValueBySideAxis(world), world.y) * Settings::scaleFactorToPhys;
}

glm::dvec3 ViewModel::toWorld(const glm::dvec2& physics, double depth) const {
    const double side = sideFactor * physics.x / Settings::scaleFactorToPhys;
    const double height = physics.y / Settings::scaleFactorToPhys;
    return sideAxis == Axis::X ? glm::dvec3(side, height, depth) : glm::dvec3(depth, height, side);
}

void ViewModel::cleanUp() {
    closestObjectsIds.clear();
    closestObjects.clear();
    closestWallId.clear();
    excludedObjectsIds.clear();
    coverObjectIds.clear();
}

} // namespace zubble
