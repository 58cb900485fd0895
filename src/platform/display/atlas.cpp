/*
 * Turns an XML descriptor into named regions of a sheet, and an image file into one picture that
 * covers its whole texture. Reading the frames opens no image, so cutting the regions out of a
 * texture is left to the caller.
 */
#include "platform/display/atlas.h"

#include "platform/core/failure.h"
#include "platform/display/xml_descriptor.h"
#include "platform/gpu/texture.h"

namespace zubble {

std::vector<AtlasFrame> readAtlasFrames(const std::filesystem::path& descriptor) {
    const XmlDescriptor xml(descriptor);
    std::vector<AtlasFrame> frames;
    for (const pugi::xml_node element : xml.all("SubTexture")) {
        frames.push_back({element.attribute("name").value(), xml.region(element)});
        // pugixml gives an empty string for a missing attribute, so an absent name is caught here
        // as well.
        if (frames.back().name.empty() || frames.back().region.empty()) {
            throw FileError(descriptor, "a frame has no name or no size");
        }
    }
    if (frames.empty()) {
        throw FileError(descriptor, "no <SubTexture> element");
    }
    return frames;
}

SubTexturePtr loadPicture(const std::filesystem::path& image, TextureOptions options) {
    // Overrides the caller's choice, because the painter blends pictures as premultiplied.
    options.premultiplied = true;
    const TexturePtr texture = loadTexture(image, options);
    const Point size = texture->size;
    return std::make_shared<const SubTexture>(SubTexture{texture, {0, 0, size.x, size.y}});
}

} // namespace zubble
