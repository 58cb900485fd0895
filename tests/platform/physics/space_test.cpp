/*
 * Drops, rolls, crushes and flings a disc among boxes and checks that it bounces, rests and climbs
 * alike at 30, 60 and 144 frames per second. The fixture owns the space and one dynamic body, the
 * dog; tests add kinematic cubes, place the dog and let run step the space frame by frame.
 * Contacts reach the tests through listeners on the space, which may change velocities or take
 * bodies out during a step. The numbers follow from a gravity of 1000 units per second squared and
 * a slight damping.
 */
#include "platform/physics/space.h"
#include "support/child_process.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace zubble {
namespace {

constexpr double CUBE = 40;
constexpr double RADIUS = 16;
// The height of the dog's middle above the middle of the cube it lies on: 40 / 2 + 16 = 36.
constexpr double RESTING_HEIGHT = CUBE / 2 + RADIUS;
constexpr CallbackType DOG{1};
constexpr CallbackType SOLID{2};

/// A dog among cubes, stepped at the frame rate under test.
struct Physics : testing::TestWithParam<int> {
    // Declared before the dog, which points to it, and so destroyed after it.
    Space space{{0, -1000}, 30};
    BodyPtr dog = std::make_shared<Body>(BodyKind::Dynamic, BodyShape::disc(RADIUS));
    std::vector<double> landingSpeeds;
    Scope scope;

    Physics() {
        dog->material.elasticity = 10;
        dog->callbackType = DOG;
        dog->setSpace(&space);
    }

    // Takes the middle of the cube in cube widths, not in units. The result may be dropped, as
    // addRow does: the space keeps the cube.
    BodyPtr addCube(double x, double y) {
        auto cube = std::make_shared<Body>(BodyKind::Kinematic, BodyShape::box(CUBE, CUBE));
        cube->callbackType = SOLID;
        cube->setPosition({x * CUBE, y * CUBE});
        cube->setSpace(&space);
        return cube;
    }

    // Both ends are included, so addRow(0, 1) makes two cubes.
    void addRow(int from, int to) {
        for (int x = from; x <= to; ++x) {
            addCube(x, 0);
        }
    }

    void useTheLandingRule() {
        space.began(InteractionKind::Collision, DOG, SOLID).add(scope, [this](const Contact& contact) {
            if (contact.face == BoxFace::Top) {
                // The listener sees the velocity after the bounce; a falling dog's negative speed
                // would be clamped to 28 here. The lower bound keeps the dog hopping by about 28 *
                // 28 / 2000 = 0.4 units, and the upper one limits a bounce to some 97 units.
                dog->setVelocity({dog->velocity().x, std::clamp(dog->velocity().y, 28.0, 440.0)});
                landingSpeeds.push_back(dog->velocity().y);
            }
        });
    }

    /// Gives the greatest height reached.
    double run(double seconds, const std::function<void(double)>& eachFrame = {}) {
        double highest = dog->position().y;
        // The time is rounded to whole frames: 0.1 seconds at 144 frames per second is 14.4, so 14
        // steps are made.
        for (int frame = 0; frame < std::lround(seconds * GetParam()); ++frame) {
            if (eachFrame) {
                eachFrame(1.0 / GetParam());
            }
            space.step(1.0 / GetParam());
            highest = std::max(highest, dog->position().y);
        }
        return highest;
    }

    double holdRight(double seconds, double maxSpin) {
        return run(seconds, [&](double dt) {
            dog->setVelocity({std::min(dog->velocity().x + 400 * dt, 180.0), dog->velocity().y});
            // Turning clockwise is negative. The gain grows with the limit, so any limit is
            // reached from rest in 12 / 50 = 0.24 seconds.
            dog->angularVelocity = std::max(dog->angularVelocity - maxSpin / 12 * 50 * dt, -maxSpin);
        });
    }
};

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Physics, testing::Values(30, 60, 144));

TEST_P(Physics, ADropOnASeamBouncesStraightAndSlowlyLosesHeight) {
    useTheLandingRule();
    addRow(0, 1);
    // The cubes' middles are at 0 and 40, so x = 20 is exactly the seam. The dog falls 128 - 36 =
    // 92 units, which gives sqrt(2 * 1000 * 92) = 429 without damping and about 427 with it.
    dog->setPosition({CUBE / 2, 3.2 * CUBE});
    run(9);
    // Asserted rather than expected, because the tenth landing is read below.
    ASSERT_GE(landingSpeeds.size(), 10U);
    EXPECT_NEAR(landingSpeeds[0], 427, 1);
    EXPECT_NEAR(landingSpeeds[9], 397, 2);
    EXPECT_NEAR(dog->position().x, CUBE / 2, 1e-6);
}

