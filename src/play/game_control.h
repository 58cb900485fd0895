#pragma once

#include "platform/core/signal.h"

namespace zubble {

/// What a player can ask of the dog and the view, whatever the input device.
class AGameControl {
public:
    virtual ~AGameControl() = default;

    /// Draws the player's eye to the steering, for the tutorial.
    virtual void animateButtons() {}
    virtual void stopAnimateButtons() {}

    Signal<> startGoLeft;
    Signal<> stopGoLeft;
    Signal<> startGoRight;
    Signal<> stopGoRight;
    Signal<> rotateLeft;
    Signal<> rotateRight;
    /// World units to add to the width of the view.
    Signal<double> zoom;
};

} // namespace zubble
