#pragma once

#include "platform/display/geometry.h"
#include "platform/gpu/texture.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zubble {

/// An atlas for the 3D world: one mipmapped texture and its frames by name.
class CustomTextureAtlas {
public:
    /// The descriptor measures the picture as if it were this many pixels square, whatever its real size.
    static constexpr double DESCRIPTOR_SIZE = 2048;

    /// No frame is drawn larger than `largestScale` screen pixels for each of the descriptor's. Throws `FileError`, also
    /// when a frame reaches beyond the descriptor's square.
    CustomTextureAtlas(const std::filesystem::path& image, const std::filesystem::path& descriptor,
                       double largestScale);

    /// In fractions of the texture.
    std::optional<Rect> getRectangle(std::string_view name) const;
    const TexturePtr& getTextureResource() const { return _texture; }

private:
    std::map<std::string, Rect, std::less<>> _regions;
    TexturePtr _texture;
};

/// Such as "001_ground_004_000"; `part` is one of `AssetsConst`'s and `world` is a world's texture number.
std::string worldFrameName(int world, std::string_view part, int variant = 0, int frame = 0);

} // namespace zubble
