#pragma once

#include "platform/ecs/engine.h"
#include "world/display_components.h"
#include "world/physics_components.h"

namespace zubble {

class ViewManager;

/// Stands the dog's mesh where its body is, and adds the body's roll to whatever orientation the mesh has.
/// Pause it while a tween moves the mesh. It does nothing between leaving the engine and the next `init`.
class RenderPlayerSystem final : public System {
public:
    explicit RenderPlayerSystem(const ViewManager& viewManager) : _viewManager(viewManager) {}

    /// The display must have its mesh: attach it to the dog's entity first.
    void init(const DisplayC& playerDisplay, std::shared_ptr<const PlayerPhysC> playerPhysics,
              std::shared_ptr<RotC> playerRotation);
    void update(double seconds) override;

private:
    void removedFromEngine(Engine& engine) override;

    const ViewManager& _viewManager;
    SceneNodePtr _mesh;
    std::shared_ptr<const PlayerPhysC> _physics;
    std::shared_ptr<RotC> _rotation;
};

} // namespace zubble
