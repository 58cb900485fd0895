/*
 * Turns the field's public members into placed glyphs, then paints or measures them. Painting and
 * `textBounds` share one cached layout that is checked at each use, so a changed member needs no
 * notice. `measure` looks at the box alone and never lays out text.
 */
#include "platform/display/text_field.h"

#include "platform/display/tessellation.h"

namespace zubble {

TextField::TextField(double width, double height, std::string initialText, BitmapFontPtr initialFont,
                     double initialFontSize, Rgb initialColor)
    : text(std::move(initialText)), font(std::move(initialFont)), fontSize(initialFontSize), color(initialColor),
      _box(width, height) {}

void TextField::setWidth(double value) {
    if (scaleX != 0) {
        // A width of 100 at a scale of -2 makes the box 50 wide. At scale 0 no box could give that
        // width, so the old one stays.
        _box.x = value / std::abs(scaleX);
    }
}

void TextField::setHeight(double value) {
    if (scaleY != 0) {
        _box.y = value / std::abs(scaleY);
    }
}

const std::vector<PlacedGlyph>& TextField::glyphs() const {
    TextRequest request{text, font, fontSize, _box, hAlign, vAlign, autoScale};
    if (request != _laidOut) {
        _glyphs = layOutText(request);
        _laidOut = std::move(request);
    }
    return _glyphs;
}

Rect TextField::textBounds() const {
    std::optional<Rect> total;
    for (const PlacedGlyph& glyph : glyphs()) {
        include(total, glyph.place);
    }
    return total.value_or(Rect{});
}

std::optional<Rect> TextField::measure(const Affine& map) const {
    return map.apply(Rect{0, 0, _box.x, _box.y});
}

void TextField::paint(Painter& painter, const PaintState& state) const {
    for (const PlacedGlyph& glyph : glyphs()) {
        painter.paintPicture(*glyph.picture, glyph.place, color, state);
    }
    if (border) {
        // Mapping the corners before the line is built keeps the border one pixel thick at any
        // scale.
        const auto at = [&](double across, double down) { return state.transform.apply(_box * Point(across, down)); };
        painter.paintMesh(tessellateStroke({at(0, 0), at(1, 0), at(1, 1), at(0, 1)}, true, 1), color, state);
    }
}

} // namespace zubble
