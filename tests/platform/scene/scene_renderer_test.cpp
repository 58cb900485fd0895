/*
 * Draws small scenes, takes screenshots and checks single pixels to prove orientation, depth,
 * brightness and layering. The fixture makes a picture with a different colour in each quarter,
 * loads it as a texture and puts it on quads and spheres, so a colour tells which part of a face
 * is seen and which way up. lookFrom moves the camera around the origin, and colorAt turns world
 * units into pixels of the shot. Meshes have to be added and the camera placed before the
 * screenshot is taken.
 */
#include "platform/storage/temp_folder.h"
#include "support/sample_application.h"

#include <gtest/gtest.h>

#include <numbers>

namespace zubble {
namespace {

using std::numbers::pi;

constexpr Rgb RED = 0x800000;
constexpr Rgb GREEN = 0x008000;
constexpr Rgb BLUE = 0x000080;
constexpr Rgb GREY = 0x282828;
/// Clockwise from the top left.
using Corners = std::array<Rgb, 4>;
// The order in which corners reads the screen, so a face that is neither turned nor mirrored gives
// exactly this.
constexpr Corners UPRIGHT{RED, GREEN, BLUE, GREY};
constexpr double PIXELS_PER_UNIT = 40;

struct SceneRendererTest : testing::Test, SampleRun {
    SceneRendererTest() {
        Bitmap picture{{64, 64}, std::vector<Rgba>(64 * 64)};
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // The upper half is red and green, the lower half grey and blue; y counts
                // downwards in the picture.
                picture.at(x, y) = Rgba::opaque(y < 32 ? (x < 32 ? RED : GREEN) : (x < 32 ? GREY : BLUE));
            }
        }
        // Goes through a file so that the texture is loaded from a real PNG, which therefore has
        // to be written first.
        picture.savePng(folder.path() / "corners.png");
        texture = loadTexture(folder.path() / "corners.png");
        app.scene.camera.zoom = PIXELS_PER_UNIT;
        // Puts the camera at z = -40, from where x grows to the right on the screen.
        lookFrom(1.5 * pi);
    }

    void lookFrom(double yaw) { app.scene.camera.position = 40.0 * glm::dvec3(std::cos(yaw), 0, std::sin(yaw)); }

    MeshPtr add(GeometryPtr geometry, glm::dvec3 position = {}) {
        // Each mesh gets a material of its own, so a test can change the brightness or texture
        // window of one without touching the others. The texture is shared.
        auto mesh = std::make_shared<Mesh>(std::move(geometry), std::make_shared<Material>(Material{texture}));
        mesh->position = position;
        app.scene.addChild(mesh);
        return mesh;
    }

    MeshPtr addPlain(Rgb color, glm::dvec3 position, double size = 1) {
        MeshPtr mesh = add(quad, position);
        mesh->scale = {size, size, 1};
        // Shows a window a fifth of the picture wide that lies well inside one quarter, from 0.1
        // to 0.3 or from 0.6 to 0.8. The quarters meet at 0.5, so no neighbouring colour can blend
        // in at the edges. Red and grey are on the left, red and green at the top.
        mesh->material->uvScale = {0.2, 0.2};
        mesh->material->uvOffset = {color == RED || color == GREY ? 0.1 : 0.6,
                                    color == RED || color == GREEN ? 0.1 : 0.6};
        return mesh;
    }

    /// At so many world units right of and above the middle of the picture.
    static Rgb colorAt(const Bitmap& shot, double right, double up) {
        // The middle of the shot is pixel (200, 100), and up is subtracted because rows count
        // downwards: 3 units to the right is x = 320.
        return shot.at(200 + right * PIXELS_PER_UNIT, 100 - up * PIXELS_PER_UNIT).rgb();
    }

    Corners corners() {
        const Bitmap shot = headless.screenshot();
        // Eight pixels from the middle each way, well within a quad that reaches 20.
        return {colorAt(shot, -0.2, 0.2), colorAt(shot, 0.2, 0.2), colorAt(shot, 0.2, -0.2), colorAt(shot, -0.2, -0.2)};
    }

