#pragma once

#include "model/level_components.h"
#include "world/display_components.h"
#include "world/physics_components.h"

#include <glm/vec2.hpp>

namespace zubble {

class Engine;
class Settings;

/// Ways from a body to its entity's components, and between the screen and the physics.
namespace Jorvel {

/// Null when the body has no entity, or no longer has one. The same goes for the lookups below, which also give null
/// for a component that the entity lacks.
EntityPtr getEntityFromBody(const Body& body);

template <typename Component>
Component* getComponentFromBody(const Body& body) {
    const EntityPtr entity = getEntityFromBody(body);
    return entity ? entity->get<Component>() : nullptr;
}

/// For a body whose entity must still exist, and have that component. Throws `ContractError` otherwise.
Entity& entityOf(const Body& body);
template <typename Component>
Component& componentOf(const Body& body) {
    return entityOf(body).require<Component>();
}
/// The cube display or else the single display, one of which the entity must have.
IDisplayC& displayOf(const Body& body);
IDisplayC& displayOf(const Entity& entity);

PosC* getPositionComponentFromBody(const Body& body);
TypeC* getTypeComponentFromBody(const Body& body);
IDisplayC* getDisplayComponentFromBody(const Body& body);

/// The cube display or else the single display.
IDisplayC* getDisplayComponent(const Entity& entity);
WorldPhysC* getPhysicsComponentById(const Engine& engine, const std::string& id);

/// The physics point under a point of the stage. The dog is always in the stage's middle column, and `cameraHeight`,
/// in world units, is its middle row.
glm::dvec2 foregroundLayerToPhysics(const Settings& settings, double cameraHeight, const Body& player,
                                    glm::dvec2 screenPoint);
/// The exact inverse.
glm::dvec2 physicsToForegroundLayer(const Settings& settings, double cameraHeight, const Body& player,
                                    glm::dvec2 physicsPoint);

} // namespace Jorvel
} // namespace zubble
