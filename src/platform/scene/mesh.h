#pragma once

#include "platform/gpu/texture.h"
#include "platform/scene/geometry.h"
#include "platform/scene/scene_node.h"

namespace zubble {

/// An opaque, unlit surface: a window of a texture, times a brightness.
struct Material {
    /// Without a texture the mesh is not drawn.
    TexturePtr texture;
    /// The window's top-left corner and its size, as fractions of the texture.
    glm::dvec2 uvOffset{0};
    glm::dvec2 uvScale{1};
    /// Multiplies red, green and blue, and may exceed 1. A reflecting, endless tween of it makes the mesh pulse.
    double brightness = 1;
};
using MaterialPtr = std::shared_ptr<Material>;

/// A node that is drawn.
class Mesh final : public SceneNode {
public:
    Mesh(GeometryPtr shape, MaterialPtr surface) : geometry(std::move(shape)), material(std::move(surface)) {}

    const Mesh* asMesh() const override { return this; }

    const GeometryPtr geometry;
    const MaterialPtr material;
};
using MeshPtr = std::shared_ptr<Mesh>;

} // namespace zubble