    TempFolder folder;
    TexturePtr texture;
    GeometryPtr quad = Geometry::quad();
};

TEST_F(SceneRendererTest, TheSceneLiesBetweenTheLayersAndSurvivesALostContext) {
    app.backdrop->add<Quad>(300, 200, 0x102030);
    addPlain(RED, {0, 0, 0}, 3);
    app.interface->add<Quad>(20, 20, 0xFFFF00)->setPosition(190, 90);

    // Along the middle row the interface covers 10 pixels either side of the middle, the red quad
    // 1.5 units, and the backdrop ends at pixel 300. So 1 unit right shows the scene, 2 units
    // (pixel 280) the backdrop, and 3 units nothing.
    const Bitmap shot = headless.screenshot();
    EXPECT_EQ(colorAt(shot, 0, 0), 0xFFFF00u);
    EXPECT_EQ(colorAt(shot, 1, 0), RED);
    EXPECT_EQ(colorAt(shot, 2, 0), 0x102030u);
    EXPECT_EQ(colorAt(shot, 3, 0), SampleApplication::CLEAR_COLOR);

    headless.loseContext();
    // Everything on the graphics device has to be made anew for the picture to come out the same
    // to the last pixel.
    EXPECT_TRUE(headless.screenshot().pixels == shot.pixels);
    EXPECT_EQ(app.diary, (std::vector<std::string>{"lost", "restored"}));
}

TEST_F(SceneRendererTest, TheWorldIsLeftHandedAndNothingIsClippedInDepth) {
    addPlain(RED, {2, 0, 300});
    // Lies behind the camera at z = -40 and must be drawn all the same.
    addPlain(GREEN, {0, 2, -300});
    addPlain(BLUE, {0, 0, 0.01});
    // Farther away than the blue quad but added later, so depth and not the order of adding has to
    // decide.
    addPlain(GREY, {0, 0, 0.1});
    addPlain(GREY, {-2, 0, 0})->visible = false;
    // Reaches from -15.5 to -4.5, while the screen ends at -5: half a unit of it must still show.
    addPlain(BLUE, {-10, 0, 0}, 11);

    const Bitmap shot = headless.screenshot();
    EXPECT_EQ(colorAt(shot, 2, 0), RED);
    EXPECT_EQ(colorAt(shot, 0, 2), GREEN);
    EXPECT_EQ(colorAt(shot, 0, 0), BLUE);
    EXPECT_EQ(colorAt(shot, -2, 0), SampleApplication::CLEAR_COLOR);
    EXPECT_EQ(colorAt(shot, -4.8, 0), BLUE) << "a wall whose middle is off the screen";
}

TEST_F(SceneRendererTest, FacesAndSpheresAreUprightAndUnmirroredFromEverySide) {
    const struct {
        double cameraYaw, faceYaw, sphereYaw;
    } SIDES[] = {{pi / 2, pi, pi / 2}, {pi, pi / 2, 0}, {1.5 * pi, 0, 1.5 * pi}, {0, -pi / 2, pi}};
    const MeshPtr face = add(quad);
    const MeshPtr sphere = add(Geometry::sphere(7, 7));
    // The picture's middle half fills the visible side, so a sphere seen from behind has its colours swapped.
    for (const auto& side : SIDES) {
        SCOPED_TRACE(side.cameraYaw);
        face->setRotation(0, side.faceYaw, 0);
        sphere->setRotation(0, side.sphereYaw, 0);
        lookFrom(side.cameraYaw);
        // The sphere stands out in front of the quad through its middle, so the first check reads
        // the sphere, and the second, with it hidden, the quad.
        sphere->visible = true;
        EXPECT_EQ(corners(), UPRIGHT);
        sphere->visible = false;
        EXPECT_EQ(corners(), UPRIGHT);
        lookFrom(side.cameraYaw + pi);
        // The sphere is still hidden here, and a quad seen from behind is not drawn.
        EXPECT_EQ(corners()[0], SampleApplication::CLEAR_COLOR);
    }
}