TEST_P(Physics, RestingAndRollingStayOnTheFloor) {
    useTheLandingRule();
    addRow(0, 40);
    dog->setPosition({CUBE / 2, RESTING_HEIGHT});
    EXPECT_LT(run(10), RESTING_HEIGHT + 0.05 * CUBE);

    dog->setVelocity({160, dog->velocity().y});
    // 160 / 16 = 10 radians per second is the spin at which the dog rolls without slipping. Only
    // the damping may then slow it, to 160 * exp(-0.15) = 137.7 after five seconds.
    dog->angularVelocity = -160 / RADIUS;
    EXPECT_LT(run(5), RESTING_HEIGHT + 0.05 * CUBE);
    EXPECT_NEAR(dog->velocity().x, 160 * std::exp(-0.03 * 5), 0.1);
}

TEST_P(Physics, OnlyAFastSpinClimbsAStack) {
    useTheLandingRule();
    addRow(-10, 3);
    for (int y = 1; y <= 8; ++y) {
        addCube(3, y);
    }
    // Puts position, velocity and spin back first, since the second climb would otherwise start
    // from where the first one ended.
    const auto cubesClimbed = [&](double spin) {
        dog->setPosition({-5 * CUBE, RESTING_HEIGHT});
        dog->setVelocity({0, 0});
        dog->angularVelocity = 0;
        return (holdRight(5, spin) - RESTING_HEIGHT) / CUBE;
    };
    EXPECT_LT(cubesClimbed(12), 0.5);
    EXPECT_NEAR(cubesClimbed(36), 2.6, 0.4);
}

TEST_P(Physics, NothingTunnels) {
    addCube(0, 0);
    dog->setPosition({0, 10 * CUBE});
    dog->setVelocity({0, -2000});
    run(0.3);
    // No landing rule is in force here, so this is the plain bounce. A dog that had slipped
    // through would still be falling, at a negative speed.
    EXPECT_GT(dog->velocity().y, 1500);

    dog->setPosition({0, 5 * CUBE});
    dog->setVelocity({0, 0});
    // One step of a whole second: free fall would carry the dog hundreds of units, far below the
    // cube, from a height of only 200.
    space.step(1);
    EXPECT_GT(dog->position().y, RESTING_HEIGHT);
}

TEST_P(Physics, ADogFlungFarInOneStepStillLands) {
    useTheLandingRule();
    addRow(-3, 3);
    // Ten million units in a sub-step: a step used to look at every cell of the grid on the way.
    dog->setPosition({0, 1e7});
    dog->setVelocity({0, -4e9});
    // The block is judged by what it prints, so the count goes to stderr. One landing is right:
    // the rule cuts the speed to 440, and the dog is still rising when the 0.1 seconds are over.
    EXPECT_ENDS_PRINTING(
        {
            run(0.1);
            std::fprintf(stderr, "landed %zu times\n", landingSpeeds.size());
        },
        "^landed 1 times\n$");
}

TEST_P(Physics, AMovingBoxCarriesTheDog) {
    const BodyPtr cube = addCube(0, 0);
    for (const glm::dvec2 velocity : {glm::dvec2(0, 60), glm::dvec2(0, -25), glm::dvec2(40, 0)}) {
        cube->setPosition({0, 0});
        cube->setVelocity(velocity);
        dog->setPosition({0, RESTING_HEIGHT});
        // The dog gets only the upward part of the velocity; sideways, the box has to take it
        // along by friction.
        dog->setVelocity({0, velocity.y});
        // As in play, where the dog's spin is damped while it is not steered.
        run(2, [&](double) { dog->angularVelocity = 0; });
        // The box must be exactly where its own velocity takes it, as the dog's weight may not
        // slow a kinematic body.
        EXPECT_NEAR(glm::distance(cube->position(), velocity * 2.0), 0, 1e-6);
        EXPECT_NEAR(dog->position().y - cube->position().y, RESTING_HEIGHT, 0.1);
        EXPECT_NEAR(dog->position().x, cube->position().x, 10);
    }
}

TEST_P(Physics, ADogInsideSolidsGetsOutWithoutABurst) {
    addRow(-3, 3);
    // The dog starts sunk 6 units into the top, almost at the middle of a cube, and close to the
    // seam at x = 20.
    for (const glm::dvec2 start : {glm::dvec2(0, 30), glm::dvec2(3, 2), glm::dvec2(19, 5)}) {
        dog->setPosition(start);
        dog->setVelocity({0, 0});
        run(1, [&](double) { ASSERT_LT(glm::length(dog->velocity()), 40); });
        EXPECT_NEAR(dog->position().y, RESTING_HEIGHT, 0.5);
    }
}

