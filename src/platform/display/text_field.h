#pragma once

#include "platform/display/display_object.h"
#include "platform/display/text_layout.h"
#include "platform/gpu/bitmap.h"

namespace zubble {

/// UTF-8 text in a box, which is the field's bounds whatever the text. Lines break at "\n" and wrap at spaces, or
/// inside a word that is wider than the box. Text that does not fit overflows the box and is never cut off.
/// Characters that the font lacks are left out. Changes of the fields show in the next frame.
class TextField final : public DisplayObject {
public:
    TextField(double width, double height, std::string initialText = {}, BitmapFontPtr initialFont = nullptr,
              double initialFontSize = 12, Rgb initialColor = WHITE);

    std::string text;
    /// Without a font no text is drawn.
    BitmapFontPtr font;
    double fontSize;
    /// Tints the glyphs.
    Rgb color;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    /// Shrinks the text until it fits the box with its words whole.
    bool autoScale = false;
    /// Outlines the box in the text's colour.
    bool border = false;

    /// These resize the box and leave the scale alone.
    void setWidth(double value) override;
    void setHeight(double value) override;

    /// Round the glyphs, in the field's own coordinates; empty when there are none.
    Rect textBounds() const;

    std::optional<Rect> measure(const Affine& map) const override;
    void paint(Painter& painter, const PaintState& state) const override;

private:
    const std::vector<PlacedGlyph>& glyphs() const;

    Point _box;
    mutable TextRequest _laidOut;
    mutable std::vector<PlacedGlyph> _glyphs;
};

using TextFieldPtr = std::shared_ptr<TextField>;

} // namespace zubble
