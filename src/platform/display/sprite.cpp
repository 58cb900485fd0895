/*
 * Keeps a tree in which a parent owns its children and a child points back with a plain pointer,
 * so list and pointer must change together. Adding and removing first finish that relinking and
 * then announce whether the branch came onto the stage or left it, since listeners may alter the
 * tree again. Hit tests, bounds and painting walk the same list, passing positions down through
 * the transforms.
 */
#include "platform/display/sprite.h"

#include "platform/display/painter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zubble {

Sprite::~Sprite() {
    // A child with another owner outlives the sprite and would be left with a dangling parent
    // pointer.
    for (const auto& child : _children) {
        child->_parent = nullptr;
    }
}

void Sprite::addChild(DisplayObjectPtr child) {
    addChildAt(std::move(child), numChildren());
}

// The child is held by value: its old parent may have been its only owner, and a reference could be to the very list
// that taking it from there changes.
void Sprite::addChildAt(DisplayObjectPtr child, int index) { // NOLINT(performance-unnecessary-value-param)
    const auto* branch = dynamic_cast<const Sprite*>(child.get());
    if (!child || (branch && branch->contains(*this))) {
        throw std::invalid_argument("A sprite cannot hold nothing, itself or one of its parents.");
    }
    // Done after the check, so a throw leaves the tree as it was. The index is clamped after this
    // step: putting the first of three children on top asks for index 3, but two are left by now,
    // so it goes in at 2.
    detach(*child);
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->_parent = this;
    announceStageChange(child);
}

void Sprite::removeChild(const DisplayObjectPtr& child) {
    if (child && child->_parent == this) {
        removeChildAt(getChildIndex(*child));
    }
}

DisplayObjectPtr Sprite::removeChildAt(int index) {
    DisplayObjectPtr child = getChildAt(index);
    // `child` is an owner of its own, since this erases the list's pointer, which may be the last.
    detach(*child);
    announceStageChange(child);
    return child;
}

void Sprite::removeChildren() {
    // Listeners run when the list is already empty and the parent pointers are cleared, so they
    // may add children again.
    const auto leaving = std::exchange(_children, {});
    for (const auto& child : leaving) {
        child->_parent = nullptr;
    }
    std::ranges::for_each(leaving, announceStageChange);
}

void Sprite::detach(DisplayObject& child) {
    if (Sprite* parent = std::exchange(child._parent, nullptr)) {
        parent->_children.erase(parent->_children.begin() + parent->getChildIndex(child));
    }
}

// Each object is asked afresh where it is, as the listeners of the ones before it may have moved it.
void Sprite::announceStageChange(const DisplayObjectPtr& branch) {
    const bool onStage = branch->stage() != nullptr;
    // Noted before the signal goes out: a listener that takes the branch away again causes a
    // nested call, which must find it marked as on stage to report the removal.
    if (std::exchange(branch->_announcedOnStage, onStage) == onStage) {
        return;
    }
    (onStage ? branch->addedToStage : branch->removedFromStage).dispatch();
    if (const auto* sprite = dynamic_cast<const Sprite*>(branch.get())) {
        // A copy, because listeners may change the list during the loop.
        const auto snapshot = sprite->_children;
        std::ranges::for_each(snapshot, announceStageChange);
    }
}

int Sprite::getChildIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find(_children, &child, &DisplayObjectPtr::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

DisplayObjectPtr Sprite::findByName(std::string_view wanted) const {
    for (const auto& child : _children) {
        if (child->name == wanted) {
            return child;
        }
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        if (auto found = sprite ? sprite->findByName(wanted) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object._parent && contains(*object._parent));
}

DisplayObjectPtr Sprite::hitTest(Point local) {
    if (!visible || !touchable || (clipRect && !clipRect->contains(local))) {
        return nullptr;
    }
    // The topmost first. A reversed view would do, but not every compiler of ours takes one with this library.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) { // NOLINT(modernize-loop-convert)
        if (auto hit = (*child)->hitTest((*child)->transform().inverse().apply(local))) {
            return hit;
        }
    }
    return nullptr;
}

std::optional<Rect> Sprite::measure(const Affine& map) const {
    std::optional<Rect> total;
    for (const auto& child : _children) {
        include(total, child->measure(map * child->transform()));
    }
    return total && clipRect ? total->intersected(map.apply(*clipRect)) : total;
}

void Sprite::paint(Painter& painter, const PaintState& state) const {
    const PaintState inside = clipRect ? state.clippedTo(*clipRect) : state;
    if (inside.clip.empty()) {
        return;
    }
    for (const auto& child : _children) {
        // Tested here on behalf of the children; a sprite does not look at its own `visible` or
        // alpha when it paints.
        if (child->visible && child->alpha > 0) {
            child->paint(painter, inside.nested(child->transform(), child->alpha));
        }
    }
}

} // namespace zubble
