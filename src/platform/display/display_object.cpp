/*
 * Places the nodes of the display list and measures them. `transform` is worked out afresh from
 * the public fields at each call, so they can be changed without telling anyone. `globalTransform`
 * chains it up through the parents, and the bounds functions differ only in the map that they hand
 * to the virtual `measure`.
 */
#include "platform/display/display_object.h"

#include "platform/display/stage.h"

#include <cmath>

namespace zubble {

Stage* DisplayObject::stage() {
    return _parent ? _parent->stage() : dynamic_cast<Stage*>(this);
}

void DisplayObject::removeFromParent() {
    if (_parent) {
        // The temporary pointer keeps this object alive until `removeChild` has returned.
        _parent->removeChild(shared_from_this());
    }
}

void DisplayObject::setPosition(double newX, double newY) {
    x = newX;
    y = newY;
}

void DisplayObject::setScale(double scale) {
    scaleX = scale;
    scaleY = scale;
}

Affine DisplayObject::transform() const {
    const Point along = rotation == 0 ? Point(1, 0) : Point(std::cos(rotation), std::sin(rotation));
    Affine map{along * scaleX, Point(-along.y, along.x) * scaleY};
    // The map's origin is still zero here, so `apply` only scales and rotates the pivot. With x =
    // 100, scaleX = 2 and pivotX = 10 the origin becomes 80, and the pivot lands on 100.
    map.origin = Point(x, y) - map.apply(Point(pivotX, pivotY));
    return map;
}

Affine DisplayObject::globalTransform() const {
    // The parent's map stands on the left because the right one is applied first.
    return _parent ? _parent->globalTransform() * transform() : transform();
}

Point DisplayObject::localToGlobal(Point local) const {
    return globalTransform().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return globalTransform().inverse().apply(global);
}

Rect DisplayObject::boundsUnder(const Affine& map) const {
    return measure(map).value_or(Rect{map.origin.x, map.origin.y, 0, 0});
}

Rect DisplayObject::localBounds() const {
    return boundsUnder({});
}

Rect DisplayObject::bounds() const {
    return boundsUnder(transform());
}

Rect DisplayObject::globalBounds() const {
    return boundsUnder(globalTransform());
}

void DisplayObject::setWidth(double value) {
    // The old scale is not in this width, so the new one replaces it: 50 wide and a value of 100
    // give 2. The check also avoids dividing by zero.
    if (const double unscaled = localBounds().width; unscaled > 0) {
        scaleX = value / unscaled;
    }
}

void DisplayObject::setHeight(double value) {
    if (const double unscaled = localBounds().height; unscaled > 0) {
        scaleY = value / unscaled;
    }
}

void DisplayObject::scaleToWidth(double value) {
    // The qualified call bypasses overrides of `setWidth`, so `scaleX` is what changes and can be
    // copied.
    DisplayObject::setWidth(value);
    scaleY = scaleX;
}

void DisplayObject::scaleToHeight(double value) {
    DisplayObject::setHeight(value);
    scaleX = scaleY;
}

void DisplayObject::alignPivot(HAlign horizontal, VAlign vertical) {
    const Rect area = localBounds();
    pivotX = area.x + area.width * alignedShare(horizontal);
    pivotY = area.y + area.height * alignedShare(vertical);
}

DisplayObjectPtr DisplayObject::hitTest(Point local) {
    return visible && touchable && localBounds().contains(local) ? shared_from_this() : nullptr;
}

} // namespace zubble
