/*
 * Implements what takes more than a short forward to the origin: new instances, changes to the
 * children, and some of the drawing. A new instance gets an origin of its own, without the
 * position or the listeners of the element that made it.
 */
#include "toolkit/element/gpu2d_elements.h"

namespace zubble {

std::unique_ptr<IGraphicElement> Gpu2dImage::newInstance() const {
    return std::make_unique<Gpu2dImage>(_origin->texture());
}

std::unique_ptr<IGraphicElement> Gpu2dSprite::newInstance() const {
    return std::make_unique<Gpu2dSprite>();
}

IGraphicElement& Gpu2dSprite::addElementAt(IGraphicElement& element, int index) {
    // The sprite receives the element's origin, not the element, so the caller remains responsible
    // for the element itself.
    _origin->addChildAt(element.origin(), index);
    return element;
}

IGraphicElement& Gpu2dSprite::removeElement(IGraphicElement& element) {
    _origin->removeChild(element.origin());
    return element;
}

// The origin starts with a null font, since the font's name and weight stay in this wrapper.
Gpu2dTextField::Gpu2dTextField(int boxWidth, int boxHeight, std::string initialText, std::string initialFontName,
                               double initialFontSize, Rgb color, bool isBold)
    : AGpu2dElement(
          std::make_shared<TextField>(boxWidth, boxHeight, std::move(initialText), nullptr, initialFontSize, color)),
      _fontName(std::move(initialFontName)), _bold(isBold) {}

std::unique_ptr<IGraphicElement> Gpu2dTextField::newInstance() const {
    // The casts drop fractions: a width of 120.7 gives a new field 120 wide.
    auto copy = std::make_unique<Gpu2dTextField>(static_cast<int>(width()), static_cast<int>(height()), _origin->text,
                                                 _fontName, _origin->fontSize, _origin->color, _bold);
    // The constructor takes no bitmap font, so without this line the new field would have none.
    copy->_origin->font = _origin->font;
    return copy;
}

std::unique_ptr<IGraphicElement> Gpu2dShape::newInstance() const {
    return std::make_unique<Gpu2dShape>();
}

void Gpu2dShape::dispose() {
    _origin->clear();
    AGpu2dElement::dispose();
}

void Gpu2dShape::drawRoundRect(const Rect& area, double cornerRadius) {
    _origin->drawRoundRect(area.x, area.y, area.width, area.height, cornerRadius);
}

void Gpu2dShape::lineStyle(double thickness, Rgb color, double lineAlpha) {
    _origin->lineStyle(thickness, color, lineAlpha);
}

} // namespace zubble
