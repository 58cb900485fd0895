#pragma once

#include "platform/display/geometry.h"

#include <cmath>

namespace zubble {

class GameDriver;

/// The pilot's only way to act on the game: touches, never closer together than a quick person's. An input that would
/// come too early lets the game run on until it may.
class Hands {
public:
    static constexpr double LEAST_GAP_MILLISECONDS = 100;

    explicit Hands(GameDriver& driver) : _driver(driver) {}

    /// Runs the game until the next input may come.
    void waitUntilReady();

    /// Holds the left button for -1, the right one for +1, and none for 0. Keeping things as they are is no input.
    void steer(int direction);
    int steering() const { return _steering; }

    /// Named by the finger's way: -1 is to the left.
    void swipe(int direction);
    /// Below 1 the fingers close.
    void pinch(double scale);
    /// Places are fractions of the stage.
    void tap(Point place);
    void drag(Point from, Point to);

    /// The shortest time that there has been between two inputs.
    double shortestGapMilliseconds() const { return _shortestGap; }

private:
    double now() const;
    void beginInput();

    GameDriver& _driver;
    int _steering = 0;
    double _lastInput = -INFINITY;
    double _shortestGap = INFINITY;
};

} // namespace zubble
