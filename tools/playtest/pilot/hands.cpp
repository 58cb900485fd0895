/*
 * Passes touches on to the game driver, first running frames until the least gap since the
 * previous input is over on the game's clock. `beginInput` waits and keeps the times, so it must
 * come before the driver's call.
 */
#include "playtest/pilot/hands.h"

#include "playtest/game_driver.h"

namespace zubble {

namespace {

constexpr double CLOCK_TOLERANCE_MILLISECONDS = 1e-3;

constexpr int FINGER = 0;

ScreenSide sideOf(int direction) {
    return direction < 0 ? ScreenSide::Left : ScreenSide::Right;
}

} // namespace

void Hands::waitUntilReady() {
    while (now() - _lastInput + CLOCK_TOLERANCE_MILLISECONDS < LEAST_GAP_MILLISECONDS) {
        _driver.headless().frame();
    }
}

void Hands::steer(int direction) {
    if (direction == _steering) {
        return;
    }
    beginInput();
    if (direction == 0) {
        _driver.release();
    } else {
        _driver.hold(sideOf(direction));
    }
    _steering = direction;
}

void Hands::swipe(int direction) {
    beginInput();
    _driver.swipe(sideOf(direction));
}

void Hands::pinch(double scale) {
    beginInput();
    _driver.pinch(scale);
}

void Hands::tap(Point place) {
    beginInput();
    _driver.tap(place);
}

void Hands::drag(Point from, Point to) {
    beginInput();
    _driver.down(FINGER, from);
    // The press and the move are two inputs with a full gap between them; the lift is not counted
    // as one.
    beginInput();
    _driver.move(FINGER, to);
    _driver.up(FINGER);
}

double Hands::now() const {
    return _driver.game().settings.runtime.clock.now();
}

void Hands::beginInput() {
    waitUntilReady();
    // The first input measures an infinite gap, which leaves the minimum as it was.
    _shortestGap = std::min(_shortestGap, now() - _lastInput);
    _lastInput = now();
}

} // namespace zubble
