/*
 * Shows a pressed button by scale: entering the phase tweens the visual to one scale, and leaving
 * it tweens to another. Both actions report that they are finished right after they start the
 * tween. A factory function pairs this phase with a plain one for the same visual.
 */
#include "toolkit/button/button_scaled_down_phase_state.h"

namespace zubble {

ButtonScaledDownPhaseState::ButtonScaledDownPhaseState(Tweens& tweens, DisplayObjectPtr container, double exitedScale,
                                                       double enteredScale, double seconds)
    : VisualPhaseState(std::move(container)), _tweens(tweens), _exitedScale(exitedScale), _enteredScale(enteredScale),
      _seconds(seconds) {}

void ButtonScaledDownPhaseState::performEnterAction(const VarsPtr& vars) {
    scaleTo(_enteredScale);
    finalizeEnter(vars);
}

void ButtonScaledDownPhaseState::performExitAction(const VarsPtr& vars) {
    scaleTo(_exitedScale);
    finalizeExit(vars);
}

void ButtonScaledDownPhaseState::scaleTo(double scale) {
    _tweens.to(_scope, {{&_visual->scaleX, scale}, {&_visual->scaleY, scale}}, {.seconds = _seconds});
}

// The analyzer loses the owners in a braced list of button phases and reports them as leaked.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
ButtonPhases shrinkingPhases(Tweens& tweens, const DisplayObjectPtr& visual, double share, double seconds) {
    // The present scale becomes the resting one, so the visual must have its final scale by now.
    // With a scale of 0.5 and a share of 0.1, pressing goes to 0.45 and releasing returns to 0.5.
    const double scale = visual->scaleX;
    return {.normal = std::make_unique<VisualPhaseState>(visual),
            .down = std::make_unique<ButtonScaledDownPhaseState>(tweens, visual, scale, scale * (1 - share), seconds)};
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

} // namespace zubble
