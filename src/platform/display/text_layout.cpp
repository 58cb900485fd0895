/*
 * Decodes a text, drops what the font lacks, picks a size, wraps the lines and walks a pen along
 * them to place each picture. Wrapping and measuring work in the font's own pixels, so a change of
 * size only changes the room that the box offers, and auto-scaling can simply wrap again for each
 * size. Lines are views into the decoded text, which must outlive them unchanged.
 */
#include "platform/display/text_layout.h"

#include <algorithm>
#include <bit>

namespace zubble {
namespace {

/// Auto-scaling tries sizes that are each this share of the last, down to the smallest that can be read, in pixels.
constexpr double SHRINK_STEP = 0.98;
constexpr double SMALLEST_FONT_SIZE = 3;

/// Bytes that are not UTF-8 come out as characters that no font has.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        // The mask strips the length marker. C3 A9 gives 3 from the first byte and 0x29 from the
        // second, joined below as 3 << 6 | 0x29 = 0xE9.
        const char32_t payload = byte & (0x7F >> leadingOnes);
        if (leadingOnes == 1 && !characters.empty()) {
            characters.back() = characters.back() << 6 | payload;
        } else {
            characters.push_back(payload);
        }
    }
    return characters;
}

/// How far the pen moves just before it draws the character at `index`.
double kerningBefore(const BitmapFont& font, std::u32string_view line, std::size_t index) {
    // The first character of a line has no left neighbour, so `end()` stands for "no pair" here
    // too.
    const auto pair = index == 0 ? font.kernings.end() : font.kernings.find({line[index - 1], line[index]});
    return pair == font.kernings.end() ? 0 : pair->second;
}

double advanceAt(const BitmapFont& font, std::u32string_view line, std::size_t index) {
    // `at` throws for a character without a glyph, so the text must be filtered first and a line
    // break must never get here.
    return kerningBefore(font, line, index) + font.glyphs.at(line[index]).advance;
}

double widthOf(const BitmapFont& font, std::u32string_view line) {
    double width = 0;
    for (std::size_t index = 0; index < line.size(); ++index) {
        width += advanceAt(font, line, index);
    }
    return width;
}

/// How many characters fit on a line. The first always does, and so do spaces.
std::size_t fittingLength(const BitmapFont& font, std::u32string_view text, double room) {
    std::size_t length = 0;
    for (double width = 0; length < text.size() && text[length] != U'\n'; ++length) {
        width += advanceAt(font, text, length);
        // Spaces may hang over the edge, so a word that just fits is not pushed down by the space
        // after it. Taking the first character whatever its width keeps `wrap` from looping
        // forever.
        if (width > room && length > 0 && text[length] != U' ') {
            break;
        }
    }
    return length;
}

struct Wrapping {
    std::vector<std::u32string_view> lines;
    // Tells `fitsBox` that the size is still too large for whole words.
    bool splitsWord = false;
};

Wrapping wrap(const BitmapFont& font, std::u32string_view text, double room) {
    Wrapping result;
    while (!text.empty()) {
        const std::u32string_view fitting = text.substr(0, fittingLength(font, text, room));
        const std::size_t lastSpace = fitting.rfind(U' ');
        const std::size_t lastWordEnd = fitting.find_last_not_of(U' ', lastSpace);
        if (fitting.size() == text.size() || text[fitting.size()] == U'\n') {
            result.lines.push_back(fitting);
            // Skips the line break as well; `min` covers the last line, which has none. A break at
            // the very end therefore adds no empty line, while "a\n\nb" gives three lines.
            text.remove_prefix(std::min(text.size(), fitting.size() + 1));
        } else if (lastSpace != fitting.npos && lastWordEnd != fitting.npos) {
            // With room for four equal characters, "ab cd" fits as "ab c": the last space is at 2
            // and the word before it ends at 1, so the line is "ab" and "cd" goes on to the next.
            // The spaces at the break are dropped.
            result.lines.push_back(fitting.substr(0, lastWordEnd + 1));
            text.remove_prefix(lastSpace + 1);
        } else {
            result.lines.push_back(fitting);
            result.splitsWord = true;
            text.remove_prefix(fitting.size());
        }
    }
    return result;
}

bool fitsBox(const TextRequest& request, std::u32string_view text, double fontSize) {
    const BitmapFont& font = *request.font;
    // The box in font pixels: 100 wide with a font of size 32 shown at 16 gives a room of 200.
    const Point room = request.box * font.size / fontSize;
    const Wrapping wrapping = wrap(font, text, room.x);
    // Needed besides `splitsWord`, because a lone character wider than the room, or spaces at the
    // end of a line, can stick out without any split.
    const auto tooWide = [&](std::u32string_view line) { return widthOf(font, line) > room.x; };
    return !wrapping.splitsWord && static_cast<double>(wrapping.lines.size()) * font.lineHeight <= room.y &&
           std::ranges::none_of(wrapping.lines, tooWide);
}

double chooseFontSize(const TextRequest& request, std::u32string_view text) {
    double fontSize = request.fontSize;
    if (request.autoScale) {
        // No size can fit whose single line is taller than the box, so the search starts below
        // those: a box 30 high with size 32 and line height 40 starts at 24 at most.
        fontSize = std::min(fontSize, request.box.y * request.font->size / request.font->lineHeight);
        // Ends at the smallest size even if the text still does not fit; it then overflows.
        while (fontSize > SMALLEST_FONT_SIZE && !fitsBox(request, text, fontSize)) {
            fontSize *= SHRINK_STEP;
        }
    }
    return fontSize;
}

} // namespace

std::vector<PlacedGlyph> layOutText(const TextRequest& request) {
    std::vector<PlacedGlyph> placed;
    // Written as a negation so that a size that is not a number is turned away too.
    if (!request.font || !(request.fontSize > 0)) {
        return placed;
    }
    const BitmapFont& font = *request.font;
    std::u32string text = decodeUtf8(request.text);
    std::erase_if(text, [&](char32_t character) { return character != U'\n' && !font.glyphs.contains(character); });

    // Up to the last step everything is measured in the font's own pixels.
    const double scale = chooseFontSize(request, text) / font.size;
    const Point room = request.box / scale;
    const auto lines = wrap(font, text, room.x).lines;
    // The spare height is shared out by the alignment: 100 of room with three lines of 20 leaves
    // 40, and a share of a half starts the text at 20. It is negative when the lines overflow.
    Point pen{0, (room.y - static_cast<double>(lines.size()) * font.lineHeight) * alignedShare(request.vAlign)};
    for (const std::u32string_view line : lines) {
        pen.x = (room.x - widthOf(font, line)) * alignedShare(request.hAlign);
        for (std::size_t index = 0; index < line.size(); ++index) {
            // Must stay a reference, as the address of its picture goes into the result.
            const BitmapFont::Glyph& glyph = font.glyphs.at(line[index]);
            pen.x += kerningBefore(font, line, index);
            if (const SubTexture& picture = glyph.picture; !picture.region.empty()) {
                // The offset shifts only the picture; the pen moves on by kerning and advance
                // alone.
                const Point corner = (pen + glyph.offset) * scale;
                placed.push_back({&picture, {corner.x, corner.y, picture.width() * scale, picture.height() * scale}});
            }
            pen.x += glyph.advance;
        }
        pen.y += font.lineHeight;
    }
    return placed;
}

} // namespace zubble
