/*
 * Builds a font from a sheet image and its descriptor: the sheet is loaded as one picture, and
 * each glyph is cut out of it by the region in its `char` element. The totals are checked only at
 * the end, so a font that is returned has a size, a line height and at least one glyph.
 */
#include "platform/display/bitmap_font.h"

#include "platform/core/failure.h"
#include "platform/display/atlas.h"
#include "platform/display/xml_descriptor.h"

#include <cmath>

namespace zubble {

BitmapFontPtr loadBitmapFont(const std::filesystem::path& image, const std::filesystem::path& descriptor) {
    const SubTexturePtr sheet = loadPicture(image);
    const XmlDescriptor xml(descriptor);
    const auto character = [&](pugi::xml_node element, const char* attribute) {
        return static_cast<char32_t>(std::lround(xml.number(element, attribute)));
    };

    auto font = std::make_shared<BitmapFont>();
    // The format marks a size that was matched to the characters' height with a minus sign.
    font->size = std::abs(xml.number(xml.first("info"), "size"));
    font->lineHeight = xml.number(xml.first("common"), "lineHeight");
    for (const pugi::xml_node element : xml.all("char")) {
        // A repeated id replaces the earlier glyph.
        font->glyphs[character(element, "id")] = {cutOut(*sheet, xml.region(element), descriptor),
                                                  {xml.number(element, "xoffset"), xml.number(element, "yoffset")},
                                                  xml.number(element, "xadvance")};
    }
    for (const pugi::xml_node element : xml.all("kerning")) {
        // The order within the pair matters: "AV" and "VA" are separate entries.
        font->kernings[{character(element, "first"), character(element, "second")}] = xml.number(element, "amount");
    }
    // The size has lost its sign by now, so -32 passes as 32, while 0 fails.
    if (font->size < 1 || font->lineHeight < 1 || font->glyphs.empty()) {
        throw FileError(descriptor, "the font has no size, no line height or no characters");
    }
    return font;
}

} // namespace zubble
