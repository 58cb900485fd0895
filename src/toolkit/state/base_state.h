#pragma once

#include "toolkit/state/state.h"

namespace zubble {

/// The state protocol, with the work left to hooks. It does not look at the status that it starts from: guarding
/// against a repeated or overlapping request is the business of whoever drives it.
class ABaseState : public IState {
public:
    explicit ABaseState(std::string id = {}) : _id(std::move(id)) {}

    std::string id() const override { return _id; }
    std::string_view status() const override { return _status; }
    void enter(VarsPtr vars = nullptr) override;
    void exit(VarsPtr vars = nullptr) override;

    /// Completes an exit at once, without the exit action.
    void terminate(const VarsPtr& vars = nullptr) { finalizeExit(vars); }

protected:
    /// May refuse the parameters by throwing `std::invalid_argument`; nothing has changed by then.
    virtual void validateEnterVars(const VarsPtr&) {}
    virtual void validateExitVars(const VarsPtr&) {}

    /// Run in place of the actions when `immediateResult` is set.
    virtual void forceImmediateExit(const VarsPtr& vars);
    virtual void forceImmediateEnter(const VarsPtr& vars);

    /// Set the final status, then fire the signal.
    virtual void finalizeEnter(const VarsPtr& vars);
    virtual void finalizeExit(const VarsPtr& vars);

    /// Do the work and call the matching `finalize…`, now or later.
    virtual void performEnterAction(const VarsPtr& vars) { finalizeEnter(vars); }
    virtual void performExitAction(const VarsPtr& vars) { finalizeExit(vars); }

    virtual void setStatus(std::string_view value) { _status = value; }

private:
    std::string _id;
    std::string_view _status = StateStatusConsts::PENDING;
};

} // namespace zubble
