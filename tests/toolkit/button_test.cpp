/*
 * Drives buttons through a real stage: tests send touches at fixed points, let simulated time run
 * so that phases and tweens finish, then compare the log of signals with the expected order. The
 * fixture owns the stage, a drawn area and the log, and every listener writes to that one log.
 * Helpers empty the log when they read it, so a later expectation covers only what happened since.
 * The cases differ in what ends a touch: a lift, a slide off, a cancel, or the button's area
 * leaving the stage.
 */
#include "platform/display/stage.h"
#include "support/test_runtime.h"
#include "toolkit/button/button_scaled_down_phase_state.h"
#include "toolkit/button/container_button.h"
#include "toolkit/button/gpu2d_button.h"

#include <gmock/gmock.h>

#include <utility>

namespace zubble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point MIDDLE{100, 100};
constexpr Point RIM{149, 100};
constexpr Point OUTSIDE{300, 100};

struct Buttons : testing::Test, TestRuntime {
    /// 100 pixels square round `MIDDLE`, drawn far smaller than its own size.
    static QuadPtr picture() {
        // A 1000 pixel quad at scale 0.1 covers 50 to 150 on both axes, so `RIM` at x 149 is just
        // inside. A press that set the scale to a fixed number instead of a share of 0.1 would
        // show at once.
        auto quad = std::make_shared<Quad>(1000, 1000);
        quad->alignPivot();
        quad->setScale(0.1);
        quad->setPosition(MIDDLE.x, MIDDLE.y);
        return quad;
    }

    static PhasePtr plainPhase() { return std::make_unique<VisualPhaseState>(picture()); }

    void listen(ITouchable& source) {
        source.beganPhaseEntered.add(scope, [this](const ActionPtr&) { heard.push_back("began"); });
        source.endedPhaseEntered.add(scope, [this](const ActionPtr&) { heard.push_back("ended"); });
    }

    void addButton() {
        stage->addChild(area);
        button = std::make_unique<Gpu2dButton>(nullptr, shrinkingPhases(runtime.tweens, area, 0.2));
        listen(*button);
        button->overPhaseEntered.add(scope, [this](const ActionPtr&) { heard.push_back("over"); });
    }

    // Always finger 0, with a pause after each half so that the press and release tweens are over
    // before anything is checked.
    void touch(Point down, Point up) {
        stage->beginTouch(0, down);
        run(0.2);
        stage->endTouch(0, up);
        run(0.2);
    }

    std::vector<std::string> take() { return std::exchange(heard, {}); }

    StagePtr stage = std::make_shared<Stage>(400, 200);
    QuadPtr area = picture();
    std::unique_ptr<Gpu2dButton> button;
    std::vector<std::string> heard;
    // As the last member it is destroyed first, before the log and the button that the listeners
    // refer to.
    Scope scope;
};

TEST_F(Buttons, PressShrinksByAShareOfTheScaleAndATapOnTheRimStillCounts) {
    addButton();
    stage->touched.addOnce(scope, [](const Touch& touch) { EXPECT_TRUE(touch.blocksGestures); });
    stage->beginTouch(0, RIM);
    // A share of 0.2 takes the scale from 0.1 to 0.08, so the width goes from 100 to 80. The area
    // now ends at x 140 and `RIM` lies outside the shrunken picture, yet the small move and the
    // lift there must still count as a tap.
    run(0.1);
    EXPECT_NEAR(area->width(), 80, 1e-6);

    stage->moveTouch(0, RIM + Point(0, 1));
    stage->endTouch(0, RIM);
    run(0.1);
    EXPECT_NEAR(area->width(), 100, 1e-6);
    EXPECT_THAT(heard, ElementsAre("began", "ended"));
}

TEST_F(Buttons, SlidingOffLetsGoAndOnlyALiftOnTheButtonTaps) {
    addButton();
    // Three moves yield only two "over" entries. After the slide off the scale is back at 0.1 even
    // though the finger has returned, so coming back does not press again. The lift then adds one
    // entry at `MIDDLE` and none at `OUTSIDE`.
    for (const Point lift : {OUTSIDE, MIDDLE}) {
        stage->beginTouch(0, MIDDLE);
        stage->moveTouch(0, OUTSIDE);
        stage->moveTouch(0, OUTSIDE + 1.0);
        stage->moveTouch(0, MIDDLE);
        run(0.2);
        EXPECT_EQ(area->scaleX, 0.1);
        EXPECT_THAT(take(), ElementsAre("began", "over", "over"));

        stage->endTouch(0, lift);
        EXPECT_EQ(take().size(), lift == MIDDLE ? 1 : 0);
    }
}

