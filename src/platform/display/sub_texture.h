#pragma once

#include "platform/display/geometry.h"

#include <memory>

namespace zubble {

struct Texture;

/// A picture of the 2D display list: a rectangle of a premultiplied texture.
struct SubTexture {
    /// Without one the picture is blank: it takes up room and draws nothing.
    std::shared_ptr<const Texture> texture;
    /// In the texture's pixels.
    Rect region;

    double width() const { return region.width; }
    double height() const { return region.height; }
};

using SubTexturePtr = std::shared_ptr<const SubTexture>;

} // namespace zubble
