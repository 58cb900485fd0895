#pragma once

#include "platform/core/contract.h"
#include "platform/ecs/entity.h"
#include "platform/physics/body.h"
#include "world/cell_key.h"

#include <optional>
#include <utility>

namespace zubble {

/// What the game attaches to every body that the factory makes.
struct WorldBodyData final : BodyUserData {
    /// The body must come from the factory; `ContractError` for one that does not.
    static WorldBodyData& of(const Body& body) {
        auto* data = dynamic_cast<WorldBodyData*>(body.userData.get());
        return deref(data, "WorldBodyData::of was given a body that the game object factory did not make");
    }

    /// The owner. A body may outlive it, in a list of removed bodies for one.
    std::weak_ptr<Entity> entity;
    /// The body is a sheep's proximity sensor.
    bool extra = false;
    /// On a breaking platform: the cell of the stack in which it last became solid.
    std::optional<CellKey> key;
};

/// An entity's 2D body, in physics units.
struct APhysC {
    /// Puts the body into a space, or takes it out for null. Does nothing without a body.
    void setSpace(Space* space) const {
        if (body) {
            body->setSpace(space);
        }
    }

    double x() const { return body->position().x; }
    double y() const { return body->position().y; }
    void setX(double value) const { body->setPosition({value, y()}); }
    void setY(double value) const { body->setPosition({x(), value}); }

    BodyPtr body;
};

/// On every object that takes part in the physics of some view.
struct WorldPhysC : APhysC {};

/// A sheep's second, larger sensor, at which the dog barks.
struct ExtraWorldPhysC : APhysC {};

struct PlayerPhysC : APhysC {
    /// The dog's world coordinate on the current view's depth axis x 40, without any sign factor.
    double z = 0;
};

/// The roll of the dog's body in this frame and in the one before, in radians.
struct RotC {
    void setRotation(double value) { previousRotation = std::exchange(rotation, value); }

    double rotation = 0;
    double previousRotation = 0;
};

} // namespace zubble
