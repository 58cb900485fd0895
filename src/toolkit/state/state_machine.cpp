/*
 * Puts two gates before a change strategy: a request passes only after `init`, and only if the
 * whitelist and the strategy both accept the state. The strategy holds the current state and does
 * the changing.
 */
#include "toolkit/state/state_machine.h"

namespace zubble {

void StateMachine::setChangeStrategy(std::unique_ptr<IChangeStrategy> strategy) {
    if (!_initialized) {
        _strategy = std::move(strategy);
    }
}

bool StateMachine::init(IState& state, VarsPtr vars) {
    if (!_initialized) {
        _strategy->initialChange({&state, std::move(vars)});
        _initialized = true;
    }
    return _initialized;
}

std::shared_ptr<IMapper> StateMachine::addTransitionPossibility(const std::shared_ptr<IMapper>& mapper) {
    // A repeated pair is accepted too, since the whitelist's `doValidation` stays off.
    return _whitelist.addObject(mapper) < 0 ? nullptr : mapper;
}

bool StateMachine::goTo(IState* state, VarsPtr vars) {
    if (!_initialized || !state || !isWhitelisted(*state) || !_strategy->isStateSuitableToChange(*state)) {
        return false;
    }
    _strategy->addStateToChange({state, std::move(vars)});
    _strategy->change();
    return true;
}

bool StateMachine::isWhitelisted(const IState& state) const {
    // An empty whitelist allows every change. Otherwise direction matters: "a->b" does not allow
    // "b->a".
    return _whitelist.length() == 0 ||
           _whitelist.hasObject(Mapper::createMapId(_strategy->getStateIdToCheckChangePossibility(), state.id()));
}

} // namespace zubble
