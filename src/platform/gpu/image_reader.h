#pragma once

#include "platform/gpu/bitmap.h"

#include <memory>
#include <optional>

namespace zubble {

struct DecodeOptions {
    /// The picture is shrunk as it is decoded, by as many eighths as leave its longer side at least this many pixels.
    std::optional<int> leastSide;
    /// Multiplies the colours by their alpha. That comes before any shrinking, so that the colour of a pixel that
    /// cannot be seen never bleeds into its neighbours.
    bool premultiplied = false;
};

/// Decodes a PNG or JPEG file from the top down, so that a large picture never has to be in memory all at once.
class ImageReader {
public:
    /// Throws `FileError`.
    static std::unique_ptr<ImageReader> open(const std::filesystem::path& file, const DecodeOptions& options = {});

    ImageReader() = default;
    ImageReader(const ImageReader&) = delete;
    ImageReader& operator=(const ImageReader&) = delete;
    virtual ~ImageReader() = default;

    /// In pixels, as decoded.
    virtual glm::ivec2 size() const = 0;
    /// The next rows, of which there must be that many left. Throws `FileError`.
    virtual Bitmap readRows(int count) = 0;
};

} // namespace zubble
