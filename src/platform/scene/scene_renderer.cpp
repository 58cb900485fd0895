#include "platform/scene/scene_renderer.h"

#include "platform/gpu/gpu_device.h"
#include "platform/scene/mesh_walk.h"
#include "platform/scene/scene.h"

#include <glm/vector_relational.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

namespace zubble {
namespace {

// The colour's red holds the whole part of the brightness and its green the fraction. The bias towards the larger
// mipmap keeps small faces readable.
constexpr GpuProgram PROGRAM{R"(
    attribute vec3 aPosition;
    attribute vec2 aUv;
    attribute vec4 aColor;
    uniform vec4 uScale;
    uniform vec4 uOffset;
    varying vec2 vUv;
    varying float vBrightness;
    void main() {
        gl_Position = vec4(aPosition, 1.0) * uScale + uOffset;
        vUv = aUv;
        vBrightness = aColor.r * 255.0 + aColor.g;
    })",
                             R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D uTexture;
    varying vec2 vUv;
    varying float vBrightness;
    void main() {
        gl_FragColor = vec4(texture2D(uTexture, vUv, -0.5).rgb * vBrightness, 1.0);
    })"};

/// World units. Lengths that differ by less count as equal.
constexpr double TOLERANCE = 1e-3;
/// World units by which a quad sinks behind the one that covers it in the same plane: more than the errors of the
/// rasteriser and of a 16-bit depth buffer, and too little to be seen.
constexpr double LAYER_THICKNESS = 0.01;

Rgba encodeBrightness(double brightness) {
    double whole = 0;
    const double fraction = std::modf(std::clamp(brightness, 0.0, 255.0), &whole);
    return {static_cast<std::uint8_t>(whole), static_cast<std::uint8_t>(std::lround(fraction * 255))};
}

long quantise(double length) {
    return std::lround(length / TOLERANCE);
}

/// A quad that is on the screen and faces the camera, in the camera's space.
struct Face {
    bool overlaps(const Face& other) const {
        return std::abs(centre.x - other.centre.x) + TOLERANCE < reach.x + other.reach.x &&
               std::abs(centre.y - other.centre.y) + TOLERANCE < reach.y + other.reach.y;
    }

    const Mesh* mesh;
    glm::dmat4 transform;
    glm::dvec2 centre;
    /// Half of its size on the screen.
    glm::dvec2 reach;
    /// The z of its unit normal, from 0 (edge on) to 1.
    double squareness;
};

/// Sorts faces into their planes, near ones first so that less is painted over, and by precedence within a plane.
struct FaceOrder {
    // The check takes the 0 that the defaulted comparison is measured against for a null pointer.
    auto operator<=>(const FaceOrder&) const = default; // NOLINT(modernize-use-nullptr)

    std::array<long, 3> plane;
    long area;
    std::size_t index;
    int layer = 0;
};

struct Batch {
    TexturePtr texture;
    std::vector<GpuVertex> vertices;
};

} // namespace

class SceneRenderer::Frame {
public:
    void gather(const Scene& scene, glm::dvec2 stageSize) {
        _halfView = stageSize / (2 * scene.camera.zoom);
        _nearest = std::numeric_limits<double>::max();
        _farthest = std::numeric_limits<double>::lowest();
        _faces.clear();
        _order.clear();
        forEachMesh(scene, scene.camera.view(), Hidden::Skip, [this](const PlacedMesh& placed) { consider(placed); });
        appendFaces();
    }

    void submit(GpuDevice& device) {
        // The depth buffer spans just what is on the screen, so nothing is clipped and no precision is wasted.
        const double halfDepth = (_farthest - _nearest) / 2 + 1;
        const double middle = (_farthest + _nearest) / 2;
        const Uniform uniforms[] = {{"uScale", glm::vec4(1.0 / _halfView, 1 / halfDepth, 1)},
                                    {"uOffset", glm::vec4(0, 0, -middle / halfDepth, 0)}};
        std::erase_if(_batches, [](const Batch& batch) { return batch.vertices.empty(); });
        for (Batch& batch : _batches) {
            device.draw({.program = &PROGRAM,
                         .uniforms = uniforms,
                         .texture = batch.texture,
                         .vertices = batch.vertices,
                         .depthTest = true});
            batch.vertices.clear();
        }
    }

private:
    bool onScreen(glm::dvec2 centre, glm::dvec2 reach) const {
        return glm::all(glm::lessThan(glm::abs(centre), _halfView + reach));
    }

    void consider(const PlacedMesh& placed) {
        if (!onScreen(placed.origin, glm::dvec2(placed.radius)) || !placed.mesh.material->texture) {
            return;
        }
        if (placed.mesh.geometry->kind == Geometry::Kind::Quad) {
            considerFace(placed.mesh, placed.transform());
        } else {
            append(placed.mesh, placed.transform());
        }
    }

    void considerFace(const Mesh& mesh, const glm::dmat4& transform) {
        const glm::dvec3 across = transform[0];
        const glm::dvec3 up = transform[1];
        const glm::dvec3 centre = transform[3];
        const glm::dvec3 inwards = glm::cross(across, up);
        const double area = glm::length(inwards);
        if (inwards.z <= area * TOLERANCE) {
            return;
        }
        const glm::dvec3 normal = inwards / area;
        _order.push_back({{quantise(normal.x), quantise(normal.y), quantise(glm::dot(normal, centre))},
                          quantise(area),
                          _faces.size()});
        _faces.push_back({&mesh, transform, centre, (glm::abs(across) + glm::abs(up)) / 2.0, normal.z});
    }

    /// A face lies one layer behind the deepest of those that take precedence over it where they overlap.
    void appendFaces() {
        std::sort(_order.begin(), _order.end());
        auto planeStart = _order.begin();
        for (auto entry = _order.begin(); entry != _order.end(); ++entry) {
            if (entry->plane != planeStart->plane) {
                planeStart = entry;
            }
            Face& face = _faces[entry->index];
            for (auto earlier = planeStart; earlier != entry; ++earlier) {
                if (earlier->layer >= entry->layer && face.overlaps(_faces[earlier->index])) {
                    entry->layer = earlier->layer + 1;
                }
            }
            face.transform[3].z += entry->layer * LAYER_THICKNESS / face.squareness;
            append(*face.mesh, face.transform);
        }
    }

    void append(const Mesh& mesh, const glm::dmat4& transform) {
        const Material& material = *mesh.material;
        const Rgba brightness = encodeBrightness(material.brightness);
        std::vector<GpuVertex>& vertices = batchFor(material.texture).vertices;
        for (const Geometry::Vertex& vertex : mesh.geometry->vertices) {
            const glm::dvec3 position = transform * glm::dvec4(vertex.position, 1);
            _nearest = std::min(_nearest, position.z);
            _farthest = std::max(_farthest, position.z);
            vertices.push_back({position, material.uvOffset + vertex.uv * material.uvScale, brightness});
        }
    }

    Batch& batchFor(const TexturePtr& texture) {
        const auto found = std::ranges::find(_batches, texture, &Batch::texture);
        return found != _batches.end() ? *found : _batches.emplace_back(Batch{texture});
    }

    /// World units.
    glm::dvec2 _halfView{0};
    double _nearest = 0;
    double _farthest = 0;
    std::vector<Face> _faces;
    std::vector<FaceOrder> _order;
    std::vector<Batch> _batches;
};

SceneRenderer::SceneRenderer() : _frame(std::make_unique<Frame>()) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::draw(GpuDevice& device, const Scene& scene, glm::dvec2 stageSize) {
    _frame->gather(scene, stageSize);
    _frame->submit(device);
}

} // namespace zubble
