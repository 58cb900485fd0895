#pragma once

#include "platform/core/tweens.h"
#include "toolkit/button/phase_button.h"

namespace zubble {

/// The usual pressed look: it tweens the visual's scale, and finishes without waiting for the tween.
class ButtonScaledDownPhaseState final : public VisualPhaseState {
public:
    static constexpr double DEFAULT_SECONDS = 0.1;

    ButtonScaledDownPhaseState(Tweens& tweens, DisplayObjectPtr container, double exitedScale = 1,
                               double enteredScale = 1.1, double seconds = DEFAULT_SECONDS);

private:
    void performEnterAction(const VarsPtr& vars) override;
    void performExitAction(const VarsPtr& vars) override;
    void scaleTo(double scale);

    Tweens& _tweens;
    double _exitedScale;
    double _enteredScale;
    double _seconds;
};

/// The phases of a button that shrinks by a share of its present scale while it is pressed. A share, because the
/// scale at which a picture is drawn depends on the screen and may be tiny.
ButtonPhases shrinkingPhases(Tweens& tweens, const DisplayObjectPtr& visual, double share,
                             double seconds = ButtonScaledDownPhaseState::DEFAULT_SECONDS);

} // namespace zubble
