/*
 * Plays through the in-game screen: the fence of gathered sheep, hints, the power-up panel and the
 * teleport spiral, and how they fit on players' screens. Tests send signals or touches, let time
 * run, then look at the requests, sounds and pictures that result. Requests pile up until they are
 * taken, so a check of an untouched list also covers everything since the last take. Pictures are
 * recognised by their texture, found by walking the display tree.
 */
#include "platform/gpu/bitmap.h"
#include "play/mobile_game_control.h"
#include "players_screens.h"
#include "screens/sheep_fence.h"
#include "support/play_screens.h"
#include "support/test_assets.h"
#include "world/assets_const.h"

#include <gmock/gmock.h>

namespace zubble {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct InGame : testing::Test, PlayScreens {
    /// Whether that picture is drawn anywhere under `object`.
    bool draws(std::string_view picture, const DisplayObject& object) const {
        // A hidden, fully transparent or flattened parent rules out its whole subtree. Position is
        // not looked at, so a picture outside the stage still counts as drawn.
        if (!object.visible || object.alpha <= 0 || object.scaleX == 0) {
            return false;
        }
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            return std::ranges::any_of(sprite->children(), [&](const auto& child) { return draws(picture, *child); });
        }
        const auto* image = dynamic_cast<const Image*>(&object);
        return image && image->texture() == assets.getTexture(picture);
    }
    bool draws(std::string_view picture) const { return draws(picture, *stage); }

    void openPanel() {
        panel.enter();
        run(0.4);
    }

    // The panel is bound through the screen, so the screen has to be declared first.
    GameScreen& screen = *screens.GAME_SCREEN;
    PowerUpButtons& panel = screen.powerUpButtons;
};

TEST_F(InGame, FenceFollowsTheGatheredSheep) {
    // Slot n shows the picture numbered n + 1: slot 0 gives sheep1 and slot 3 gives sheep4, while
    // slot 1 was not sent, so sheep2 must be absent.
    for (const int slot : {0, 3, 4}) {
        level.sheepGatheredSignal.dispatch(slot);
    }
    run(0.2);
    EXPECT_TRUE(draws("ZB_basegame_fence_sheep1"));
    EXPECT_FALSE(draws("ZB_basegame_fence_sheep2"));
    EXPECT_TRUE(draws("ZB_basegame_fence_sheep4"));

    // The same signal carries this special value, which empties the fence instead of filling a
    // slot.
    level.sheepGatheredSignal.dispatch(LevelModel::CLEAR_SHEEP_SLOTS);
    run(0.2);
    EXPECT_FALSE(draws("ZB_basegame_fence_sheep1"));
}

