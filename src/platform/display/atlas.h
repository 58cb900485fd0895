#pragma once

#include "platform/display/sub_texture.h"
#include "platform/gpu/texture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zubble {

struct AtlasFrame {
    std::string name;
    /// In pixels.
    Rect region;
};

/// Every `SubTexture` element of an XML descriptor, at any depth, in the file's order. Throws `FileError`.
std::vector<AtlasFrame> readAtlasFrames(const std::filesystem::path& descriptor);

/// A whole PNG or JPEG file as one picture, ready for the display list; it is always premultiplied. One that is never
/// drawn below half its size can do without mipmaps, which take a third more memory. Throws `FileError`.
SubTexturePtr loadPicture(const std::filesystem::path& image, TextureOptions options = {.mipmaps = true});

} // namespace zubble
