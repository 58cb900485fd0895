/*
 * Builds buttons around a new sprite that holds the visuals of their phases, so the click area
 * stays the same whichever phase is current. The constructor gathers the visuals first and starts
 * the state machine last.
 */
#include "toolkit/button/container_button.h"

namespace zubble {
namespace {

constexpr double INACTIVE_TEXT_ALPHA = 0.5;

} // namespace

ContainerGpu2dButton::ContainerGpu2dButton(ActionPtr initialAction, ButtonPhases phases)
    : APhaseButton(std::move(initialAction), std::make_shared<Sprite>(), std::move(phases)) {
    for (const PhasePtr* phase : {&_phases.normal, &_phases.down, &_phases.selected, &_phases.inactive}) {
        if (*phase) {
            container().addChild((*phase)->visual());
        }
    }
    if (_phases.selected) {
        // The machine has not entered this phase, so it is exited by hand before `start` enters
        // the normal one.
        _phases.selected->exit();
    }
    start();
}

void ContainerGpu2dButton::setDownState(PhasePtr phase) {
    // Must come before the move below, which leaves `phase` empty.
    container().addChild(phase->visual());
    APhaseButton::setDownState(std::move(phase));
}

void ContainerGpu2dButton::touchHandler(const Touch& touch) {
    if (isInactive()) {
        return;
    }
    if (touch.phase == TouchPhase::Began) {
        press();
    } else if (touch.phase == TouchPhase::Ended) {
        tap();
    } else if (touch.phase == TouchPhase::Cancelled) {
        release();
    }
}

// The base constructor has already filled the container, so the text field takes its size from the
// visuals and is added after them.
TextFieldButton::TextFieldButton(ActionPtr initialAction, ButtonPhases phases)
    : ContainerGpu2dButton(std::move(initialAction), std::move(phases)),
      textField(container().add<TextField>(container().width(), container().height())) {}

void TextFieldButton::activate() {
    textField->alpha = 1;
    ContainerGpu2dButton::activate();
}

void TextFieldButton::deactivate() {
    textField->alpha = INACTIVE_TEXT_ALPHA;
    ContainerGpu2dButton::deactivate();
}

} // namespace zubble
