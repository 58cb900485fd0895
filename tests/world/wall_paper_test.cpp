#include "platform/gpu/bitmap.h"
#include "support/test_assets.h"
#include "world/display_components.h"
#include "world/wall_paper.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <cmath>
#include <optional>

namespace zubble {
namespace {

constexpr int TILES = 11;
constexpr int EDGES[] = {1, 3, 5, 7, 9, 11};

/// A wall's face as the game builds it: placed by the cube's display, wearing the wallpaper's geometry.
struct PlacedFace {
    PlacedFace(WallPaper& paper, const glm::dvec3& centre, int edge, Side side)
        : mesh(std::make_shared<Mesh>(paper.face(WallPaper::cornerInView(centre, edge, side), edge),
                                      std::make_shared<Material>())) {
        display.setPos(edge, PosC{{centre.x, centre.y, centre.z}});
        display.setFace(side, mesh);
    }

    /// The picture's coordinates, in tiles, that the face shows at a point of the world on it; none off the face.
    std::optional<glm::dvec2> pictureAt(const glm::dvec3& point) const {
        const glm::dvec3 local = glm::inverse(mesh->transform()) * glm::dvec4(point, 1);
        if (std::abs(local.z) > 1e-9) {
            return std::nullopt;
        }
        const std::vector<Geometry::Vertex>& vertices = mesh->geometry->vertices;
        for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
            const glm::dvec2 a(vertices[first].position), b(vertices[first + 1].position),
                c(vertices[first + 2].position);
            const auto cross = [](glm::dvec2 u, glm::dvec2 v) { return u.x * v.y - u.y * v.x; };
            const double area = cross(b - a, c - a);
            const double wb = cross(glm::dvec2(local) - a, c - a) / area;
            const double wc = cross(b - a, glm::dvec2(local) - a) / area;
            if (wb >= -1e-9 && wc >= -1e-9 && wb + wc <= 1 + 1e-9) {
                const glm::dvec2 uv =
                    (1 - wb - wc) * vertices[first].uv + wb * vertices[first + 1].uv + wc * vertices[first + 2].uv;
                return uv * double(TILES);
            }
        }
        return std::nullopt;
    }

    GameCubeDisplayC display;
    MeshPtr mesh;
};

/// Equal where the picture wraps round, so that its right edge is its left.
bool samePlace(glm::dvec2 one, glm::dvec2 other) {
    const glm::dvec2 apart = glm::abs(one - other);
    const auto wrapped = [](double d) { return std::min(std::fmod(d, TILES), TILES - std::fmod(d, TILES)) < 1e-6; };
    return wrapped(apart.x) && wrapped(apart.y);
}

TEST(WallPaper, EveryFaceShowsTheWholePictureOnceAndNothingOutsideIt) {
    WallPaper paper(TILES);
    for (const int edge : EDGES) {
        for (const glm::ivec2 corner : {glm::ivec2{0, 0}, {-7, 3}, {5, -16}, {10, 10}, {-23, -1}}) {
            const GeometryPtr face = paper.face(corner, edge);
            double area = 0;
            for (std::size_t first = 0; first < face->vertices.size(); first += 3) {
                const glm::dvec3 a = face->vertices[first].position;
                const glm::dvec3 b = face->vertices[first + 1].position;
                const glm::dvec3 c = face->vertices[first + 2].position;
                area += std::abs(glm::cross(b - a, c - a).z) / 2;
            }
            EXPECT_NEAR(area, 1, 1e-9) << "edge " << edge;
            EXPECT_EQ(face->halfSize, glm::dvec3(0.5, 0.5, 0));
            for (const Geometry::Vertex& vertex : face->vertices) {
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(vertex.uv, glm::dvec2(0))) &&
                            glm::all(glm::lessThanEqual(vertex.uv, glm::dvec2(1))))
                    << "edge " << edge << " at " << corner.x << ", " << corner.y;
            }
        }
    }
}

