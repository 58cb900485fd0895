#pragma once

#include "toolkit/state/change_strategy.h"
#include "toolkit/state/mapper.h"
#include "toolkit/util/dictionary_order_wrapper.h"

namespace zubble {

class ISimpleStateful : public IIdentifiable, public IEnterExit {
public:
    /// True when the request is accepted, not when the change has finished.
    virtual bool goTo(IState* state, VarsPtr vars = nullptr) = 0;
    virtual bool initialized() const = 0;
};

/// Keeps one current state and changes to another on request. It does not own its states.
class StateMachine final : public ISimpleStateful {
public:
    explicit StateMachine(std::string id = {}) : _id(std::move(id)) {}

    std::string id() const override { return _id; }
    bool initialized() const override { return _initialized; }

    Signal<IChangeStrategy&>& enterStarted() override { return _strategy->enterStarted(); }
    Signal<>& entered() override { return _strategy->entered(); }
    Signal<IChangeStrategy&>& exitStarted() override { return _strategy->exitStarted(); }
    Signal<>& exited() override { return _strategy->exited(); }
    const ChangeStateData& currentChangeStateData() const override { return _strategy->currentChangeStateData(); }
    /// Null before `init`.
    IState* currentState() const { return currentChangeStateData().state; }

    /// Replaces the sequential default. The signals are the strategy's, so call it before listening to them.
    /// Ignored after `init`.
    void setChangeStrategy(std::unique_ptr<IChangeStrategy> strategy);

    /// Enters the first state. A second call changes nothing.
    bool init(IState& state, VarsPtr vars = nullptr);

    /// Once a change has been added here, only the added ones are accepted. Gives the mapper, or null for null.
    std::shared_ptr<IMapper> addTransitionPossibility(const std::shared_ptr<IMapper>& mapper);

    /// Refuses before `init`, and refuses null, the current state, the waiting one and what the whitelist lacks.
    bool goTo(IState* state, VarsPtr vars = nullptr) override;

private:
    bool isWhitelisted(const IState& state) const;

    std::string _id;
    bool _initialized = false;
    DictionaryOrderWrapper<IMapper> _whitelist;
    std::unique_ptr<IChangeStrategy> _strategy = std::make_unique<DefaultChangeStrategy>();
};

} // namespace zubble