// An empty place of the fence is solid, so that it reads over sky and masonry alike, and the sheep that comes to
// stand there, grown to its full size, hides every pixel of it, so that a gathered sheep looks as it always did.
TEST(ShippedFence, EachSheepHidesAllOfItsEmptyPlaceWhichIsSolid) {
    constexpr std::array SHEEP{AssetsConst::S_SHEEP_0, AssetsConst::S_SHEEP_1, AssetsConst::S_SHEEP_2,
                               AssetsConst::S_SHEEP_3};
    for (const glm::dvec2 stage : {glm::dvec2{1920, 1080}, glm::dvec2{960, 540}}) {
        TestAssets game(stage);
        game.loadAll();
        const SubTexturePtr front = game.assets.getTexture(AssetsConst::S_FENCE);
        const SubTexturePtr places = game.assets.getTexture(AssetsConst::S_FENCE_GHOST);
        const Bitmap placesSheet = Bitmap::load(places->texture->file);
        const Rect& empty = places->region;
        for (int slot = 0; slot < SheepFence::SLOTS; ++slot) {
            const SubTexturePtr sheep = game.assets.getTexture(SHEEP[slot]);
            const Bitmap sheepSheet = Bitmap::load(sheep->texture->file);
            const Rect& mark = sheep->region;
            // In pixels of the empty places' picture, which is centred on the front fence.
            const double middle = SheepFence::SLOT_X[slot] * front->width() - (front->width() - empty.width) / 2;
            // Half the way to the nearer neighbour, so that no pixel is counted for two slots.
            // With slots at 0.2, 0.4 and 0.7, the middle one gets 0.5 * min(0.2, 0.3) = 0.1 of the
            // fence's width on either side. The outer slots have 1.0 in place of the missing
            // neighbour, which leaves the choice to the existing one.
            const double halfway =
                0.5 * front->width() *
                std::min(slot > 0 ? SheepFence::SLOT_X[slot] - SheepFence::SLOT_X[slot - 1] : 1.0,
                         slot + 1 < SheepFence::SLOTS ? SheepFence::SLOT_X[slot + 1] - SheepFence::SLOT_X[slot] : 1.0);
            int shown = 0;
            int solid = 0;
            int uncovered = 0;
            for (int y = 0; y < int(empty.height); ++y) {
                for (int x = int(middle - halfway); x < int(middle + halfway); ++x) {
                    // Nearly transparent pixels, with an alpha of 8 or less out of 255, count as
                    // empty, so a faint rim need not be covered.
                    if (placesSheet.at(int(empty.x) + x, int(empty.y) + y).a <= 8) {
                        continue;
                    }
                    ++shown;
                    solid += placesSheet.at(int(empty.x) + x, int(empty.y) + y).a >= 250;
                    // The sheep stands with the middle of its bottom edge on the fence's bottom line.
                    const double across = (x + 0.5 - middle) / SheepFence::SHEEP_SCALE + mark.width / 2;
                    // Goes back from the fence's pixel to the sheep's unscaled picture, measured
                    // from the pixel's centre. At a scale of 0.5, the lowest row has up = 0.5 /
                    // 0.5 = 1, which gives sy = mark.height - 1, the sheep's last row.
                    const double up = (empty.height - y - 0.5) / SheepFence::SHEEP_SCALE;
                    const int sx = int(std::floor(across));
                    const int sy = int(std::floor(mark.height - up));
                    const bool inside = sx >= 0 && sx < mark.width && sy >= 0 && sy < mark.height;
                    // A pixel beyond the sheep's picture is uncovered by definition. The test for
                    // inside comes first, so the sheet is never read outside this sheep's region,
                    // where other pictures may lie.
                    uncovered += !inside || sheepSheet.at(int(mark.x) + sx, int(mark.y) + sy).a < 250;
                }
            }
            // Without this, a window that found no pixels at all would also report none uncovered.
            EXPECT_GT(shown, 0) << "slot " << slot;
            EXPECT_GT(solid, 0.85 * shown) << "slot " << slot << " at " << stage.x;
            EXPECT_EQ(uncovered, 0) << "slot " << slot << " at " << stage.x;
        }
    }
}

TEST_F(InGame, HintShownDuringTheHideOfAnotherStaysAndLeavesNothingRunning) {
    screen.showHint(1);
    run(1);
    screen.hideHint();
    // Shorter than the half second that a hide is given below, so the second hint arrives while
    // the first is still leaving.
    run(0.2);
    screen.showHint(6);
    screen.startHintIndicator({100, 100});
    run(1.5);
    EXPECT_TRUE(draws("QK_helper_content2_gr2"));
    EXPECT_FALSE(draws("QK_helper_content2_gr3"));
    EXPECT_TRUE(draws("ZB_forefinger"));

    screen.hideHint();
    run(0.5);
    EXPECT_FALSE(draws("hintcloud"));
    EXPECT_FALSE(draws("ZB_forefinger"));
    // The indicator is not stopped separately: hiding the hint has to end its animation as well.
    EXPECT_EQ(runtime.tweens.runningCount(), 0);
}

