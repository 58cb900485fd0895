#include "toolkit/state/change_strategy.h"

namespace zubble {

void ABaseStrategy::initialChange(ChangeStateData data) {
    _current = data;
    awaitEnter(data);
}

void ABaseStrategy::change() {
    if (_waiting) {
        doChange();
    }
}

bool ABaseStrategy::isStateSuitableToChange(const IState& state) const {
    return &state != _current.state && !(_waiting && &state == _waiting->state);
}

std::string ABaseStrategy::getStateIdToCheckChangePossibility() const {
    return (_waiting ? *_waiting : _current).state->id();
}

void ABaseStrategy::selectCurrentChangeStateData() {
    _current = std::move(*_waiting);
    _waiting.reset();
}

// A copy: the listeners and the state's entry may move the strategy on to the next change while this one is entered.
void ABaseStrategy::enterState(ChangeStateData data) { // NOLINT(performance-unnecessary-value-param)
    _enterStarted.dispatch(*this);
    awaitEnter(data);
}

void ABaseStrategy::awaitEnter(const ChangeStateData& data) {
    data.state->entered.addOnce(_scope, this, &ABaseStrategy::stateEnteredHandler);
    data.state->enter(data.vars);
}

void ABaseStrategy::exitState(ChangeStateData data) {
    _exitStarted.dispatch(*this);
    data.state->exited.addOnce(_scope, this, &ABaseStrategy::stateExitedHandler);
    data.state->exit(data.vars);
}

void ABaseStrategy::resetCurrentChangeStateData() {
    _current.state->entered.remove(this, &ABaseStrategy::stateEnteredHandler);
    _current.state->exited.remove(this, &ABaseStrategy::stateExitedHandler);
    _current = {};
}

void DefaultChangeStrategy::doChange() {
    // A state that is still entering or exiting is left alone: its completion comes back here.
    const IState& current = *currentChangeStateData().state;
    if (current.isEntered()) {
        exitState(currentChangeStateData());
    } else if (current.isExited()) {
        resetCurrentChangeStateData();
        selectCurrentChangeStateData();
        enterState(currentChangeStateData());
    }
}

void DefaultChangeStrategy::stateEnteredHandler(IState& state) {
    ABaseStrategy::stateEnteredHandler(state);
    change();
}

void DefaultChangeStrategy::stateExitedHandler(IState& state) {
    ABaseStrategy::stateExitedHandler(state);
    change();
}

void ParallelChangeStrategy::doChange() {
    const ChangeStateData previous = currentChangeStateData();
    selectCurrentChangeStateData();
    enterState(currentChangeStateData());
    // The enter may have led straight back to the previous state, which must then stay.
    if (previous.state != currentChangeStateData().state) {
        exitState(previous);
    }
}

} // namespace zubble
