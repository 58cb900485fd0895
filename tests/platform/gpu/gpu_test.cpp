/*
 * Draws real pictures on a small surface and reads the pixels back, and checks how picture files
 * are opened, shrunk and refused. Most drawing tests go through one helper that covers the whole
 * frame with a single triangle, so any pixel tells what the last effective call did. Textures are
 * loaded without a device and handed to whichever one draws them. Damaged files have to fail on
 * loading, while a file that disappears later is reported on drawing.
 */
#include "platform/core/failure.h"
#include "platform/gpu/gpu_device.h"
#include "platform/gpu/image_reader.h"
#include "platform/storage/files.h"
#include "platform/storage/temp_folder.h"
#include "support/pixels.h"

#include <gmock/gmock.h>

namespace zubble {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr GpuProgram PROGRAM{R"(
    attribute vec3 aPosition;
    attribute vec2 aUv;
    varying vec2 vUv;
    void main() { vUv = aUv; gl_Position = vec4(aPosition, 1.0); })",
                             R"(
    precision mediump float;
    uniform sampler2D uTexture;
    uniform float uBrightness;
    varying vec2 vUv;
    void main() { gl_FragColor = texture2D(uTexture, vUv) * uBrightness; })"};

const std::filesystem::path RED_BLUE_JPEG = ZUBBLE_SOURCE_DIR "/tests/platform/gpu/red_blue.jpg";

class Gpu : public testing::Test {
protected:
    /// Red above green.
    std::filesystem::path writePng() const {
        auto file = folder.path() / "picture.png";
        paintBitmap(8, 8, [](int, int y) { return Rgba::opaque(y < 4 ? 0xFF0000 : 0x00FF00); }).savePng(file);
        return file;
    }

    /// Covers the frame with a clockwise triangle, the texture upright.
    static void cover(GpuDevice& device, DrawCall call, float depth = 0, float brightness = 1) {
        // The triangle reaches twice as far as the frame to the right and downwards, so it covers
        // all of it. At the frame's edge the texture coordinate is 1, so exactly one copy of the
        // picture is visible, with v = 0 at the top.
        const GpuVertex corners[] = {{{-1, 1, depth}, {0, 0}}, {{3, 1, depth}, {2, 0}}, {{-1, -3, depth}, {0, 2}}};
        const Uniform uniforms[] = {{"uBrightness", brightness}};
        call.program = &PROGRAM;
        call.vertices = corners;
        call.uniforms = uniforms;
        // The corners and uniforms are local arrays, so the device must be done with them when
        // draw() returns.
        device.draw(call);
    }

    TempFolder folder;
    Surface surface{{32, 32}};
};

TEST_F(Gpu, ANewDeviceDrawsTheSameUprightPictureAfterTheContextIsLost) {
    const TexturePtr png = loadTexture(writePng(), {.mipmaps = true});
    const TexturePtr jpeg = loadTexture(RED_BLUE_JPEG);
    EXPECT_EQ(png->size, glm::ivec2(8, 8));
    EXPECT_EQ(jpeg->size, glm::ivec2(32, 16));

    // The device lives only as long as one call. The second call has to draw the same textures in
    // a context that has never seen them.
    const auto drawInNewContext = [&] {
        GpuDevice device(surface);
        device.beginFrame(0);
        cover(device, {.texture = png});
        // Limited to the top four rows, counted from the upper edge, so the first picture remains
        // visible below.
        cover(device, {.texture = jpeg, .scissor = PixelRect{0, 0, 32, 4}});
        EXPECT_EQ(device.drawCalls(), 2);
        return device.readPixels();
    };
    const Bitmap frame = drawInNewContext();
    EXPECT_TRUE(shows(frame, 28, 2, 0x0000FF));
    EXPECT_TRUE(shows(frame, 28, 6, 0xFF0000));
    EXPECT_TRUE(shows(frame, 28, 28, 0x00FF00));
    EXPECT_EQ(drawInNewContext().pixels, frame.pixels);
}