TEST_F(InGame, PanelAsksToCloseAfterTenSecondsThatAPauseStartsAgain) {
    panel.enter();
    run(7);
    panel.stopTimer();
    run(20);
    // The countdown starts from the full ten seconds. Had it gone on from the seven already spent,
    // the request would have come after three.
    panel.startTimer();
    run(9.9);
    EXPECT_THAT(requests, IsEmpty());
    run(0.1);
    EXPECT_THAT(takeRequests(), ElementsAre(Actions::POWERUP_MAIN));

    screen.resetPowerUpButtons();
    // Drops whatever the reset itself may have asked for, so that the last check speaks only of
    // the 20 seconds after it.
    takeRequests();
    run(20);
    EXPECT_TRUE(panel.isExited());
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(InGame, GateLetsOnlyTheTaughtPowerUpThroughAndOnlyOnce) {
    const GamePowerUpButton& save = panel.getPowerUpButton(PowerUpModel::POWERUP_SAVE);
    // Kept in the container's own coordinates and turned into a stage point only once the panel is
    // open. The shop is then touched one button height below the teleport button's middle.
    const Rect teleport = panel.getPowerUpButton(PowerUpModel::POWERUP_TELEPORT).visual()->bounds();
    panel.setActiveButton(PowerUpModel::POWERUP_SAVE);
    openPanel();

    tap(panel.getPowerUpButton(PowerUpModel::POWERUP_JUMP));
    const Point shop = panel.buttonsContainer->localToGlobal(teleport.center() + Point(0, teleport.height));
    tap(shop);
    EXPECT_THAT(takeRequests(), ElementsAre("cantdoitintutorialmode", "cantdoitintutorialmode"));

    tap(save);
    tap(save);
    // Two taps give one request, because the first use spends the permission.
    EXPECT_THAT(takeRequests(), ElementsAre(Actions::USE_POWERUP));
    EXPECT_EQ(lastRequest->powerupId, PowerUpModel::POWERUP_SAVE);
    run(0.4);
    tap(shop);
    EXPECT_THAT(requests, IsEmpty()) << "the panel has slid away";

    openPanel();
    // Opening the panel again does not renew the permission, so this tap is refused. Only
    // setActiveAll lets the shop through afterwards.
    tap(save);
    panel.setActiveAll();
    tap(shop);
    EXPECT_THAT(requests, ElementsAre("cantdoitintutorialmode", Actions::SHOP));
}

/// The dog is in the middle of the stage, with a platform 4 units to its right and a sheep 4 units to its left.
struct Teleport : InGame {
    Teleport() {
        add("platform", SubType::PlatformBasic, {4, 0, 0});
        add("sheep", SubType::SpecialStar, {-4, 0, 0});
        start();
        // The body and the camera have to be set before the spiral is entered, or entering it
        // throws.
        spiral.playerBody = dog->body;
        spiral.cameraSystem = &follow;

        const auto vars = std::make_shared<InfoVars>();
        vars->icon = creator.getImage("ZB_shop_powerup_002");
        spiral.activate(true);
        spiral.enter(vars);
        run(0.3);
    }

    Point onStage(double x, double y) const {
        // Takes world units relative to the dog's scene and multiplies them by 40 for the physics
        // side, so x = 4 becomes 160. The camera's present height goes into the conversion, so the
        // point holds only for that zoom.
        return Jorvel::physicsToForegroundLayer(settings, follow.cameraHeight(), *dog->body, Point(x, y) * 40.0);
    }

    void dropAt(double x, double y) { drag({spiral.visual()->x, spiral.visual()->y}, onStage(x, y)); }

    void expectTeleportTo(double x, double y) {
        // A failed assertion leaves this helper at once, so lastRequest is not read unless the
        // teleport was the only request.
        ASSERT_THAT(requests, ElementsAre(Actions::TELEPORT_DONE));
        EXPECT_NEAR(lastRequest->point->x, x * 40, 1e-6);
        EXPECT_NEAR(lastRequest->point->y, y * 40, 1e-6);
    }

    TeleportInfoPopUp& spiral = *screens.TELEPORT_INFO;
};

TEST_F(Teleport, IsRefusedOnAPlatformAndMadeOnASheepOnceTheSpiralHasGone) {
    dropAt(4, 0.8);
    run(1);
    EXPECT_THAT(sounds, ElementsAre("BUTTON_PROHIB_000"));

    dropAt(-4, 0);
    // Together with the next run this pins the delay: nothing after 0.35 seconds, and the teleport
    // by 0.4.
    run(0.35);
    EXPECT_THAT(requests, IsEmpty());
    run(0.05);
    expectTeleportTo(-4, 0);
}

TEST_F(Teleport, DropNearTheTutorialsTargetStands) {
    spiral.setDropPoint(onStage(4, 2));
    // The drop is 0.4 units from the target, and the teleport has to keep 4.4 and not be pulled to
    // 4.
    dropAt(4.4, 2);
    run(0.4);
    expectTeleportTo(4.4, 2);
}

TEST_F(Teleport, DropFarFromTheTutorialsTargetIsCarriedThereWhateverIsTouchedMeanwhile) {
    spiral.setDropPoint(onStage(4, 2));
    // The guiding hand starts on the spiral, and must not take the finger.
    screen.startDragAnimation(Point(spiral.visual()->x, spiral.visual()->y) - 10.0, onStage(4, 2));
    // This drop is 6 units from the target, so the spiral is carried there. The second drag comes
    // 0.2 seconds later, during the carrying, and must change nothing.
    dropAt(-2, 2);
    run(0.2);
    dropAt(-4, 3);
    run(1);
    expectTeleportTo(4, 2);
    EXPECT_FALSE(draws("ZB_forefinger"));
}

TEST_F(Teleport, CancelledFingerDropsNothingAndADisarmedExitTeleportsNobody) {
    stage->beginTouch(0, {spiral.visual()->x, spiral.visual()->y});
    // A cancelled touch is not a release: the spiral stays entered and fully opaque, ready for
    // another drag.
    stage->cancelTouches();
    EXPECT_TRUE(spiral.isEntered());
    EXPECT_EQ(spiral.visual()->alpha, 1);

    spiral.setDropPoint(onStage(4, 2));
    dropAt(-4, 2);
    // The drop 8 units away has already set the carrying in motion. Disarming before the exit has
    // to stop both the request and the sound that would follow it.
    spiral.activate(false);
    spiral.exit();
    run(2);
    EXPECT_TRUE(spiral.isExited());
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(sounds, Not(Contains("Save-1")));
}

/// The game screen on a player's screen, with its steering buttons.
struct PlayOnScreen {
    explicit PlayOnScreen(Point size) : size(size), play(size) {}

    /// The top of a steering button's picture, whose touch area reaches higher.
    double pictureTopOf(const DisplayObject& steeringButton) const {
        // The button's height is a share of the stage's width, not of its height. With a share of
        // 0.1, a width of 1280 and a bottom at 720, the picture's top lies at 720 - 128 = 592.
        return steeringButton.globalBounds().bottom() - size.x * MobileGameControl::BUTTON_HEIGHT;
    }

    // Members are initialised in this order, and the screen and the control both reach into play,
    // so it has to come before them. The tests also unpack the four members by position.
    const Point size;
    PlayScreens play;
    GameScreen& screen = *play.screens.GAME_SCREEN;
    const MobileGameControl control{*screen.controlContainer, play.settings};
};

TEST(ScreenSizes, TheOpenPowerUpPanelEndsAboveTheLeftSteeringButton) {
    for (const Point size : PLAYERS_SCREENS) {
        SCOPED_TRACE(sizeName(size));
        PlayOnScreen game(size);
        auto& [_, play, screen, control] = game;
        screen.powerUpButtons.enter();
        play.run(0.5);

        const Rect panel = screen.powerUpButtons.buttonsContainer->globalBounds();
        const Rect steering = control.leftButton->globalBounds();
        const double steeringPictureTop = game.pictureTopOf(*control.leftButton);
        // The panel does not reach past the button's right edge, so it is the height that has to
        // keep the two apart.
        EXPECT_GT(steering.right(), panel.right());
        EXPECT_LT(panel.bottom(), steeringPictureTop + 0.5);
        // Narrowed no more than it has to be.
        const double width = screen.powerUpButtons.backgroundWidth;
        // Either the panel has its full width, 0.08 of the stage's, or it was narrowed and has to
        // end close above the button. On a stage 1000 wide, full is 80; a panel narrowed to 60
        // passes only if its bottom is less than 30 above the picture's top.
        EXPECT_TRUE(width == 0.08 * size.x || panel.bottom() > steeringPictureTop - 0.5 * width) << width;
    }
}

/// Where the first shown picture of that name lies on the stage, or an empty rectangle.
Rect whereIsPicture(const PlayScreens& play, std::string_view picture, const DisplayObject& object) {
    // Searches depth first in the order of drawing. A match with an empty rectangle counts as not
    // found, and the search goes on among the siblings.
    if (!object.visible || object.alpha <= 0) {
        return {};
    }
    if (const auto* image = dynamic_cast<const Image*>(&object);
        image && image->texture() == play.assets.getTexture(picture)) {
        return image->globalBounds();
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const DisplayObjectPtr& child : sprite->children()) {
            if (const Rect found = whereIsPicture(play, picture, *child); !found.empty()) {
                return found;
            }
        }
    }
    return {};
}

