#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <memory>
#include <optional>

namespace zubble {

struct TextureOptions {
    /// Keeps the picture smooth when it is drawn much smaller than it is.
    bool mipmaps = false;
    /// Multiplies the colours by their alpha, as `Blend::Premultiplied` expects.
    bool premultiplied = false;
    /// Drops alpha and keeps 16 bits a pixel, dithered, in half the memory.
    bool compact = false;
    /// No more detail is ever seen than a picture with this longer side has, so the device may keep a smaller copy.
    std::optional<int> leastSide;
};

/// A PNG or JPEG file to draw with. It belongs to no GPU context: a device decodes the file when it first needs the
/// pixels, and so a new device after a lost context restores it unasked. UV (0, 0) is the picture's top left corner;
/// it is filtered linearly and clamped at its edges.
struct Texture {
    std::filesystem::path file;
    TextureOptions options;
    /// In pixels.
    glm::ivec2 size;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// Checks that the file is whole and reads its size, without decoding it. Throws `FileError`.
TexturePtr loadTexture(const std::filesystem::path& file, TextureOptions options = {});

} // namespace zubble
