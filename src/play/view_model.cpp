#include "play/view_model.h"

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

void ViewModel::cleanUp() {
    closestObjectsIds.clear();
    closestWallId.clear();
    excludedObjectsIds.clear();
    coverObjectIds.clear();
}

} // namespace zubble
