/*
 * Gives a rectangle its colours or texture, works out its bounds and hands its face to the
 * painter. A batch stores faces by value, with the transform and alpha they had when added, so
 * changing a quad later leaves its copy as it was.
 */
#include "platform/display/quad.h"

#include "platform/display/painter.h"

#include <stdexcept>

namespace zubble {

Quad::Quad(double width, double height, Rgb color) : _face{{width, height}, {color, color, color, color}} {}

void Quad::setColor(Rgb color) {
    _face.colors.fill(color);
}

void Quad::setCornerColors(Rgb topLeft, Rgb topRight, Rgb bottomLeft, Rgb bottomRight) {
    _face.colors = {topLeft, topRight, bottomLeft, bottomRight};
}

std::optional<Rect> Quad::measure(const Affine& map) const {
    return map.apply(_face.area());
}

void Quad::paint(Painter& painter, const PaintState& state) const {
    painter.paintFace(_face, state);
}

Image::Image(SubTexturePtr texture) : Quad(0, 0) {
    setTexture(std::move(texture));
}

void Image::setTexture(SubTexturePtr texture) {
    if (!texture) {
        throw std::invalid_argument("An image needs a texture.");
    }
    // The size has to be read first, because the move in the next step leaves `texture` null.
    _face.size = {texture->width(), texture->height()};
    _face.texture = std::move(texture);
}

void QuadBatch::add(const Quad& quad) {
    _copies.push_back({quad.face(), quad.transform(), quad.alpha});
}

std::shared_ptr<QuadBatch> QuadBatch::clone() const {
    auto twin = std::make_shared<QuadBatch>();
    twin->_copies = _copies;
    return twin;
}

std::optional<Rect> QuadBatch::measure(const Affine& map) const {
    std::optional<Rect> total;
    for (const Copy& copy : _copies) {
        // Alpha plays no part here. A copy at x 10 in a batch that `map` puts at x 100 is measured
        // at 110.
        include(total, (map * copy.transform).apply(copy.face.area()));
    }
    return total;
}

void QuadBatch::paint(Painter& painter, const PaintState& state) const {
    for (const Copy& copy : _copies) {
        painter.paintFace(copy.face, state.nested(copy.transform, copy.alpha));
    }
}

} // namespace zubble
