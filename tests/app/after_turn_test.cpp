// Where the dog stands after a turn: small levels in which it turns in front of, behind, between and inside walls and
// boxes, and what it stands on, falls through or is pushed in front of in the new view.
//
// The levels are written in world units. A left swipe brings the right view, whose camera stands on +x: there the
// physics x is the world z, and the dog's depth is its world x.
#include "app/game_fixture.h"

namespace zubble {
namespace {

using enum ScreenSide;

struct AfterTurn : WholeGame {
    double depth() const { return game->world().player.depth(); }
    double verticalSpeed() const { return game->world().player.body().velocity().y; }

    bool isSolid(glm::dvec3 cube) const {
        const Entity* entity = game->world().engine.getEntityByName(createEntityId(cube.x, cube.y, cube.z));
        return entity->require<WorldPhysC>().body->space() != nullptr;
    }

    /// Swipes at the first moment that the dog is where the turn should find it, and waits for the end of the turn.
    void turnWhen(ScreenSide swipe, const std::function<bool()>& condition) {
        game->waitUntil("the moment to turn", condition);
        game->swipe(swipe);
        game->waitUntil("the end of the turn", [&] { return game->hasControl(); });
    }
};

/// The dog is drawn in front of a wall, but rests on a platform below it: the turn looks below the dog's front edge for
/// the first platform in front of the wall, and carries the dog to that platform's depth. With none, it lands just in
/// front of the wall's face, at z -1.9.
TEST_F(AfterTurn, InsideAWallTheDogTurnsToTheLedgeBelowItThatIsInFrontOfTheWall) {
    struct Case {
        const char* name;
        double restsAtZ;
        glm::dvec3 ledge;
        double turnsToZ;
        bool standsOnALedge;
    };
    const Case cases[] = {
        // The ledge lies below the dog's right edge only, not below its centre.
        {"a ledge in front of the wall", 0, {1, -1, -3}, -3, true},
        {"a ledge inside the wall", 0, {1, -1, -1}, -1.9, false},
        // On a platform in front of the wall, the dog keeps that platform's depth.
        {"resting in front of the wall", -3, {1, -1, -5}, -3, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        play(Sketch({0.3, 1.2, -3}).add("wall_3", {0, 2, 0}).add("p_b", {0, 0, test.restsAtZ}).add("p_b", test.ledge));
        game->wait(1);
        turn(Left);
        ASSERT_EQ(view(), "RightView");
        EXPECT_NEAR(dog().x, test.turnsToZ, 0.01);
        // Drawn in front of everything: a cube and a half in front of the wall's face.
        EXPECT_EQ(depth(), 3.5);
        if (test.standsOnALedge) {
            EXPECT_GT(lowestWithin(1.5), -0.2);
        } else {
            game->waitUntil("a fall past the ledge", [&] { return dog().y < -1.5; });
        }
    }
}

/// From the front the dog bounces from a height of 3.4 beside a pillar that walls hide; from the right it comes out
/// inside the pillar.
Sketch pillar(std::initializer_list<int> heights = {1, 2, 3}) {
    Sketch level({0.89, 3.4, 0});
    level.add("p_b", {1, 0, 0});
    for (const int y : heights) {
        level.add("wall_b", {0, y, -1}).add("p_b", {0, y, 0});
    }
    return level;
}

TEST_F(AfterTurn, ADogTurnedInsideAPillarFallsThroughWhatIsBelowIt) {
    play(pillar());
    turnWhen(Left, [&] { return verticalSpeed() < 0 && dog().y < 2.05; });
    EXPECT_NEAR(lowestWithin(1), 0.9, 0.05);
    // The box above it stayed solid, and stops the bounce.
    EXPECT_TRUE(isSolid({0, 3, 0}));
    EXPECT_LT(highestWithin(1.5), 2.2);
}

TEST_F(AfterTurn, AGapOfACubeEndsThePillarThatTheDogFallsThrough) {
    play(pillar({1, 3}));
    turnWhen(Left, [&] { return verticalSpeed() < 0 && dog().y < 3.05; });
    EXPECT_NEAR(lowestWithin(1), 1.9, 0.05);
    // A landing after coming out inside a box does not tell where the dog stands: it keeps the depth it was pushed to.
    turnWhen(Right, [] { return true; });
    EXPECT_NEAR(dog().x, 0.9, 0.01);
}

TEST_F(AfterTurn, ADogTurnedInsideAPillarOnItsWayUpRisesThroughAllOfIt) {
    play(pillar());
    turnWhen(Left, [&] { return verticalSpeed() > 0 && dog().y > 0.95; });
    EXPECT_GT(highestWithin(1.5), 3);
}

TEST_F(AfterTurn, ADogThatStaysInThePillarTurnsBackAtTheDepthThatItWasPushedTo) {
    play(pillar());
    turnWhen(Left, [&] { return verticalSpeed() < 0 && dog().y < 2.05; });
    ASSERT_TRUE(standing().newPositionSetWhenInterecting);
    // It rests on the floor at x = 1, and a little steering does not take it out of the pillar's column.
    game->wait(1);
    game->hold(Right);
    game->wait(0.1);
    game->release();
    ASSERT_TRUE(standing().newPositionSetWhenInterecting);

    turnWhen(Right, [] { return true; });
    EXPECT_EQ(view(), "FrontView");
    // Less the frame that it has rolled on since.
    EXPECT_NEAR(dog().x, 0.9, 0.005);
}

TEST_F(AfterTurn, AMovingPlatformThatTheDogComesOutInsidePushesItButStaysSolid) {
    const glm::dvec3 lift{0, 2, 0};
    // From the front a wall hides the lift, which from the right is where the dog falls.
    play(Sketch({0.89, 3.4, 0})
             .add("p_b", {1, 0, 0})
             .add("wall_b", {0, 2, -1})
             .add("p_moving", lift)
             .with("MovingC", {{"y", 3}, {"time", 60}}));
    turnWhen(Left, [&] { return verticalSpeed() < 0 && dog().y < 2.05; });
    EXPECT_TRUE(standing().newPositionSetWhenInterecting);
    EXPECT_FALSE(standing().isPlayerIntersectingBox || standing().isPlayerBehindSomething());
    EXPECT_TRUE(isSolid(lift));
}

TEST_F(AfterTurn, ADogSavedBehindABoxIsBehindItAgainAfterAFall) {
    launchWith(0, 1);
    // From the right the dog stands behind the box at x = -3, and the floor ends at z = 2.
    Sketch level = Sketch({-5, 1, 0}).row({-6, 0, 0}, -4).add("p_b", {-3, 1, 0});
    for (int z = 1; z <= 2; ++z) {
        level.add("p_b", {-5, 0, z});
    }
    play(level);
    game->wait(0.5);
    turn(Left);
    ASSERT_TRUE(standing().isPlayerBehindBox);
    usePowerUp(PowerUpModel::POWERUP_SAVE);
    game->wait(WholeGame::SETTLE);

    steerUntil(Right, [&] { return resets() == 2; });
    EXPECT_EQ(view(), "RightView");
    EXPECT_NEAR(dog().x, 0, 0.1);
    EXPECT_NEAR(depth(), -5, 1e-6);
    EXPECT_TRUE(standing().isPlayerBehindBox);
}

/// From the right the dog bounces on a floor at x = dogX; from the left, the camera sees a prohibited platform there.
/// While the dog is behind something it moves among what the left camera sees, and lands on that.
Sketch floorThatIsProhibitedFromTheLeft(double dogX) {
    return Sketch({dogX, 1.2, 0}).add("p_b", {std::round(dogX), 0, 0}).add("p_prohibited", {-6, 0, 0});
}

TEST_F(AfterTurn, BehindABoxTheDogLandsOnWhatTheOtherCameraSeesButBetweenTwoOnWhatItSees) {
    for (const bool between : {false, true}) {
        SCOPED_TRACE(between ? "between two boxes" : "behind a box");
        Sketch level = floorThatIsProhibitedFromTheLeft(0.3).add("p_b", {5, 1, 0});
        play(between ? level.add("p_b", {-5, 1, 0}) : level);
        turnWhen(Left, [&] { return verticalSpeed() < 0 && dog().y > 1.1; });
        game->wait(2);
        EXPECT_EQ(resets(), between ? 1 : 2);
        if (between) {
            // Back in the middle of the cube in which it stands.
            turnWhen(Right, [] { return true; });
            EXPECT_NEAR(dog().x, 0, 0.01);
        }
    }
}

TEST_F(AfterTurn, TheDogIsBehindAWallsFaceAndBetweenWhatEitherOfItsEdgesMeets) {
    struct Case {
        const char* name;
        Sketch level;
        bool behindWall;
        bool behindBox;
        bool between;
    };
    Case cases[] = {
        // Drawn in front of the wall's centre, but behind its face; the wall lies on both sides of it.
        {"inside a wall", floorThatIsProhibitedFromTheLeft(5.8).add("wall_3", {5, 2, 0}), true, false, true},
        {"in front of a wall", floorThatIsProhibitedFromTheLeft(6.8).add("wall_3", {5, 2, 0}), false, false, false},
        // Nearer the camera than the wall, the box comes first: the dog is in front of it, and only then behind the
        // wall's face.
        {"inside a wall, in front of a box in it",
         floorThatIsProhibitedFromTheLeft(6.2).add("wall_3", {5, 2, 0}).add("p_b", {6, 1, 0}), true, false, true},
        // Once behind the wall's face, the dog is behind all that lies further back, though it is nearer than the box.
        {"inside a wall, before a box further in",
         floorThatIsProhibitedFromTheLeft(5.8).add("wall_3", {5, 2, 0}).add("p_b", {4, 1, 0}), true, true, true},
        // Only the ray along the dog's upper edge meets them.
        {"between two boxes above it", floorThatIsProhibitedFromTheLeft(0).add("p_b", {5, 2, 0}).add("p_b", {-5, 2, 0}),
         false, true, true},
    };
    for (Case& test : cases) {
        SCOPED_TRACE(test.name);
        play(test.level);
        turnWhen(Left, [&] { return verticalSpeed() < 0 && dog().y > 1.1; });
        EXPECT_EQ(standing().isPlayerBehindWall, test.behindWall);
        EXPECT_EQ(standing().isPlayerBehindBox, test.behindBox);
        EXPECT_EQ(standing().isPlayerBetweenObjects, test.between);
    }
}

/// From the right a wall hides the dog, which moves among what the left camera sees. Turned again at once, it goes by
/// that camera's side of the wall, which it is in front of, and keeps to its platform.
TEST_F(AfterTurn, ADogTurnedAgainBehindAWallKeepsToItsPlatform) {
    Sketch level({0, 1, 0});
    for (int z = 0; z <= 5; ++z) {
        level.add("p_b", {0, 0, z});
    }
    play(level.add("wall_3", {5, 1, 0}));
    game->wait(0.5);
    turn(Left);
    ASSERT_TRUE(standing().isPlayerBehindWall);
    turn(Left);
    EXPECT_EQ(view(), "BackView");
    EXPECT_NEAR(dog().x, 0, 0.1);
}

/// From the right the dog rides a ferry towards the camera, and so turns back to the front at a side off the grid of
/// cubes. There it is behind the corner of a box at z = -1, which no ray along its edges meets, and beside a box at
/// z = 3, which the rays behind it meet: that is not between objects.
TEST_F(AfterTurn, OnlyWithObjectsBothBeforeAndBehindItIsTheDogBetweenThem) {
    play(Sketch({3, 1, 0})
             .add("p_moving", {3, 0, 0})
             .with("MovingC", {{"x", 8}, {"time", 4}})
             .add("p_b", {6, 1, -1})
             .add("p_b", {5, 1, 3}));
    const PosC& ferry = *game->world().engine.getEntityByName(createEntityId(3, 0, 0))->get<PosC>();
    turnWhen(Left, [] { return true; });
    turnWhen(Right, [&] { return ferry.x > 5.2; });
    // Beside the box's left face at 5.5, and near enough for the box to overlap it.
    ASSERT_GT(dog().x, 5.2);
    ASSERT_LT(dog().x, 5.3);
    ASSERT_TRUE(standing().isPlayerBehindBox);
    EXPECT_FALSE(standing().isPlayerBetweenObjects);
}

/// Behind a box the dog bounces on a stack of breaking platforms that only the other camera sees first.
TEST_F(AfterTurn, BehindABoxTheStackThatBreaksUnderTheDogIsTheOneThatTheOtherCameraSees) {
    const glm::dvec3 seenFromTheLeft{-6, 0, 0};
    const glm::dvec3 nextFromTheLeft{-4, 0, 0};
    const glm::dvec3 seenFromTheRight{0, 0, 0};
    play(Sketch({0, 1.2, 0})
             .add("p_life_limit", seenFromTheLeft)
             .with("LifeC", {{"lifes", 1}})
             .add("p_life_limit", nextFromTheLeft)
             .with("LifeC", {{"lifes", 3}})
             .add("p_life_limit", seenFromTheRight)
             .with("LifeC", {{"lifes", 3}})
             .add("p_b", {5, 1, 0})
             // Breaking platforms do not count for the height below which the dog has fallen out.
             .add("p_b", {9, 0, 9}));
    turnWhen(Left, [&] { return verticalSpeed() < 0 && dog().y > 1.1; });
    ASSERT_TRUE(standing().isPlayerBehindBox && !standing().isPlayerBetweenObjects);
    ASSERT_TRUE(isSolid(seenFromTheLeft));

    game->waitUntil("the first platform to break", [&] { return !isSolid(seenFromTheLeft); });
    game->wait(0.1);
    EXPECT_TRUE(isSolid(nextFromTheLeft));
    EXPECT_FALSE(isSolid(seenFromTheRight));
    EXPECT_GT(lowestWithin(1), 0.8);
}

} // namespace
} // namespace zubble
