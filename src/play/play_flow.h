#pragma once

#include "platform/core/signal.h"

#include <functional>

namespace zubble {

class PlayWorld;

/// Decides whether the level runs and whether the player has control, and owns the tickers of physics and engine.
///
/// Two things overrule a request to play. A sequence (a turn, a death, the way into the house) keeps the physics
/// still until it ends. A hold from outside (another screen, a message, an advert) keeps the game paused, and
/// whoever ends the hold asks again.
class PlayFlow {
public:
    explicit PlayFlow(PlayWorld& world) : _world(world) {}

    /// Stops the level's time and its physics. The engine goes on during a sequence.
    void pauseGame();
    void playGame();

    void disableControl();
    void enableControl();

    /// Both at once.
    void suspend();
    void resume();

    /// Begins a sequence: only the engine runs, and the moving platforms wait.
    void addOnlyEngineCommand();
    /// The engine goes on alone until the next `playGame`.
    void endSequence() { _inSequence = false; }
    bool inSequence() const { return _inSequence; }

    /// Ends everything, for a level that is left.
    void stop();

    std::function<bool()> isHeld = [] { return false; };
    /// While this is true, `disableControl` leaves the player in control.
    std::function<bool()> keepsControl = [] { return false; };

    Signal<> paused;
    Signal<> played;
    Signal<> controlEnabled;
    Signal<> controlDisabled;

private:
    void stopPhysics();
    void tickPhysicsAndEngine(double seconds);
    void tickEngine(double seconds);

    PlayWorld& _world;
    bool _inSequence = false;
    Scope _physicsTicker;
    Scope _engineTicker;
};

} // namespace zubble
