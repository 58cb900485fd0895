#include "platform/gpu/texture_upload.h"

#include "platform/core/failure.h"
#include "platform/gpu/image_reader.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>
#include <bit>

namespace zubble {
namespace {

/// The large mipmap levels go to the GPU band by band. The small ones are made afterwards, from the first of them.
constexpr int BAND_ROWS = 32;
constexpr int BANDED_LEVELS = 3;

/// Two channels are summed at once, each in one half of a word.
Rgba meanOf(Rgba a, Rgba b, Rgba c, Rgba d) {
    constexpr std::uint32_t TWO_CHANNELS = 0x00FF00FF;
    constexpr std::uint32_t ROUNDING = 0x00020002;
    const auto mean = [&](int shift) {
        const auto pair = [shift](Rgba pixel) { return std::bit_cast<std::uint32_t>(pixel) >> shift & TWO_CHANNELS; };
        return ((pair(a) + pair(b) + pair(c) + pair(d) + ROUNDING) >> 2 & TWO_CHANNELS) << shift;
    };
    return std::bit_cast<Rgba>(mean(0) | mean(8));
}

/// The next mipmap level. A software renderer takes several times as long to make them itself.
Bitmap halved(const Bitmap& source) {
    const glm::ivec2 size = glm::max(source.size / 2, 1);
    const glm::ivec2 step = glm::min(source.size - 1, 1);
    Bitmap half{size, std::vector<Rgba>(size.x * size.y)};
    for (int y = 0; y < size.y; ++y) {
        const Rgba* upper = &source.at(0, 2 * y);
        const Rgba* lower = &source.at(0, 2 * y + step.y);
        Rgba* row = &half.at(0, y);
        for (int x = 0; x < size.x; ++x) {
            row[x] = meanOf(upper[2 * x], upper[2 * x + step.x], lower[2 * x], lower[2 * x + step.x]);
        }
    }
    return half;
}

/// An ordered dither hides the steps between the fewer colours.
std::vector<std::uint16_t> toRgb565(const Bitmap& bitmap) {
    constexpr unsigned THRESHOLDS[2][2] = {{32, 160}, {224, 96}};
    std::vector<std::uint16_t> packed(bitmap.pixels.size());
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            const auto reduced = [&](unsigned channel, unsigned top) {
                return (channel * top + THRESHOLDS[y & 1][x & 1]) / 255;
            };
            const Rgba pixel = bitmap.at(x, y);
            packed[y * bitmap.size.x + x] = static_cast<std::uint16_t>(
                reduced(pixel.r, 31) << 11 | reduced(pixel.g, 63) << 5 | reduced(pixel.b, 31));
        }
    }
    return packed;
}

/// The mipmap levels of the bound texture.
class Levels {
public:
    Levels(glm::ivec2 size, int count, bool compact)
        : _count(count), _format(compact ? GL_RGB : GL_RGBA),
          _type(compact ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE) {
        // The driver reserves room for the small levels by the filter that it finds.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, count > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (int level = 0; level < count; ++level) {
            const glm::ivec2 extent = glm::max(size >> level, 1);
            glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(_format), extent.x, extent.y, 0, _format, _type,
                         nullptr);
        }
    }

    /// `top` is a row of level 0.
    void addBand(Bitmap band, int top) {
        for (int level = 0; level < BANDED_LEVELS; ++level) {
            write(band, level, top >> level);
            if (level + 1 == _count) {
                return;
            }
            band = halved(band);
        }
        _small.size = {band.size.x, _small.size.y + band.size.y};
        _small.pixels.insert(_small.pixels.end(), band.pixels.begin(), band.pixels.end());
    }

    void addSmallLevels() {
        for (int level = BANDED_LEVELS; level < _count; ++level) {
            write(_small, level, 0);
            _small = halved(_small);
        }
    }

private:
    void write(const Bitmap& rows, int level, int top) const {
        const auto send = [&](const void* pixels) {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, rows.size.x, rows.size.y, _format, _type, pixels);
        };
        _format == GL_RGB ? send(toRgb565(rows).data()) : send(rows.pixels.data());
    }

    int _count;
    GLenum _format;
    GLenum _type;
    Bitmap _small;
};

bool isPowerOfTwo(glm::uvec2 size) {
    return std::has_single_bit(size.x) && std::has_single_bit(size.y);
}

} // namespace

bool fillBoundTexture(const Texture& texture) {
    const TextureOptions& options = texture.options;
    const bool mipmapsAnySize = SDL_GL_ExtensionSupported("GL_OES_texture_npot");
    std::optional<int> leastSide = options.leastSide;
    if (leastSide && !mipmapsAnySize) {
        leastSide = std::bit_ceil(static_cast<unsigned>(*leastSide));
    }

    const auto reader =
        ImageReader::open(texture.file, {.leastSide = leastSide, .premultiplied = options.premultiplied});
    const glm::ivec2 size = reader->size();
    const int side = std::max(size.x, size.y);
    GLint longestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
    if (side > longestSide) {
        throw FileError(texture.file, "the picture is too large for this GPU");
    }

    const bool mipmaps = options.mipmaps && (mipmapsAnySize || isPowerOfTwo(size));
    Levels levels(size, mipmaps ? static_cast<int>(std::bit_width(static_cast<unsigned>(side))) : 1, options.compact);
    for (int top = 0; top < size.y;) {
        // The last band takes the odd rows too: by themselves they could be too few to halve.
        const int rows = size.y - top < 2 * BAND_ROWS ? size.y - top : BAND_ROWS;
        levels.addBand(reader->readRows(rows), top);
        top += rows;
    }
    levels.addSmallLevels();
    return mipmaps;
}

} // namespace zubble
