#pragma once

#include "platform/core/contract.h"
#include "toolkit/button/button_scaled_down_phase_state.h"

namespace zubble {

/// A pressed look given in sizes: it tweens the visual's width and height, and finishes without waiting for the tween.
class WidthPhaseState final : public VisualPhaseState {
public:
    /// The visual must not be empty by the time that the phase is entered: `ContractError` otherwise.
    WidthPhaseState(Tweens& tweens, DisplayObjectPtr container, Point enteredSize, Point exitedSize)
        : VisualPhaseState(std::move(container)), _tweens(tweens), _enteredSize(enteredSize), _exitedSize(exitedSize) {}

private:
    void performEnterAction(const VarsPtr& vars) override {
        resizeTo(_enteredSize);
        finalizeEnter(vars);
    }

    void performExitAction(const VarsPtr& vars) override {
        resizeTo(_exitedSize);
        finalizeExit(vars);
    }

    void resizeTo(Point size) {
        const Rect unscaled = _visual->localBounds();
        expects(unscaled.width > 0 && unscaled.height > 0, "a WidthPhaseState was entered with an empty visual");
        _tweens.to(_scope, {{&_visual->scaleX, size.x / unscaled.width}, {&_visual->scaleY, size.y / unscaled.height}},
                   {.seconds = ButtonScaledDownPhaseState::DEFAULT_SECONDS});
    }

    Tweens& _tweens;
    Point _enteredSize;
    Point _exitedSize;
};

} // namespace zubble
