#pragma once

#include "platform/core/clock.h"
#include "platform/input/gesture_recognizer.h"

#include <deque>

namespace zubble {

/// Recognises a brisk sideways stroke of one finger while it is still moving, at most once for each touch. A stroke
/// that goes up or down, or a second finger, spoils the touch.
class SwipeRecognizer final : public GestureRecognizer {
public:
    SwipeRecognizer(DisplayObject& area, const Clock& clock) : GestureRecognizer(area), _clock(clock) {}

    /// Carries the horizontal offset in pixels, positive to the right.
    Signal<double> swiped;

private:
    struct Sample {
        double time;
        Point position;
    };

    void restart(const std::vector<Finger>& fingers) override;
    void follow(const std::vector<Finger>& fingers, double stageWidth) override;

    const Clock& _clock;
    /// The recent way of the finger; empty when there can be no swipe.
    std::deque<Sample> _trail;
    bool _idle = true;
};

} // namespace zubble
