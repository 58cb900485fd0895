#include "platform/input/pinch_recognizer.h"
#include "platform/input/swipe_recognizer.h"
#include "support/sample_application.h"

#include <gmock/gmock.h>

namespace zubble {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Lt;

struct GestureTest : testing::Test, SampleRun {
    GestureTest() {
        swipe.swiped.add(scope, [this](double offset) { swipes.push_back(offset); });
        pinch.pinched.add(scope, [this](double scale) { pinches.push_back(scale); });
        app.leftButton->touched.add(scope, [this](const Touch& touch) { leftPhases.push_back(touch.phase); });
    }

    /// Leaves the finger down.
    void stroke(Point from, Point by, double seconds) {
        // The clock moves on before each step, so a stroke of 0.2 seconds arrives as ten moves
        // 0.02 seconds apart. Each position is reckoned from the start, which lets no rounding
        // build up.
        constexpr int STEPS = 10;
        stage.beginTouch(1, from);
        for (int step = 1; step <= STEPS; ++step) {
            headless.run(seconds / STEPS);
            stage.moveTouch(1, from + by * static_cast<double>(step) / static_cast<double>(STEPS));
        }
    }

    // The recognizers below need the application and the host, which exist by now because the
    // SampleRun base is built before the members.
    Stage& stage = app.root;
    SwipeRecognizer swipe{*app.steering, host.services().runtime.clock};
    PinchRecognizer pinch{*app.steering};
    std::vector<double> swipes;
    std::vector<double> pinches;
    std::vector<TouchPhase> leftPhases;
    // Declared last and so destroyed first, while the lists that the listeners write to still
    // exist.
    Scope scope;
};

TEST_F(GestureTest, ASwipeIsHeardOnceWhileTheFingerIsStillDown) {
    stroke({200, 100}, {-150, 20}, 0.2);
    EXPECT_THAT(swipes, ElementsAre(Lt(0)));

    // Finger 1 is still down from the stroke, so this begins a new touch under the same number. It
    // rests for three seconds, then covers 30 units at once.
    stage.beginTouch(1, {200, 100});
    headless.run(3);
    stage.moveTouch(1, {230, 100});
    EXPECT_THAT(swipes, ElementsAre(Lt(0), Gt(0))) << "a finger may rest before it flicks";
}

TEST_F(GestureTest, OtherStrokesAreNoSwipes) {
    // In turn: too short, too slow, more down than across, begun on the left button, and begun on
    // a quad that lies on top. The 30 units that fail here over five seconds are enough in the
    // test above, where they take no time.
    stroke({200, 100}, {5, 0}, 0.1);
    stroke({200, 100}, {30, 0}, 5);
    stroke({200, 50}, {40, 100}, 0.2);
    stroke({10, 190}, {150, 0}, 0.2);
    app.interface->add<Quad>(50, 50);
    stroke({25, 25}, {150, 0}, 0.2);

    stage.beginTouch(1, {200, 100});
    // The touch began where swipes count and then moves 100 units, but the layer stops taking
    // touches in between.
    app.interface->touchable = false;
    stage.moveTouch(1, {300, 100});
    EXPECT_THAT(swipes, IsEmpty());
}

TEST_F(GestureTest, AThumbOnAButtonTakesNoPart) {
    stage.beginTouch(2, {10, 190});
    stroke({200, 100}, {100, 0}, 0.2);
    EXPECT_THAT(swipes, ElementsAre(Gt(0)));
    EXPECT_THAT(pinches, IsEmpty());
}

TEST_F(GestureTest, APinchReportsEachChangeAndLeavesNoSwipeBehind) {
    stage.beginTouch(1, {100, 100});
    stage.beginTouch(2, {200, 100});
    // A change from 100 to 101 is too small to report and does not become the new base: the next
    // move gives 200 / 100 = 2. Moving the other finger then gives 180 / 200 = 0.9.
    stage.moveTouch(2, {201, 100});
    stage.moveTouch(2, {300, 100});
    stage.moveTouch(1, {120, 100});
    stage.endTouch(2, {300, 100});
    // The finger left over travels 180 units, which must not count as a swipe after a pinch.
    stage.moveTouch(1, {300, 100});

    EXPECT_THAT(pinches, ElementsAre(DoubleEq(2), DoubleEq(0.9)));
    EXPECT_THAT(swipes, IsEmpty());
}

TEST_F(GestureTest, KeysAndTheWheelStandInForFingers) {
    host.standIns().steer(ScreenSide::Left, true);
    host.standIns().swipe(ScreenSide::Left);
    // Covers the middle of the stage, yet the swipe and the pinch that follow must still arrive,
    // and the held steering key must not be disturbed.
    app.interface->add<Quad>(200, 100)->setPosition(100, 50);
    host.standIns().swipe(ScreenSide::Right);
    host.standIns().pinch(0.9);
    host.standIns().steer(ScreenSide::Left, false);

    EXPECT_THAT(swipes, ElementsAre(Lt(0), Gt(0)));
    EXPECT_THAT(pinches, ElementsAre(DoubleEq(0.9)));
    EXPECT_THAT(leftPhases, ElementsAre(TouchPhase::Began, TouchPhase::Ended));
}

TEST_F(GestureTest, OverlappingSteeringKeysAreOneThumb) {
    std::string heard;
    for (const QuadPtr& button : {app.leftButton, app.rightButton}) {
        button->touched.add(scope, [&heard, name = button == app.leftButton ? "L" : "R"](const Touch& touch) {
            // Whatever is not a beginning is written as a minus, be it an end or a cancellation.
            heard.append(touch.phase == TouchPhase::Began ? "+" : "-").append(name);
        });
    }
    const auto key = [&](ScreenSide side, bool down) {
        host.standIns().steer(side, down);
        headless.frame();
        // Hands over what was heard and empties it, so that each expectation sees one key event
        // only.
        return std::exchange(heard, {});
    };

    // The key pressed last has the thumb. Releasing it gives the thumb back to a key that is still
    // held, and releasing the other key changes nothing.
    EXPECT_EQ(key(ScreenSide::Left, true), "+L");
    EXPECT_EQ(key(ScreenSide::Right, true), "-L+R");
    EXPECT_EQ(key(ScreenSide::Right, false), "-R+L") << "back to the key that is still held";
    EXPECT_EQ(key(ScreenSide::Right, true), "-L+R");
    EXPECT_EQ(key(ScreenSide::Left, false), "") << "the thumb has long left that button";
    EXPECT_EQ(key(ScreenSide::Right, false), "-R");
}

TEST_F(GestureTest, StandInsNeverTouchAMenuAndAHeldKeyWaitsForItsButton) {
    const auto menu = app.interface->add<Quad>(400, 200);
    menu->touched.add(scope, [](const Touch&) { ADD_FAILURE() << "the menu was touched"; });
    host.standIns().steer(ScreenSide::Left, true);
    host.standIns().swipe(ScreenSide::Left);
    host.standIns().pinch(2);
    headless.frame();
    EXPECT_THAT(leftPhases, IsEmpty());

    // The key has been held all along, so the next frame presses the button. Hiding the steering
    // then cancels that touch instead of ending it.
    menu->visible = false;
    headless.frame();
    app.steering->visible = false;
    headless.frame();
    EXPECT_THAT(leftPhases, ElementsAre(TouchPhase::Began, TouchPhase::Cancelled));
}

TEST_F(GestureTest, DeactivationLetsGoOfHeldKeys) {
    host.standIns().steer(ScreenSide::Left, true);
    host.setActive(false);
    // A second deactivation in a row has no effect: the diary holds one entry for the two calls.
    // The key is forgotten as well, since the frame after activation does not press the button
    // again.
    host.setActive(false);
    host.setActive(true);
    headless.frame();

    EXPECT_THAT(leftPhases, ElementsAre(TouchPhase::Began, TouchPhase::Cancelled));
    EXPECT_THAT(app.diary, ElementsAre("deactivated", "activated"));
}

} // namespace
} // namespace zubble
