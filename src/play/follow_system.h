#pragma once

#include "platform/ecs/engine.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene_node.h"

namespace zubble {

class Tweens;

/// Keeps the camera on a level circle round a point that follows the dog: sideways at once, and in height only when
/// the dog leaves a dead band. Leaving the engine ends all of its moves, unannounced, and lets go of the dog.
class FollowSystem final : public System {
public:
    FollowSystem(Tweens& tweens, Camera& camera) : _tweens(tweens), _camera(camera) {}

    /// Follows this node, starting at its height and with no margin.
    void init(SceneNodePtr followedObject);
    void update(double seconds) override;

    /// Swings the camera to a yaw in radians, in place of a swing that is under way, then sends
    /// `rotationCompletedSignal`: inside this call when `seconds` is 0.
    void rotateTo(double seconds, double angle);
    /// How far above the dog `immediateUpdate` looks, in world units.
    void setHeightMargin(double height) { _heightMargin = height; }
    /// Ends any move in height, a scripted one too, and jumps to the dog.
    void immediateUpdate();
    /// Moves to a height in world units, and does not follow the dog meanwhile.
    void updateToPosition(double height, double seconds);

    /// The height at the middle of the stage, in world units.
    double cameraHeight() const { return _camera.position.y; }

    Signal<> rotationCompletedSignal;

private:
    void removedFromEngine(Engine& engine) override;
    void followHeight(double height);
    void stopHeightMove();
    void placeCamera();

    Tweens& _tweens;
    Camera& _camera;
    SceneNodePtr _followed;
    glm::dvec3 _lookAt{0};
    double _yaw = 0;
    double _heightMargin = 0;
    Scope _heightMove;
    Scope _swing;
};

} // namespace zubble
