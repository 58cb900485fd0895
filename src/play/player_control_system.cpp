/*
 * Steers the dog from the signals of the game control. A press records a direction and adds a tick
 * listener that accelerates the dog; a release replaces it with a tween that fades speed and spin
 * out. The game model's isPlayerMoving stays up from the press to the end of that fade, which
 * keeps PLayerCollisionSystem from damping the dog meanwhile. View turns are handed to ViewManager
 * and zoom steps to Zoom.
 */
#include "play/player_control_system.h"

#include "model/game_main_model.h"
#include "play/game_control.h"
#include "play/motion_rules.h"
#include "play/play_world.h"
#include "play/zoom.h"
#include "services/sound_consts.h"

namespace zubble {

namespace {

constexpr int LEFT = -1;
constexpr int RIGHT = 1;
constexpr double TURN_VOLUME = 0.05;

} // namespace

PlayerControlSystem::PlayerControlSystem(PlayWorld& world, AGameControl& gameControl, Zoom& zoom)
    : _world(world), _game(*world.settings.gameModel), _zoom(zoom) {
    gameControl.startGoLeft.add(_scope, [this] { startGo(LEFT); });
    gameControl.stopGoLeft.add(_scope, [this] { stopGo(LEFT); });
    gameControl.startGoRight.add(_scope, [this] { startGo(RIGHT); });
    gameControl.stopGoRight.add(_scope, [this] { stopGo(RIGHT); });
    gameControl.rotateLeft.add(_scope, this, &PlayerControlSystem::rotateLeft);
    gameControl.rotateRight.add(_scope, this, &PlayerControlSystem::rotateRight);
    gameControl.zoom.add(_scope, this, &PlayerControlSystem::zoom);
}

// Lowers isPlayerMoving itself instead of leaving it to the slow-down's completion, so the idle
// damping can take over.
void PlayerControlSystem::resetMovement() {
    _direction = 0;
    _move.reset();
    _slowDown.reset();
    _game.isPlayerMoving = false;
}

// The direction is recorded even without control: a button pressed then starts to steer as soon as
// control is back, because move checks it on each tick.
void PlayerControlSystem::startGo(int direction) {
    if (_game.isControlEnabled) {
        _world.playerAnimSystem.request(PlayerFace::ZIGZAG_START);
        runStarted.dispatch();
    }
    goDone.dispatch();
    _direction = direction;
    _game.isPlayerMoving = true;
    // A slow-down still under way would go on overwriting the speed that move builds up.
    _slowDown.reset();
    _world.settings.runtime.ticks.add(_move, this, &PlayerControlSystem::move);
}

void PlayerControlSystem::stopGo(int direction) {
    // Releasing a button that no longer steers keeps the direction. With left held, then right
    // pressed, _direction is 1, and letting go of left leaves it so.
    if (_direction == direction) {
        _direction = 0;
        _move.reset();
    }
    if (_game.isControlEnabled) {
        _world.playerAnimSystem.request(PlayerFace::ZIGZAG_STOP);
        runStopped.dispatch();
        slowDown();
    } else {
        // Without control there is no fade: the dog loses its horizontal speed and spin at once,
        // while its vertical speed stays.
        _slowDown.reset();
        _world.player.setHorizontalSpeed(0);
        _world.player.body().angularVelocity = 0;
        _game.isPlayerMoving = isMoving();
    }
}

void PlayerControlSystem::move(double seconds) {
    if (!_game.isControlEnabled) {
        return;
    }
    _world.viewManager.currentViewModel().playerMoved = true;

    const Settings& settings = _world.settings;
    Body& body = _world.player.body();
    _world.player.setHorizontalSpeed(MotionRules::accelerated(
        body.velocity().x, _direction, Settings::controlMovingStep * seconds, Settings::maxVelocity));
    // Spin runs against the direction: steering right, +1, drives the angular velocity towards
    // negative values.
    body.angularVelocity = MotionRules::accelerated(
        body.angularVelocity, -_direction, settings.controlMovingAngularStep * seconds, settings.maxAngularVelocity);
}

void PlayerControlSystem::slowDown() {
    // This overrides what contacts do to the speed, which presses a dog that is let go before an obstacle against
    // it: that is how spin makes it climb.
    const Body& body = _world.player.body();
    // Speed and spin are copied at the release, so each update takes a share of the same start
    // values and the shares do not compound. Released at speed 4 and spin -2, a share of 0.5 sets
    // 2 and -1.
    const auto apply = [this, speed = body.velocity().x, spin = body.angularVelocity] {
        _world.player.setHorizontalSpeed(speed * _slowDownShare);
        _world.player.body().angularVelocity = spin * _slowDownShare;
    };
    _slowDownShare = 1;
    // The completion asks isMoving instead of writing false, since a button may be held by then.
    _world.settings.runtime.tweens.to(_slowDown, {{&_slowDownShare, 0}},
                                      {.seconds = _world.settings.currentStopMovePlayerTime,
                                       .onUpdate = apply,
                                       .onComplete = [this] { _game.isPlayerMoving = isMoving(); }});
}

void PlayerControlSystem::rotateLeft() {
    rotate(_game.isRotationLeftPossible, RotationType::TYPE_LEFT, RotationType::TYPE_RIGHT_BACK,
           SoundConsts::VIEW_ROTATION_LEFT, rotationLeftDone);
}

void PlayerControlSystem::rotateRight() {
    rotate(_game.isRotationRightPossible, RotationType::TYPE_RIGHT, RotationType::TYPE_LEFT_BACK,
           SoundConsts::VIEW_ROTATION_RIGHT, rotationRightDone);
}

// With control, a possible turn starts now. Without control, a request for the same turn as the
// running one queues its back turn instead, provided turning back is possible. Other requests are
// dropped.
void PlayerControlSystem::rotate(bool possible, RotationType turn, RotationType turnBack, std::string_view sound,
                                 Signal<>& done) {
    ViewManager& views = _world.viewManager;
    if (_game.isControlEnabled && possible) {
        // Either button may be held, so both are released. The direction is 0 afterwards, and
        // steering again takes a new press.
        stopGo(LEFT);
        stopGo(RIGHT);
        // Has to be set before rotateCameraByType, which sends the angle signal at once to the
        // listener that runs the turn.
        views.nextRotationType = _game.autoBackRotationEnabled ? turnBack : RotationType::NO_ROTATION;
        _world.settings.requestSound(sound, TURN_VOLUME);
        done.dispatch();
        views.rotateCameraByType(turn);
    } else if (!_game.isControlEnabled && _game.isRotationBackPossible && views.currentRotationType() == turn) {
        views.nextRotationType = turnBack;
    }
}

void PlayerControlSystem::zoom(double delta) {
    if (_game.isControlEnabled) {
        _zoom.makeZoomByDelta(delta);
    }
    if (delta != 0) {
        (delta > 0 ? zoomOutDone : zoomInDone).dispatch();
    }
}

} // namespace zubble