TEST_P(Physics, ACrushedDogIsNotShotOut) {
    addRow(-3, 3);
    // The falling cube's lower side starts at 60 and the dog's top is at 52, so the squeeze begins
    // after 8 / 40 = 0.2 seconds and lasts for the rest of the run.
    addCube(0, 2)->setVelocity({0, -40});
    dog->setPosition({0, RESTING_HEIGHT});
    run(2, [&](double) { ASSERT_LT(glm::length(dog->velocity()), 300); });
}

TEST_P(Physics, ListenersHearTheFaceAndMayRemoveWhatWasHit) {
    std::vector<BoxFace> faces;
    space.began(InteractionKind::Collision, DOG, SOLID).add(scope, [&](const Contact& contact) {
        faces.push_back(contact.face);
        // Removes the cube in the middle of a step, which also clears the way for the next
        // direction.
        contact.other.setSpace(nullptr);
    });
    int sensed = 0;
    space.began(InteractionKind::Sensor, DOG, SOLID).add(scope, [&](const Contact&) { ++sensed; });
    // The dog stays within this sensor through all four runs, moving about 15 units at most where
    // it would need 36 to leave, so its beginning is heard once.
    addCube(0, 0)->sensor = true;
    for (const glm::dvec2 way : {glm::dvec2(1, 0), glm::dvec2(-1, 0), glm::dvec2(0, 1), glm::dvec2(0, -1)}) {
        addCube(way.x, way.y);
        dog->setPosition({0, 0});
        dog->setVelocity(way * 150.0);
        run(0.1);
    }
    // The face is that of the box that was hit: a dog going right meets the left one.
    EXPECT_EQ(faces, (std::vector{BoxFace::Left, BoxFace::Right, BoxFace::Bottom, BoxFace::Top}));
    EXPECT_EQ(sensed, 1);
}

TEST_P(Physics, QueriesGiveEveryBodyInOrder) {
    const BodyPtr far = addCube(0, -50);
    const BodyPtr near = addCube(0, -1);
    addCube(2, -3);
    // The second argument is a direction, not an end point: the far cube lies at y = -2000 and is
    // still found. It was added first but comes second, because hits are sorted by distance, and
    // the dog around the starting point is left out.
    const std::vector<RayHit> hits = space.rayMultiCast({0, 0}, {0, -100});
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].body, near);
    EXPECT_EQ(hits[1].body, far);

    EXPECT_EQ(space.bodiesInCircle({0, 0}, 15), std::vector{dog});
    // The near cube's top is at -20. A circle of radius 15 reaches -15 from the origin and misses
    // it, but reaches -21 from here.
    EXPECT_EQ(space.bodiesInCircle({0, -6}, 15), (std::vector{dog, near}));
}

TEST_P(Physics, TheWholeWorldLeavesAtOnceAndComesBack) {
    const BodyPtr still = std::make_shared<Body>(BodyKind::Static, BodyShape::box(CUBE, CUBE));
    still->setSpace(&space);
    const BodyPtr moving = addCube(3, 0);
    moving->setVelocity({-CUBE, 0});
    const BodyPtr sheep = std::make_shared<Body>(BodyKind::Dynamic, BodyShape::disc(RADIUS));
    sheep->setPosition({6 * CUBE, 0});
    sheep->setSpace(&space);

    space.removeAllButDynamicBodies();
    EXPECT_EQ(still->space(), nullptr);
    EXPECT_EQ(moving->space(), nullptr);
    // The radius of 160 would take in both removed cubes, while the sheep at x = 240 is outside
    // it.
    EXPECT_EQ(space.bodiesInCircle({0, 0}, 4 * CUBE), std::vector{dog});
    ASSERT_EQ(space.bodies().size(), 2U);
    // The two left keep account of their places: one of them can still leave by itself.
    dog->setSpace(nullptr);
    EXPECT_EQ(space.bodies(), std::vector{sheep});

    dog->setSpace(&space);
    dog->setPosition({0, RESTING_HEIGHT});
    dog->setVelocity({0, 0});
    // A removed body can be put back, and has to carry the dog again as before.
    still->setSpace(&space);
    run(1);
    EXPECT_NEAR(dog->position().y, RESTING_HEIGHT, 1);
    EXPECT_EQ(space.bodiesInCircle({0, 0}, CUBE), (std::vector{dog, still}));
}

} // namespace
} // namespace zubble
