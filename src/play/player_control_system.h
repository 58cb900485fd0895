#pragma once

#include "platform/core/signal.h"

#include <string_view>

namespace zubble {

class AGameControl;
class GameMainModel;
class PlayWorld;
class Zoom;
enum class RotationType;

/// Turns the player's requests into the dog's speed and spin, view turns and zoom steps. It is no engine system:
/// a move is a tick listener of its own.
class PlayerControlSystem {
public:
    PlayerControlSystem(PlayWorld& world, AGameControl& gameControl, Zoom& zoom);

    /// Drops the move and the slow-down that are under way, leaving the dog's speed as it is.
    void resetMovement();
    /// A steering button is held.
    bool isMoving() const { return _direction != 0; }

    // The dog begins and ends a run while the player has control.
    Signal<> runStarted;
    Signal<> runStopped;

    // For the tutorial. They are sent while play is paused too, and all but the turns also without control.
    Signal<> rotationLeftDone;
    Signal<> rotationRightDone;
    Signal<> goDone;
    Signal<> zoomOutDone;
    Signal<> zoomInDone;

private:
    /// A direction is -1 for left and +1 for right.
    void startGo(int direction);
    void stopGo(int direction);
    void move(double seconds);
    void slowDown();

    void rotateLeft();
    void rotateRight();
    void rotate(bool possible, RotationType turn, RotationType turnBack, std::string_view sound, Signal<>& done);
    void zoom(double delta);

    PlayWorld& _world;
    GameMainModel& _game;
    Zoom& _zoom;
    int _direction = 0;
    /// The share of the speed and spin at the release that is left.
    double _slowDownShare = 0;
    Scope _move;
    Scope _slowDown;
    Scope _scope;
};

} // namespace zubble
