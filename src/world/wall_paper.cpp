#include "world/wall_paper.h"

#include "world/display_components.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace zubble {
namespace {

/// A stretch of a face along one axis, in cubes: where it begins on the face, and where on the picture.
struct Stretch {
    int onFace;
    int onPicture;
    int length;
};

/// The stretches of a face of `edge` cubes that begins at `start` on a picture of `tiles` that wraps round.
std::vector<Stretch> stretches(int start, int edge, int tiles) {
    const int first = ((start % tiles) + tiles) % tiles;
    std::vector<Stretch> pieces;
    for (int onFace = 0; onFace < edge;) {
        const int onPicture = (first + onFace) % tiles;
        const int length = std::min(edge - onFace, tiles - onPicture);
        pieces.push_back({onFace, onPicture, length});
        onFace += length;
    }
    return pieces;
}

} // namespace

glm::ivec2 WallPaper::cornerInView(const glm::dvec3& centre, int edge, Side side) {
    const glm::dvec3 across = GameCubeDisplayC::acrossOf(side);
    const glm::dvec3 down{0, -1, 0};
    const glm::dvec3 corner = centre - (across + down) * (edge / 2.0);
    // Corners lie on whole cubes; the half is for the odd edges of walls centred on a cube.
    const auto cube = [](double along) { return static_cast<int>(std::floor(along + 0.5)); };
    return {cube(glm::dot(corner, across)), cube(glm::dot(corner, down))};
}

GeometryPtr WallPaper::face(glm::ivec2 corner, int edge) {
    const int tiles = _tiles;
    const auto wrap = [tiles](int value) { return ((value % tiles) + tiles) % tiles; };
    GeometryPtr& made = _made[{wrap(corner.x), wrap(corner.y), edge}];
    if (made) {
        return made;
    }

    constexpr glm::ivec2 CORNERS[] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
    std::vector<Geometry::Vertex> vertices;
    for (const Stretch& row : stretches(corner.y, edge, tiles)) {
        for (const Stretch& column : stretches(corner.x, edge, tiles)) {
            for (const glm::ivec2& at : CORNERS) {
                const glm::dvec2 onFace(column.onFace + at.x * column.length, row.onFace + at.y * row.length);
                const glm::dvec2 onPicture(column.onPicture + at.x * column.length, row.onPicture + at.y * row.length);
                const glm::dvec2 share = onFace / double(edge);
                vertices.push_back({{share.x - 0.5, 0.5 - share.y, 0}, onPicture / double(tiles)});
            }
        }
    }
    made = std::make_shared<Geometry>(Geometry::Kind::Quad, std::move(vertices));
    return made;
}

} // namespace zubble
