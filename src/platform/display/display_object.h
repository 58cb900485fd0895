#pragma once

#include "platform/core/signal.h"
#include "platform/display/geometry.h"
#include "platform/display/touch.h"

#include <memory>
#include <optional>
#include <string>

namespace zubble {

class DisplayObject;
class Painter;
class Sprite;
class Stage;
struct PaintState;

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

/// A node of the 2D display list. Always make one with `std::make_shared`; a parent owns its children.
///
/// A point of the object is moved by minus the pivot, scaled, rotated and then moved by (x, y) into its parent.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double pivotX = 0;
    double pivotY = 0;
    /// Radians, clockwise.
    double rotation = 0;
    /// Multiplies the children's. At 0 the object is not drawn but still takes touches.
    double alpha = 1;
    /// An invisible object is not drawn and takes no touches, but still counts towards its parent's bounds.
    bool visible = true;
    /// When false, touches pass through the object and its children.
    bool touchable = true;
    /// The mouse pointer is a hand over the object and its children.
    bool useHandCursor = false;
    /// A finger that comes down on the object or its children takes no part in swipes and pinches.
    bool blocksGestures = false;
    std::string name;

    /// For the tweens, timers and listeners that must end with this object.
    Scope scope;

    /// Touches on the object or on any of its children.
    Signal<const Touch&> touched;
    /// Heard by the whole branch that joins the stage, parents first, once it is in place.
    Signal<> addedToStage;
    /// Heard by the whole branch that leaves the stage, parents first, once it is detached.
    Signal<> removedFromStage;

    Sprite* parent() const { return _parent; }
    /// Null while the object is not on a stage.
    Stage* stage();
    /// Does nothing without a parent. It destroys the object if the parent was its only owner.
    void removeFromParent();

    void setPosition(double newX, double newY);
    void setScale(double scale);

    /// From the object's own coordinates to its parent's.
    Affine transform() const;
    /// Global coordinates are those of the stage or, for an object that is on none, of its topmost parent's parent.
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// In the object's own coordinates: before its scale, pivot and rotation.
    Rect localBounds() const;
    /// In the parent's coordinates.
    Rect bounds() const;
    Rect globalBounds() const;

    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Sets `scaleX` so that the unrotated object is this wide. An object of no width keeps its scale.
    virtual void setWidth(double value);
    /// Sets `scaleY` likewise.
    virtual void setHeight(double value);
    /// Scales both axes alike so that the object is this wide.
    void scaleToWidth(double value);
    void scaleToHeight(double value);

    /// Puts the pivot on that point of the present `localBounds`.
    void alignPivot(HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center);

    /// The topmost visible and touchable object at a point in this object's own coordinates: this one, one of its
    /// descendants, or null. Pictures, texts, shapes and batches are hit anywhere in their bounds.
    virtual DisplayObjectPtr hitTest(Point local);

    /// The upright rectangle round the content as `map` places it; none when there is no content.
    virtual std::optional<Rect> measure(const Affine& map) const = 0;

    /// Hands the content to the painter. The state already includes this object's own transform and alpha.
    virtual void paint(Painter& painter, const PaintState& state) const = 0;

private:
    friend class Sprite;

    Affine globalTransform() const;
    Rect boundsUnder(const Affine& map) const;

    Sprite* _parent = nullptr;
    /// What the two stage signals have last told.
    bool _announcedOnStage = false;
};

} // namespace zubble
