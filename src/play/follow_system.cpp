/*
 * Aims the camera at a point that follows the dog and sets it on a level circle round that point.
 * `update` copies the dog's x and z each frame, while tweens change the height and the yaw, and
 * `placeCamera` turns the three into a camera position. Scripted height moves set `paused` and
 * place the camera themselves.
 */
#include "play/follow_system.h"

#include "platform/core/tweens.h"

#include <cmath>

namespace zubble {
namespace {

// In world units.
constexpr double CAMERA_DISTANCE = 40;
constexpr double DEAD_BAND = 3;
/// How far short of the dog the camera aims when it catches up.
constexpr double CATCH_UP_GAP = 1;

constexpr double RISE_SECONDS = 2;
constexpr double FALL_SECONDS = 0.6;

} // namespace

void FollowSystem::init(SceneNodePtr followedObject) {
    stopHeightMove();
    _followed = std::move(followedObject);
    _lookAt.y = _followed->position.y;
    _heightMargin = 0;
}

void FollowSystem::update(double /*seconds*/) {
    if (!_followed) {
        return;
    }
    _lookAt.x = _followed->position.x;
    _lookAt.z = _followed->position.z;
    followHeight(_followed->position.y);
    placeCamera();
}

// The tween only changes the yaw, and `update` moves the camera along. At the end the camera is
// placed before the signal goes out, so listeners find it in its final position.
void FollowSystem::rotateTo(double seconds, double angle) {
    _tweens.to(_swing, {{&_yaw, angle}}, {.seconds = seconds, .ease = Ease::CircInOut, .onComplete = [this] {
                                              placeCamera();
                                              rotationCompletedSignal.dispatch();
                                          }});
}

void FollowSystem::immediateUpdate() {
    stopHeightMove();
    if (_followed) {
        _lookAt = _followed->position + Y_AXIS * _heightMargin;
        placeCamera();
    }
}

void FollowSystem::updateToPosition(double height, double seconds) {
    // Following would start a height move of its own in the same scope, so it rests until this one
    // completes.
    paused = true;
    _tweens.to(_heightMove, {{&_lookAt.y, height}},
               {.seconds = seconds, .onUpdate = [this] { placeCamera(); }, .onComplete = [this] { paused = false; }});
}

void FollowSystem::removedFromEngine(Engine& /*engine*/) {
    stopHeightMove();
    _swing.reset();
    _followed.reset();
}

// With the aim at 6, a dog at 9 changes nothing, while one at 10 starts a move to 9. Once the dog
// is back within the band, a move under way still runs to its last target.
void FollowSystem::followHeight(double height) {
    if (height > _lookAt.y + DEAD_BAND) {
        _tweens.to(_heightMove, {{&_lookAt.y, height - CATCH_UP_GAP}},
                   {.seconds = RISE_SECONDS, .ease = Ease::SineOut});
    } else if (height < _lookAt.y - DEAD_BAND) {
        _tweens.to(_heightMove, {{&_lookAt.y, height + CATCH_UP_GAP}},
                   {.seconds = FALL_SECONDS, .ease = Ease::SineOut});
    }
}

// Dropping a scripted move also drops its completion handler, which would have cleared `paused`,
// so that is done here.
void FollowSystem::stopHeightMove() {
    _heightMove.reset();
    paused = false;
}

void FollowSystem::placeCamera() {
    _camera.target = _lookAt;
    // A yaw of 0 puts the camera on the +x side and a quarter turn on the +z side, level with the
    // point it looks at.
    _camera.position = _lookAt + CAMERA_DISTANCE * glm::dvec3(std::cos(_yaw), 0, std::sin(_yaw));
}

} // namespace zubble
