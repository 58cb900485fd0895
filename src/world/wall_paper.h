#pragma once

#include "platform/scene/geometry.h"
#include "world/side.h"

#include <glm/vec3.hpp>

#include <map>
#include <tuple>

namespace zubble {

/// Lays the wall picture over the walls of each view as one sheet of wallpaper. The picture is a square of
/// `tiles` by `tiles` cubes that goes on at its right edge into its left and at its bottom into its top, and a point
/// of a view's picture plane shows the same spot of it on whichever wall covers that point. So the courses, the beds
/// of rock and the shading run on from one wall into the next, whatever their sizes, and walls that overlap in a
/// view melt into one.
class WallPaper {
public:
    explicit WallPaper(int tiles) : _tiles(tiles) {}

    /// Where the top left corner of a wall's face on that side lies, in cubes of its view's picture: x to the
    /// right and y down, as the player sees them. `centre` is the wall's, in world units; `edge` is in cubes.
    static glm::ivec2 cornerInView(const glm::dvec3& centre, int edge, Side side);

    /// A quad like `Geometry::quad()` for a face of `edge` cubes whose top left corner is `corner`, cut into up to
    /// four pieces where the picture wraps round. Its texture coordinates are fractions of the whole picture, so
    /// its material spans the picture's frame. Equal faces share one geometry.
    GeometryPtr face(glm::ivec2 corner, int edge);

private:
    int _tiles;
    std::map<std::tuple<int, int, int>, GeometryPtr> _made;
};

} // namespace zubble
