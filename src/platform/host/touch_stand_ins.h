#pragma once

#include "platform/display/geometry.h"
#include "platform/host/application.h"

#include <vector>

namespace zubble {

enum class ScreenSide { Left, Right };

/// Puts fingers on the steering controls for a player who has keys and a wheel. The fingers go through the stage
/// like real ones, under negative ids, and only ever land on the steering layer.
class TouchStandIns {
public:
    explicit TouchStandIns(Application& application) : _application(application) {}

    /// The two sides share one thumb, which rests on the button of the held side that was pressed last, whenever that
    /// button can be reached. Fingers on keys overlap as they roll from one to the other; a thumb on glass does not.
    void steer(ScreenSide side, bool held);
    /// A whole swipe, named by the finger's way.
    void swipe(ScreenSide towards);
    /// A whole pinch that multiplies the fingers' distance by `scale`.
    void pinch(double scale);

    /// Once a frame: lifts or puts down the thumb as the buttons go and come.
    void update();
    /// Forgets the held keys, once the thumb has been cancelled.
    void forget();

private:
    struct Thumb {
        ScreenSide side;
        Point position;
    };

    std::optional<Point> buttonSpot(ScreenSide side) const;
    /// A place where the gestures of the layer hear a finger, and at `reach` pixels to the right of it too.
    std::optional<Point> gestureSpot(double reach) const;

    Application& _application;
    /// In the order of pressing.
    std::vector<ScreenSide> _heldSides;
    /// While it is down.
    std::optional<Thumb> _thumb;
};

} // namespace zubble
