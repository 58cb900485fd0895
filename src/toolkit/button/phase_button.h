#pragma once

#include "toolkit/button/touch_button.h"
#include "toolkit/state/state_machine.h"
#include "toolkit/state/visual_phase_state.h"

namespace zubble {

/// The looks of a button. All but `normal` may be absent.
struct ButtonPhases {
    PhasePtr normal;
    PhasePtr down;
    PhasePtr selected;
    PhasePtr inactive;
};

/// A button whose looks are the phases of a state machine. A change to a phase that it lacks changes nothing.
class APhaseButton : public ATouchButton {
public:
    /// Taps toggle between `select` and `deselect`.
    bool selectionMode = false;

    virtual void setDownState(PhasePtr phase);
    void select();
    void deselect();
    virtual void activate();
    /// The button ignores touches while it is in its inactive phase.
    virtual void deactivate();
    /// Makes the button deaf until its normal phase is entered again.
    void reset();

protected:
    APhaseButton(ActionPtr initialAction, DisplayObjectPtr clickArea, ButtonPhases&& phases);

    /// Ends the set-up by entering the normal phase.
    void start();

    bool isInactive() const { return _machine.currentState() == _phases.inactive.get(); }
    bool isChangingPhase() const;

    void press();
    /// Lets go without a tap.
    void release();
    void tap();

    ButtonPhases _phases;

private:
    void phaseEnteredHandler();

    StateMachine _machine;
    bool _selected = false;
};

} // namespace zubble
