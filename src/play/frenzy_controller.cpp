/*
 * Runs the timed spin boost that a bottle gives, along with its gauge and sounds. `begin` starts a
 * timer whose ticks advance the gauge; when it completes, the boost ends and the bottle's refill
 * animation is requested. `_current` outlives the timer until `bottleRefilled` clears it, which
 * keeps new frenzies out meanwhile. `save` and `reset` carry a running frenzy across a return to
 * the checkpoint.
 */
#include "play/frenzy_controller.h"

#include "play/play_world.h"
#include "play/player_control_system.h"
#include "services/sound_consts.h"
#include "services/sound_manager.h"
#include "world/game_object_factory.h"

namespace zubble {

namespace {

constexpr double INDICATOR_FADE_SECONDS = 0.5;
constexpr double RUN_VOLUME = 0.5;

void setBoost(Settings& settings, bool on) {
    settings.maxAngularVelocity = on ? Settings::FRENZY_MAX_ANGULAR_VELOCITY : Settings::MAX_ANGULAR_VELOCITY;
    settings.controlMovingAngularStep =
        on ? Settings::FRENZY_CONTROL_MOVING_ANGULAR_STEP : Settings::CONTROL_MOVING_ANGULAR_STEP;
    settings.currentStopMovePlayerTime = on ? Settings::FRENZY_STOP_MOVE_PLAYER_TIME : Settings::STOP_MOVE_PLAYER_TIME;
}

} // namespace

FrenzyController::FrenzyController(PlayWorld& world, PlayerControlSystem& control, SoundManager& sounds,
                                   FrameClipPtr indicator)
    : _world(world), _control(control), _sounds(sounds), _indicator(std::move(indicator)) {
    control.runStarted.add(_scope, this, &FrenzyController::playGoFrenzySound);
    control.runStopped.add(_scope, this, &FrenzyController::stopGoFrenzySound);
    world.factory.animations.bottleRefilled.add(_scope, this, &FrenzyController::bottleRefilled);
}

void FrenzyController::startFrenzy(Entity& bottle) {
    if (!_current) {
        begin({bottle.shared_from_this()});
    }
}

void FrenzyController::pause() {
    if (_timer) {
        _timer->stop();
    }
}

void FrenzyController::resume() {
    if (_timer) {
        _timer->resume();
    }
}

void FrenzyController::save() {
    // A bottle that is merely refilling has no timer, so it is saved as no frenzy.
    _saved = _timer ? _current : std::nullopt;
}

void FrenzyController::reset() {
    cleanUp();
    // A bottle that the checkpoint does not know as running has to refill. If it is the saved one,
    // it skips the refill and runs on from the saved frame.
    if (_current && (!_saved || _saved->bottle != _current->bottle)) {
        refill();
    }
    if (_saved) {
        begin(*_saved);
    }
}

void FrenzyController::finishFrenzy() {
    cleanUp();
    _current.reset();
}

void FrenzyController::begin(const Run& run) {
    Settings& settings = _world.settings;
    // Ticks advance this copy and leave `_saved` alone, so repeated resets start from the same
    // frame.
    _current = run;

    const int frames = _indicator->numFrames();
    // One tick per gauge frame. A bottle of 10 seconds and a gauge of 20 frames give a tick each
    // 500 ms; resumed at frame 8, 12 ticks or 6 seconds remain.
    _timer.emplace(settings.runtime.timers, run.bottle->require<TimerC>().time * 1000 / frames, frames - run.frame);
    _timer->ticked.add(_scope, this, &FrenzyController::tick);
    _timer->completed.add(_scope, [this] {
        cleanUp();
        refill();
    });
    _timer->start();

    setBoost(settings, true);
    // A dog that is already running sends no `runStarted`, so the sound starts here. It needs the
    // timer to exist by now.
    if (_control.isMoving()) {
        playGoFrenzySound();
    }
    settings.requestSound(SoundConsts::DRINK_JUICE);
    settings.requestAnimation(*run.bottle);

    _indicator->setCurrentFrame(run.frame);
    _indicator->visible = true;
    _indicator->alpha = 0;
    fadeIndicator(1);
}

// `_current` is set whenever the timer exists, because `begin` sets both and `finishFrenzy` drops
// the timer first.
void FrenzyController::tick() {
    _indicator->setCurrentFrame(++_current->frame);
}

// Ends the boost but keeps `_current`, which `refill` still needs for its bottle. It may run
// without a frenzy too.
void FrenzyController::cleanUp() {
    fadeIndicator(0);
    stopGoFrenzySound();
    _timer.reset();
    setBoost(_world.settings, false);
}

void FrenzyController::refill() {
    _world.settings.requestAnimation(*_current->bottle, {.back = true});
}

void FrenzyController::bottleRefilled(Entity& bottle) {
    // After a reset one bottle may refill while the checkpoint's frenzy runs from another.
    if (_current && _current->bottle.get() == &bottle) {
        finishFrenzy();
    }
}

void FrenzyController::fadeIndicator(double alpha) {
    _world.settings.runtime.tweens.to(_scope, {{&_indicator->alpha, alpha}}, {.seconds = INDICATOR_FADE_SECONDS});
}

void FrenzyController::playGoFrenzySound() {
    // The dog also starts running outside a frenzy, and then there is no timer and no sound.
    if (_timer) {
        _sounds.playSound(SoundConsts::GO_FRENZY, 0, RUN_VOLUME);
    }
}

void FrenzyController::stopGoFrenzySound() {
    if (Sound* sound = _sounds.getSound(SoundConsts::GO_FRENZY)) {
        sound->stop();
    }
}

} // namespace zubble
