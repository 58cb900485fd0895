/*
 * Collects quads and meshes as triangles in frame pixels and sends them to the device in batches.
 * Each paint call drops what is outside the clip or fully transparent, picks a pass, lets
 * `makeRoom` flush a batch that it cannot join, and then appends its indices and vertices. A batch
 * has one pass, one clip and at most one texture, and batches go out in painting order. `begin`
 * must come before any painting, and a final `flush` must follow it.
 */
#include "platform/display/painter.h"

#include "platform/gpu/gpu_device.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace zubble {
namespace {

/// The share of the frame from which a figure counts as large.
constexpr double LARGE_SHARE = 1.0 / 16;
// From this scale upwards a large picture is drawn without mipmaps.
constexpr double FIRST_MIPMAP_SCALE = 0.5;
/// As many as 16-bit indices reach.
constexpr std::size_t MOST_VERTICES = 65536;
// In the order of `Rect::corners`, these are two triangles that share the edge from top right to
// bottom left.
constexpr std::array QUAD_INDICES{0, 1, 2, 2, 1, 3};

/// A vertex has no depth here, so its z tells the shader whether to ignore the texture.
constexpr float TEXTURED_Z = 0;
// The shader takes the larger of texel and z, so 1 turns any texel white and leaves the vertex
// colour alone, while 0 keeps the texel.
constexpr float PLAIN_Z = 1;

constexpr const char* VERTEX_SHADER = R"(
    uniform vec4 uPixelsToClip;
    attribute vec3 aPosition;
    attribute vec2 aUv;
    attribute vec4 aColor;
    varying vec3 vUvAndPlain;
    varying vec4 vColor;
    void main() {
        vUvAndPlain = vec3(aUv, aPosition.z);
        vColor = aColor;
        gl_Position = vec4(aPosition.xy * uPixelsToClip.xy + uPixelsToClip.zw, 0.0, 1.0);
    })";

constexpr GpuProgram PLAIN_PROGRAM{VERTEX_SHADER, R"(
    precision mediump float;
    varying vec4 vColor;
    void main() {
        gl_FragColor = vColor;
    })"};

// The bias picks the mipmap that is at least as large as the picture on the screen, which keeps text crisp.
// Medium precision cannot address the pixels of a large atlas on every phone.
constexpr GpuProgram TEXTURED_PROGRAM{VERTEX_SHADER, R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D uTexture;
    varying vec3 vUvAndPlain;
    varying vec4 vColor;
    void main() {
        gl_FragColor = max(texture2D(uTexture, vUvAndPlain.xy, -0.5), vUvAndPlain.z) * vColor;
    })"};

Rgba premultiplied(Rgb color, double alpha) {
    const Rgba full = Rgba::opaque(color);
    const auto scaled = [alpha](int channel) { return static_cast<std::uint8_t>(std::lround(channel * alpha)); };
    return {scaled(full.r), scaled(full.g), scaled(full.b), scaled(full.a)};
}

// Rounds the edges and not the size, so rectangles that share an edge still meet. From 10.4 with a
// width of 10.2, the right edge 20.6 becomes 21 and the width 11.
PixelRect wholePixels(const Rect& rect) {
    const auto nearest = [](double value) { return static_cast<int>(std::lround(value)); };
    return {nearest(rect.x), nearest(rect.y), nearest(rect.right()) - nearest(rect.x),
            nearest(rect.bottom()) - nearest(rect.y)};
}

} // namespace

PaintState PaintState::nested(const Affine& inner, double innerAlpha) const {
    return {transform * inner, alpha * std::clamp(innerAlpha, 0.0, 1.0), clip};
}

PaintState PaintState::clippedTo(const Rect& local) const {
    // The clip stays upright, so a rotated area clips to the box round it.
    return {transform, alpha, clip.intersected(transform.apply(local))};
}

void Painter::paintFace(const QuadFace& face, const PaintState& state) {
    paintQuad(face.area(), face.texture.get(), face.colors, state);
}

void Painter::paintPicture(const SubTexture& picture, const Rect& place, Rgb tint, const PaintState& state) {
    paintQuad(place, &picture, {tint, tint, tint, tint}, state);
}

