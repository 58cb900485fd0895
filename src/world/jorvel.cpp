/*
 * Follows a body's user data to its entity and components, and converts points between the stage
 * and the physics. The pointer lookups pass on null, while `entityOf` and `displayOf` insist on a
 * result. Both conversions use the same anchor and the same signed scale, which makes them
 * inverse.
 */
#include "world/jorvel.h"

#include "model/game_main_model.h"
#include "platform/ecs/engine.h"

namespace zubble::Jorvel {
namespace {

/// The stage's y runs down and the physics' y up.
glm::dvec2 pixelsPerPhysicsUnit(const Settings& settings) {
    // The zoom is the number of world units across the stage. With a width of 1000, a zoom of 10
    // and 40 physics units to a world unit, this is 2.5 pixels.
    const double scale = settings.stageWidth / settings.gameModel->currentZoom / Settings::scaleFactorToPhys;
    return {scale, -scale};
}

glm::dvec2 stageCentre(const Settings& settings) {
    return {settings.w(0.5), settings.h(0.5)};
}

glm::dvec2 physicsPointAtStageCentre(double cameraHeight, const Body& player) {
    // The body's x is in physics units already; only the camera's height needs converting.
    return {player.position().x, cameraHeight * Settings::scaleFactorToPhys};
}

} // namespace

EntityPtr getEntityFromBody(const Body& body) {
    // The cast also gives null for a body without user data.
    const auto* data = dynamic_cast<const WorldBodyData*>(body.userData.get());
    return data ? data->entity.lock() : nullptr;
}

Entity& entityOf(const Body& body) {
    // The weak pointer locks only while somebody else holds the entity, so it stays when this lock is let go.
    return deref(getEntityFromBody(body).get(), "a body whose entity must exist has none");
}

IDisplayC& displayOf(const Body& body) {
    return displayOf(entityOf(body));
}

IDisplayC& displayOf(const Entity& entity) {
    return deref(getDisplayComponent(entity), entity.name() + " has no display");
}

PosC* getPositionComponentFromBody(const Body& body) {
    return getComponentFromBody<PosC>(body);
}

TypeC* getTypeComponentFromBody(const Body& body) {
    return getComponentFromBody<TypeC>(body);
}

IDisplayC* getDisplayComponentFromBody(const Body& body) {
    // This lock ends on return, so the raw pointer is good only while something else keeps the
    // entity alive.
    const EntityPtr entity = getEntityFromBody(body);
    return entity ? getDisplayComponent(*entity) : nullptr;
}

IDisplayC* getDisplayComponent(const Entity& entity) {
    if (auto* cube = entity.get<GameCubeDisplayC>()) {
        return cube;
    }
    return entity.get<DisplayC>();
}

WorldPhysC* getPhysicsComponentById(const Engine& engine, const std::string& id) {
    const Entity* entity = engine.getEntityByName(id);
    return entity ? entity->get<WorldPhysC>() : nullptr;
}

glm::dvec2 foregroundLayerToPhysics(const Settings& settings, double cameraHeight, const Body& player,
                                    glm::dvec2 screenPoint) {
    // At 2.5 pixels per unit, a point 100 pixels right of and 100 above the centre lies 40 units
    // right of and 40 above the anchor.
    return physicsPointAtStageCentre(cameraHeight, player) +
           (screenPoint - stageCentre(settings)) / pixelsPerPhysicsUnit(settings);
}

glm::dvec2 physicsToForegroundLayer(const Settings& settings, double cameraHeight, const Body& player,
                                    glm::dvec2 physicsPoint) {
    return stageCentre(settings) +
           (physicsPoint - physicsPointAtStageCentre(cameraHeight, player)) * pixelsPerPhysicsUnit(settings);
}

} // namespace zubble::Jorvel
