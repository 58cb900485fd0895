#pragma once

#include "toolkit/button/phase_button.h"

namespace zubble {

/// The usual button: the visual of its normal phase is the click area, and only a touch that ends on it is a tap.
///
/// Every `beganPhaseEntered` is followed by `endedPhaseEntered` or `overPhaseEntered`, so a button that acts while
/// it is held always learns when to stop.
class Gpu2dButton : public APhaseButton {
public:
    Gpu2dButton(ActionPtr initialAction, ButtonPhases phases);

    /// The finger has moved while off the button, or it is gone from a pressed button without a tap. One that slides
    /// back does not press the button again, but still taps it when it lifts there.
    Signal<ActionPtr> overPhaseEntered;

private:
    void touchHandler(const Touch& touch) override;
    bool isHeld() const override { return _held; }

    bool isInside(Point position) const;
    void letGo();

    bool _held = false;
    /// Where the click area stood in its parent when the finger came down.
    Affine _restingTransform;
};

} // namespace zubble
