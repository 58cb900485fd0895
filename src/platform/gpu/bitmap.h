#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zubble {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb WHITE = 0xFFFFFF;

struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Rgba opaque(Rgb color) {
        return {static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
                static_cast<std::uint8_t>(color), 255};
    }
    constexpr Rgb rgb() const { return r << 16 | g << 8 | b; }
    bool operator==(const Rgba&) const = default;
};

/// Pixels in main memory, row by row from the top left, with straight alpha.
struct Bitmap {
    glm::ivec2 size{0};
    std::vector<Rgba> pixels;

    /// Decodes a PNG or JPEG file. Throws `FileError`.
    static Bitmap load(const std::filesystem::path& file);

    /// Throws `FileError`.
    void savePng(const std::filesystem::path& file) const;

    Rgba& at(int x, int y) { return pixels[y * size.x + x]; }
    const Rgba& at(int x, int y) const { return pixels[y * size.x + x]; }
};

} // namespace zubble
