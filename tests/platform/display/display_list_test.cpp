/*
 * Exercises the display tree on one small scene: a 20 by 10 quad inside a sprite on a 200 by 100
 * stage. The early tests read placement, bounds and hits straight from the objects. The later ones
 * change the tree or feed fingers into the stage, and compare what the listeners wrote to a shared
 * log, so the order of delivery counts as much as its content. The last test advances the stage's
 * clock by hand and counts in ticks.
 */
#include "platform/display/stage.h"
#include "platform/display/vector_shape.h"

#include <gmock/gmock.h>

#include <numbers>

namespace zubble {
namespace {

using testing::ElementsAre;

class DisplayList : public testing::Test {
protected:
    /// Notes each step that the object hears as its name, the finger and b, m, e or c.
    void listen(DisplayObject& object, const std::string& name) {
        object.touched.add(scope, [this, name](const Touch& touch) {
            // The phase's number picks the letter, so this relies on the order of the values in
            // TouchPhase. Finger 1 lifting from the button reads "button1e".
            heard.push_back(name + std::to_string(touch.id) + "bmec"[static_cast<int>(touch.phase)]);
        });
    }

    StagePtr stage = std::make_shared<Stage>(200, 100);
    SpritePtr panel = stage->add<Sprite>();
    QuadPtr button = panel->add<Quad>(20, 10);
    std::vector<std::string> heard;
    // Declared last and so destroyed first, while the log that the listeners write to still
    // exists.
    Scope scope;
};

TEST_F(DisplayList, PivotScaleAndRotationPlaceAnObject) {
    panel->setPosition(100, 50);
    // The pivot becomes (20, 10) and the scale 2, so the left edge lies at 5 - 20 * 2 = -35 and
    // the top at 0 - 10 * 2 = -20.
    button->alignPivot(HAlign::Right, VAlign::Bottom);
    button->scaleToWidth(40);
    button->x = 5;
    EXPECT_EQ(button->bounds(), (Rect{-35, -20, 40, 20}));
    EXPECT_EQ(button->globalBounds(), (Rect{65, 30, 40, 20}));

    panel->rotation = std::numbers::pi / 2;
    // The button's corner is (-35, -20) in the panel. A quarter turn takes (x, y) to (-y, x),
    // which gives (20, -35), and the panel's position moves that to (120, 15).
    const Point corner = button->localToGlobal({0, 0});
    EXPECT_NEAR(corner.x, 120, 1e-9);
    EXPECT_NEAR(corner.y, 15, 1e-9);
    EXPECT_NEAR(button->globalToLocal({100, 55}).x, 20, 1e-9);
    EXPECT_NEAR(panel->width(), 20, 1e-9);
}

TEST_F(DisplayList, BoundsCountHiddenChildrenButNotEmptyOrClippedOnes) {
    // Counted as a mere point, the empty sprite would stretch the bounds to -500.
    panel->add<Sprite>()->setPosition(-500, -500);
    const auto shape = panel->add<VectorShape>();
    shape->beginFill(0);
    shape->drawCircle(30, 5, 5);
    shape->visible = false;
    EXPECT_EQ(panel->localBounds(), (Rect{0, 0, 35, 10}));

    panel->setScale(0);
    // The present width is 0 and cannot be scaled up, so the new scale has to come from the local
    // width: 70 / 35 = 2.
    panel->setWidth(70);
    EXPECT_EQ(panel->scaleX, 2);

    panel->clipRect = Rect{-10, 0, 25, 4};
    EXPECT_EQ(panel->localBounds(), (Rect{0, 0, 15, 4}));
}

TEST_F(DisplayList, TheTopmostTouchableObjectIsHit) {
    const auto cover = panel->add<Quad>(20, 10);
    cover->alpha = 0;
    EXPECT_EQ(stage->hitTest({5, 5}), cover);
    // Adding a child that is already there brings it to the top.
    panel->addChild(button);
    EXPECT_EQ(stage->hitTest({5, 5}), button);
    button->touchable = false;
    EXPECT_EQ(stage->hitTest({5, 5}), cover);

    panel->useHandCursor = true;
    panel->clipRect = Rect{0, 0, 10, 10};
    EXPECT_TRUE(stage->showsHandCursorAt({5, 5}));
    EXPECT_FALSE(stage->showsHandCursorAt({15, 5}));

    cover->setScale(0);
    EXPECT_EQ(stage->hitTest({0, 0}), nullptr);
}

TEST_F(DisplayList, ABatchIsACopyThatIsHitAsAWhole) {
    const auto batch = std::make_shared<QuadBatch>();
    batch->add(*button);
    button->x = 80;
    batch->add(*button);
    button->x = 150;
    const auto twin = batch->clone();
    batch->clear();
    stage->addChild(twin);

    EXPECT_EQ(twin->width(), 100);
    // The two copies cover 0 to 20 and 80 to 100, so this point lies in the gap between them.
    EXPECT_EQ(stage->hitTest({50, 5}), twin);
}

TEST_F(DisplayList, ABranchHearsOnlyRealArrivalsAndDepartures) {
    button->addedToStage.add(scope, [&] { heard.push_back("added"); });
    button->removedFromStage.add(scope, [&] { heard.push_back("removed"); });
    // The panel changes parents but never leaves the stage, so nothing is announced.
    stage->add<Sprite>()->addChild(panel);
    EXPECT_TRUE(heard.empty());

    stage->removeChildren();
    // The panel leaves again while its arrival is being announced. The button is off the stage
    // before its turn comes and must not hear "added".
    panel->addedToStage.addOnce(scope, [&] { panel->removeFromParent(); });
    stage->addChild(panel);
    EXPECT_THAT(heard, ElementsAre("removed"));

    stage->addChild(panel);
    EXPECT_THAT(heard, ElementsAre("removed", "added"));
    EXPECT_THROW(panel->addChild(stage), std::invalid_argument);
}

TEST_F(DisplayList, EachFingerStaysWithWhatItCameDownOn) {
    listen(*button, "button");
    listen(*stage, "stage");
    panel->blocksGestures = true;
    std::vector<bool> blocking;
    stage->touched.add(scope, [&](const Touch& touch) { blocking.push_back(touch.blocksGestures); });

    stage->beginTouch(1, {5, 5});
    stage->beginTouch(2, {90, 90});
    // Finger 2 came down on the bare stage, so the button does not hear it even when it passes
    // over. Finger 1 likewise ends on the button although it lifts elsewhere.
    stage->moveTouch(2, {5, 5});
    stage->endTouch(1, {90, 90});
    stage->moveTouch(1, {5, 5});
    stage->cancelTouches();

    EXPECT_THAT(heard, ElementsAre("button1b", "stage1b", "stage2b", "stage2m", "button1e", "stage1e", "stage2c"));
    EXPECT_THAT(blocking, ElementsAre(true, false, false, true, false));
}

TEST_F(DisplayList, ATapDoesNotCountOnAScreenThatHasLockedMeanwhile) {
    listen(*button, "button");
    listen(*panel, "panel");
    // Lifting finger 1 locks the panel. That touch still finishes as ended for both listeners, but
    // finger 2, lifted afterwards, is turned into a cancel.
    button->touched.add(scope, [&](const Touch& touch) { panel->touchable = !touch.lifted(); });
    stage->beginTouch(1, {5, 5});
    stage->beginTouch(2, {15, 5});
    heard.clear();

    stage->endTouch(1, {5, 5});
    stage->endTouch(2, {15, 5});
    EXPECT_THAT(heard, ElementsAre("button1e", "panel1e", "button2c", "panel2c"));
}

TEST_F(DisplayList, AListenerMayDestroyItsBranchOrCancelTheFinger) {
    listen(*stage, "stage");
    // The listener destroys the object that is calling it. The stage must still hear this touch
    // and its end.
    button->touched.add(button->scope, [&](const Touch&) {
        stage->removeChildren();
        panel.reset();
        button.reset();
    });
    stage->beginTouch(1, {5, 5});
    stage->endTouch(1, {5, 5});
    EXPECT_THAT(heard, ElementsAre("stage1b", "stage1e"));

    heard.clear();
    const auto quitter = stage->add<Quad>(20, 10);
    listen(*quitter, "quitter");
    // The cancel arrives before the stage has been told of the finger, so the stage hears neither
    // the start nor the cancel, and the later endTouch finds no finger.
    quitter->touched.addOnce(scope, [&](const Touch&) { stage->cancelTouches(); });
    stage->beginTouch(1, {5, 5});
    stage->endTouch(1, {5, 5});
    EXPECT_THAT(heard, ElementsAre("quitter1b", "quitter1c"));
}

TEST_F(DisplayList, AClipRunsOnlyOnTheFrameClock) {
    std::vector<SubTexturePtr> frames;
    for (const double width : {1, 2, 3}) {
        frames.push_back(std::make_shared<SubTexture>(SubTexture{nullptr, {0, 0, width, 1}}));
    }
    auto clip = std::make_shared<FrameClip>(frames);
    int completions = 0;
    clip->completed.add(scope, [&] { ++completions; });
    const auto runFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            stage->frameClock.advance(1.0 / 60);
        }
    };

    runFrames(5);
    stage->frameClock.add(clip);
    // Adding the clip twice must not double its speed. Three frames last 15 ticks, five each, so
    // tick 14 still shows the last one and tick 15 wraps round.
    stage->frameClock.add(clip);
    runFrames(14);
    EXPECT_EQ(clip->texture(), frames[2]);
    EXPECT_EQ(completions, 0);
    runFrames(1);
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(completions, 1);

    clip->loop = false;
    // One huge step completes a clip that does not loop just once and leaves it on its last frame.
    stage->frameClock.advance(1000);
    runFrames(30);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(completions, 2);

    clip->stop();
    clip->play();
    // Drops the test's pointer while the clip is still announcing its end. The counting listener
    // was added earlier and has already run.
    clip->completed.add(scope, [&] { clip.reset(); });
    runFrames(60);
    EXPECT_EQ(completions, 3);
}

} // namespace
} // namespace zubble