TEST_F(Gpu, EveryMipmapOfATallPictureIsWholeAndUpright) {
    // Its height is several bands and some odd rows. The frames are small enough to call on one level after another.
    const auto file = folder.path() / "tall.png";
    paintBitmap(3, 1027, [](int, int y) { return Rgba::opaque(y < 513 ? 0xFF0000 : 0x00FF00); }).savePng(file);
    for (const bool compact : {false, true}) {
        const TexturePtr texture = loadTexture(file, {.mipmaps = true, .compact = compact});
        // Each frame is half as high as the one before and so calls for the next smaller level.
        for (int height = 1024; height >= 4; height /= 2) {
            SCOPED_TRACE(height);
            Surface target({4, height});
            GpuDevice device(target);
            device.beginFrame(0x102030);
            cover(device, {.texture = texture});
            const Bitmap frame = device.readPixels();
            // Both ends and a row on either side of the middle. The two rows next to the change of
            // colour are left out, as they may blend.
            for (const int y : {0, height / 2 - 2, height / 2 + 1, height - 1}) {
                EXPECT_TRUE(shows(frame, 2, y, y < height / 2 ? 0xFF0000 : 0x00FF00));
            }
        }
    }
}

TEST_F(Gpu, AJpegShrinksAsItIsDecodedButNeverBelowWhatIsAskedFor) {
    // Sizes go in eighths of the original 32, and the wanted size is compared with the longer
    // side. For 17, four eighths give 16 and are too few, so five give 20. Asking for 500 does not
    // enlarge the picture.
    for (const auto& [leastSide, width] : {std::pair{16, 16}, {17, 20}, {500, 32}}) {
        const auto reader = ImageReader::open(RED_BLUE_JPEG, {.leastSide = leastSide});
        ASSERT_EQ(reader->size(), glm::ivec2(width, width / 2));
        EXPECT_TRUE(shows(reader->readRows(width / 2), width - 2, 1, 0x0000FF));
    }
}

TEST_F(Gpu, APngShrinksByEighthsKeepingItsMeanAndNoColourOfWhatCannotBeSeen) {
    // Opaque red on the left; on the right unseen green above opaque stripes of black and white. It is tall enough to
    // be read in several bands.
    constexpr int SIDE = 48;
    constexpr int RED_COLUMNS = 20;
    const auto colourAt = [](int x, int y) {
        if (x < RED_COLUMNS) {
            return Rgba::opaque(0xFF0000);
        }
        return y < SIDE / 2 ? Rgba{0, 255, 0, 0} : Rgba::opaque(y % 2 == 0 ? 0 : WHITE);
    };
    const auto file = folder.path() / "square.png";
    paintBitmap(SIDE, SIDE, colourAt).savePng(file);
    double redInSource = 0;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // What is fully transparent does not count, whatever colour it holds.
            redInSource += colourAt(x, y).a == 0 ? 0 : colourAt(x, y).r;
        }
    }

    // For 30, five eighths of 48 fit exactly. For 47, seven eighths give only 42, so the picture
    // keeps its full size.
    for (const auto& [leastSide, side] : {std::pair{30, 30}, {1, 6}, {47, SIDE}, {1000, SIDE}}) {
        SCOPED_TRACE(leastSide);
        const auto reader = ImageReader::open(file, {.leastSide = leastSide, .premultiplied = true});
        ASSERT_EQ(reader->size(), glm::ivec2(side));
        const Bitmap shrunk = reader->readRows(side);

        double red = 0;
        for (const Rgba& pixel : shrunk.pixels) {
            red += pixel.r;
        }
        const double pixelArea = static_cast<double>(SIDE * SIDE) / (side * side);
        // Rounding may shift each shrunk pixel by half a level. Weighted by the area it stands
        // for, that adds up to at most half a level for each source pixel.
        EXPECT_NEAR(red * pixelArea, redInSource, 0.5 * SIDE * SIDE);

        for (int y = 0; y < side; ++y) {
            SCOPED_TRACE(y);
            EXPECT_EQ(shrunk.at(0, y), Rgba::opaque(0xFF0000));
            const Rgba right = shrunk.at(side - 1, y);
            // Half of each size tested falls exactly on source row 24, so no row mixes unseen
            // pixels with stripes.
            if (y < side / 2) {
                EXPECT_EQ(right, (Rgba{0, 0, 0, 0}));
                // Where red meets what is unseen it fades out, and stays as red as it is opaque.
                const Rgba edge = shrunk.at(RED_COLUMNS * side / SIDE, y);
                EXPECT_EQ(edge.g, 0);
                EXPECT_EQ(edge.r, edge.a);
            } else {
                EXPECT_EQ(right.a, 255);
            }
        }
    }
    // One eighth covers eight stripes.
    EXPECT_EQ(ImageReader::open(file, {.leastSide = 1})->readRows(6).at(5, 5), (Rgba{128, 128, 128, 255}));
}

