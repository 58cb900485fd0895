#pragma once

#include "platform/display/geometry.h"
#include "platform/host/application.h"

#include <array>

namespace zubble {

enum class ScreenSide { Left, Right };

/// Puts fingers on the steering controls for a player who has keys and a wheel. The fingers go through the stage
/// like real ones, under negative ids, and only ever land on the steering layer.
class TouchStandIns {
public:
    explicit TouchStandIns(Application& application) : _application(application) {}

    /// While a side is held, a finger rests on its button whenever the button can be reached.
    void steer(ScreenSide side, bool held);
    /// A whole swipe, named by the finger's way.
    void swipe(ScreenSide towards);
    /// A whole pinch that multiplies the fingers' distance by `scale`.
    void pinch(double scale);

    /// Once a frame: lifts or puts down the steering fingers as the buttons go and come.
    void update();
    /// Forgets the held keys, once their fingers have been cancelled.
    void forget() { _steering = {}; }

private:
    struct SteeringKey {
        bool held = false;
        /// Where its finger is down.
        std::optional<Point> finger;
    };

    std::optional<Point> buttonSpot(ScreenSide side) const;
    /// A place where the gestures of the layer hear a finger, and at `reach` pixels to the right of it too.
    std::optional<Point> gestureSpot(double reach) const;

    Application& _application;
    std::array<SteeringKey, 2> _steering;
};

} // namespace zubble
