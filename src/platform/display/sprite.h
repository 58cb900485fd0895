#pragma once

#include "platform/display/display_object.h"

#include <string_view>
#include <vector>

namespace zubble {

/// A container. Its children are drawn in order, so the last one is on top.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// In the sprite's own coordinates. Only what lies inside is drawn, takes touches and counts towards the bounds.
    /// Under a rotation the upright rectangle round it clips.
    std::optional<Rect> clipRect;

    /// Puts the child on top, taking it from the parent it had. One that is a child already only changes its place.
    void addChild(DisplayObjectPtr child);
    /// An index beyond the ends means that end. Throws `std::invalid_argument` for null, the sprite or a parent of it.
    void addChildAt(DisplayObjectPtr child, int index);

    /// Makes an object and puts it on top: `auto logo = layer.add<Image>(texture);`.
    template <typename Object, typename... Args>
    std::shared_ptr<Object> add(Args&&... args) {
        auto child = std::make_shared<Object>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Does nothing when the object is not a child.
    void removeChild(const DisplayObjectPtr& child);
    /// Throws `std::out_of_range`.
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();

    const std::vector<DisplayObjectPtr>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Throws `std::out_of_range`.
    DisplayObjectPtr getChildAt(int index) const { return _children.at(index); }
    /// -1 when the object is not a child.
    int getChildIndex(const DisplayObject& child) const;
    /// The first descendant of that name, depth first, or null.
    DisplayObjectPtr findByName(std::string_view wanted) const;
    /// Whether the object is this sprite or a descendant of it.
    bool contains(const DisplayObject& object) const;

    DisplayObjectPtr hitTest(Point local) override;
    std::optional<Rect> measure(const Affine& map) const override;
    void paint(Painter& painter, const PaintState& state) const override;

private:
    static void detach(DisplayObject& child);
    static void announceStageChange(const DisplayObjectPtr& branch);

    std::vector<DisplayObjectPtr> _children;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace zubble