TEST_F(Gpu, APictureThatTheDecoderRefusesIsAFileError) {
    constexpr std::size_t BITS_PER_SAMPLE = 4;
    std::string jpeg = readFile(RED_BLUE_JPEG);
    // In a JPEG the frame header's marker and length take two bytes each, and the bits per sample
    // follow.
    jpeg[jpeg.find("\xFF\xC0") + BITS_PER_SAMPLE] = 3;
    const auto file = folder.write("odd.jpg", jpeg);
    // Opening it as a texture succeeds. The error appears only when the pixels are decoded.
    loadTexture(file);
    EXPECT_THAT([&] { Bitmap::load(file); }, ThrowsMessage<FileError>(HasSubstr("odd.jpg")));
}

TEST_F(Gpu, DepthAndCullingBelongToOneCall) {
    const TexturePtr texture = loadTexture(writePng());
    GpuDevice device(surface);
    device.beginFrame(0x102030);

    // The covering triangle is clockwise, so this call must leave the background as it was.
    cover(device, {.texture = texture, .cull = Cull::Clockwise});
    EXPECT_TRUE(shows(device.readPixels(), 2, 2, 0x102030));

    // Lies in front and leaves its depth behind, so that the darker call after it fails the test
    // at 0.5.
    cover(device, {.texture = texture, .depthTest = true, .cull = Cull::CounterClockwise}, -0.5);
    cover(device, {.texture = texture, .depthTest = true}, 0.5, 0.5);
    EXPECT_TRUE(shows(device.readPixels(), 2, 2, 0xFF0000));

    // Without the depth test the same darker triangle wins, which shows that the setting did not
    // carry over.
    cover(device, {.texture = texture}, 0.5, 0.5);
    EXPECT_TRUE(shows(device.readPixels(), 2, 2, 0x800000));
}

TEST_F(Gpu, AFileThatIsGoneWhenItIsDrawnIsReportedOnce) {
    const TexturePtr texture = loadTexture(writePng());
    // Loading leaves the pixels in the file until the first draw, which now cannot find them.
    std::filesystem::remove(texture->file);
    GpuDevice device(surface);
    device.beginFrame(0x102030);

    testing::internal::CaptureStderr();
    cover(device, {.texture = texture});
    // The failure is remembered: the second call prints nothing and draws nothing either.
    cover(device, {.texture = texture});
    const std::string report = testing::internal::GetCapturedStderr();

    EXPECT_THAT(report, HasSubstr("picture.png"));
    EXPECT_EQ(std::ranges::count(report, '\n'), 1);
    EXPECT_TRUE(shows(device.readPixels(), 2, 2, 0x102030));
}

TEST_F(Gpu, BrokenPicturesAreRefusedBeforeAnyoneDrawsThem) {
    const auto expectRefused = [&](const std::string& bytes) {
        const auto file = folder.write("broken.png", bytes);
        EXPECT_THAT([&] { loadTexture(file); }, ThrowsMessage<FileError>(HasSubstr("broken.png"))) << bytes.size();
    };
    const std::string png = readFile(writePng());
    for (const std::string& whole : {png, readFile(RED_BLUE_JPEG)}) {
        // Each proper beginning of a file has to be refused, from the empty one to the one that
        // lacks only its last byte.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            expectRefused(whole.substr(0, length));
        }
    }
    for (std::size_t index = 0; index < png.size(); ++index) {
        std::string damaged = png;
        // Flips one bit in each byte in turn. PNG chunks carry checksums that reveal such damage;
        // JPEG has none, so that file is only cut short.
        damaged[index] ^= 0x40;
        expectRefused(damaged);
    }
    EXPECT_THROW(loadTexture(folder.path() / "missing.png"), FileError);
    EXPECT_THROW(Bitmap::load(RED_BLUE_JPEG).savePng(folder.path() / "no" / "folder.png"), FileError);
}

} // namespace
} // namespace zubble
