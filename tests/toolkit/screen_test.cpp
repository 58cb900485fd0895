/*
 * Runs screens on simulated time and compares their state with what is drawn. A screen that logs
 * its signals and tracks its content stands in for a real one, and the fixture gives it the shared
 * tweens. Single cases pin down the fades, waiting, immediate requests and replaced transitions;
 * the last one sends random overlapping requests through a state machine and checks that status
 * and picture agree after every step.
 */
#include "support/test_runtime.h"
#include "toolkit/screen/screen.h"
#include "toolkit/screen/transitions.h"

#include <gmock/gmock.h>

#include <array>

namespace zubble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes its signals, and has content only from `enter` until its hide has ended, as the level grid does.
class NotingScreen : public AScreen {
public:
    explicit NotingScreen(Tweens& tweens) : AScreen(tweens) {
        entered.add(_scope, [this](IState&) { heard.push_back("entered"); });
        exited.add(_scope, [this](IState&) { heard.push_back("exited"); });
    }

    void enter(VarsPtr vars = nullptr) override {
        // Set before the base call, because an immediate request finishes inside it and the screen
        // must have its content by then.
        hasContent = true;
        AScreen::enter(std::move(vars));
    }

    // Not the opposite of `isFullyHidden`: in the middle of a fade both are false.
    bool isFullyShown() const { return root().visible && root().alpha == 1 && root().touchable && hasContent; }
    bool isFullyHidden() const { return !root().visible && !hasContent; }

    std::vector<std::string> heard;
    bool hasContent = false;

private:
    void finalizeExit() override {
        // Content goes first, so that it is already gone when the base class reports the exit.
        hasContent = false;
        AScreen::finalizeExit();
    }
};

struct Screens : testing::Test, TestRuntime {
    NotingScreen screen{runtime.tweens};
    DisplayObject& visual = *screen.visual();
};

TEST_F(Screens, FadesInAndOutWithTouchLocked) {
    EXPECT_TRUE(screen.isExited());
    EXPECT_TRUE(screen.isFullyHidden());
    // Leaving a screen that is already out is no transition, so it must not lock touch.
    screen.exit();
    EXPECT_TRUE(visual.touchable);

    const auto vars = std::make_shared<StateVars>();
    screen.enter(vars);
    EXPECT_EQ(vars->visual, &visual);
    run(0.2);
    // Half of the 0.4 second fade has passed, hence alpha 0.5. Asking again must neither restart
    // it nor signal; the request after the fade is ignored in the same way, which is why "entered"
    // appears once.
    screen.enter();
    EXPECT_EQ(screen.status(), "start_enter");
    EXPECT_NEAR(visual.alpha, 0.5, 1e-6);
    EXPECT_FALSE(visual.touchable);
    EXPECT_THAT(screen.heard, IsEmpty());

    run(0.2);
    screen.enter();
    EXPECT_TRUE(screen.isEntered());
    EXPECT_TRUE(screen.isFullyShown());

    screen.exit();
    EXPECT_FALSE(visual.touchable);
    run(0.4);
    EXPECT_TRUE(screen.isFullyHidden());
    EXPECT_THAT(screen.heard, ElementsAre("entered", "exited"));
}

TEST_F(Screens, ImmediateRequestsFinishInsideTheCall) {
    screen.enter(immediateVars());
    EXPECT_TRUE(screen.isFullyShown());
    screen.forceImmediateExit();
    EXPECT_TRUE(screen.isFullyHidden());
    EXPECT_THAT(screen.heard, ElementsAre("entered", "exited"));
}

TEST_F(Screens, ExitDuringTheShowWaitsForItAndStaysLocked) {
    screen.enter();
    run(0.1);
    screen.exit();
    // The show ends at 0.4 seconds and only then does the hide begin. At 0.6 seconds the hide is
    // half done, so alpha is 0.5 again, and it is over at 0.8. Touch stays locked in between.
    run(0.5);
    EXPECT_EQ(screen.status(), "start_exit");
    EXPECT_NEAR(visual.alpha, 0.5, 1e-6);
    EXPECT_FALSE(visual.touchable);

    run(0.2);
    EXPECT_TRUE(screen.isExited());
    EXPECT_THAT(screen.heard, ElementsAre("entered", "exited"));
}

TEST_F(Screens, TransitionEndsEvenWhenItsTweenIsTakenOver) {
    screen.enter();
    // Takes the fade away from the screen. The transition must still end on time and leave alpha
    // at 1, so its end cannot depend on the tween being alive.
    runtime.tweens.stop(visual);
    run(0.4);
    EXPECT_TRUE(screen.isFullyShown());
}

TEST_F(Screens, OwnTransitionsReplaceTheFades) {
    struct SlidingScreen : AScreen {
        explicit SlidingScreen(Tweens& tweens) : AScreen(tweens) {
            // Installing the transitions is enough to put the panel in its starting place: it is
            // already at -720 and invisible before the first `enter`.
            replaceTransitions(std::make_unique<GoDownInState>(tweens, visual()),
                               std::make_unique<GoUpOutState>(tweens, visual(), 720));
        }
    } sliding(runtime.tweens);
    const DisplayObject& panel = *sliding.visual();
    EXPECT_EQ(panel.y, -720);
    EXPECT_FALSE(panel.visible);

    sliding.enter();
    EXPECT_TRUE(panel.visible);
    run(0.5);
    EXPECT_EQ(panel.y, 0);
    EXPECT_EQ(panel.alpha, 1);

    sliding.exit();
    run(0.4);
    EXPECT_EQ(panel.y, -720);
    EXPECT_FALSE(panel.visible);
}

TEST_F(Screens, StatusTellsWhatIsShownHoweverRequestsOverlap) {
    for (const bool parallel : {false, true}) {
        SCOPED_TRACE(parallel ? "parallel" : "sequential");
        // Built in place, never moved, which matters because each screen's listeners hold its
        // address. The machine is declared later and so is destroyed before the screens it points
        // to.
        std::array screens{NotingScreen(runtime.tweens), NotingScreen(runtime.tweens), NotingScreen(runtime.tweens)};
        StateMachine machine;
        if (parallel) {
            machine.setChangeStrategy(std::make_unique<ParallelChangeStrategy>());
        }
        machine.init(screens[0]);
        const IState* lastAccepted = &screens[0];

        for (int burst = 0; burst < 200; ++burst) {
            for (int request = 0; request < 4; ++request) {
                NotingScreen& target = screens[runtime.random.below(3)];
                // About one request in eight is immediate. Refused requests leave `lastAccepted`
                // alone, since the machine must not act on them.
                if (machine.goTo(&target, runtime.random.below(8) == 0 ? immediateVars() : nullptr)) {
                    lastAccepted = &target;
                }
                // Up to half a second, against fades of 0.4, so the next request may land before,
                // during or after a transition.
                run(runtime.random.next() * 0.5);
                for (const NotingScreen& each : screens) {
                    // Checked as equalities, so a screen that looks finished too early fails just
                    // like one that reports it too early.
                    ASSERT_EQ(each.isEntered(), each.isFullyShown());
                    ASSERT_EQ(each.isExited(), each.isFullyHidden());
                }
            }
            // Long enough for the longest sequential chain: the rest of a show, its hide and the
            // next show take at most 1.2 seconds.
            run(1.3);
            ASSERT_EQ(machine.currentState(), lastAccepted);
            for (const NotingScreen& each : screens) {
                ASSERT_TRUE(&each == lastAccepted ? each.isEntered() : each.isExited());
            }
        }
    }
}

} // namespace
} // namespace zubble
