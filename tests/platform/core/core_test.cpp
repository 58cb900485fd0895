/*
 * Checks signals, timers, tweens and eases, above all what happens when a callback changes or
 * destroys the very thing that called it. Listeners, delayed calls and tweens are tied to a Scope
 * and must fall silent when it ends. Many tests collect letters in a string, so that one
 * comparison shows both which callbacks ran and in what order.
 */
#include "support/test_runtime.h"

#include <gtest/gtest.h>

#include <optional>

namespace zubble {
namespace {

struct Counter {
    int calls = 0;
    Scope scope;
    void count() { ++calls; }
};

TEST(Signal, AMethodIsAddedOnceAndEndsWithItsScope) {
    Signal<> signal;
    Counter counter;
    signal.add(counter.scope, &counter, &Counter::count);
    // The same object and method again: the repeated add must not lead to a second call.
    signal.add(counter.scope, &counter, &Counter::count);
    signal.dispatch();
    EXPECT_EQ(counter.calls, 1);

    counter.scope.reset();
    signal.dispatch();
    EXPECT_EQ(counter.calls, 1);

    // The scope can be used again after its reset. Two dispatches add one call, from 1 to 2.
    signal.addOnce(counter.scope, &counter, &Counter::count);
    signal.dispatch();
    signal.dispatch();
    EXPECT_EQ(counter.calls, 2);
}

TEST(Signal, ListenersMayChangeOrDestroyItWhileItDispatches) {
    auto signal = std::make_unique<Signal<>>();
    auto victim = std::make_unique<Counter>();
    Scope scope;
    std::string heard;
    signal->addOnce(scope, [&] {
        heard += 'a';
        // Ends the victim's scope before its turn in this dispatch, so count() must not be called
        // on the destroyed object.
        victim.reset();
        // Listeners added during a dispatch wait for the next one, so neither `c` nor `x` is heard
        // in the first.
        signal->add(scope, [&] {
            heard += 'c';
            signal.reset();
        });
        signal->add(scope, [&] { heard += 'x'; });
    });
    signal->add(victim->scope, victim.get(), &Counter::count);
    signal->add(scope, [&] { heard += 'b'; });

    signal->dispatch();
    EXPECT_EQ(heard, "ab");
    signal->dispatch();
    // The second dispatch adds `b` and then `c`. The latter destroys the signal in the middle of
    // its dispatch, so `x` is never reached.
    EXPECT_EQ(heard, "abbc");
}

struct Time : testing::Test, TestRuntime {
    Scope scope;
};

TEST_F(Time, DelayedCallsRunEarliestFirstUnlessTheirScopeHasEnded) {
    std::string heard;
    Scope other;
    // Added in the reverse of the order in which they fall due. The call at 90 ends the scope of
    // the one at 95, so `x` stays unheard although its time also comes.
    runtime.timers.after(scope, 100, [&] { heard += 'b'; });
    runtime.timers.after(other, 95, [&] { heard += 'x'; });
    runtime.timers.after(scope, 90, [&] {
        heard += 'a';
        other.reset();
    });
    run(0.1, 10);
    EXPECT_EQ(heard, "ab");
}

TEST_F(Time, ARepeatingTimerKeepsItsPeriodAcrossAPauseAndMayBeDestroyedByItsEnd) {
    std::optional<RepeatingTimer> timer(std::in_place, runtime.timers, 250, 4);
    // The timer is destroyed from within its own signal and must not touch itself afterwards.
    timer->completed.add(scope, [&] { timer.reset(); });
    timer->start();
    // Ticks fall at 250 and 500, which leaves 100 ms of the third period already served.
    run(0.6, 30);
    timer->stop();
    run(5);
    EXPECT_EQ(timer->currentCount(), 2);
    timer->resume();
    // 600 + 350 = 950 ms of running time, just short of the fourth tick at 1000. Had resume()
    // begun a new period, the last 50 ms would not be enough to finish.
    run(0.35);
    EXPECT_TRUE(timer);
    run(0.05);
    EXPECT_FALSE(timer);
}

TEST_F(Time, ATweenReadsItsStartAfterTheDelayAndReflects) {
    double x = 0;
    int completions = 0;
    runtime.tweens.to(scope, {{&x, 10}},
                      {.seconds = 1, .delay = 1, .repeat = 1, .reflect = true, .onComplete = [&] { ++completions; }});
    run(0.5);
    // Set during the delay, so the tween must run from 2 to 10 and not from 0.
    x = 2;
    run(1);
    // Half a second into the first pass: 2 + 8 / 2 = 6.
    EXPECT_NEAR(x, 6, 1e-6);
    run(0.75);
    // A quarter of the way back: 10 - 8 / 4 = 8. The reflected pass ends at 2, and the two passes
    // count as one completion.
    EXPECT_NEAR(x, 8, 1e-6);
    run(2);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(Time, TweensReplaceAddAndStopByTarget) {
    struct {
        double x = 0;
        double y = 0;
    } point;
    std::string completed;
    runtime.tweens.to(scope, {{&point.x, 10}}, {.seconds = 1, .onComplete = [&] { completed += 'x'; }});
    // No duration is given, so it takes effect at once. It also replaces the first tween of the
    // same number, whose `x` is never heard.
    runtime.tweens.to(scope, {{&point.x, 4}}, {.onComplete = [&] { completed += 'a'; }});
    EXPECT_EQ(point.x, 4);
    EXPECT_EQ(completed, "a");

    runtime.tweens.to(scope, {{&point.y, 1}}, {.seconds = 1, .onComplete = [&] { completed += 'b'; }});
    // Without `replace = false` this tween would remove the one before it, and `b` would be
    // missing.
    runtime.tweens.to(scope, {{&point.y, 0}}, {.seconds = 1, .delay = 2, .replace = false});
    run(2.5);
    // Stopping the whole object also stops the tween of its member y, halfway from 1 to 0.
    runtime.tweens.stop(point);
    run(2);
    EXPECT_NEAR(point.y, 0.5, 1e-6);
    EXPECT_EQ(completed, "ab");
    EXPECT_EQ(runtime.tweens.runningCount(), 0U);
}

TEST_F(Time, AnOwnerMayBeDestroyedByItsOwnTween) {
    struct Owner {
        double x = 0;
        double y = 0;
        Scope scope;
    };
    auto owner = std::make_unique<Owner>();
    bool completed = false;
    runtime.tweens.to(owner->scope, {{&owner->x, 1}},
                      {.seconds = 0.001, .onUpdate = [&] { owner.reset(); }, .onComplete = [&] { completed = true; }});
    runtime.tweens.to(owner->scope, {{&owner->y, 1}}, {.seconds = 1});
    run(2);
    EXPECT_FALSE(owner);
    EXPECT_FALSE(completed);
}

TEST(Eases, HaveTheirShapeAtAQuarterOfTheTime) {
    // QuadOut, for example, is 1 - 0.75 * 0.75 = 0.4375. BackIn first goes below 0 and ElasticOut
    // passes 1, so a share is not bound to lie between the two.
    const std::pair<Ease, double> cases[] = {
        {Ease::Linear, 0.25},      {Ease::QuadIn, 0.0625},  {Ease::QuadOut, 0.4375}, {Ease::SineOut, 0.3827},
        {Ease::SineInOut, 0.1464}, {Ease::ExpoIn, 0.0055},  {Ease::ExpoOut, 0.8232}, {Ease::BackIn, -0.0641},
        {Ease::ElasticOut, 1.125}, {Ease::CircInOut, 0.067}};
    for (const auto& [ease, share] : cases) {
        EXPECT_NEAR(applyEase(ease, 0.25), share, 1e-4) << static_cast<int>(ease);
    }
}

} // namespace
} // namespace zubble
