#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace zubble {

class Geometry;
using GeometryPtr = std::shared_ptr<const Geometry>;

/// Triangles with texture coordinates; v runs down the picture. Make each shape once and share it among its meshes.
class Geometry {
public:
    enum class Kind { Quad, Sphere, Model };

    struct Vertex {
        glm::dvec3 position;
        glm::dvec2 uv;
    };

    /// 1 x 1, centred in the x-y plane. It is seen from -z only, where its picture is upright and unmirrored.
    static GeometryPtr quad();
    /// Of diameter 1, with u round the y axis and v from the top pole down. The middle of the picture looks towards
    /// -x, upright and unmirrored from outside.
    static GeometryPtr sphere(int parallels, int meridians);

    /// Every three vertices are a triangle.
    Geometry(Kind shape, std::vector<Vertex> triangles);

    const Kind kind;
    const std::vector<Vertex> vertices;
    /// The bounding box.
    glm::dvec3 centre{0};
    glm::dvec3 halfSize{0};
    /// No vertex is farther than this from the origin.
    double radius = 0;
};

} // namespace zubble
