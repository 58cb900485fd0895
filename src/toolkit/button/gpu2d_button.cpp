/*
 * Handles touches for a button whose click area is the visual of its normal phase and may
 * therefore change shape under the finger. A press marks the button as held, and a tap or a
 * release clears that mark.
 */
#include "toolkit/button/gpu2d_button.h"

#include "platform/display/sprite.h"

namespace zubble {

Gpu2dButton::Gpu2dButton(ActionPtr initialAction, ButtonPhases phases)
    : APhaseButton(std::move(initialAction), phases.normal->visual(), std::move(phases)) {
    _phases.normal->exit();
    followStage();
    start();
}

void Gpu2dButton::touchHandler(const Touch& touch) {
    const bool counts = touch.phase != TouchPhase::Cancelled && !isInactive() && !isChangingPhase();
    if (counts && touch.phase == TouchPhase::Began) {
        _held = true;
        _restingTransform = _clickArea->transform();
        press();
    } else if (counts && touch.phase == TouchPhase::Ended && isInside(touch.position)) {
        // Cleared before `tap`, whose signal may destroy the button.
        _held = false;
        tap();
    } else if (touch.lifted() ? _held : counts && !isInside(touch.position)) {
        letGo();
    }
}

bool Gpu2dButton::isInside(Point position) const {
    if (_clickArea->hitTest(_clickArea->globalToLocal(position))) {
        return true;
    }
    // A pressed button shrinks away from under a finger that rests on its rim.
    const Sprite* parent = _clickArea->parent();
    // Tests the finger against the area as it stood at the press. With a half-width of 100 and a
    // scale that went from 1 to 0.9, a finger 95 from the pivot maps to about 105.6 and misses
    // above, but maps to 95 here and hits.
    return parent && _clickArea->hitTest(_restingTransform.inverse().apply(parent->globalToLocal(position)));
}

void Gpu2dButton::letGo() {
    _held = false;
    release();
    overPhaseEntered.dispatch(action);
}

} // namespace zubble