TEST_F(SceneRendererTest, ASphereRollsClockwiseWhenItGoesRight) {
    // The upright corners moved on by one place: what was at the bottom left is now at the top
    // left.
    constexpr Corners CLOCKWISE{GREY, RED, GREEN, BLUE};
    const MeshPtr dog = add(Geometry::sphere(9, 9));
    dog->setRotation(0, -pi / 2, 0);
    dog->rotate(Z_AXIS, -pi / 2);
    EXPECT_EQ(corners(), CLOCKWISE);

    dog->setRotation(-pi / 2, -pi / 2, 0);
    EXPECT_EQ(corners(), CLOCKWISE) << "the roll of an Euler angle comes before its yaw";

    lookFrom(0);
    dog->setRotation(0, pi, 0);
    // The camera now looks along the falling x axis, where it looked along the rising z axis
    // before, so the same clockwise roll needs the opposite sign.
    dog->rotate(X_AXIS, pi / 2);
    EXPECT_EQ(corners(), CLOCKWISE);
}

TEST_F(SceneRendererTest, BrightnessDarkensAndBrightensInOneBatch) {
    addPlain(GREY, {-2, 0, 0})->material->brightness = 0.7;
    addPlain(GREY, {0, 0, 0})->material->brightness = 1.4;
    addPlain(GREY, {2, 0, 0})->material->brightness = 5;
    add(Geometry::sphere(7, 7), {0, 2, 0});
    // Keeps the steering buttons out of the count of draw calls.
    app.steering->visible = false;

    const Bitmap shot = headless.screenshot();
    // Grey is 0x28 = 40 in each channel: times 0.7 is 28 = 0x1C, times 1.4 is 56 = 0x38, and times
    // 5 is 200 = 0xC8.
    EXPECT_EQ(colorAt(shot, -2, 0), 0x1C1C1Cu);
    EXPECT_EQ(colorAt(shot, 0, 0), 0x383838u);
    EXPECT_EQ(colorAt(shot, 2, 0), 0xC8C8C8u);
    // Four meshes, two shapes and four brightnesses still share one call, so brightness must not
    // force a new batch.
    EXPECT_EQ(headless.drawCalls(), 1);
}

TEST_F(SceneRendererTest, QuadsInOnePlaneKeepTheirOrderThroughATurn) {
    // The three quads overlap in the plane z = 0, where depth cannot tell them apart. Blue has to
    // cover green although green is added after it, and red has to lie on top, from each angle
    // alike.
    addPlain(BLUE, {1, 1, 0}, 11);
    addPlain(GREEN, {-2, 0, 0}, 11);
    addPlain(RED, {0, 0, 0});

    // Every tenth of a radian to 1.3 either way, and heights every 0.11 from -2 to 2.
    for (int tenths = -13; tenths <= 13; ++tenths) {
        const double turn = tenths / 10.0;
        SCOPED_TRACE(turn);
        lookFrom(1.5 * pi + turn);
        const Bitmap shot = headless.screenshot();
        for (int step = 0; step <= 36; ++step) {
            const double up = -2 + 0.11 * step;
            for (const double along : {-0.3, 0.0, 0.3}) {
                // Leaves out heights within two pixels of the red quad's upper and lower edges,
                // where rounding could give either colour.
                if (std::abs(std::abs(up) - 0.5) > 0.05) {
                    // A turned plane looks narrower by the cosine, so scaling by it keeps looking
                    // at the same three spots of the red quad.
                    ASSERT_EQ(colorAt(shot, along * std::cos(turn), up), std::abs(up) < 0.5 ? RED : BLUE);
                }
            }
        }
    }
}

} // namespace
} // namespace zubble