void Painter::paintQuad(const Rect& place, const SubTexture* picture, const std::array<Rgb, 4>& colors,
                        const PaintState& state) {
    const Rect seen = state.transform.apply(place).intersected(state.clip);
    // A picture without a texture is a blank, such as a space in a font, and paints nothing.
    if (seen.empty() || !(state.alpha > 0) || (picture && !picture->texture)) {
        return;
    }
    const auto corners = place.corners();
    std::array<Point, 4> uvs{};
    if (picture) {
        // Must come before the indices are made, since a flush empties the vertices that they
        // count from.
        makeRoom(passForPicture(*picture, place, seen, state), picture->texture, state.clip, corners.size());
        std::ranges::transform(picture->region.corners(), uvs.begin(),
                               [&](Point pixel) { return pixel / Point(picture->texture->size); });
    } else {
        // Blending can be turned off only at full alpha, because then nothing behind shows
        // through.
        const Pass ifLarge = state.alpha < 1 ? Pass::LargePlain : Pass::LargeOpaque;
        makeRoom(isLarge(seen) ? ifLarge : Pass::Shared, nullptr, state.clip, corners.size());
    }
    // The indices go in first, while the vertex count is still the number of this quad's first
    // corner.
    for (const int index : QUAD_INDICES) {
        _indices.push_back(static_cast<std::uint16_t>(_vertices.size() + index));
    }
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        _vertices.push_back({glm::vec3(state.transform.apply(corners[corner]), picture ? TEXTURED_Z : PLAIN_Z),
                             uvs[corner], premultiplied(colors[corner], state.alpha)});
    }
}

void Painter::paintMesh(const CoverageMesh& mesh, Rgb color, const PaintState& state) {
    std::optional<Rect> extent;
    // The corners are already in frame pixels, so the state's transform is not applied to them.
    for (const auto& corner : mesh.corners) {
        include(extent, Rect{corner.position.x, corner.position.y, 0, 0});
    }
    const Rect seen = extent.value_or(Rect{}).intersected(state.clip);
    if (seen.empty() || !(state.alpha > 0)) {
        return;
    }
    // A mesh is never `LargeOpaque`: its corners may have partial coverage, which needs blending.
    makeRoom(isLarge(seen) ? Pass::LargePlain : Pass::Shared, nullptr, state.clip, mesh.corners.size());
    for (const int index : mesh.indices) {
        _indices.push_back(static_cast<std::uint16_t>(_vertices.size() + index));
    }
    for (const auto& corner : mesh.corners) {
        _vertices.push_back(
            {glm::vec3(corner.position, PLAIN_Z), glm::vec2(0), premultiplied(color, state.alpha * corner.coverage)});
    }
}

Painter::Pass Painter::passForPicture(const SubTexture& picture, const Rect& place, const Rect& seen,
                                      const PaintState& state) const {
    // The smaller of the two axis scales decides. A picture 100 wide, placed 200 wide under a
    // transform of 0.25, has a scale of 0.5 across.
    const double scale = std::min(glm::length(state.transform.xAxis) * place.width / picture.width(),
                                  glm::length(state.transform.yAxis) * place.height / picture.height());
    // A smaller picture from the same texture may join a large one's batch, which saves a flush.
    const bool joinsLargeOnes = _pass == Pass::LargePicture && _texture == picture.texture;
    return scale >= FIRST_MIPMAP_SCALE && (joinsLargeOnes || isLarge(seen)) ? Pass::LargePicture : Pass::Shared;
}

bool Painter::isLarge(const Rect& seen) const {
    // On a frame of 800 by 600 this is 30000 pixels. The area is that of the clipped box, not of
    // the figure's exact shape.
    return seen.width * seen.height >= LARGE_SHARE * _device->size().x * _device->size().y;
}

void Painter::makeRoom(Pass pass, const TexturePtr& texture, const Rect& clip, std::size_t vertexCount) {
    // Only two different textures conflict. A plain figure fits into a textured batch, and a
    // texture can join a batch that has been plain so far.
    const bool otherTexture = texture && _texture && texture != _texture;
    if (pass != _pass || otherTexture || clip != _clip || _vertices.size() + vertexCount > MOST_VERTICES) {
        flush();
    }
    // Set only after the flush, which still needs the old batch's pass and clip.
    _pass = pass;
    _clip = clip;
    if (texture && !_texture) {
        _texture = texture;
    }
}

void Painter::flush() {
    if (!_indices.empty()) {
        const glm::vec2 frame = _device->size();
        // Maps pixels to clip space: on a frame 800 wide, x = 0 becomes -1 and x = 800 becomes 1.
        // The y factor is negative because clip space grows upwards.
        const std::array uniforms{Uniform{"uPixelsToClip", glm::vec4(2 / frame.x, -2 / frame.y, -1, 1)}};
        // One textured figure is enough to choose the textured program for the whole batch; the
        // plain ones in it rely on their z.
        _device->draw({.program = _texture ? &TEXTURED_PROGRAM : &PLAIN_PROGRAM,
                       .uniforms = uniforms,
                       .texture = _texture,
                       .useMipmaps = _pass != Pass::LargePicture,
                       .vertices = _vertices,
                       .indices = _indices,
                       .blend = _pass == Pass::LargeOpaque ? Blend::Off : Blend::Premultiplied,
                       .scissor = wholePixels(_clip)});
    }
    // Runs even when nothing was drawn. The next batch's indices count from zero again, and the
    // painter keeps no texture alive between batches.
    _vertices.clear();
    _indices.clear();
    _texture = nullptr;
}

} // namespace zubble
