#pragma once

#include "platform/ecs/engine.h"
#include "world/nodes.h"

namespace zubble {

class ViewManager;

/// Runs the moving platforms back and forth. In the view's plane the physics moves a platform and this system
/// follows; in depth this system moves it. Pause it whenever the engine runs without the physics.
class MovingPlatformSystem final : public ListIteratingSystem<MovingObjectsNode> {
public:
    explicit MovingPlatformSystem(const ViewManager& viewManager) : _viewManager(viewManager) {}

    /// The faces of a platform that is not solid in this view stand still, so that it stays hidden.
    void update(double seconds) override;

    /// Gives the bodies their places and velocities in the current view. Call it when a turn ends.
    void adaptMovingSystemToNewView();
    /// Moves every platform's faces to where it is. Call it when a turn starts.
    void updateView();

    /// Makes the present places and directions the checkpoint's.
    void save();
    /// Makes the level's start the checkpoint.
    void setInitialData();
    /// Goes back to the checkpoint. The faces and the bodies follow with the reset turn.
    void reset();

private:
    void nodeAdded(MovingObjectsNode& node) override;
    void move(const MovingObjectsNode& node, double seconds) const;
    void launchBody(const MovingObjectsNode& node) const;

    const ViewManager& _viewManager;
};

} // namespace zubble
