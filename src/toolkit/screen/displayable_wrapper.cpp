/*
 * Turns show and hide requests into moves between two phases of a state machine. `enter` and
 * `exit` pass their phase to `request`, which records it as the target, and `advance` starts the
 * move once the current phase has settled. The end of a phase comes back through
 * `phaseEnteredHandler`, and `advance` then either moves on or finalizes the status.
 */
#include "toolkit/screen/displayable_wrapper.h"

#include <utility>

namespace zubble {
namespace {

VarsPtr madeImmediate(VarsPtr vars) {
    if (!vars) {
        return immediateVars();
    }
    // The flag is set on the caller's own object, so it stays set if the caller uses those vars
    // again.
    vars->immediateResult = true;
    return vars;
}

} // namespace

void DisplayableWrapper::setTransitions(PhasePtr shown, PhasePtr hidden) {
    _shown = std::move(shown);
    _hidden = std::move(hidden);
    _wanted = _hidden.get();
    _phases = std::make_unique<StateMachine>();
    _phases->init(*_hidden, immediateVars());
    _phases->entered().add(_phaseScope, this, &DisplayableWrapper::phaseEnteredHandler);
}

void DisplayableWrapper::enter(VarsPtr vars) {
    if (!isEntered()) {
        request(*_shown, StateStatusConsts::START_ENTER, std::move(vars));
    }
}

void DisplayableWrapper::exit(VarsPtr vars) {
    if (!isExited()) {
        request(*_hidden, StateStatusConsts::START_EXIT, std::move(vars));
    }
}

void DisplayableWrapper::forceImmediateExit(VarsPtr vars) {
    exit(madeImmediate(std::move(vars)));
}

void DisplayableWrapper::forceImmediateEnter(VarsPtr vars) {
    enter(madeImmediate(std::move(vars)));
}

void DisplayableWrapper::finalizeEnter() {
    _status = StateStatusConsts::ENTERED;
    entered.dispatch(*this);
}

void DisplayableWrapper::finalizeExit() {
    _status = StateStatusConsts::EXITED;
    exited.dispatch(*this);
}

void DisplayableWrapper::request(VisualPhaseState& phase, std::string_view status, VarsPtr vars) {
    // The status must leave its final value first, because `advance` returns while it reads
    // entered or exited.
    _status = status;
    _wanted = &phase;
    _wantedVars = vars ? std::move(vars) : std::make_shared<StateVars>();
    _wantedVars->visual = _visual.get();
    advance();
}

void DisplayableWrapper::phaseEnteredHandler() {
    const IState* ended = _phases->currentState();
    // If an exit is asked for during the show, `entered` fires here while the status already reads
    // `START_EXIT`.
    if (ended != _wanted) {
        (ended == _shown.get() ? entered : exited).dispatch(*this);
    }
    advance();
}

void DisplayableWrapper::advance() {
    const IState* current = _phases->currentState();
    if (!current->isEntered() || isEntered() || isExited()) {
        return;
    }
    if (current != _wanted) {
        _phases->goTo(_wanted, std::exchange(_wantedVars, nullptr));
    } else if (current == _shown.get()) {
        finalizeEnter();
    } else {
        finalizeExit();
    }
}

} // namespace zubble
