#pragma once

#include "platform/display/display_object.h"
#include "platform/display/sub_texture.h"
#include "platform/gpu/bitmap.h"

#include <array>
#include <vector>

namespace zubble {

/// What a quad shows: a rectangle from (0, 0), plain or textured.
struct QuadFace {
    Point size{0};
    /// Top left, top right, bottom left, bottom right. They tint the texture when there is one.
    std::array<Rgb, 4> colors{WHITE, WHITE, WHITE, WHITE};
    SubTexturePtr texture;

    Rect area() const { return {0, 0, size.x, size.y}; }
};

/// A coloured rectangle. A large one without a texture and at full alpha is drawn with blending off.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Rgb color = WHITE);

    /// The colour of all four corners; of an image, its tint.
    void setColor(Rgb color);
    void setCornerColors(Rgb topLeft, Rgb topRight, Rgb bottomLeft, Rgb bottomRight);

    const QuadFace& face() const { return _face; }

    std::optional<Rect> measure(const Affine& map) const override;
    void paint(Painter& painter, const PaintState& state) const override;

protected:
    QuadFace _face;
};

/// A picture, as large as its texture.
class Image : public Quad {
public:
    /// Throws `std::invalid_argument` for a null texture, as does `setTexture`.
    explicit Image(SubTexturePtr texture);

    const SubTexturePtr& texture() const { return _face.texture; }
    /// The image takes the new texture's size; its scale and pivot stay.
    void setTexture(SubTexturePtr texture);
};

/// Copies of quads and images that move, and take touches, as one object.
class QuadBatch final : public DisplayObject {
public:
    /// Copies the quad or image as it stands now (place, scale, pivot, rotation, alpha, colours), on top of the rest.
    /// A copy at alpha 0 only widens the bounds, and with them the area that takes touches.
    void add(const Quad& quad);
    void clear() { _copies.clear(); }

    /// A batch with the same content, at the origin and unscaled.
    std::shared_ptr<QuadBatch> clone() const;

    std::optional<Rect> measure(const Affine& map) const override;
    void paint(Painter& painter, const PaintState& state) const override;

private:
    struct Copy {
        QuadFace face;
        Affine transform;
        double alpha;
    };

    std::vector<Copy> _copies;
};

using QuadPtr = std::shared_ptr<Quad>;
using ImagePtr = std::shared_ptr<Image>;
using QuadBatchPtr = std::shared_ptr<QuadBatch>;

} // namespace zubble
