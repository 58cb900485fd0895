#include "play/player_collision_system.h"

#include "model/game_main_model.h"
#include "play/motion_rules.h"
#include "play/player.h"
#include "play/player_anim_system.h"
#include "services/analytics_consts.h"
#include "services/sound_consts.h"

#include <algorithm>

namespace zubble {

namespace {

/// World units below the level's lowest object, or below the place where the try began if that is lower.
constexpr double WARNING_DEPTH = 1;
constexpr double RESET_DEPTH = 10;
constexpr double WARNING_VOLUME = 0.5;

} // namespace

void PLayerCollisionSystem::update(double seconds) {
    const GameMainModel& game = *_settings.gameModel;
    // A try that begins out of the level must still last a fall, or it would end before the player could act.
    const double fallen = std::min(game.lowestY, _tryStartY) - height();
    if (!_warningGiven && fallen > WARNING_DEPTH) {
        warnOfFall();
    }
    if (!_resetSent && fallen > RESET_DEPTH) {
        _resetSent = true;
        resetSignal.dispatch(AnalyticsConsts::RESET_REASON_FALL_DOWN);
    } else if (!game.isPlayerMoving) {
        damp(seconds);
    }
}

void PLayerCollisionSystem::reset() {
    _warningGiven = false;
    _resetSent = false;
    _tryStartY = height();
}

double PLayerCollisionSystem::height() const {
    return _player.physics->y() * Settings::scaleFactorToUnit;
}

void PLayerCollisionSystem::setHighJump() const {
    _player.setVerticalSpeed(MotionRules::SPRING_CAP);
}

void PLayerCollisionSystem::warnOfFall() {
    _warningGiven = true;
    _settings.gameModel->isControlEnabled = false;
    _settings.playerAnimSystem->request(PlayerFace::ANGRY);
    _settings.requestSound(SoundConsts::randomVariant(_settings.runtime.random, SoundConsts::DOG_FALLING_DOWN,
                                                      SoundConsts::DOG_FALLING_DOWN_NUM),
                           WARNING_VOLUME);
}

void PLayerCollisionSystem::damp(double seconds) const {
    Body& body = _player.body();
    body.setVelocity({MotionRules::damped(body.velocity().x, MotionRules::IDLE_DAMPING * seconds),
                      std::min(body.velocity().y, MotionRules::SPRING_CAP)});
    body.angularVelocity = MotionRules::damped(body.angularVelocity, _settings.controlMovingAngularStep * seconds);
}

} // namespace zubble
