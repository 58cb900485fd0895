#include "platform/gpu/bitmap.h"

#include "platform/core/failure.h"
#include "platform/gpu/image_file.h"
#include "platform/storage/files.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace zubble {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SdlSurface own(SDL_Surface* surface, const std::filesystem::path& file) {
    if (!surface) {
        throw FileError(file, SDL_GetError());
    }
    return {surface, SDL_FreeSurface};
}

} // namespace

Bitmap Bitmap::load(const std::filesystem::path& file) {
    const std::string bytes = readFile(file);
    // The decoders would print complaints of their own about a damaged file, or make up what is missing.
    inspectImage(bytes, file);
    const auto decoded = own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), file);
    const auto rgba = own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), file);

    Bitmap bitmap{{rgba->w, rgba->h}, std::vector<Rgba>(rgba->w * rgba->h)};
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&bitmap.at(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * sizeof(Rgba));
    }
    return bitmap;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    const auto view = own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data()), size.x, size.y, 32,
                                                             size.x * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32),
                          file);
    if (IMG_SavePNG(view.get(), file.c_str()) != 0) {
        throw FileError(file, SDL_GetError());
    }
}

} // namespace zubble
