/*
 * Copies the body's position to the mesh on each update and turns the mesh by the change in the
 * body's angle, scaled down. The level's components come in through init, and the held mesh
 * doubles as the sign that there is something to draw.
 */
#include "play/render_player_system.h"

#include "model/settings.h"
#include "play/view_manager.h"

namespace zubble {
namespace {

/// The mesh rolls more slowly than the body, so that the dog's face can be read.
constexpr double ROLL_SHARE = 0.6;

} // namespace

void RenderPlayerSystem::init(const DisplayC& playerDisplay, std::shared_ptr<const PlayerPhysC> playerPhysics,
                              std::shared_ptr<RotC> playerRotation) {
    _mesh = playerDisplay.displayableContainer;
    _physics = std::move(playerPhysics);
    _rotation = std::move(playerRotation);
}

void RenderPlayerSystem::update(double /*seconds*/) {
    if (!_mesh) {
        return;
    }
    const ViewModel& view = _viewManager.currentViewModel();
    const Body& body = *_physics->body;
    // Comes first, so that the difference below ends at the body's present angle. From 1.0 to 1.5
    // with a rotation factor of 1, the roll is -0.5 and the mesh turns by -0.3.
    _rotation->setRotation(body.rotation);
    const double roll = view.rotationFactor * (_rotation->previousRotation - _rotation->rotation);
    _mesh->rotate(view.rotationAxis == Axis::X ? X_AXIS : Z_AXIS, ROLL_SHARE * roll);
    _mesh->position = view.toWorld(body.position(), _physics->z / Settings::scaleFactorToPhys);
}

void RenderPlayerSystem::removedFromEngine(Engine& /*engine*/) {
    // This alone makes update idle, as it tests no other member.
    _mesh.reset();
}

} // namespace zubble
