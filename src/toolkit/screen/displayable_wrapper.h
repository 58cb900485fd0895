#pragma once

#include "toolkit/state/state_machine.h"
#include "toolkit/state/visual_phase_state.h"

namespace zubble {

class IDisplayable : public IState, public IVisual {};

/// Makes a display object into a state: entering runs its `shown` phase, exiting its `hidden` phase. It starts
/// exited.
///
/// A running transition is never cut short. A request that comes meanwhile sets the status at once and starts when
/// the transition has ended; of several only the last counts. The overtaken transition still fires its signal, but
/// the status becomes "entered" or "exited", and `finalizeEnter` or `finalizeExit` runs, only when the transition
/// that was asked for last has ended. So those two statuses always tell what is on the screen.
class DisplayableWrapper : public IDisplayable {
public:
    std::string id() const override { return {}; }
    std::string_view status() const override { return _status; }
    DisplayObjectPtr visual() const override { return _visual; }

    /// Does nothing when the status is "entered".
    void enter(VarsPtr vars = nullptr) override;
    /// Does nothing when the status is "exited".
    void exit(VarsPtr vars = nullptr) override;

    /// `enter` and `exit` with `immediateResult` set.
    void forceImmediateExit(VarsPtr vars = nullptr);
    void forceImmediateEnter(VarsPtr vars = nullptr);

    /// Does nothing: a screen leaves only through `exit`.
    void terminate(const VarsPtr& = nullptr) {}

protected:
    /// The derived constructor must call `setTransitions`.
    explicit DisplayableWrapper(DisplayObjectPtr visual) : _visual(std::move(visual)) {}

    /// For constructors, once the content that the transitions move exists. `hidden` is entered at once.
    void setTransitions(PhasePtr shown, PhasePtr hidden);

    /// Set the final status and fire the signal. Overrides call them.
    virtual void finalizeEnter();
    virtual void finalizeExit();

    /// The show has begun, and no exit has been asked for since.
    bool isShowing() const { return _wanted == _shown.get() && _phases->currentState() == _wanted; }

private:
    void request(VisualPhaseState& phase, std::string_view status, VarsPtr vars);
    void phaseEnteredHandler();
    void advance();

    DisplayObjectPtr _visual;
    PhasePtr _shown;
    PhasePtr _hidden;
    std::unique_ptr<StateMachine> _phases;
    /// The phase that was asked for last, and its parameters.
    VisualPhaseState* _wanted = nullptr;
    VarsPtr _wantedVars;
    std::string_view _status = StateStatusConsts::EXITED;
    Scope _phaseScope;
};

} // namespace zubble
