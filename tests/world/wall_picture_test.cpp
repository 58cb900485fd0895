#include "model/settings.h"
#include "platform/display/atlas.h"
#include "platform/gpu/bitmap.h"
#include "world/assets_const.h"
#include "world/custom_texture_atlas.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace zubble {
namespace {

namespace fs = std::filesystem;

const fs::path WORLD_ATLAS = fs::path(ZUBBLE_SOURCE_DIR) / "data" / "assets" / "1x" / "000_world_0";

/// A row or a column of pixels, from `start` on by `step`.
struct Line {
    glm::ivec2 start;
    glm::ivec2 step;
};

/// The mean difference of two lines of as many pixels, over the three colours.
double difference(const Bitmap& picture, Line first, Line second, int length) {
    long total = 0;
    for (int i = 0; i < length; ++i) {
        const glm::ivec2 a = first.start + i * first.step;
        const glm::ivec2 b = second.start + i * second.step;
        const Rgba p = picture.at(a.x, a.y);
        const Rgba q = picture.at(b.x, b.y);
        total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
    return total / (3.0 * length);
}

// A wall face shows a window of whole tiles of its world's wall picture, and its neighbours show unrelated ones, so
// any tile's side must meet any other tile's opposite side without a break: in courses, stones, beds of rock,
// shading or ornaments. Only JPEG's small noise may differ. The glacier's picture is on no level's walls.
TEST(ShippedWallPictures, EveryTileMeetsEveryOtherOnAllFourSides) {
    constexpr int TILES = Settings::NUM_PLATFORMS_IN_WALL_TEXTURE;
    constexpr double TOLERANCE = 5; // of 255; a cut stone or ornament differs by tens
    const Bitmap sheet = Bitmap::load(fs::path(WORLD_ATLAS).replace_extension(".jpg"));
    const double scale = sheet.size.x / CustomTextureAtlas::DESCRIPTOR_SIZE;
    const std::vector<AtlasFrame> frames = readAtlasFrames(fs::path(WORLD_ATLAS).replace_extension(".xml"));
    for (const int world : {1, 2}) {
        SCOPED_TRACE(world);
        const auto frame = std::ranges::find(frames, worldFrameName(world, AssetsConst::WALL), &AtlasFrame::name);
        ASSERT_NE(frame, frames.end());
        const glm::ivec2 corner{frame->region.x * scale, frame->region.y * scale};
        const int tile = static_cast<int>(frame->region.width * scale) / TILES;
        ASSERT_EQ(tile * TILES, frame->region.width * scale);

        double worstAcross = 0;
        double worstDown = 0;
        for (int first = 0; first < TILES * TILES; ++first) {
            const glm::ivec2 a = corner + tile * glm::ivec2(first % TILES, first / TILES);
            for (int second = 0; second < TILES * TILES; ++second) {
                const glm::ivec2 b = corner + tile * glm::ivec2(second % TILES, second / TILES);
                const Line leftSide{a, {0, 1}}, rightSide{b + glm::ivec2(tile - 1, 0), {0, 1}};
                const Line topSide{a, {1, 0}}, bottomSide{b + glm::ivec2(0, tile - 1), {1, 0}};
                worstAcross = std::max(worstAcross, difference(sheet, leftSide, rightSide, tile));
                worstDown = std::max(worstDown, difference(sheet, topSide, bottomSide, tile));
            }
        }
        EXPECT_LE(worstAcross, TOLERANCE) << "a left side against a right side";
        EXPECT_LE(worstDown, TOLERANCE) << "a top against a bottom";
    }
}

} // namespace
} // namespace zubble
