/*
 * Drives the looks of a button through a state machine. A subclass sets up its visuals, calls
 * `start`, and then has its touch handler call `press`, `release` or `tap`. Entering the normal
 * phase turns touch handling on, and entering the inactive one turns it off.
 */
#include "toolkit/button/phase_button.h"

namespace zubble {

APhaseButton::APhaseButton(ActionPtr initialAction, DisplayObjectPtr clickArea, ButtonPhases&& phases)
    : ATouchButton(std::move(initialAction), std::move(clickArea)), _phases(std::move(phases)) {}

void APhaseButton::start() {
    // Connected before `init`, so that the handler hears the first entry into the normal phase.
    _machine.entered().add(_scope, this, &APhaseButton::phaseEnteredHandler);
    _machine.init(*_phases.normal);
}

void APhaseButton::setDownState(PhasePtr phase) {
    // Keeps the machine from staying in the phase that the next line replaces.
    release();
    _phases.down = std::move(phase);
}

void APhaseButton::select() {
    _selected = true;
    _machine.goTo(_phases.selected.get());
}

void APhaseButton::deselect() {
    _selected = false;
    _machine.goTo(_phases.normal.get());
}

void APhaseButton::activate() {
    _machine.goTo(_phases.normal.get());
}

void APhaseButton::deactivate() {
    _machine.goTo(_phases.inactive.get());
}

void APhaseButton::reset() {
    // Otherwise rejoining the stage would turn touch handling on again.
    stopFollowingStage();
    setTouchHandling(false);
}

bool APhaseButton::isChangingPhase() const {
    const std::string_view status = _machine.currentState()->status();
    return status == StateStatusConsts::START_ENTER || status == StateStatusConsts::START_EXIT;
}

void APhaseButton::press() {
    _machine.goTo(_phases.down.get());
    beganPhaseEntered.dispatch(action);
}

void APhaseButton::release() {
    if (_machine.currentState() == _phases.down.get()) {
        _machine.goTo((_selected && _phases.selected ? _phases.selected : _phases.normal).get());
    }
}

void APhaseButton::tap() {
    if (!selectionMode) {
        release();
    } else if (_selected) {
        deselect();
    } else {
        select();
        // Matters when there is no selected phase: `select` then leaves the button in its down
        // phase, and this returns it to normal.
        release();
    }
    // Comes last, because a listener may destroy the button.
    endedPhaseEntered.dispatch(action);
}

void APhaseButton::phaseEnteredHandler() {
    if (isInactive()) {
        setTouchHandling(false);
    } else if (_machine.currentState() == _phases.normal.get()) {
        setTouchHandling(true);
    }
}

} // namespace zubble
