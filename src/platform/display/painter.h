#pragma once

#include "platform/display/geometry.h"
#include "platform/display/quad.h"
#include "platform/gpu/draw_call.h"

#include <vector>

namespace zubble {

class GpuDevice;

/// What an object inherits from its parents while it is drawn.
struct PaintState {
    /// From the object's own coordinates to the frame's pixels.
    Affine transform;
    double alpha = 1;
    /// In the frame's pixels.
    Rect clip;

    PaintState nested(const Affine& inner, double innerAlpha) const;
    PaintState clippedTo(const Rect& local) const;
};

/// Triangles in the frame's pixels, with the share of a colour that each corner gets.
struct CoverageMesh {
    struct Corner {
        Point position;
        double coverage;
    };

    std::vector<Corner> corners;
    /// Three for each triangle.
    std::vector<int> indices;
};

/// Gathers what display objects paint into as few draw calls as their order allows, and drops what is out of sight.
class Painter {
public:
    /// The device must live until the last `flush`.
    void begin(GpuDevice& device) { _device = &device; }
    /// Draws what has been gathered.
    void flush();

    void paintFace(const QuadFace& face, const PaintState& state);
    /// `place` is in the object's own coordinates.
    void paintPicture(const SubTexture& picture, const Rect& place, Rgb tint, const PaintState& state);
    /// Takes the alpha and the clip from the state.
    void paintMesh(const CoverageMesh& mesh, Rgb color, const PaintState& state);

private:
    /// Small plain figures ride along with whatever texture is in use. Large ones are worth a call of their own,
    /// which spares every pixel the texture lookup and, for an opaque one, the blending. So are large pictures that
    /// need no mipmap.
    enum class Pass { Shared, LargePlain, LargeOpaque, LargePicture };

    void paintQuad(const Rect& place, const SubTexture* picture, const std::array<Rgb, 4>& colors,
                   const PaintState& state);
    Pass passForPicture(const SubTexture& picture, const Rect& place, const Rect& seen, const PaintState& state) const;
    bool isLarge(const Rect& seen) const;
    void makeRoom(Pass pass, const TexturePtr& texture, const Rect& clip, std::size_t vertexCount);

    GpuDevice* _device = nullptr;
    Pass _pass = Pass::Shared;
    TexturePtr _texture;
    Rect _clip;
    std::vector<GpuVertex> _vertices;
    std::vector<std::uint16_t> _indices;
};

} // namespace zubble
