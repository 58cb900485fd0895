/*
 * Plays levels with a stock of power-ups and follows how using one, running out of them or obeying
 * a tutorial hint holds play up and lets it go on. Most tests set the stock, start a level, steer
 * to a spot and then act; launchWith(0, 1) gives no coins and one of each power-up. One fixture
 * adds the drag that teleports, and the tutorial fixture builds on it with a helper that rolls to
 * the next hint, so hints are answered in the order in which the dog meets them.
 */
#include "app/game_fixture.h"

#include "screens/teleport_info_pop_up.h"

namespace zubble {
namespace {

using enum ScreenSide;
using namespace AssetsConst;
using namespace HintConsts;

constexpr int JUMP = PowerUpModel::POWERUP_JUMP;
constexpr int SAVE = PowerUpModel::POWERUP_SAVE;
constexpr int TELEPORT = PowerUpModel::POWERUP_TELEPORT;

struct PowerUps : WholeGame {
    // Gives the spiral time to appear, then drags it in one move from where it is shown to a place
    // given in fractions of the screen.
    void dropSpiralAt(Point place) {
        game->wait(0.5);
        game->down(0, game->placeOf(*game->game().screens.TELEPORT_INFO->visual()));
        game->move(0, place);
        game->up(0);
    }
};

TEST_F(PowerUps, AJumpThrowsTheDogUpAndTheLastOneLeadsToTheShop) {
    launchWith(0, 1);
    play(meadow());
    usePowerUp(JUMP);
    EXPECT_GT(highestWithin(2), 5);
    EXPECT_EQ(held(JUMP), 0);

    // Answered before the panel has slid away.
    usePowerUp(JUMP);
    game->wait(0.2);
    EXPECT_EQ(game->popup(), "BUY MORE");
    game->tapButton(S_BACK_BTN);
    EXPECT_TRUE(playRuns());

    game->wait(2);
    usePowerUp(JUMP);
    game->wait(SETTLE);
    press(S_PLAY_BTN);
    EXPECT_EQ(game->screen(), "SHOP_SCREEN");
    EXPECT_FALSE(playRuns());
    pressBack();
    EXPECT_TRUE(playRuns() && game->hasControl());
}

TEST_F(PowerUps, AnOpenPanelHoldsPlayUntilItClosesItself) {
    play(meadow());
    press(POWERUP_MAIN);
    game->wait(6);
    pressBack();
    pressBack();
    // With this wait, 6 + 8 = 14 s have passed around the two back keys and play is still held;
    // one second more has to release it without a touch.
    game->wait(8);
    EXPECT_FALSE(playRuns());
    game->wait(1);
    EXPECT_TRUE(playRuns());
}

TEST_F(PowerUps, ADeathGoesBackToTheSaveAndARestartToTheStart) {
    launchWith(0, 1);
    play(meadow().add("p_cactus", {7, 1, 0}));
    steerUntil(Right, [&] { return level().whiteSheepGathered() == 1; });
    usePowerUp(SAVE);
    const glm::dvec2 saved = dog();
    const int savedTime = level().totalTime();

    steerUntil(Right, [&] { return resets() == 2; });
    EXPECT_NEAR(dog().x, saved.x, 0.1);
    EXPECT_EQ(level().whiteSheepGathered(), 1);
    EXPECT_EQ(level().totalTime(), savedTime);
    // Control goes at the death, before the reset, so the three sheep gathered so far still count
    // here; the reset brings back the saved number.
    steerUntil(Right, [&] { return !game->hasControl(); });
    EXPECT_EQ(level().whiteSheepGathered(), 3);

    waitForResets(3);
    pressBack();
    press(S_AGAIN_BTN);
    EXPECT_EQ(dog().x, 0);
    EXPECT_EQ(level().whiteSheepGathered(), 0);
}

TEST_F(PowerUps, AFrenzySavedTwiceNeverGrows) {
    launchWith(0, 2);
    play(Sketch({0, 1, 0})
             .row({-1, 0, 0}, 9)
             .add("p_frenzy", {1, 0, -1})
             .with("TimerC", {{"time", 20}})
             .add("p_cactus", {9, 1, 0}));
    steerUntil(Right, [&] { return dog().x > 2; });
    const FrameClip& gauge = *gameScreen().frenzyIndicator;
    int reached = 0;
    // The second save must show a later frame than the first, so a frenzy brought back by a reset
    // goes on from its saved frame and is not refilled.
    for (const int reset : {2, 3}) {
        game->wait(4);
        usePowerUp(SAVE);
        const int saved = gauge.currentFrame();
        EXPECT_GT(saved, reached);
        steerUntil(Right, [&] { return resets() == reset; });
        EXPECT_TRUE(inFrenzy());
        EXPECT_EQ(gauge.currentFrame(), saved);
        reached = saved;
    }
    pressBack();
    press(S_AGAIN_BTN);
    EXPECT_FALSE(inFrenzy());
    steerUntil(Right, [&] { return inFrenzy(); });
}

TEST_F(PowerUps, ATeleportGoesOnlyToAFreePlace) {
    launchWith(0, 1);
    play(meadow());
    usePowerUp(TELEPORT);
    // A refused drop costs nothing: the spiral stays for a second try, and the one teleport in
    // stock pays for that.
    dropSpiralAt({0.6, 0.6});
    EXPECT_EQ(game->takeSounds().back(), "BUTTON_PROHIB_000");
    EXPECT_FALSE(playRuns());

    // At zoom 18 the view is 18 units wide with the dog at 0 in its middle, so 0.5 + 6 / 18 =
    // 0.833 stands for x = 6.
    dropSpiralAt({0.5 + 6.0 / 18, 0.3});
    game->waitUntil("control", [&] { return game->hasControl(); });
    EXPECT_NEAR(dog().x, 6, 0.01);
    EXPECT_EQ(held(TELEPORT), 0);
}

TEST_F(PowerUps, ATeleportThatWasCalledOffHoldsNothingUp) {
    launchWith(0, 1);
    play(Sketch({0, 3, 0}).add("p_b", {5, 0, 0}));
    // No platform lies under the start, so the dog falls after each reset; as the count starts at
    // 1, 7 means six falls.
    waitForResets(7);
    usePowerUp(TELEPORT);
    game->wait(SETTLE);
    pressBack();
    // The offer of help is answered before the spiral has vanished.
    game->tapButton(S_AGAIN_BTN);
    game->wait(0.2);
    game->tapButton(S_PLAY_BTN);
    game->wait(SETTLE);
    EXPECT_TRUE(playRuns());
}

struct Tutorial : PowerUps {
    /// Rolls on to the next hint, and waits until it is armed.
    void reachHint(const HintVO& expected) {
        steerUntil(Right, [&] { return hint() != NO_HINT.id; });
        game->wait(0.9);
        ASSERT_EQ(hint(), expected.id);
        ASSERT_FALSE(playRuns());
    }
};

TEST_F(Tutorial, HintsWaitForTheirOwnActionAndOtherTurnsAreTakenBack) {
    Sketch course = Sketch({0, 1, 0}).row({-3, 0, 0}, 16);
    int x = -2;
    for (const HintVO& next : {GO_TO_YELLOW, ZOOM_OUT, ZOOM_IN, COLLECT_GO_TO_HOUSE}) {
        // x is raised before it is used, which puts the hints at 1, 4, 7 and 10.
        course.hint(next.id, {x += 3, 0, -1});
    }
    play(course, 0, 0);

    reachHint(GO_TO_YELLOW);
    turn(Left);
    EXPECT_EQ(view(), "FrontView");
    reachHint(ZOOM_OUT);
    game->pinch(1.2);
    EXPECT_EQ(hint(), ZOOM_OUT.id);
    game->pinch(0.5);

    game->swipe(Left);
    game->wait(SETTLE);
    EXPECT_EQ(view(), "FrontView");
    EXPECT_THAT(game->takeSounds(), Contains("BUTTON_PROHIB_000"));

    reachHint(ZOOM_IN);
    game->pinch(2);
    reachHint(COLLECT_GO_TO_HOUSE);
    game->hold(Right);
    game->release();
    game->swipe(Left);
    game->wait(SETTLE);
    EXPECT_EQ(view(), "RightView");
}

TEST_F(Tutorial, ASwipeHintSurvivesAPauseAndGivesTheTimeBack) {
    play(Sketch({0, 3, 0}).hint(SWIPE_LEFT.id, {0, 0, 0}).hint(SWIPE_RIGHT.id, {4, 0, 0}), 0, 0);
    game->waitUntil("the hint", [&] { return hint() == AUX_WAITING.id; });
    pressBack();
    pressBack();
    const int timeAtHint = level().totalTime();

    turn(Right);
    EXPECT_EQ(view(), "FrontView");
    turn(Left);
    EXPECT_EQ(view(), "RightView");

    // From the right the second helper covers the first.
    game->waitUntil("the hint", [&] { return hint() == SWIPE_RIGHT.id; });
    // The level clock may have gained 780 to 860 and no more, although a wrong turn and a right
    // one lie between the two readings.
    EXPECT_NEAR(level().totalTime() - timeAtHint, 820, 40);
    turn(Right);
    EXPECT_EQ(view(), "FrontView");
    EXPECT_TRUE(playRuns());
}

TEST_F(Tutorial, ARestartCallsOffAHintThatIsNotArmedYet) {
    play(Sketch({0, 1, 0}).row({0, 0, 0}, 1).hint(SWIPE_LEFT.id, {2, 0, 0}), 0, 0);
    steerUntil(Right, [&] { return hint() == AUX_WAITING.id; });
    game->back();
    game->waitForScreen("PAUSE_SCREEN");
    press(S_AGAIN_BTN);
    EXPECT_EQ(hint(), NO_HINT.id);
    EXPECT_TRUE(playRuns());
}

TEST_F(Tutorial, ThePowerUpsAreTaughtOnLoan) {
    play(Sketch({0, 1, 0})
             .row({-1, 0, 0}, 7)
             .hint(USE_POWERUP_SAVE.id, {1, 0, -1})
             .hint(USE_POWERUP_TELEPORT.id, {4, 0, -1})
             .hint(USE_POWERUP_JUMP.id, {10, 0, 0}),
         0, 6);
    reachHint(USE_POWERUP_SAVE);
    usePowerUp(JUMP);
    EXPECT_EQ(hint(), USE_POWERUP_SAVE.id);
    press(POWERUP_SAVE);
    EXPECT_EQ(hint(), NO_HINT.id);

    reachHint(USE_POWERUP_TELEPORT);
    usePowerUp(TELEPORT);
    // Dropped left of the middle, yet the dog lands at x = 10, where the next hint lies: the drop
    // does not decide the place here.
    dropSpiralAt({0.3, 0.2});
    game->waitUntil("the next hint", [&] { return hint() == USE_POWERUP_JUMP.id; });
    EXPECT_NEAR(dog().x, 10, 0.01);
    usePowerUp(JUMP);
    EXPECT_GT(highestWithin(1), 5);

    steerUntil(Right, [&] { return resets() == 2; });
    game->waitUntil("the save's hint again", [&] { return hint() == USE_POWERUP_SAVE.id; });
    EXPECT_EQ(held(SAVE), 1);
    // The hint came back with its loan after the reset; the relaunch shows that the loan was not
    // stored.
    launch();
    EXPECT_EQ(held(SAVE), 0);
}

} // namespace
} // namespace zubble
