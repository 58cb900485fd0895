/*
 * Changes an entity's components and has its engine, if any, refresh the node lists that select by
 * that kind. The slot is changed first, so listeners see the new state.
 */
#include "platform/ecs/entity.h"

#include "platform/ecs/engine.h"

namespace zubble {

void Entity::attach(ComponentKind kind, std::shared_ptr<void> component) {
    const EntityPtr self = shared_from_this();
    // A listener of the removal may attach another component of this kind.
    while (detach(kind)) {
    }
    _slots.push_back({kind, std::move(component)});
    if (_engine) {
        _engine->refresh(*this, kind);
    }
}

std::shared_ptr<void> Entity::detach(ComponentKind kind) {
    const auto slot = std::ranges::find(_slots, kind, &Slot::kind);
    if (slot == _slots.end()) {
        return nullptr;
    }
    // A listener may drop the last other pointer to the entity; this one keeps it alive until the
    // return.
    const EntityPtr self = shared_from_this();
    // Held here, the component outlives the listeners that hear of its removal.
    std::shared_ptr<void> component = std::move(slot->component);
    _slots.erase(slot);
    if (_engine) {
        _engine->refresh(*this, kind);
    }
    return component;
}

} // namespace zubble
