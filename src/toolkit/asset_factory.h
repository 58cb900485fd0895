#pragma once

#include "platform/display/sub_texture.h"

#include <string_view>

namespace zubble {

/// The one thing that the toolkit knows of the game's assets.
class IAssetFactory {
public:
    virtual ~IAssetFactory() = default;

    /// The 2D texture of that name, or null.
    virtual SubTexturePtr getTexture(std::string_view name) const = 0;
};

} // namespace zubble
