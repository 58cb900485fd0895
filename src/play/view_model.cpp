/*
 * Turns a view's constant definition into axes and factors, and uses them to convert between world
 * points and the view's flat, scaled physics plane, which holds no depth.
 */
#include "play/view_model.h"

#include "model/settings.h"

#include <array>

namespace zubble {

const ViewDefinition& viewDefinitionOf(ViewId view) {
    // Indexed by `numberOf`, so the order here must follow the numbers of the ids.
    static constexpr std::array VIEWS{&BackViewModel, &LeftViewModel, &FrontViewModel, &RightViewModel};
    return *VIEWS[numberOf(view)];
}

// A left turn leads to the view of the next lower number, and the depth that it carries becomes that view's side.
ViewModel::ViewModel(const ViewDefinition& definition)
    : id(definition.id), name(definition.name), sideAxis(definition.sideAxis),
      depthAxis(sideAxis == Axis::X ? Axis::Z : Axis::X), rotationAxis(depthAxis),
      rotationFactor(definition.rotationFactor), sideFactor(definition.sideFactor), depthFactor(definition.depthFactor),
      _leftCarryFactor(viewDefinitionOf(sideOfNumber(numberOf(id) - 1)).sideFactor) {}

glm::dvec2 ViewModel::toPhysics(const glm::dvec3& world) const {
    return glm::dvec2(sideFactor * getValueBySideAxis(world), world.y) * Settings::scaleFactorToPhys;
}

glm::dvec3 ViewModel::toWorld(const glm::dvec2& physics, double depth) const {
    // The factor is +1 or -1, so multiplying by it again undoes `toPhysics`: in the back view a
    // side of 2 becomes -80, and -80 becomes 2.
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
