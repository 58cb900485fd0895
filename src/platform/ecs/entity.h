#pragma once

#include "platform/core/contract.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zubble {

class Engine;

/// Stands for one component class. Two classes have two kinds even when one derives from the other.
using ComponentKind = const void*;

template <typename Component>
ComponentKind componentKind() {
    static const struct Tag { const Tag* self = this; } tag;
    return &tag;
}

/// A named set of components, at most one of each class. Always held by a `std::shared_ptr`.
class Entity : public std::enable_shared_from_this<Entity> {
public:
    explicit Entity(std::string name) : _name(std::move(name)) {}
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    const std::string& name() const { return _name; }

    /// Replaces a component of the same class. The engine's node lists follow before this returns.
    template <typename Component>
    void add(std::shared_ptr<Component> component) {
        attach(componentKind<Component>(), std::move(component));
    }

    /// Gives the component that was taken off, or null.
    template <typename Component>
    std::shared_ptr<Component> remove() {
        return std::static_pointer_cast<Component>(detach(componentKind<Component>()));
    }

    template <typename Component>
    Component* get() const {
        const Slot* slot = find(componentKind<Component>());
        return slot ? static_cast<Component*>(slot->component.get()) : nullptr;
    }

    /// As `get`, for a component that the entity must have. Throws `ContractError`, naming both, when it lacks it.
    template <typename Component>
    Component& require() const {
        if (Component* component = get<Component>()) [[likely]] {
            return *component;
        }
        throw ContractError(_name + " has no " + readableTypeName(typeid(Component)));
    }

    /// As `get`, for a caller that keeps the component.
    template <typename Component>
    std::shared_ptr<Component> share() const {
        const Slot* slot = find(componentKind<Component>());
        return slot ? std::static_pointer_cast<Component>(slot->component) : nullptr;
    }

    template <typename Component>
    bool has() const {
        return find(componentKind<Component>()) != nullptr;
    }

private:
    friend class Engine;

    struct Slot {
        ComponentKind kind;
        std::shared_ptr<void> component;
    };

    const Slot* find(ComponentKind kind) const {
        const auto slot = std::ranges::find(_slots, kind, &Slot::kind);
        return slot == _slots.end() ? nullptr : &*slot;
    }
    void attach(ComponentKind kind, std::shared_ptr<void> component);
    std::shared_ptr<void> detach(ComponentKind kind);

    std::string _name;
    std::vector<Slot> _slots;
    Engine* _engine = nullptr;
};

using EntityPtr = std::shared_ptr<Entity>;

} // namespace zubble
