/*
 * Turns an atlas descriptor's pixel rectangles into fractions of the texture, loads the picture
 * they belong to, and builds the names by which world frames are looked up.
 */
#include "world/custom_texture_atlas.h"

#include "platform/core/failure.h"
#include "platform/display/atlas.h"
#include "toolkit/util/utils.h"

#include <fmt/core.h>

namespace zubble {

CustomTextureAtlas::CustomTextureAtlas(const std::filesystem::path& image, const std::filesystem::path& descriptor,
                                       double largestScale) {
    for (const auto& [name, pixels] : readAtlasFrames(descriptor)) {
        if (pixels.right() > DESCRIPTOR_SIZE || pixels.bottom() > DESCRIPTOR_SIZE) {
            throw FileError(descriptor, fmt::format("the frame \"{}\" at {}, {} reaches outside the picture", name,
                                                    pixels.x, pixels.y));
        }
        // A frame at x 512 that is 64 wide gets 0.25 and 0.03125.
        _regions[name] = {pixels.x / DESCRIPTOR_SIZE, pixels.y / DESCRIPTOR_SIZE, pixels.width / DESCRIPTOR_SIZE,
                          pixels.height / DESCRIPTOR_SIZE};
    }
    // Loaded last, so a frame out of bounds throws before the picture is read. A `largestScale` of
    // 0.5 asks for a least side of 1024.
    _texture = loadTexture(
        image, {.mipmaps = true, .compact = true, .leastSide = static_cast<int>(DESCRIPTOR_SIZE * largestScale)});
}

std::optional<Rect> CustomTextureAtlas::getRectangle(std::string_view name) const {
    const auto found = _regions.find(name);
    return found == _regions.end() ? std::nullopt : std::optional(found->second);
}

std::string worldFrameName(int world, std::string_view part, int variant, int frame) {
    // `part` brings its own underscores; only the one between variant and frame is added.
    return Utils::createPrefix(world).append(part) + Utils::createPrefix(variant) + "_" + Utils::createPrefix(frame);
}

} // namespace zubble
