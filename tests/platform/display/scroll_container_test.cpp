/*
 * Plays strokes of a finger on a strip of four pages, each 500 wide, and checks where it comes to
 * rest and what it announces. Touches go in through the stage, while a test clock moves the strip
 * between them, so the speed of a stroke depends on how the two alternate. Counters record the
 * starts and ends of scrolling and the taps that still reach the content.
 */
#include "platform/display/scroll_container.h"

#include "platform/display/stage.h"
#include "support/test_runtime.h"

#include <gtest/gtest.h>

namespace zubble {
namespace {

class Scrolling : public testing::Test {
protected:
    Scrolling() {
        strip->scrollStarted.add(scope, [this] { ++starts; });
        strip->scrollCompleted.add(scope, [this] { ++completions; });
        // Counts only touches that end normally. When the strip takes a finger over for scrolling,
        // the content should see no such end.
        strip->content->add<Quad>(3000, 100)->touched.add(
            scope, [this](const Touch& touch) { taps += touch.phase == TouchPhase::Ended; });
    }

    void press() { stage->beginTouch(0, finger = {500, 50}); }
    void lift() { stage->endTouch(0, finger); }

    void slide(double distance, double seconds) {
        // Takes each time.run(0) as one frame of a sixtieth of a second. A distance of 0 holds the
        // finger still for that time.
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int frame = 0; frame < frames; ++frame) {
            time.run(0);
            finger.x += distance / frames;
            stage->moveTouch(0, finger);
        }
    }

    TestRuntime time;
    StagePtr stage = std::make_shared<Stage>(1000, 600);
    ScrollContainerPtr strip = stage->add<ScrollContainer>(time.runtime, Point(1000, 200), 500, 4);
    Point finger{0};
    int starts = 0;
    int completions = 0;
    int taps = 0;
    Scope scope;
};

TEST_F(Scrolling, AStrokeEndsOnThePageThatAPlayerExpects) {
    const struct {
        const char* what;
        int from;
        double distance;
        double seconds;
        double rest;
        int to;
        int taps;
    } strokes[] = {
        {"a still tap", 1, -5, 0.1, 0, 1, 1},
        {"a sloppy, fast tap", 1, -40, 0.05, 0, 1, 1},
        {"a slow drag short of half a page", 1, -200, 2, 0, 1, 0},
        {"a slow drag past half a page", 1, -300, 2, 0, 2, 0},
        {"a flick forwards", 1, -80, 0.1, 0, 2, 0},
        {"a flick backwards", 1, 80, 0.1, 0, 0, 0},
        {"a fast stroke that rests before it lifts", 1, -200, 0.1, 0.3, 1, 0},
        {"a flick beyond the first page", 0, 80, 0.1, 0, 0, 0},
        {"a flick beyond the last page", 3, -400, 0.1, 0, 3, 0},
    };
    for (const auto& stroke : strokes) {
        SCOPED_TRACE(stroke.what);
        strip->scrollToPage(stroke.from, 0);
        // Reset only now, because scrollToPage() itself reports a completion.
        starts = completions = taps = 0;
        press();
        slide(stroke.distance, stroke.seconds);
        time.run(stroke.rest);
        lift();
        // After lifting, the strip still has to glide to its page.
        EXPECT_EQ(completions, 0);
        time.run(1);
        EXPECT_EQ(strip->currentPage(), stroke.to);
        EXPECT_EQ(strip->scrollPosition(), stroke.to * 500);
        EXPECT_EQ(taps, stroke.taps);
        // Movement up to 10 is no scroll. The sloppy tap moves 40, so it counts both as a scroll
        // and as a tap.
        EXPECT_EQ(starts, std::abs(stroke.distance) > 10);
        EXPECT_EQ(completions, starts);
    }
}

TEST_F(Scrolling, ContentFollowsOneFingerResistsAtTheEndAndCanBeCaught) {
    press();
    slide(-110, 0.5);
    stage->beginTouch(1, {100, 150});
    stage->endTouch(1, {900, 150});
    // The first 10 of the 110 are used up before the content starts to follow. The second finger
    // changes nothing.
    EXPECT_NEAR(strip->scrollPosition(), 100, 1e-6);

    slide(400, 0.5);
    // Without resistance the strip would stand at 100 - 400 = -300.
    EXPECT_NEAR(strip->scrollPosition(), -140, 20);
    lift();
    time.run(0.05);
    const double caughtAt = strip->scrollPosition();
    // The strip must still be on its way back here, or catching it would prove nothing.
    ASSERT_LT(caughtAt, -20);
    press();
    slide(0, 1);
    EXPECT_NEAR(strip->scrollPosition(), caughtAt, 1e-6);

    stage->cancelTouches();
    time.run(1);
    EXPECT_EQ(strip->scrollPosition(), 0);
    // Catching the strip continues the same scroll instead of starting another.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Scrolling, ScrollingToAPageAlwaysCompletesOnce) {
    strip->scrollToPage(9, 0);
    EXPECT_EQ(strip->currentPage(), 3);
    // Already on that page, yet it completes only after its full second.
    strip->scrollToPage(3, 1);
    EXPECT_EQ(completions, 1);
    time.run(1);
    EXPECT_EQ(completions, 2);

    press();
    slide(100, 0.2);
    // Takes the strip away from the finger. The rest of the stroke and the lift are ignored, and
    // the interrupted drag reports no completion of its own.
    strip->scrollToPage(1, 1);
    slide(-300, 0.5);
    lift();
    // Halfway through, the page is still the one the scroll left. It changes once the strip
    // arrives.
    EXPECT_EQ(strip->currentPage(), 3);
    time.run(0.5);
    EXPECT_EQ(strip->scrollPosition(), 500);
    EXPECT_EQ(strip->currentPage(), 1);
    EXPECT_EQ(completions, 3);
}

} // namespace
} // namespace zubble
