/*
 * Checks which bodies the projection puts into the flat physics space for each of the four views,
 * and that the drawn picture agrees with them. The Projection tests place entities by name, make a
 * view current and compare the names found in the space, which shows the rules for depth, walls,
 * ties and breakable stacks. DrawnWorld adds an offscreen surface and a device, so that pixels can
 * be compared with solid bodies and draw calls counted. World units become physics units by a
 * factor of 40.
 */
#include "platform/gpu/gpu_device.h"
#include "platform/scene/scene_renderer.h"
#include "platform/storage/temp_folder.h"
#include "support/pixels.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace zubble {
namespace {

using enum SubType;
using testing::UnorderedElementsAre;

// An entity may own a second, extra body, which is listed with a plus sign: a sheep that takes
// part with both gives "sheep" and "sheep+". Calling inSpace also changes the current view, so
// later lines of a test see the view asked for last.
struct Projection : testing::Test, TestWorld {
    /// The names of the entities that have a body in the space once that view is current.
    std::vector<std::string> inSpace(ViewId view) {
        look(view);
        std::vector<std::string> names;
        for (const BodyPtr& held : space.bodies()) {
            names.push_back(Jorvel::getEntityFromBody(*held)->name() + (WorldBodyData::of(*held).extra ? "+" : ""));
        }
        return names;
    }
};

TEST_F(Projection, TurnsCarryADepthToWhereTheNextViewSeesIt) {
    start();
    for (const auto turn : {RotationType::TYPE_LEFT, RotationType::TYPE_RIGHT, RotationType::TYPE_LEFT_BACK,
                            RotationType::TYPE_RIGHT_BACK}) {
        // Twice round, so that the angle goes below 0 and beyond 360.
        ViewManager manager(scene.camera);
        for (int step = 0; step < 8; ++step) {
            const glm::dvec3 point{2, 0, 3};
            // This has to be taken before the turn, because rotateCameraByType already changes
            // what currentViewModel returns. The depth handed over below is measured in the view
            // being left.
            const ViewModel& left = manager.currentViewModel();
            manager.rotateCameraByType(turn);
            manager.setCurrentDepthAsFutureSideInUnit(left.getValueByDepthAxis(point));
            manager.setCurrentView();

            const ViewModel& entered = manager.currentViewModel();
            EXPECT_EQ(&manager.previousViewModel(), &left);
            EXPECT_EQ(manager.getCurrentSideFromPreviousDepthInUnit() * 40, entered.toPhysics(point).x);
            const double yaw = manager.currentAngleInRad();
            // The camera's angle, taken as a unit vector on the ground, must lie along the depth
            // axis of the entered view, with the sign of its depthFactor. Cosine and sine are
            // inexact, hence the tolerance.
            EXPECT_NEAR(entered.getValueByDepthAxis(glm::dvec3(std::cos(yaw), 0, std::sin(yaw))), entered.depthFactor,
                        1e-9);
        }
    }
    views.rotateCameraByType(RotationType::TYPE_RIGHT);
    EXPECT_EQ(views.currentViewModel().name, "RightView");
}

// All three share the cell x 0, y 0 when seen along z. Front looks from minus z and meets "near"
// at -2 first, which hides the rest. Back looks from plus z and meets the sheep at 4, which does
// not hide the platform behind it. From Left they stand side by side in three cells.
TEST_F(Projection, OnlyTheNearestOfACellTakesPart) {
    add("near", PlatformBasic, {0, 0, -2});
    add("far", PlatformCactus, {0, 0, 2});
    add("sheep", SpecialStar, {0, 0, 4});
    start();
    EXPECT_THAT(inSpace(ViewId::Front), UnorderedElementsAre("near"));
    EXPECT_THAT(inSpace(ViewId::Back), UnorderedElementsAre("far", "sheep", "sheep+"));
    EXPECT_THAT(inSpace(ViewId::Left), UnorderedElementsAre("near", "far", "sheep", "sheep+"));
    // Left is still current and its sideways axis is minus z, so z 4 becomes -4 * 40 = -160.
    EXPECT_EQ(get<ExtraWorldPhysC>("sheep").body->position(), glm::dvec2(-160, 0));

    get<DisplayC>("sheep").removed = true;
    EXPECT_THAT(inSpace(ViewId::Back), UnorderedElementsAre("far"));
}

// Wall3 covers x and y from -1 to 1. "before" and "behind" lie inside that square on opposite
// sides of the wall, so each view loses one of them, while "beside" at x 2 is clear of it and
// stays in both.
TEST_F(Projection, AWallHidesWhatIsBehindItButIsNeverSolid) {
    add("wall", Wall3, {0, 0, 0});
    add("before", PlatformBasic, {1, 1, -2});
    add("behind", PlatformBasic, {-1, -1, 2});
    add("beside", PlatformBasic, {2, 0, 2});
    add("house", SpecialHouse, {0, 1, 3}, DirC{});
    start();
    EXPECT_THAT(inSpace(ViewId::Front), UnorderedElementsAre("wall", "before", "beside"));
    EXPECT_THAT(inSpace(ViewId::Back), UnorderedElementsAre("wall", "behind", "beside", "house"));
    EXPECT_TRUE(body("wall").sensor);
    EXPECT_EQ(game.lowestY, -1);

    // The opposite view's objects stand where the current camera shows them.
    look(ViewId::Front);
    // The set of objects comes from Back but the coordinates from Front: "behind" at x -1, y -1
    // lands at -40, -40, where Back's own mirrored axis would give x 40.
    projection.updatePhysicsWorldObjectsCommand(*views.currentViewModel().opposite);
    EXPECT_EQ(body("behind").space(), &space);
    EXPECT_EQ(body("behind").position(), glm::dvec2(-40, -40));
    EXPECT_EQ(body("before").space(), nullptr);
}

// The platform placed inside the walls has the same depth as they do and loses to them in every
// view. The two platforms at y 5 share no cell with a wall, and there the one added first wins
// from all sides.
TEST_F(Projection, TiesGoToTheEarlierObjectExceptAmongWallsSeenFromThePlusSides) {
    add("first wall", WallBasic, {0, 0, 0});
    add("second wall", WallBasic, {0, 0, 0});
    add("in the wall", PlatformBasic, {0, 0, 0});
    add("first", PlatformBasic, {0, 5, 0});
    add("second", PlatformBasic, {0, 5, 0});
    start();
    for (const ViewId view : {ViewId::Front, ViewId::Left}) {
        EXPECT_THAT(inSpace(view), UnorderedElementsAre("first wall", "first"));
    }
    for (const ViewId view : {ViewId::Back, ViewId::Right}) {
        EXPECT_THAT(inSpace(view), UnorderedElementsAre("second wall", "first"));
    }
    // The current view is Right, the last of the loop. Its closestWallId names the first wall even
    // though the second one's body is in the space.
    EXPECT_EQ(views.currentViewModel().closestWallId, "first wall");
}

// The stack in cell 2, 1 has depths -3, -1, 0 and 1. A view takes the nearest breakable platform
// together with the nearest ordinary one, and a breakable one behind the ordinary one is left out.
// So Front gets "first" and "ground" but neither "second" nor "hidden".
TEST_F(Projection, OfAStackTheNearestUnbrokenPlatformIsSolid) {
    add("second", PlatformLifeLimit, {2, 1, -1}, LifeC{});
    add("first", PlatformLifeLimit, {2, 1, -3}, LifeC{});
    add("ground", PlatformBasic, {2, 1, 0});
    add("hidden", PlatformLifeLimit, {2, 1, 1}, LifeC{});
    start();
    EXPECT_THAT(inSpace(ViewId::Back), UnorderedElementsAre("hidden", "ground"));
    EXPECT_THAT(inSpace(ViewId::Front), UnorderedElementsAre("first", "ground"));
    EXPECT_EQ(views.currentViewModel().closestWallId, "first");

    get<CurrentLifeC>("first").currentLives = 0;
    // Breaking takes the body out by hand, then only this cell is worked out again by its key.
    // "second" must move up without a pass over the whole view.
    body("first").setSpace(nullptr);
    projection.updatePhysicsLifeLimitObjectsByKey(views.currentViewModel(), *WorldBodyData::of(body("first")).key);
    EXPECT_EQ(body("second").space(), &space);

    get<CurrentLifeC>("second").currentLives = 0;
    EXPECT_THAT(inSpace(ViewId::Front), UnorderedElementsAre("ground"));
}

// While hidden, the platform's course goes on in PosC, which reaches x 5, but its mesh stays at 3
// and its body is a sensor without callbacks. Only a view that shows it brings the mesh to the
// position already reached.
TEST_F(Projection, AHiddenMovingPlatformRunsOnUnseenAndIsSolidOnlyBehindTheWall) {
    load();
    run(1);
    EXPECT_TRUE(body("hidden_mover").sensor);
    EXPECT_EQ(body("hidden_mover").callbackType, CallbackType::None);
    EXPECT_NEAR(get<PosC>("hidden_mover").x, 5, 1e-6);
    EXPECT_EQ(mesh("hidden_mover").position.x, 3);

    standing.isPlayerBehindWall = true;
    projection.updatePhysicsWorldObjectsCommand(views.currentViewModel());
    EXPECT_FALSE(body("hidden_mover").sensor);

    standing.isPlayerBehindWall = false;
    look(ViewId::Back);
    EXPECT_EQ(body("hidden_mover").callbackType, Settings::worldCollisionType);
    EXPECT_NEAR(mesh("hidden_mover").position.x, 5, 1e-6);
}

// Members are initialised in the order of declaration, so the stage size must come before the
// surface, and the surface before the device that draws on it.
struct DrawnWorld : Projection {
    const glm::dvec2 stage{settings.stageWidth, settings.stageHeight};
    Surface surface{stage};
    GpuDevice device{surface};

