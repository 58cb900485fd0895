/*
 * Tests states and the machine that changes between them, without any clock. The states here start
 * to enter or exit when asked but finish only when a test says so, which lets it stop halfway and
 * make further requests. States, and in one case the machine's signals, write to a shared log, so
 * one expectation can check the order across all of them. Sequential change is the default; the
 * parallel cases install their strategy before starting.
 */
#include "toolkit/state/base_state.h"
#include "toolkit/state/state_machine.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <utility>

namespace zubble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

/// Enters and exits only when the test lets it finish.
class SlowState : public ABaseState {
public:
    SlowState(std::string id, Log& log) : ABaseState(std::move(id)), _log(log) {}

    // Any status other than start_enter is taken as an exit, so call it only while the state is
    // entering or exiting.
    void finish() { status() == StateStatusConsts::START_ENTER ? finalizeEnter(nullptr) : finalizeExit(nullptr); }

    std::vector<std::string_view> statuses;
    VarsPtr exitVars;
    bool refuses = false;

private:
    void validateEnterVars(const VarsPtr&) override {
        if (refuses) {
            throw std::invalid_argument("refused");
        }
    }
    void performEnterAction(const VarsPtr&) override { _log.push_back("enter " + id()); }
    void performExitAction(const VarsPtr& vars) override {
        exitVars = vars;
        _log.push_back("exit " + id());
    }
    // Records the value before passing it on, which keeps the short-lived steps that `status()`
    // can no longer show afterwards.
    void setStatus(std::string_view value) override {
        statuses.push_back(value);
        ABaseState::setStatus(value);
    }

    Log& _log;
};

struct States : testing::Test {
    Log take() { return std::exchange(log, {}); }

    void logMachineSignals() {
        machine.enterStarted().add(scope, [this](IChangeStrategy&) { log.push_back("enterStarted"); });
        machine.entered().add(scope, [this] { log.push_back("entered"); });
        machine.exitStarted().add(scope, [this](IChangeStrategy&) { log.push_back("exitStarted"); });
        machine.exited().add(scope, [this] { log.push_back("exited"); });
    }

    // Leaves `a` fully entered and the log empty, so that tests see only their own changes.
    void startAtA() {
        machine.init(a);
        a.finish();
        take();
    }

    Log log;
    // Declared after `log`, to which the states hold a reference, and before the machine, which
    // points to them.
    SlowState a{"a", log}, b{"b", log}, c{"c", log}, d{"d", log};
    StateMachine machine;
    Scope scope;
};

TEST_F(States, ImmediateRequestsAndTerminationSkipTheActions) {
    EXPECT_EQ(a.status(), "pending");
    a.entered.add(scope, [&](IState& state) { log.emplace_back(state.status()); });
    a.exited.add(scope, [&](IState& state) { log.emplace_back(state.status()); });

    a.enter(immediateVars());
    a.exit(immediateVars());
    a.terminate();

    // No "enter a" or "exit a" appears, because immediate requests bypass the actions. `terminate`
    // signals a second "exited" and goes to that status without the start steps.
    EXPECT_THAT(log, ElementsAre("entered", "exited", "exited"));
    EXPECT_THAT(a.statuses, ElementsAre("start_enter", "immediate_start_enter", "entered", "start_exit",
                                        "immediate_start_exit", "exited", "exited"));
}

TEST_F(States, RefusedParametersLeaveTheStatus) {
    a.refuses = true;
    // Parameters are checked before the status changes, so a throw leaves the state as it was.
    EXPECT_THROW(a.enter(), std::invalid_argument);
    EXPECT_EQ(a.status(), "pending");
}

