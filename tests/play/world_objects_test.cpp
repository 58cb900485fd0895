/*
 * Checks the world's objects over time: the textures of cubes, moving platforms, bobbing sheep,
 * the dog, the camera, and the animations of objects and faces. The World tests build a scene or
 * load a level, advance it with run and compare positions, orientations and materials. Animations
 * loads a level in its constructor and records the frames a mesh shows, written as variant and
 * frame. Much of it is about interruption: a reset, a clear or a second request arrives while
 * something is still moving, and nothing of the old movement may survive.
 */
#include "model/level_model.h"
#include "platform/scene/mesh_walk.h"
#include "support/test_world.h"
#include "world/assets_const.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zubble {
namespace {

using enum SubType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double PI = std::numbers::pi;

// Only x, y and z of the argument are read, so position components and vectors can both be
// matched. The listener prints the actual point, and anything closer than a millionth counts as
// equal.
MATCHER_P(IsAt, expected, fmt::format("is at ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(glm::dvec3(arg.x, arg.y, arg.z), glm::dvec3(expected)) < 1e-6;
}

auto isAt(double x, double y, double z) {
    return IsAt(glm::dvec3(x, y, z));
}

struct World : testing::Test, TestWorld {
    /// Where a sphere's face looks.
    glm::dvec3 gaze(const std::string& name) const { return mesh(name).orientation * -X_AXIS; }
    SceneNode& dogNode() const { return *dogDisplay->displayableContainer; }
};

// Helper's four sides all show variant 0 yet still use up four turns of the cycle of six, so
// ground's sides get variants 4, 5, 0 and 1. The second pass expects the same values, which means
// clear must also restart the count.
TEST_F(World, FacesTakeVariantsWallWindowsAndBrightnessInTheOrderOfBuilding) {
    for (int load = 0; load < 2; ++load) {
        add("helper", PlatformBasic, {0, 0, 0}, HelperC{});
        add("ground", PlatformBasic, {1, 0, 0});
        add("stone", PlatformLifeLimit, {2, 0, 0}, LifeC{3});
        add("wall", Wall3, {0, 0, 7});

        const Rect wallFrame = *assets.getRectangle("001_wall_000_000");
        // The wall's picture is 11 tiles wide, and a Wall3 shows a window of 3 by 3 tiles. Slot 1
        // starts 6 tiles across and 1 down from the picture's corner.
        const double tile = wallFrame.width / 11;
        const glm::dvec2 windows[] = {{3, 0}, {6, 1}, {0, 4}, {3, 7}};
        const double brightness[] = {0.7, 1, 1.2, 1};
        for (const Side side : ALL_SIDES) {
            const int slot = numberOf(side);
            EXPECT_TRUE(shows(mesh("helper", side), "001_ground_000_000"));
            EXPECT_TRUE(shows(mesh("ground", side), worldFrameName(1, AssetsConst::GROUND, (4 + slot) % 6)));
            EXPECT_TRUE(shows(mesh("stone", side), "001_lifeLimit_002_000"));
            const Material& wall = *mesh("wall", side).material;
            EXPECT_EQ(wall.uvOffset, glm::dvec2(wallFrame.x, wallFrame.y) + windows[slot] * tile);
            EXPECT_EQ(wall.uvScale, glm::dvec2(3 * tile));
            EXPECT_EQ(wall.brightness, brightness[slot]);
        }
        EXPECT_EQ(mesh("ground").material->brightness, 1.4);
        clear();
    }
}

// For a cube 7 wide the left and right sides are 7 * 40 = 280 physics units apart in every view,
// and the front side lies 3.5 from the centre along the depth axis. The mesh under a view's own id
// must sit exactly there.
TEST_F(World, ACubeKnowsItsSidesAsEachViewSeesThem) {
    add("wall", Wall7, {1, 2, 3});
    const auto& cube = get<GameCubeDisplayC>("wall");
    for (const ViewModel* view : views.viewsVector()) {
        const auto sideOf = [&](Side side) { return view->toPhysics(cube.getPositionOfFace(view->id, side)).x; };
        EXPECT_EQ(sideOf(Side::Right) - sideOf(Side::Left), 7 * 40);
        const glm::dvec3 front = cube.getPositionOfFace(view->id, Side::Front);
        EXPECT_EQ(view->getValueByDepthAxis(front - glm::dvec3(1, 2, 3)), 3.5 * view->depthFactor);
        EXPECT_EQ(mesh("wall", view->id).position, front);
    }
}

TEST_F(World, TheScreensGetAnIconPairAndAStageSizedGradient) {
    LevelModel levels(engine, settings);
    settings.levelModel = &levels;
    const SpritePtr icon = factory.createAllPowerUpsIcon(PowerUpModel::POWERUP_SAVE);
    ASSERT_EQ(icon->numChildren(), 2);
    // The second picture starts where the first one ends, without gap or overlap.
    EXPECT_NEAR(icon->getChildAt(1)->x, icon->getChildAt(0)->width(), 1e-9);
    EXPECT_NEAR(icon->height(), settings.h(0.13), 1e-9);
    EXPECT_NEAR(factory.getBackgroundByWorldId(7)->height(), settings.stageHeight, 1e-9);
}

TEST_F(World, AHundredLevelsLeaveNothingBehind) {
    for (int level = 0; level < 100; ++level) {
        load();
        // Weak pointers watch the entities, bodies and materials without keeping them alive, so
        // any that has not expired after clear is still owned by something.
        std::vector<std::weak_ptr<const void>> parts;
        engine.getNodeList<InitNode>().forEach([&](const InitNode& node) { parts.push_back(node.entity); });
        parts.insert(parts.end(), space.bodies().begin(), space.bodies().end());
        forEachMesh(scene, glm::dmat4(1), Hidden::Visit, [&](const PlacedMesh& placed) {
            // The dog house mesh belongs to the assets and outlives the level, so its material may
            // not be counted.
            if (&placed.mesh != assets.dogHouse().get()) {
                parts.push_back(placed.mesh.material);
            }
        });

        // The level is left in the middle of everything.
        oneShots.request(entity("spring"), {});
        run(0.5);
        oneShots.request(entity("bottle"), {.back = true});
        faces.request(PlayerFace::SMILE_BIG);
        faces.request(PlayerFace::ANGRY);
        views.rotateCameraByType(RotationType::TYPE_LEFT);
        bobbing.rotateObjectsToFront(0.5);
        follow.rotateTo(1, 2);
        follow.updateToPosition(5, 1);
        clear();

        // The assertions end the test at the first level that leaves something, rather than
        // repeating the failure up to a hundred times.
        ASSERT_EQ(std::ranges::count_if(parts, [](const auto& part) { return !part.expired(); }), 0);
        ASSERT_THAT(space.bodies(), IsEmpty());
        ASSERT_EQ(scene.childCount(), 0);
        ASSERT_EQ(runtime.tweens.runningCount(), 0);
        ASSERT_EQ(engine.getNodeList<BouncyObjectsNode>().nodeAdded.listenerCount(), 0);
        ASSERT_FALSE(follow.paused);
    }
}

// The 2 in MovingC is the seconds for one way. After 2.5 + 2 = 4.5 seconds a platform has gone
// there and back and is 0.5 seconds out, a quarter of its way: from x 0 towards -4 that is -1.
// "still" has a course of no length and must stay where it is.
TEST_F(World, AMovingPlatformRunsTheSameCourseInEveryViewAndAtEveryFrameRate) {
    add("along x", PlatformMoving, {0, 0, 9}, MovingC{{-4, 0, 9}, 2});
    add("along y", PlatformMoving, {8, 1, 8}, MovingC{{8, 5, 8}, 2});
    add("along z", PlatformMoving, {9, -5, 2}, MovingC{{9, -5, 6}, 2});
    add("slanting", PlatformMoving, {0, 9, 0}, MovingC{{4, 9, -8}, 2});
    add("still", PlatformMoving, {0, -9, 0}, MovingC{{0, -9, 0}, 2});
    start();
    for (const ViewId view : ALL_SIDES) {
        for (const int framesPerSecond : {30, 60}) {
            movers.reset();
            look(view);
            // There, back and a quarter of the way out again, with a turn on the way.
            run(2.5, framesPerSecond);
            views.rotateCameraByType(RotationType::TYPE_RIGHT);
            run(2, framesPerSecond);
            EXPECT_THAT(get<PosC>("along x"), isAt(-1, 0, 9));
            EXPECT_THAT(get<PosC>("along y"), isAt(8, 2, 8));
            EXPECT_THAT(get<PosC>("along z"), isAt(9, -5, 3));
            EXPECT_THAT(get<PosC>("slanting"), isAt(1, 9, -2));
            EXPECT_THAT(get<PosC>("still"), isAt(0, -9, 0));
            // The mesh is the face towards Front, half a unit nearer the camera than the centre at
            // z -2.
            EXPECT_THAT(mesh("slanting").position, isAt(1, 9, -2.5));
        }
    }
}

// The checkpoint keeps the direction as well as the place. The saved height is 2, so the body is
// at 80, and a second later the lift is at 1, on its way down.
TEST_F(World, AMovingPlatformGoesBackToItsCheckpointOrItsStart) {
    load();
    run(4);
    movers.save();
    run(3);

    // The body is in place as soon as the view's physics is, before the turn has finished.
    movers.reset();
    projection.updatePhysicsWorldObjectsCommand(views.currentViewModel());
    EXPECT_NEAR(body("lift").position().y, 80, 1e-6);
    look(ViewId::Front);
    run(1);
    EXPECT_THAT(get<PosC>("lift"), isAt(5, 1, 5));

    // This replaces the checkpoint, so the next reset goes back to the start of the course, where
    // half a second brings the lift to 0.5.
    movers.setInitialData();
    movers.reset();
    look(ViewId::Front);
    run(0.5);
    EXPECT_THAT(get<PosC>("lift"), isAt(5, 0.5, 5));
}

TEST_F(World, SheepBobWithinANarrowBand) {
    load();
    // Both limits start at 2, so a sheep bobbing around some other height would widen the band and
    // fail as well. Each run(0) is one frame, which makes 3600 frames a minute.
    double lowest = 2;
    double highest = 2;
    for (int frame = 0; frame < 3600; ++frame) {
        run(0);
        lowest = std::min(lowest, mesh("flying_sheep").position.y);
        highest = std::max(highest, mesh("flying_sheep").position.y);
    }
    EXPECT_NEAR(highest - lowest, 0.23, 0.01);
}

TEST_F(World, SheepTurnToTheCameraUnlessTheirTurnIsStoppedOrReset) {
    load();
    EXPECT_FALSE(bobbing.rotateObjectsToFront(0));
    // The run of 0.7 seconds outlasts the turn of 0.5, so the sheep have come to rest when this
    // returns.
    const auto turnRight = [&] {
        views.rotateCameraByType(RotationType::TYPE_RIGHT);
        auto counter = bobbing.rotateObjectsToFront(0.5);
        run(0.7);
        return counter;
    };

    turnRight();
    turnRight();
    run(1);
    // Two right turns lead from Front to Back, so the face looks towards plus z, where the camera
    // now is.
    EXPECT_THAT(gaze("white_sheep"), isAt(0, 0, 1));

    runtime.tweens.stop(*bobbing.rotateObjectsToFront(0.5));
    run(2);
    EXPECT_THAT(gaze("white_sheep"), isAt(0, 0, 1));

    turnRight();
    look(ViewId::Front);
    run(1);
    EXPECT_THAT(gaze("white_sheep"), isAt(0, 0, -1));
}

TEST_F(World, TheDogsMeshFollowsItsBodyAndRollsTheWayItMoves) {
    start();
    for (const ViewId id : ALL_SIDES) {
        look(id);
        const glm::dvec3 screenRight = views.currentViewModel().toWorld({40, 0}, 0);
        // The mesh turns by 0.6 of the body's rotation, so this amounts to a quarter turn, which
        // tips the top of the ball to the right of the screen. Each view expects one quarter only,
        // so rolls from earlier views must not add up.
        dog->body->rotation -= PI / 2 / 0.6;
        run(0);
        EXPECT_THAT(dogNode().orientation * Y_AXIS, IsAt(screenRight));
    }
    dog->body->setPosition({80, 120});
    dog->z = 40;
    run(0);
    // In the last view the sideways axis is world z and the depth is world x: 80, 120 and depth 40
    // become z 2, y 3 and x 1.
    EXPECT_THAT(dogNode().position, isAt(1, 3, 2));
}

// A body at 116 is 2.9 units up and leaves the camera's height at 0. At 140, or 3.5 units, the
// camera rises to 2.5, one unit short of the dog. At -40 it comes down to 0, again one unit short.
TEST_F(World, TheCameraFollowsSidewaysAtOnceAndInHeightOutsideItsDeadBand) {
    start();
    dog->body->setPosition({400, 116});
    run(3);
    EXPECT_THAT(scene.camera.position, isAt(10, 0, -40));

    dog->setY(140);
    run(3);
    EXPECT_THAT(scene.camera.target, isAt(10, 2.5, 0));
    dog->setY(-40);
    run(1);
    EXPECT_THAT(scene.camera.target, isAt(10, 0, 0));
}

// The scripted move is halfway to height 10 when the reset comes. The swing that was cut off must
// not signal its end, so the count stays at one.
TEST_F(World, AResetEndsAScriptedCameraMoveAndASwing) {
    start();
    int swingsEnded = 0;
    follow.rotationCompletedSignal.add(scope, [&] { ++swingsEnded; });
    follow.updateToPosition(10, 1);
    follow.rotateTo(1, 0);
    run(0.5);
    EXPECT_NEAR(follow.cameraHeight(), 5, 1e-6);

    follow.setHeightMargin(1.5);
    look(ViewId::Front);
    dog->setX(80);
    run(1);
    EXPECT_THAT(scene.camera.position, isAt(2, 1.5, -40));
    EXPECT_EQ(swingsEnded, 1) << "the reset turn's own";
}

struct Animations : World {
    Animations() { load(); }

    /// The frames that a mesh goes through in the next seconds, by the ends of their names.
    std::vector<std::string> watch(const std::string& name, const std::string& prefix, double seconds) {
        std::vector<std::string> seen;
        // Frames are stepped at 60 a second and each is looked at after its step. Repeats in a row
        // are dropped, so the result tells the order of the frames but not how long each was
        // shown.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            run(0);
            const std::string now = frameShown(mesh(name), prefix);
            if (seen.empty() || seen.back() != now) {
                seen.push_back(now);
            }
        }
        return seen;
    }

    std::string frameShown(const Mesh& shown, const std::string& prefix) const {
        // The variants and frames are tried in turn and names the assets lack are skipped. A mesh
        // showing "001_spring_000_003" gives "0.3".
        for (int variant = 0; variant < 6; ++variant) {
            for (int frame = 0; frame < 24; ++frame) {
                const std::string name = fmt::format("{}{:03}_{:03}", prefix, variant, frame);
                if (assets.getRectangle(name) && shows(shown, name)) {
                    return fmt::format("{}.{}", variant, frame);
                }
            }
        }
        return "none of " + prefix;
    }
};

// The stage size decides which folder of assets is loaded. A frame that cannot be found is
// expected to show up on the error stream, so the animations are requested here merely to have
// their frames looked up.
TEST(ShippedAssets, BothFoldersHoldEveryFrameOfEveryWorld) {
    for (const glm::dvec2 stage : {glm::dvec2(1920, 1080), glm::dvec2(960, 540)}) {
        testing::internal::CaptureStderr();
        TestWorld world(stage);
        for (world.game.currentWorld = 0; world.game.currentWorld < 3; ++world.game.currentWorld) {
            world.load();
            for (const char* name : {"spring", "small_spring", "bottle"}) {
                world.oneShots.request(world.entity(name), {});
            }
            world.oneShots.request(world.entity("bottle"), {.back = true});
            world.clear();
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << stage.x;
    }
}

TEST_F(Animations, EndlessOnesPlayTheFramesOfTheCurrentWorld) {
    // The constructor has already loaded a level of the first world, which must go before the
    // world number changes. World 1 uses the names that start with 002.
    clear();
    game.currentWorld = 1;
    load();
    EXPECT_THAT(watch("cactus", "002_cactus_", 1), ElementsAre("0.0", "0.1", "0.2"));
    EXPECT_THAT(watch("cactus", "002_cactus_", 1.4),
                testing::AnyOf(ElementsAre("0.2", "0.1", "0.0"), ElementsAre("0.2", "0.1")));
    EXPECT_THAT(watch("prohibited", "002_prohib_", 3), testing::IsSupersetOf({"0.0", "0.23"}));
    EXPECT_THAT(watch("flying_sheep", "002_sheep_", 2), testing::IsSupersetOf({"5.0", "5.11"}));
    EXPECT_THAT(watch("black_sheep", "001_BLACKsheep_", 7), testing::IsSupersetOf({"0.0", "0.1", "0.2"}));
    // Each entry must have three characters, as in "0.1", which also rules out the "none of"
    // answer for an unknown picture.
    EXPECT_THAT(watch("white_sheep", "001_sheep_", 20),
                testing::AllOf(testing::SizeIs(testing::Gt(10)), testing::Each(testing::SizeIs(3))));
}

TEST_F(Animations, ASpringPlaysOnceAndStartsAgainWhenItIsAskedTwice) {
    oneShots.request(entity("spring"), {});
    EXPECT_THAT(watch("spring", "001_spring_", 0.14), ElementsAre("0.0", "0.1", "0.2"));
    oneShots.request(entity("spring"), {});
    // The old frame 0.2 is still up for the first step, then the spring starts again at 0.0, plays
    // through to 0.7 and returns to rest. The component that carried the request is gone
    // afterwards.
    EXPECT_THAT(watch("spring", "001_spring_", 1),
                ElementsAre("0.2", "0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.0"));
    EXPECT_FALSE(entity("spring").has<AnimOnDemandC>());
}

TEST_F(Animations, AStoneShowsItsLatestCrackAndNoneAfterAReset) {
    const auto land = [&] {
        // The life is taken before the request, because the number left decides the crack. Two
        // landings within one frame go from variant 2 straight to 0, without showing 1.
        --get<CurrentLifeC>("stone").currentLives;
        oneShots.request(entity("stone"), {});
    };
    land();
    land();
    EXPECT_THAT(watch("stone", "001_lifeLimit_", 1), ElementsAre("2.0", "0.0"));

    oneShots.request(entity("stone"), {});
    // The reset drops the pending request. Otherwise the crack would appear over the whole texture
    // set on the next line.
    oneShots.reset();
    factory.setTexture(get<GameCubeDisplayC>("stone"), "001_lifeLimit_002_000");
    EXPECT_THAT(watch("stone", "001_lifeLimit_", 1), ElementsAre("2.0"));
}

TEST_F(Animations, ABottleIsIdleAgainOnlyAfterAWholeRefill) {
    int refills = 0;
    factory.animations.bottleRefilled.add(scope, [&](Entity& bottle) { refills += bottle.name() == "bottle"; });
    Entity& bottle = entity("bottle");
    oneShots.request(bottle, {});
    EXPECT_THAT(watch("bottle", "001_bottle_", 1), ElementsAre("0.0", "1.0", "1.1", "1.2", "1.3", "1.4"));

    // A checkpoint empties it again in the middle of its refill.
    oneShots.request(bottle, {.back = true});
    run(0.1);
    // The refill is cut off after 0.1 seconds, so the bottle ends on the last empty frame and the
    // refilled signal must not fire.
    oneShots.request(bottle, {});
    run(1);
    EXPECT_TRUE(shows(mesh("bottle"), "001_bottle_001_004"));
    EXPECT_EQ(refills, 0);

    // And a reset refills it while it is still being emptied.
    oneShots.request(bottle, {});
    oneShots.request(bottle, {.back = true});
    EXPECT_THAT(watch("bottle", "001_bottle_", 0.4), ElementsAre("1.4", "1.3", "1.2", "1.1", "1.0", "0.1"));
    EXPECT_EQ(refills, 1);
}

// The smile runs its frames from 2 to 0, holds for the delay and then runs them back to the plain
// face 0.0. The second pass repeats all this in a freshly loaded level.
TEST_F(Animations, TheDogTakesASmileBackAfterItsDelayInEveryLevel) {
    for (int level = 0; level < 2; ++level) {
        faces.request(PlayerFace::SMILE_BIG, 0.3);
        EXPECT_THAT(watch("player", "002_dog_", 0.5), ElementsAre("0.0", "1.2", "1.1", "1.0"));
        EXPECT_THAT(watch("player", "002_dog_", 0.5), ElementsAre("1.0", "1.1", "1.2", "0.0"));

        faces.request(PlayerFace::SMILE_BIG, 0.5);
        // Another face does not cancel the taking back of the smile: after 4.2 to 4.0, the frames
        // 1.0 to 1.2 still follow.
        faces.request(PlayerFace::ANGRY);
        EXPECT_THAT(watch("player", "002_dog_", 1),
                    ElementsAre("0.0", "4.2", "4.1", "4.0", "1.0", "1.1", "1.2", "0.0"));

        faces.request(PlayerFace::SMILE_BIG, 0.3);
        run(0.3);
        // The level is cleared while the smile's return is still due, and the dog of the next
        // level must not play it.
        clear();
        load();
        EXPECT_THAT(watch("player", "002_dog_", 1), ElementsAre("0.0"));
    }
}

TEST_F(Animations, AFaceThatWasCutShortPlaysWholeTheNextTimeAndAResetEndsAll) {
    faces.request(PlayerFace::ZIGZAG_STOP);
    run(0.19);
    // The first stop is broken off partway by this request. When it is asked for again it must
    // begin at 2.0 and not carry on where it was cut.
    faces.request(PlayerFace::ZIGZAG_START);
    run(1);
    faces.request(PlayerFace::ZIGZAG_STOP);
    EXPECT_THAT(watch("player", "002_dog_", 1), ElementsAre("2.0", "2.1", "2.2", "0.0"));

    faces.request(PlayerFace::SMILE_FUN, 0.3);
    run(0.3);
    // The reset comes with the smile begun and its return pending. The dog must show the plain
    // face at once and keep it.
    faces.reset();
    EXPECT_THAT(watch("player", "002_dog_", 1), ElementsAre("0.0"));
}

} // namespace
} // namespace zubble
