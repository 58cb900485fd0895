#pragma once

#include <memory>
#include <string_view>

namespace zubble {

class Texture;

/// The one thing that the toolkit knows of the game's assets.
class IAssetFactory {
public:
    virtual ~IAssetFactory() = default;

    /// The 2D texture of that name, or null.
    virtual std::shared_ptr<const Texture> getTexture(std::string_view name) const = 0;
};

} // namespace zubble