// Walls of every pair of sizes, side by side and one on the other, on every side of the world: along the line
// where they meet, both show the same spot of the picture, so the courses and the shading run on.
TEST(WallPaper, WallsOfAnySizesThatMeetShowOnePicture) {
    WallPaper paper(TILES);
    const glm::dvec3 up{0, 1, 0};
    for (const Side side : ALL_SIDES) {
        const glm::dvec3 across = GameCubeDisplayC::acrossOf(side);
        const glm::dvec3 outward = glm::cross(up, across);
        for (const int first : EDGES) {
            for (const int second : EDGES) {
                const glm::dvec3 centre = glm::dvec3(-4, 2, 9) + outward * (first / 2.0);
                // Bottoms level, the second to the right; then the second standing on the first, left edges level.
                const double shift = (first + second) / 2.0;
                const glm::dvec3 besides = centre + across * shift + up * ((second - first) / 2.0);
                const glm::dvec3 above = centre + up * shift + across * ((second - first) / 2.0);
                const PlacedFace one(paper, centre, first, side);
                for (const auto& [other, along] : {std::pair{besides, up}, std::pair{above, across}}) {
                    const PlacedFace two(paper, other + outward * ((first - second) / 2.0), second, side);
                    const glm::dvec3 seamStart =
                        centre + outward * (first / 2.0) + (across + up) * (first / 2.0) - along * double(first);
                    for (double step = 0; step <= std::min(first, second); step += 0.25) {
                        const glm::dvec3 point = seamStart + along * step;
                        const auto left = one.pictureAt(point);
                        const auto right = two.pictureAt(point);
                        ASSERT_TRUE(left && right) << "the seam is off a face";
                        EXPECT_TRUE(samePlace(*left, *right))
                            << "side " << numberOf(side) << ", walls " << first << " and " << second << ": " << left->x
                            << "," << left->y << " against " << right->x << "," << right->y;
                    }
                }
            }
        }
    }
}

TEST(WallPaper, APointShowsThePictureOnTheFaceToTheRightOfItWhereTheViewRunsRight) {
    WallPaper paper(TILES);
    for (const Side side : ALL_SIDES) {
        const glm::dvec3 across = GameCubeDisplayC::acrossOf(side);
        const glm::dvec3 outward = glm::cross(glm::dvec3(0, 1, 0), across);
        const glm::dvec3 centre = glm::dvec3(3, -5, 1);
        const PlacedFace face(paper, centre, 3, side);
        const glm::dvec3 middle = centre + outward * 1.5;
        const auto here = face.pictureAt(middle);
        const auto right = face.pictureAt(middle + across);
        const auto below = face.pictureAt(middle - glm::dvec3(0, 1, 0));
        ASSERT_TRUE(here && right && below);
        EXPECT_TRUE(samePlace(*right - *here, {1, 0})) << "side " << numberOf(side);
        EXPECT_TRUE(samePlace(*below - *here, {0, 1})) << "side " << numberOf(side);
    }
}

/// The mean difference of colour between the pixels of two lines of a frame, given by their first pixels and the
/// step from one pixel of a line to the next.
double difference(const Bitmap& sheet, glm::ivec2 one, glm::ivec2 other, glm::ivec2 along, int length) {
    double sum = 0;
    for (int i = 0; i < length; ++i) {
        const Rgba a = sheet.at(one.x + along.x * i, one.y + along.y * i);
        const Rgba b = sheet.at(other.x + along.x * i, other.y + along.y * i);
        sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    return sum / length;
}

// Where the picture wraps, its last column meets its first and its last row its first: there the colours change
// no more than between two neighbouring columns or rows anywhere inside it.
TEST(WallPaper, TheShippedWallPicturesGoOnAtEachEdgeIntoTheOpposite) {
    TestAssets shipped({1920, 1080});
    shipped.loadAll();
    const Bitmap sheet = Bitmap::load(std::string(TestAssets::SHIPPED_DATA) + "/assets/1x/000_world_0.jpg");
    for (int world = 1; world <= 3; ++world) {
        const std::string name = fmt::format("{:03}_wall_000_000", world);
        const std::optional<Rect> frame = shipped.assets.getRectangle(name);
        ASSERT_TRUE(frame) << name;
        const glm::ivec2 low(glm::round(glm::dvec2(frame->x, frame->y) * glm::dvec2(sheet.size)));
        const glm::ivec2 size(glm::round(glm::dvec2(frame->width, frame->height) * glm::dvec2(sheet.size)));
        for (const auto& [across, down] : {std::pair{glm::ivec2{1, 0}, glm::ivec2{0, 1}}, {{0, 1}, {1, 0}}}) {
            const int lines = across.x ? size.x : size.y;
            const int length = across.x ? size.y : size.x;
            double inside = 0;
            for (int line = 0; line + 1 < lines; ++line) {
                inside += difference(sheet, low + across * line, low + across * (line + 1), down, length);
            }
            inside /= lines - 1;
            const double wrap = difference(sheet, low + across * (lines - 1), low, down, length);
            EXPECT_LT(wrap, 2 * inside) << name << (across.x ? ", columns" : ", rows");
        }
    }
}

} // namespace
} // namespace zubble
