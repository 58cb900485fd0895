#pragma once

#include "platform/gpu/bitmap.h"
#include "platform/gpu/texture.h"

#include <glm/mat4x4.hpp>

#include <optional>
#include <span>
#include <variant>

namespace zubble {

/// The one vertex format. Shaders declare what they need of `vec3 aPosition`, `vec2 aUv` and `vec4 aColor` (0 to 1).
struct GpuVertex {
    glm::vec3 position;
    glm::vec2 uv;
    Rgba color;
};

/// GLSL ES 1.00 sources. A device compiles them on first use and knows them by the address of this record, so it
/// must be a constant with static storage. The call's texture is the fragment shader's only `sampler2D`.
struct GpuProgram {
    const char* vertexShader;
    const char* fragmentShader;
};

struct Uniform {
    const char* name;
    std::variant<float, glm::vec4, glm::mat4> value;
};

enum class Blend { Off, Premultiplied };

/// Which triangles are dropped, by the order of their corners as seen on the screen.
enum class Cull { None, Clockwise, CounterClockwise };

/// Whole pixels, measured from the top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Triangles with everything that decides how they look. No state carries over from one call to the next.
struct DrawCall {
    const GpuProgram* program;
    std::span<const Uniform> uniforms;
    TexturePtr texture;
    /// Turn it off when nothing is drawn below half its size: choosing a mipmap slows a software renderer down.
    bool useMipmaps = true;
    /// Streamed to the GPU by each call.
    std::span<const GpuVertex> vertices;
    /// Three for each triangle. When there are none, the vertices are taken three at a time.
    std::span<const std::uint16_t> indices;
    Blend blend = Blend::Off;
    /// Tests (less or equal) and writes the depth buffer.
    bool depthTest = false;
    Cull cull = Cull::None;
    std::optional<PixelRect> scissor;
};

} // namespace zubble