TEST_F(States, MachineRefusesWhatIsNoChange) {
    EXPECT_FALSE(machine.goTo(&a)) << "before init";
    startAtA();
    // A second `init` returns true but does not replace the current state: going to `a` is still
    // refused and nothing is logged.
    EXPECT_TRUE(machine.init(b));
    EXPECT_FALSE(machine.goTo(nullptr));
    EXPECT_FALSE(machine.goTo(&a));
    EXPECT_THAT(log, IsEmpty());

    EXPECT_TRUE(machine.goTo(&b));
    EXPECT_FALSE(machine.goTo(&b)) << "waiting";
    EXPECT_FALSE(machine.goTo(&a)) << "still current while it exits";
}

TEST_F(States, SequentialChangeWaitsAndKeepsOnlyTheNewestRequest) {
    logMachineSignals();
    machine.init(a);
    a.finish();
    EXPECT_THAT(take(), ElementsAre("enter a", "entered"));

    const auto vars = std::make_shared<StateVars>();
    machine.goTo(&b, vars);
    EXPECT_THAT(take(), ElementsAre("exitStarted", "exit a"));
    a.finish();
    EXPECT_THAT(take(), ElementsAre("exited", "enterStarted", "enter b"));

    // Both are accepted while `b` is still entering, but `d` takes the place of `c`, which never
    // appears in the log.
    EXPECT_TRUE(machine.goTo(&c));
    EXPECT_TRUE(machine.goTo(&d));
    EXPECT_THAT(take(), IsEmpty());
    // The first call ends the entry and so starts the pending exit; the second ends that exit and
    // lets `d` in.
    b.finish();
    b.finish();
    EXPECT_THAT(take(), ElementsAre("entered", "exitStarted", "exit b", "exited", "enterStarted", "enter d"));
    // The later requests carried no parameters, so `b` leaves with those it was entered with.
    EXPECT_EQ(b.exitVars, vars);
}

TEST_F(States, ParallelChangeStartsBothWhateverTheyAreDoing) {
    machine.setChangeStrategy(std::make_unique<ParallelChangeStrategy>());
    startAtA();

    EXPECT_TRUE(machine.goTo(&b));
    // The target becomes current at once, not when it has finished. That is why `a` can be
    // requested again while it is still exiting.
    EXPECT_EQ(machine.currentState(), &b);
    EXPECT_TRUE(machine.goTo(&a));
    EXPECT_THAT(log, ElementsAre("enter b", "exit a", "enter a", "exit b"));
}

TEST_F(States, ParallelChangeRequestedFromInsideAnotherLeavesOnlyTheLastTargetIn) {
    machine.setChangeStrategy(std::make_unique<ParallelChangeStrategy>());
    startAtA();

    // The nested request comes before the outer change has dealt with `a`. No "exit a" may follow,
    // or the outer change would put out the state just asked for.
    b.entered.addOnce(scope, [&](IState&) { machine.goTo(&a); });
    machine.goTo(&b, immediateVars());
    EXPECT_THAT(take(), ElementsAre("enter a"));

    b.entered.addOnce(scope, [&](IState&) { machine.goTo(&c); });
    machine.goTo(&b, immediateVars());
    // This time the last target is `c`, so `a` does have to leave, and `b` is already out.
    EXPECT_THAT(take(), ElementsAre("enter c", "exit a"));
    EXPECT_TRUE(b.isExited());
}

TEST_F(States, WhitelistChecksFromTheWaitingState) {
    EXPECT_EQ(machine.addTransitionPossibility(nullptr), nullptr);
    machine.addTransitionPossibility(std::make_shared<Mapper>("a", "b"));
    machine.addTransitionPossibility(std::make_shared<Mapper>("b", "c"));
    startAtA();

    EXPECT_FALSE(machine.goTo(&c));
    EXPECT_TRUE(machine.goTo(&b));
    EXPECT_FALSE(machine.goTo(&d));
    // Only a to b and b to c are listed. `a` is still current, but `b` is waiting, so the step to
    // `c` is judged from `b` and accepted, while `d` was refused.
    EXPECT_TRUE(machine.goTo(&c));
}

} // namespace
} // namespace zubble
