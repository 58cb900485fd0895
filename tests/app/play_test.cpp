/*
 * Plays small levels built block by block and checks how the dog moves, dies, turns and scores. A
 * Sketch gives the dog's start and the things around it, play starts it, and steering, turns or
 * swipes act on the run until a condition holds. After a turn to the left the view is from the
 * right: the dog's x is then its former z, and its former x becomes the depth. The reset counter
 * stands at 1 in a level without a death, so the first death makes it 2.
 */
#include "app/game_fixture.h"

namespace zubble {
namespace {

using enum ScreenSide;

TEST_F(WholeGame, AWinIsRatedPaidAndStoredAlikeAtBothFrameRates) {
    std::vector<int> times;
    for (const double fps : {30, 60}) {
        options.headless.framesPerSecond = fps;
        // A folder for each rate keeps the second run from starting with the results and coins of
        // the first.
        options.headless.host.storageFolder = folder.path() / std::to_string(fps);
        launch();
        play(meadow());
        runToTheHouse();
        EXPECT_THAT(game->takeSounds(),
                    testing::IsSupersetOf({"SHEEP000", "SHEEP001", "SHEEP002", "SHEEP_BLACK000", "TopMenu_ABC_Music"}));
        times.push_back(level().totalTime());

        launch();
        const LevelResults result = level().levelsDataCollection.findLevel(0, 1, false)->levelResult.value();
        EXPECT_EQ(result.stars, 3);
        EXPECT_EQ(result.blackSheepQuantity, 1);
        EXPECT_EQ(held(PowerUpModel::COINS), result.score / 1000);
    }
    EXPECT_NEAR(times[0], times[1], 70);
}

TEST_F(WholeGame, TheHouseWithoutAllSheepEndsTheLevelWithoutAWin) {
    play(Sketch({0, 1, 0}).row({0, 0, 0}, 6).add("special_star", {2, 1, 0}).add("special_house", {5, 1, 0}));
    runToTheHouse();
    EXPECT_THAT(game->takeSounds(), Contains("NoWin"));
    EXPECT_TRUE(game->buttons(AssetsConst::S_NEXT_BTN).empty());
    EXPECT_EQ(held(PowerUpModel::COINS), 0);

    press(AssetsConst::S_AGAIN_BTN);
    EXPECT_EQ(level().whiteSheepGathered(), 0);
    EXPECT_EQ(game->world().player.mesh().scale.x, 0.8);
    EXPECT_EQ(model().currentZoom, 18);
    runToTheHouse();
    EXPECT_EQ(level().whiteSheepGathered(), 1);
}

TEST_F(WholeGame, EachPlatformThrowsTheDogToItsOwnHeight) {
    struct Case {
        const char* platform;
        double dropFrom;
        double peak;
        const char* sound;
    };
    for (const Case& test :
         {Case{"p_b", 8, 3.3, "NORMAL_BOUNCE000"}, Case{"p_bounce", 3.2, 5.35, "SPRING_BOUNCE002"},
          Case{"p_bounce_low", 2, 3.3, "SPRING_BOUNCE001"}, Case{"p_no_bounce", 3.2, 1.08, nullptr}}) {
        SCOPED_TRACE(test.platform);
        play(Sketch({0, test.dropFrom, 0}).add(test.platform, {0, 0, 0}));
        // Until the landing the dog is still falling, and highestWithin would report the drop, 8
        // for p_b, in place of the bounce, 3.3.
        game->waitUntil("the landing", [&] { return game->world().player.body().velocity().y > 0; });
        EXPECT_NEAR(highestWithin(0.7), test.peak, 0.06);
        if (test.sound) {
            EXPECT_THAT(game->takeSounds(), Contains(test.sound));
        }
    }
}

TEST_F(WholeGame, ALiftCarriesTheDog) {
    play(Sketch({0, 1, 0}).add("p_moving", {0, 0, 0}).with("MovingC", {{"y", 6}, {"time", 4}}));
    EXPECT_GT(highestWithin(4), 6.5);
    EXPECT_EQ(resets(), 1);
}

TEST_F(WholeGame, AStackBreaksOneByOneAndComesBackAfterTheFall) {
    play(Sketch({0, 3, 0})
             .add("p_life_limit", {0, 0, 0})
             .with("LifeC", {{"lifes", 2}})
             .add("p_life_limit", {0, 0, 3})
             .with("LifeC", {{"lifes", 1}})
             .add("p_b", {9, 0, 0}));
    // Two lives and one life make three landings, hence three STONE sounds before the fall. The
    // second pass expects the same counts, so the reset must restore the lives, and takeSounds
    // must hand over just what came since the last call.
    for (const int reset : {2, 3}) {
        waitForResets(reset);
        const std::vector<std::string> sounds = game->takeSounds();
        EXPECT_THAT(sounds, Contains(StartsWith("STONE")).Times(3));
        EXPECT_THAT(sounds, Contains(StartsWith("Dog_FlyDown")).Times(1));
        EXPECT_TRUE(game->hasControl());
    }
}

TEST_F(WholeGame, ACactusKillsFromTheSideButAProhibitedPlatformOnlyFromAbove) {
    play(Sketch({0, 1, 0}).row({-3, 0, 0}, 3).add("p_prohibited", {2, 1, 0}).add("p_cactus", {-3, 1, 0}));
    // The prohibited platform stands one above the floor here and is met from the side, which is
    // harmless; the count stays at 1 until the cactus on the left is touched.
    game->hold(Right);
    game->wait(3);
    EXPECT_EQ(resets(), 1);
    steerUntil(Left, [&] { return resets() == 2; });
    EXPECT_THAT(game->takeSounds(), Not(Contains("OnProhibited")));

    play(Sketch({0, 1, 0}).row({0, 0, 0}, 1).add("p_prohibited", {2, 0, 0}));
    steerUntil(Right, [&] { return resets() == 2; });
    EXPECT_THAT(game->takeSounds(), Contains("OnProhibited").Times(1));
}

TEST_F(WholeGame, OnlyAFrenzyClimbsACliff) {
    for (const bool bottle : {false, true}) {
        Sketch cliff = Sketch({0, 1, 0}).row({-1, 0, 0}, 6).add(bottle ? "p_frenzy" : "p_b", {1, 0, -1});
        cliff.with("TimerC", {{"time", 4}});
        for (int y = 1; y <= 8; ++y) {
            cliff.add("p_b", {6, y, 0});
        }
        play(cliff);
        steerUntil(Right, [&] { return dog().x > 4.8; });
        // One line serves both runs: with the bottle the dog must pass 4.5, without it the dog
        // must not.
        EXPECT_EQ(highestWithin(1.5) > 4.5, bottle);
        EXPECT_EQ(inFrenzy(), bottle);
    }
    // The last run was the one with the bottle, whose 4 s are over after this wait.
    game->wait(2);
    EXPECT_FALSE(inFrenzy());
}

TEST_F(WholeGame, ATurnCarriesTheDogToASheepThatWasHidden) {
    // z grows away from the front camera, so the wall at z = -1 stands before the sheep at z = 0
    // and hides it until the view changes.
    Sketch corner = Sketch({0, 1, -3}).row({0, 0, -3}, 3).add("wall_b", {2, 1, -1}).add("special_star", {2, 1, 0});
    for (int z = -2; z <= 3; ++z) {
        corner.add("p_b", {3, 0, z});
    }
    play(corner);
    steerUntil(Right, [&] { return dog().x > 1.4; });
    game->wait(1.5);
    // Without this, the next check could pass just because the dog had not yet gone by the sheep
    // at x = 2.
    ASSERT_GT(dog().x, 2.2);
    EXPECT_EQ(level().whiteSheepGathered(), 0);

    turn(Left);
    EXPECT_EQ(view(), "RightView");
    EXPECT_NEAR(dog().x, -3, 0.1);
    steerUntil(Right, [&] { return level().whiteSheepGathered() == 1; });
}

TEST_F(WholeGame, ASecondSwipeTakesATurnBackOnlyEarly) {
    play(Sketch({0, 3, 0}).row({0, 0, 0}, 2));
    // The second swipe comes 0.1 s after the delay: at 0.3 s it is in time, at 0.45 s it is late.
    for (const auto& [delay, endsIn] :
         {std::pair{0.2, "FrontView"}, std::pair{0.5, "LeftView"}, std::pair{0.35, "BackView"}}) {
        // The passes go on from one another: the first ends where it began, the second makes one
        // quarter turn to the left view, and the third makes one more to the back view.
        game->swipe(Right);
        game->wait(delay);
        EXPECT_FALSE(playRuns());
        game->swipe(Right);
        game->waitUntil("control", [&] { return game->hasControl(); });
        EXPECT_EQ(view(), endsIn);
        EXPECT_NEAR(dog().x, 0, 0.01);
    }
}

/// From the right, the dog stands on a floor that runs to z = 5, on a platform at x = 0.
Sketch sideFloor() {
    Sketch floor({0, 1, 0});
    for (int z = 0; z <= 5; ++z) {
        floor.add("p_b", {0, 0, z});
    }
    return floor;
}

TEST_F(WholeGame, TheDogWalksOutFromBehindThingsAndIsBackAmongWhatItSees) {
    struct Case {
        const char* name;
        Sketch level;
        bool Standing::*flag;
    };
    const Case cases[] = {
        {"wall", sideFloor().add("wall_3", {5, 1, 0}), &Standing::isPlayerBehindWall},
        {"box", sideFloor().add("p_b", {5, 1, 0}), &Standing::isPlayerBehindBox},
        {"between", sideFloor().add("p_b", {5, 1, 0}).add("p_b", {-5, 1, 0}), &Standing::isPlayerBetweenObjects},
    };
    // Copied, because the cases are const and the sheep and its wall are still to be added to the
    // sketch.
    for (Case test : cases) {
        SCOPED_TRACE(test.name);
        // Only the right view can see this sheep.
        play(test.level.add("special_star", {-2, 1, 4}).add("wall_b", {-4, 1, 4}));
        game->wait(0.5);
        turn(Left);
        EXPECT_TRUE(standing().*test.flag);
        steerUntil(Right, [&] { return dog().x > 4.2; });
        EXPECT_FALSE(standing().isPlayerBehindSomething());
        // The dog has left its old depth of 0 and is nearer to the camera than the wall or box at
        // 5.
        EXPECT_GT(game->world().player.depth(), 5);
        EXPECT_EQ(level().whiteSheepGathered(), 1);
    }
}

TEST_F(WholeGame, ADogThatHasGotFreeTurnsOnThePlatformThatItStandsOn) {
    struct Case {
        const char* name;
        Sketch level;
        bool Standing::*flag;
    };
    Case cases[] = {
        {"between walls", Sketch({1, 1, 0}).add("wall_3", {7, 2, 0}).add("wall_3", {-5, 2, 0}),
         &Standing::isPlayerBetweenObjects},
        {"pushed out of a box", Sketch({0.89, 1, 0}).add("wall_b", {0, 1, -1}).add("p_b", {0, 1, 0}),
         &Standing::newPositionSetWhenInterecting},
    };
    for (Case& test : cases) {
        SCOPED_TRACE(test.name);
        // From the right this is one floor, but its far end lies at x = 3.
        for (int z = 0; z <= 5; ++z) {
            // z = 0 to 2 lie at x = 1 and z = 3 to 5 at x = 3. Having rolled past 2.5, the dog
            // must come out of the turn at x = 3, on the platform under it, and not at its old
            // depth.
            test.level.add("p_b", {z < 3 ? 1 : 3, 0, z});
        }
        play(test.level);
        game->wait(0.5);
        turn(Left);
        ASSERT_TRUE(standing().*test.flag);
        steerUntil(Right, [&] { return dog().x > 2.5; });
        game->wait(1);
        turn(Right);
        EXPECT_NEAR(dog().x, 3, 0.01);
    }
}

TEST_F(WholeGame, ATurnBackFindsTheDogOnTheFerryThatCarriedItInDepthUnsteered) {
    play(Sketch({3, 1, 0}).add("p_moving", {3, 0, 0}).with("MovingC", {{"x", 8}, {"time", 4}}));
    // Held by reference so that ferry.x follows the ride, while boarded below is a copy of one
    // moment.
    const PosC& ferry = *game->world().engine.getEntityByName(createEntityId(3, 0, 0))->get<PosC>();
    game->wait(0.3);
    turn(Left);
    const double boarded = ferry.x;
    // From the right the ferry comes straight at the camera, and the dog bounces on it in one place.
    game->wait(2);
    ASSERT_GT(ferry.x, boarded + 1);

    turn(Right);
    EXPECT_NEAR(dog().x, ferry.x, 0.1);
    EXPECT_EQ(resets(), 1);
}

TEST_F(WholeGame, ABoxThatTheDogComesOutInFrontOfLetsItPass) {
    play(sideFloor().add("p_b", {-5, 1, 0}).add("p_cactus", {-5, 2, 0}));
    game->wait(0.5);
    turn(Left);
    EXPECT_TRUE(standing().isPlayerIntersectingBox);
    EXPECT_LT(highestWithin(1), 1.1);
    steerUntil(Right, [&] { return dog().x > 2; });
    game->hold(Left);
    game->wait(3);
    // Having left the box at x = 0, the dog is now stopped by it and cannot come back in.
    EXPECT_GT(dog().x, 0.85);
}

TEST_F(WholeGame, PinchingStaysBetweenTheZoomLimits) {
    play(meadow());
    game->pinch(0.9);
    // A pinch below 1 widens the view from 18 to 21; the two after it would overshoot and are held
    // at exactly 48 and 18.
    EXPECT_NEAR(model().currentZoom, 21, 1e-6);
    game->pinch(0.05);
    EXPECT_EQ(model().currentZoom, 48);
    game->pinch(3);
    EXPECT_EQ(model().currentZoom, 18);
}

} // namespace
} // namespace zubble