TEST(ScreenSizes, TheHintCloudKeepsClearOfTheFenceAndTheRightSteeringButton) {
    for (const Point size : PLAYERS_SCREENS) {
        SCOPED_TRACE(sizeName(size));
        PlayOnScreen game(size);
        auto& [_, play, screen, control] = game;
        screen.showHint(1);
        play.run(1);

        const Rect cloud = whereIsPicture(play, AssetsConst::HINT_BKG, *play.stage);
        const Rect fence = whereIsPicture(play, AssetsConst::S_FENCE, *play.stage);
        const Rect steering = control.rightButton->globalBounds();
        const double steeringPictureTop = game.pictureTopOf(*control.rightButton);
        ASSERT_FALSE(cloud.empty());
        // An empty rectangle ends at 0, so a fence that was not found would let the check against
        // its lower edge pass.
        ASSERT_FALSE(fence.empty());
        // The cloud reaches into the button's columns, which is why it has to end above the
        // button's picture.
        EXPECT_GT(cloud.right(), steering.x);
        EXPECT_LT(cloud.bottom(), steeringPictureTop + 0.5);
        EXPECT_GT(cloud.y, fence.bottom() - 0.5);
        EXPECT_LT(cloud.right(), size.x + 0.5);
    }
}

} // namespace
} // namespace zubble
