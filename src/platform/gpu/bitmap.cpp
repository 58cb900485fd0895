/*
 * Turns picture files into a `Bitmap` and back: loading asks an `ImageReader` for all its rows at
 * once, saving hands the pixels to libpng's simplified writer.
 */
#include "platform/gpu/bitmap.h"

#include "platform/core/failure.h"
#include "platform/gpu/image_reader.h"

#include <png.h>

namespace zubble {

Bitmap Bitmap::load(const std::filesystem::path& file) {
    const auto reader = ImageReader::open(file);
    return reader->readRows(reader->size().y);
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.x),
                    .height = static_cast<png_uint_32>(size.y),
                    .format = PNG_FORMAT_RGBA};
    // A row stride of 0 stands for tightly packed rows, which is how `at` indexes them.
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
        throw FileError(file, image.message);
    }
}

} // namespace zubble
