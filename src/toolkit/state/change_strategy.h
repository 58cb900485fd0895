#pragma once

#include "toolkit/state/state.h"

#include <optional>

namespace zubble {

class IChangeStrategy;

/// Reports the progress of changes between states.
class IEnterExit {
public:
    virtual ~IEnterExit() = default;

    /// Does not fire for the initial state.
    virtual Signal<IChangeStrategy&>& enterStarted() = 0;
    virtual Signal<>& entered() = 0;
    virtual Signal<IChangeStrategy&>& exitStarted() = 0;
    virtual Signal<>& exited() = 0;

    /// Its state is null until there is a current state.
    virtual const ChangeStateData& currentChangeStateData() const = 0;
};

/// How a state machine gets from one state to the next.
class IChangeStrategy : public IEnterExit {
public:
    /// Makes this the waiting request, in place of any other.
    virtual void addStateToChange(ChangeStateData data) = 0;
    virtual void initialChange(ChangeStateData data) = 0;
    /// Takes the waiting request, if there is one, as far as it can go now.
    virtual void change() = 0;
    /// False for the current state and for the waiting one.
    virtual bool isStateSuitableToChange(const IState& state) const = 0;
    /// The id of the state that a new request would follow: the waiting one, or else the current one.
    virtual std::string getStateIdToCheckChangePossibility() const = 0;
    /// At most one request waits.
    virtual const std::optional<ChangeStateData>& changeStateDataQueue() const = 0;
};

class ABaseStrategy : public IChangeStrategy {
public:
    Signal<IChangeStrategy&>& enterStarted() override { return _enterStarted; }
    Signal<>& entered() override { return _entered; }
    Signal<IChangeStrategy&>& exitStarted() override { return _exitStarted; }
    Signal<>& exited() override { return _exited; }
    const ChangeStateData& currentChangeStateData() const override { return _current; }

    void addStateToChange(ChangeStateData data) override { _waiting = std::move(data); }
    void initialChange(ChangeStateData data) override;
    void change() override;
    bool isStateSuitableToChange(const IState& state) const override;
    std::string getStateIdToCheckChangePossibility() const override;
    const std::optional<ChangeStateData>& changeStateDataQueue() const override { return _waiting; }

protected:
    /// Called only while a request waits.
    virtual void doChange() = 0;
    virtual void stateEnteredHandler(IState&) { _entered.dispatch(); }
    virtual void stateExitedHandler(IState&) { _exited.dispatch(); }

    /// Makes the waiting request the current one.
    void selectCurrentChangeStateData();
    /// These take a copy, because a listener may replace the current record while they run.
    void enterState(ChangeStateData data);
    void exitState(ChangeStateData data);
    /// Stops listening to the current state and forgets it.
    void resetCurrentChangeStateData();

private:
    void awaitEnter(const ChangeStateData& data);

    Signal<IChangeStrategy&> _enterStarted;
    Signal<> _entered;
    Signal<IChangeStrategy&> _exitStarted;
    Signal<> _exited;
    ChangeStateData _current;
    std::optional<ChangeStateData> _waiting;
    Scope _scope;
};

/// One after the other: the current state finishes entering, exits completely, and only then the target enters.
class DefaultChangeStrategy final : public ABaseStrategy {
private:
    void doChange() override;
    void stateEnteredHandler(IState& state) override;
    void stateExitedHandler(IState& state) override;
};

/// Both at once: the target is current, its enter has begun and so has the other's exit when the request returns,
/// whatever the two were doing.
class ParallelChangeStrategy final : public ABaseStrategy {
private:
    void doChange() override;
};

} // namespace zubble
