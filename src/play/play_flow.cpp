/*
 * Switches the frame between two tickers: one steps the physics and then the engine, the other
 * runs the engine alone. `addOnlyEngineCommand` changes to the second for a sequence.
 * `endSequence` merely clears the flag, so a call to `playGame` has to follow before the physics
 * moves again.
 */
#include "play/play_flow.h"

#include "model/game_main_model.h"
#include "model/level_model.h"
#include "platform/physics/space.h"
#include "play/play_world.h"

namespace zubble {

void PlayFlow::pauseGame() {
    paused.dispatch();
    _world.settings.levelModel->pauseTimer();
    stopPhysics();
}

void PlayFlow::playGame() {
    // A held request becomes a full pause, so the timer and the listeners of `paused` are brought
    // into line too.
    if (isHeld()) {
        pauseGame();
        return;
    }
    played.dispatch();
    _world.settings.levelModel->startTimer();
    // During a sequence the level's time runs again, but the physics stays still.
    if (!_inSequence) {
        _world.movingPlatformSystem.paused = false;
        // The physics ticker updates the engine itself, so keeping both tickers would update it
        // twice a frame.
        _engineTicker.reset();
        _world.settings.runtime.ticks.add(_physicsTicker, this, &PlayFlow::tickPhysicsAndEngine);
    }
}

void PlayFlow::disableControl() {
    if (!keepsControl()) {
        _world.settings.gameModel->isControlEnabled = false;
    }
    controlDisabled.dispatch();
}

void PlayFlow::enableControl() {
    if (!_inSequence && !isHeld()) {
        _world.settings.gameModel->isControlEnabled = true;
        controlEnabled.dispatch();
    }
}

void PlayFlow::suspend() {
    disableControl();
    pauseGame();
}

void PlayFlow::resume() {
    enableControl();
    playGame();
}

void PlayFlow::addOnlyEngineCommand() {
    _inSequence = true;
    _world.movingPlatformSystem.paused = true;
    stopPhysics();
    _world.settings.runtime.ticks.add(_engineTicker, this, &PlayFlow::tickEngine);
}

void PlayFlow::stop() {
    suspend();
    // `suspend` stops only the physics ticker.
    _engineTicker.reset();
    _inSequence = false;
}

void PlayFlow::stopPhysics() {
    _physicsTicker.reset();
    // A contact rule may be the caller, and the rest of its frame must not bring further contacts.
    _world.settings.space->interruptStep();
}

void PlayFlow::tickPhysicsAndEngine(double seconds) {
    if (seconds > 0) {
        // The physics goes first, so the moving platforms read the places their bodies have
        // reached in this frame.
        _world.settings.space->step(seconds);
        _world.engine.update(seconds);
    }
}

void PlayFlow::tickEngine(double seconds) {
    _world.engine.update(seconds);
}

} // namespace zubble
