#pragma once

#include "platform/core/tweens.h"
#include "toolkit/state/visual_phase_state.h"

namespace zubble {

/// A phase that brings a screen in or takes it out. Its enter takes `seconds`, whatever becomes of its tweens;
/// its exit is immediate.
class ATransition : public VisualPhaseState {
protected:
    ATransition(Tweens& tweens, DisplayObjectPtr container, double seconds)
        : VisualPhaseState(std::move(container)), _tweens(tweens), _seconds(seconds) {}

    /// Sets the start values and starts the tweens. An immediate enter skips it.
    virtual void animate() = 0;
    /// Runs when the time is up, and at once in an immediate enter.
    virtual void setEndValues() = 0;

    /// A tween that lasts the whole transition.
    void tween(std::vector<TweenGoal> goals, Ease ease = Ease::Linear);
    void tween(std::vector<TweenGoal> goals, TweenOptions options);

private:
    void performEnterAction(const VarsPtr& vars) final;
    void finalizeEnter(const VarsPtr& vars) final;

    Tweens& _tweens;
    double _seconds;
};

/// Fades in from nothing.
class AlphaTransitionInState final : public ATransition {
public:
    AlphaTransitionInState(Tweens& tweens, DisplayObjectPtr container);

private:
    void animate() override;
    void setEndValues() override;
};

/// Fades out and leaves the visual invisible.
class AlphaTransitionOutState final : public ATransition {
public:
    AlphaTransitionOutState(Tweens& tweens, DisplayObjectPtr container);

private:
    void animate() override;
    void setEndValues() override;
};

/// Slides down to y = 0.
class GoDownInState final : public ATransition {
public:
    GoDownInState(Tweens& tweens, DisplayObjectPtr container);

private:
    void animate() override;
    void setEndValues() override;
};

/// Slides up out of the stage and leaves the visual invisible.
class GoUpOutState final : public ATransition {
public:
    GoUpOutState(Tweens& tweens, DisplayObjectPtr container, double stageHeight);

private:
    void animate() override;
    void setEndValues() override;

    double _stageHeight;
};

} // namespace zubble