    Bitmap draw() {
        device.beginFrame(0x000000);
        SceneRenderer().draw(device, scene, stage);
        return device.readPixels();
    }
};

TEST_F(DrawnWorld, WhatIsDrawnIsWhatIsSolid) {
    const TempFolder folder;
    paintBitmap(4, 4, [](int, int) { return Rgba{}; }).savePng(folder.path() / "white.png");
    const TexturePtr white = loadTexture(folder.path() / "white.png");
    load();
    zoom(24);

    // Every platform is painted in a grey of its own, and all else black.
    constexpr int GREY_STEP = 8;
    // The index in this list is the grey: the fifth platform is painted 5 * 8 = 40, and a red
    // value of 40 leads back to entry 5. Entry 0 is null and stands for black. Steps of 8 let a
    // pixel be off by 3 and still round to the right platform.
    std::vector<Entity*> platformOfGrey{nullptr};
    engine.getNodeList<GameCubeNode>().forEach([&](const GameCubeNode& cube) {
        const bool platform = cube.typeComponent->type == ObjectType::Platform;
        const double grey = platform ? platformOfGrey.size() * GREY_STEP / 255.0 : 0;
        cube.cubeDisplayComponent->forEachFace(
            [&](Side, Mesh& face) { *face.material = {.texture = white, .brightness = grey}; });
        if (platform) {
            platformOfGrey.push_back(cube.entity.get());
        }
    });
    // Game objects would cover the greys and be mistaken for platforms.
    engine.getNodeList<GameObjectNode>().forEach(
        [](const GameObjectNode& object) { object.displayComponent->setVisible(false); });

    for (const ViewId view : ALL_SIDES) {
        SCOPED_TRACE(numberOf(view));
        look(view);
        run(0.25);
        const Bitmap frame = draw();
        int platformsSeen = 0;
        for (int column = -10; column <= 10; ++column) {
            for (int row = -5; row <= 7; ++row) {
                // Off the cell's middle, where the moving platforms have their edges by now.
                const glm::dvec2 point = glm::dvec2(column + 0.15, row + 0.15) * Settings::scaleFactorToPhys;
                const glm::ivec2 pixel =
                    Jorvel::physicsToForegroundLayer(settings, follow.cameraHeight(), *dog->body, point);
                Entity* drawn = platformOfGrey.at(std::lround(frame.at(pixel.x, pixel.y).r / double{GREY_STEP}));

                std::vector<Entity*> solid;
                // The pixel was cut to whole numbers, so it is turned back into a physics point.
                // The space is then asked about the very spot whose colour was read.
                const glm::dvec2 under =
                    Jorvel::foregroundLayerToPhysics(settings, follow.cameraHeight(), *dog->body, pixel);
                for (const BodyPtr& found : space.bodiesInCircle(under, 0.1)) {
                    if (!found->sensor) {
                        solid.push_back(Jorvel::getEntityFromBody(*found).get());
                    }
                }
                // A platform's pixel needs that platform among the solid bodies, exactly once,
                // though others may overlap it. A black pixel, which a wall also gives, needs no
                // solid body at all.
                const bool agree = drawn ? std::ranges::count(solid, drawn) == 1 : solid.empty();
                EXPECT_TRUE(agree) << column << ", " << row << " shows " << (drawn ? drawn->name() : "nothing");
                platformsSeen += drawn != nullptr;
            }
        }
        // Without a lower bound, an empty picture over an empty space would pass.
        EXPECT_GE(platformsSeen, 14);
    }
}

TEST_F(DrawnWorld, AnyNumberOfCubesTakesOneDrawCallAndTheHouseAnother) {
    for (int cube = 0; cube < 1000; ++cube) {
        // The cubes fill columns -20 to 19 and rows -12 to 12, and every third is a wall, so both
        // kinds have to share the one draw call.
        add(std::to_string(cube), cube % 3 ? PlatformBasic : WallBasic, {cube % 40 - 20, cube / 40 - 12, 9});
    }
    load();
    zoom(Settings::zoomOutFactor);
    // In mid-turn two sides of every cube show.
    projection.setVisibilityOfFaces(ViewId::Right, true);
    follow.rotateTo(0, views.currentAngleInRad() + 0.5);
    draw();
    EXPECT_EQ(device.drawCalls(), 2);
}

} // namespace
} // namespace zubble
