#pragma once

#include "platform/display/sub_texture.h"

#include <filesystem>
#include <map>
#include <unordered_map>

namespace zubble {

/// The glyphs of one font on one texture. All lengths are in the texture's pixels.
struct BitmapFont {
    struct Glyph {
        /// Empty for a blank.
        SubTexture picture;
        /// From the pen, which runs along the top of the line, to the picture's top left corner.
        Point offset;
        double advance;
    };

    /// The font size at which the glyphs are drawn unscaled.
    double size;
    double lineHeight;
    std::unordered_map<char32_t, Glyph> glyphs;
    /// Added to the advance between a first and a second character.
    std::map<std::pair<char32_t, char32_t>, double> kernings;
};

using BitmapFontPtr = std::shared_ptr<const BitmapFont>;

/// Reads a BMFont descriptor in its XML form. Throws `FileError`.
BitmapFontPtr loadBitmapFont(const std::filesystem::path& image, const std::filesystem::path& descriptor);

} // namespace zubble
