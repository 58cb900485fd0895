#pragma once

#include "platform/ecs/engine.h"
#include "play/trig_lut.h"
#include "world/nodes.h"

namespace zubble {

class Tweens;
class ViewManager;

/// Lets the sheep bob, by one step a frame, and keeps them facing the camera.
class BouncyObjectsSystem final : public ListIteratingSystem<BouncyObjectsNode> {
public:
    /// The entries of the sine table, at any of which a sheep may start.
    static constexpr int PHASE_COUNT = 629;

    /// How far one turn of the sheep has got, in radians.
    struct TurnCounter {
        double angle = 0;
        double previousAngle = 0;
    };

    BouncyObjectsSystem(Tweens& tweens, const ViewManager& viewManager);

    void update(double seconds) override;

    /// After the delay, turns the sheep by the view's last step. Turns that overlap add up. `Tweens::stop` with the
    /// counter stops this one. Null, and nothing turns, during a reset turn.
    std::shared_ptr<TurnCounter> rotateObjectsToFront(double delayInSeconds);
    /// Ends all turns, as leaving the engine does, and stands every sheep at its bobbing height facing that view.
    void resetObjects(int viewNumber);

private:
    void removedFromEngine(Engine& engine) override;

    Tweens& _tweens;
    const ViewManager& _viewManager;
    const TrigLUT _sine;
    Scope _turns;
};

} // namespace zubble
