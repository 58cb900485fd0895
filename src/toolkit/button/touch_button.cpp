/*
 * Reduces the touches on a click area to those of one finger and passes them to the subclass.
 * While handling is off, a followed finger's lift arrives as a cancellation, so that a press can
 * still be undone.
 */
#include "toolkit/button/touch_button.h"

namespace zubble {

ATouchButton::ATouchButton(ActionPtr initialAction, DisplayObjectPtr clickArea)
    : action(std::move(initialAction)), _clickArea(std::move(clickArea)) {
    _clickArea->blocksGestures = true;
    _clickArea->touched.add(_scope, this, &ATouchButton::filterTouch);
}

void ATouchButton::setTouchHandling(bool on) {
    _handling = on;
    _clickArea->useHandCursor = on;
}

void ATouchButton::followStage() {
    _clickArea->addedToStage.add(_stageScope, [this] { setTouchHandling(true); });
    _clickArea->removedFromStage.add(_stageScope, [this] { setTouchHandling(false); });
}

void ATouchButton::filterTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && _handling && !(_finger && isHeld())) {
        _finger = touch.id;
    }
    // An empty `_finger` differs from every id, so a touch that began while handling was off is
    // dropped here.
    if (_finger != touch.id) {
        return;
    }
    if (touch.lifted()) {
        // Cleared before the handler runs, since a signal sent from there may destroy the button.
        _finger.reset();
    }

    if (_handling) {
        touchHandler(touch);
    } else if (touch.lifted()) {
        Touch cancelled = touch;
        cancelled.phase = TouchPhase::Cancelled;
        touchHandler(cancelled);
    }
}

SimpleGpu2dButton::SimpleGpu2dButton(ActionPtr initialAction, DisplayObjectPtr clickArea)
    : ATouchButton(std::move(initialAction), std::move(clickArea)) {
    // A click area that has a parent may have joined the stage before `followStage` starts to
    // listen.
    setTouchHandling(_clickArea->parent() != nullptr);
    followStage();
}

void SimpleGpu2dButton::touchHandler(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        beganPhaseEntered.dispatch(action);
    } else if (touch.phase == TouchPhase::Ended) {
        endedPhaseEntered.dispatch(action);
    }
}

} // namespace zubble
