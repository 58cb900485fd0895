/*
 * Takes a state through enter and exit: the vars are checked, the start status is set, and then
 * either the action hook runs or the immediate path finalizes within the same call.
 */
#include "toolkit/state/base_state.h"

namespace zubble {

void ABaseState::enter(VarsPtr vars) {
    validateEnterVars(vars);
    setStatus(StateStatusConsts::START_ENTER);
    if (vars && vars->immediateResult) {
        forceImmediateEnter(vars);
    } else {
        performEnterAction(vars);
    }
}

void ABaseState::exit(VarsPtr vars) {
    validateExitVars(vars);
    setStatus(StateStatusConsts::START_EXIT);
    if (vars && vars->immediateResult) {
        forceImmediateExit(vars);
    } else {
        performExitAction(vars);
    }
}

void ABaseState::forceImmediateExit(const VarsPtr& vars) {
    setStatus(StateStatusConsts::IMMEDIATE_START_EXIT);
    finalizeExit(vars);
}

void ABaseState::forceImmediateEnter(const VarsPtr& vars) {
    setStatus(StateStatusConsts::IMMEDIATE_START_ENTER);
    finalizeEnter(vars);
}

void ABaseState::finalizeEnter(const VarsPtr&) {
    // A listener may ask for the next change from inside the signal, as `DefaultChangeStrategy`
    // does, and it tests `isEntered` first.
    setStatus(StateStatusConsts::ENTERED);
    entered.dispatch(*this);
}

void ABaseState::finalizeExit(const VarsPtr&) {
    setStatus(StateStatusConsts::EXITED);
    exited.dispatch(*this);
}

} // namespace zubble
