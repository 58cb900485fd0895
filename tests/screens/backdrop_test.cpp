/*
 * Checks how the game's layered background scrolls, covers the stage, zooms and restarts, using a
 * play scene whose camera and dog the fixture shares with it. The fixture prepares, initialises
 * and primes the backdrop, and each test then drives it through its own commands or through whole
 * frames. Hills and clouds are reached by their place among the children, so a changed child order
 * breaks these tests.
 */
#include "screens/layer_background_game.h"
#include "support/play_screens.h"

#include <gtest/gtest.h>

namespace zubble {
namespace {

struct Backdrop : testing::Test, PlayScreens {
    Backdrop() {
        start();
        backdrop->prepare(1, dog->body);
        backdrop->init();
        backdrop->moveBackgroundCommand(0, 0);
        backdrop->updatePreviousSpeeds();
    }

    // The reference cast throws std::bad_cast when the child is not a Sprite, so a rearranged tree
    // ends the test instead of being misread.
    static const Sprite& child(const Sprite& parent, int index) {
        return dynamic_cast<const Sprite&>(*parent.getChildAt(index));
    }
    const Sprite& hills() const { return child(*backdrop, 2); }
    // Looked up afresh on every call, so the result stays right after a reset has rebuilt the
    // layers.
    const Sprite& clouds() const { return child(child(*backdrop, 1), 0); }

    std::shared_ptr<LayerBackgroundGame> backdrop =
        std::make_shared<LayerBackgroundGame>(settings, scene.camera, views, factory);
};

TEST_F(Backdrop, NearerHillsSlideLeftFasterAsTheCameraGoesRight) {
    scene.camera.position.x += 2;
    backdrop->update(0);
    backdrop->update(0);
    EXPECT_DOUBLE_EQ(child(hills(), 0).localBounds().x, -40);
    EXPECT_DOUBLE_EQ(child(hills(), 1).localBounds().x, -50);
    EXPECT_DOUBLE_EQ(child(hills(), 2).localBounds().x, -70);
}

TEST_F(Backdrop, HillsSpanTheStageAndCloudsFollowThroughAnyNumberOfTurns) {
    // Six turns right, nine left and one right, so the run passes its starting side and ends after
    // a change of direction.
    for (const int direction : {1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1}) {
        backdrop->moveBackgroundCommand(direction, 0.7);
        for (int frame = 0; frame < 42; ++frame) {
            run(0);
            for (const DisplayObjectPtr& strip : hills().children()) {
                // Checked for each strip on every frame, so a gap at either edge during a wrap is
                // caught too.
                ASSERT_LE(strip->globalBounds().x, 0);
                ASSERT_GE(strip->globalBounds().right(), settings.stageWidth);
            }
        }
        EXPECT_TRUE(std::ranges::any_of(clouds().children(), [&](const DisplayObjectPtr& cloud) {
            return Rect{0, 0, settings.w(1), settings.h(1)}.contains(cloud->globalBounds().center());
        }));
    }
}

TEST_F(Backdrop, ZoomingOutSinksTheHillsAndHalvesTheClouds) {
    backdrop->performZoom(18);
    const double cloudWidth = clouds().getChildAt(0)->width();
    EXPECT_NEAR(hills().bounds().bottom(), settings.stageHeight, 1e-6);

    // The hills' lower edge lay on the stage's bottom before; now their upper edge does, so they
    // are wholly below it.
    backdrop->performZoom(48);
    EXPECT_NEAR(hills().bounds().y, settings.stageHeight, 1e-6);
    EXPECT_NEAR(clouds().getChildAt(0)->width(), cloudWidth / 2, 1e-6);
}

TEST_F(Backdrop, EveryLevelStartHasClouds) {
    for (int start = 0; start < 20; ++start) {
        backdrop->reset();
        // Starts 0 to 9 prepare with 1, and 10 to 19 with 2.
        backdrop->prepare(1 + start / 10, dog->body);
        backdrop->init();
        EXPECT_GE(clouds().numChildren(), 4);
        EXPECT_EQ(hills().numChildren(), 3);
    }
}

} // namespace
} // namespace zubble
