/*
 * Reads the whole file to check and measure it, but keeps only path, options and size.
 */
#include "platform/gpu/texture.h"

#include "platform/gpu/image_file.h"
#include "platform/storage/files.h"

namespace zubble {

TexturePtr loadTexture(const std::filesystem::path& file, TextureOptions options) {
    return std::make_shared<const Texture>(Texture{file, options, inspectImage(readFile(file), file)});
}

} // namespace zubble
