#pragma once

#include "platform/display/bitmap_font.h"

#include <string>
#include <vector>

namespace zubble {

/// Everything that decides where the glyphs of a text go.
struct TextRequest {
    std::string text;
    BitmapFontPtr font;
    double fontSize = 0;
    Point box{0};
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    bool autoScale = false;

    bool operator==(const TextRequest&) const = default;
};

struct PlacedGlyph {
    /// Belongs to the request's font.
    const SubTexture* picture;
    Rect place;
};

/// Wraps, scales and aligns a text as `TextField` describes. Blanks get no glyph.
std::vector<PlacedGlyph> layOutText(const TextRequest& request);

} // namespace zubble