TEST_F(Buttons, AFingerThatIsGoneWithoutATapAlwaysReleases) {
    addButton();
    // Different ways to lose the finger, each of which must let the button grow back and report
    // "over".
    const std::function<void()> endings[] = {
        [&] { stage->endTouch(0, OUTSIDE); },
        [&] { stage->cancelTouches(); },
        [&] { area->touchable = false; },
        [&] { area->removeFromParent(); },
    };
    for (const auto& ending : endings) {
        // Undoes what the previous ending may have changed, since the last two leave the area
        // untouchable or without a parent.
        area->touchable = true;
        stage->addChild(area);
        stage->beginTouch(0, MIDDLE);
        run(0.2);
        ending();
        // The lift on the button comes after the touch has been given up, so it must not add
        // "ended".
        stage->endTouch(0, MIDDLE);
        run(0.2);
        EXPECT_THAT(take(), ElementsAre("began", "over"));
        EXPECT_EQ(area->scaleX, 0.1);
    }
}

TEST_F(Buttons, ListensOnlyOnTheStageAndNotAfterAReset) {
    addButton();
    area->removeFromParent();
    // The hand cursor serves as the visible sign of whether the button is listening to its area.
    EXPECT_FALSE(area->useHandCursor);
    stage->addChild(area);
    EXPECT_TRUE(area->useHandCursor);

    button->reset();
    touch(MIDDLE, MIDDLE);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Buttons, SecondFingerIsIgnoredWhileTheFirstHolds) {
    addButton();
    stage->beginTouch(1, MIDDLE);
    // Finger 1 already holds the button, so the whole tap of finger 0 goes unheard and "began"
    // belongs to finger 1.
    touch(MIDDLE, MIDDLE);
    EXPECT_THAT(take(), ElementsAre("began"));

    // Sliding finger 1 off frees the button. Finger 0 can then tap, and the late lift of finger 1
    // adds nothing although it is on the button.
    stage->moveTouch(1, OUTSIDE);
    touch(MIDDLE, MIDDLE);
    stage->endTouch(1, MIDDLE);
    EXPECT_THAT(take(), ElementsAre("over", "began", "ended"));
}

TEST_F(Buttons, MayBeDestroyedByItsOwnTap) {
    addButton();
    // Added after the logging listener, so "ended" is noted before the button is destroyed in the
    // middle of its own signal. The second touch finds no button and the log stays as it was.
    button->endedPhaseEntered.add(scope, [this](const ActionPtr&) { button.reset(); });
    touch(MIDDLE, MIDDLE);
    touch(MIDDLE, MIDDLE);
    EXPECT_THAT(heard, ElementsAre("began", "ended"));
}

// The analyzer loses the owners in a braced list of button phases and reports them as leaked.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
TEST_F(Buttons, ContainerButtonTogglesWhereverTheTouchEnds) {
    ButtonPhases phases{.normal = plainPhase(), .selected = plainPhase(), .inactive = plainPhase()};
    // Taken before the move: moving the owner leaves the state at its address, so the reference
    // holds for as long as `toggle` lives.
    const IState& selected = *phases.selected;
    TextFieldButton toggle(nullptr, std::move(phases));
    toggle.selectionMode = true;
    stage->addChild(toggle.visual());
    listen(toggle);

    // A lift outside still selects. The cancelled touch that follows adds a lone "began" and
    // leaves the selection, and the last tap clears it.
    touch(MIDDLE, OUTSIDE);
    EXPECT_TRUE(selected.isEntered());
    stage->beginTouch(0, MIDDLE);
    stage->cancelTouches();
    EXPECT_TRUE(selected.isEntered());
    touch(MIDDLE, MIDDLE);
    EXPECT_TRUE(selected.isExited());
    EXPECT_THAT(take(), ElementsAre("began", "ended", "began", "began", "ended"));

    toggle.deactivate();
    touch(MIDDLE, MIDDLE);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(toggle.textField->alpha, 0.5);

    toggle.activate();
    touch(MIDDLE, MIDDLE);
    EXPECT_THAT(heard, ElementsAre("began", "ended"));
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

TEST_F(Buttons, SimpleButtonTapsWhereverTheTouchEndsUnlessItIsCancelled) {
    SimpleGpu2dButton simple(nullptr, area);
    listen(simple);
    stage->addChild(area);

    // A touch that starts outside is not heard at all, while one that starts on the button counts
    // even when lifted outside.
    touch(OUTSIDE, MIDDLE);
    touch(MIDDLE, OUTSIDE);
    stage->beginTouch(0, MIDDLE);
    stage->cancelTouches();
    EXPECT_THAT(heard, ElementsAre("began", "ended", "began"));
}

} // namespace
} // namespace zubble
