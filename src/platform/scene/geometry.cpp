/*
 * Samples surfaces into flat triangle lists for meshes to share. A factory hands `tessellate` a
 * function from (u, v) to a point, and the constructor measures the resulting vertices for their
 * box and radius.
 */
#include "platform/scene/geometry.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zubble {
namespace {

/// Covers the picture with a grid of cells, two triangles each, and lets `surface` say where a (u, v) lies.
template <typename Surface>
std::vector<Geometry::Vertex> tessellate(int columns, int rows, Surface surface) {
    // Both triangles wind the same way, so a cell's two halves face the same side.
    constexpr glm::ivec2 CORNERS[] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
    std::vector<Geometry::Vertex> vertices;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            for (const glm::ivec2& corner : CORNERS) {
                // Neighbouring cells divide the same whole numbers, so their shared corners match
                // exactly and no crack opens.
                const glm::dvec2 uv = glm::dvec2(column + corner.x, row + corner.y) / glm::dvec2(columns, rows);
                vertices.push_back({surface(uv), uv});
            }
        }
    }
    return vertices;
}

} // namespace

GeometryPtr Geometry::quad() {
    const auto surface = [](glm::dvec2 uv) { return glm::dvec3(uv.x - 0.5, 0.5 - uv.y, 0); };
    return std::make_shared<Geometry>(Kind::Quad, tessellate(1, 1, surface));
}

GeometryPtr Geometry::sphere(int parallels, int meridians) {
    const auto surface = [](glm::dvec2 uv) {
        // The picture's middle, (0.5, 0.5), has longitude 0 and ring 1, which gives (-0.5, 0, 0).
        const double longitude = (uv.x - 0.5) * 2 * std::numbers::pi;
        const double fromPole = uv.y * std::numbers::pi;
        const double ring = std::sin(fromPole);
        return 0.5 * glm::dvec3(-ring * std::cos(longitude), std::cos(fromPole), -ring * std::sin(longitude));
    };
    // The parallels lie between the poles; each meridian is a whole circle, so it makes two edges.
    return std::make_shared<Geometry>(Kind::Sphere, tessellate(2 * meridians, parallels + 1, surface));
}

Geometry::Geometry(Kind shape, std::vector<Vertex> triangles) : kind(shape), vertices(std::move(triangles)) {
    // Starting at a vertex, not the origin, keeps the box tight round a model that lies to one
    // side.
    glm::dvec3 lowest = vertices.empty() ? glm::dvec3(0) : vertices.front().position;
    glm::dvec3 highest = lowest;
    for (const Vertex& vertex : vertices) {
        lowest = glm::min(lowest, vertex.position);
        highest = glm::max(highest, vertex.position);
        // Measured from the origin, not `centre`, so that turning a mesh leaves it valid; a quad's
        // is about 0.707.
        radius = std::max(radius, glm::length(vertex.position));
    }
    centre = (lowest + highest) / 2.0;
    halfSize = (highest - lowest) / 2.0;
}

} // namespace zubble
