#pragma once

#include "platform/physics/body.h"
#include "screens/info_pop_up.h"

#include <optional>

namespace zubble {

class FollowSystem;

/// The spinning spiral that the player drags to where the dog is to appear. Dropped on a free place it exits, and
/// when it has vanished it sends "teleportDone" with that place.
class TeleportInfoPopUp final : public InfoPopUp {
public:
    explicit TeleportInfoPopUp(const ScreenContext& context);

    /// The drop is measured from these two, so both must be set before it is entered: `ContractError` otherwise.
    BodyPtr playerBody;
    const FollowSystem* cameraSystem = nullptr;

    void enter(VarsPtr vars = nullptr) override;
    void exit(VarsPtr vars = nullptr) override;

    /// Only an armed popup teleports when it exits. Disarm it to call the teleport off.
    void activate(bool active) { _isActive = active; }
    /// A teleport has begun that is neither done nor called off.
    bool isUnderWay() const { return _isActive && !isExited(); }
    /// The tutorial's target on the stage, to which a drop far from it is carried. It holds until the next exit.
    void setDropPoint(Point point) { _dropPoint = point; }

private:
    class TeleportInfoInState;

    void finalizeEnter() override;
    void finalizeExit() override;

    void prepareToDrag();
    void stopDrag();
    void spin(double seconds);
    void touchHandler(const Touch& touch);
    void drop(Point position);
    void glideToDropPoint(double distance);
    glm::dvec2 toPhysics(Point position) const;
    bool capableToTeleport(glm::dvec2 point) const;

    bool _isActive = false;
    /// The finger that holds the spiral.
    std::optional<int> _finger;
    Sound* _teleportSound = nullptr;
    /// In physics units.
    glm::dvec2 _teleportPoint{0};
    std::optional<Point> _dropPoint;
    /// The spin, the touches and the glide.
    Scope _dragScope;
};

} // namespace zubble
