#include "platform/gpu/image_reader.h"

#include "platform/core/failure.h"
#include "platform/gpu/image_file.h"
#include "platform/storage/files.h"

#include <png.h>

// After png.h, which brings the declarations that it lacks.
#include <jpeglib.h>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>

namespace zubble {
namespace {

/// Both libraries report a failure through a callback that must not return. This turns that into an exception without
/// throwing it through their C code.
class FailureTrap {
public:
    explicit FailureTrap(std::filesystem::path file) : _file(std::move(file)) {}

    /// `calls` may be left by a jump, so it must hold nothing that has a destructor.
    template <typename Calls>
    void run(Calls calls) {
        if (setjmp(_exit) != 0) {
            throw FileError(_file, _cause);
        }
        calls();
    }

    [[noreturn]] void spring(const char* cause) {
        _cause = cause;
        std::longjmp(_exit, 1);
    }

private:
    std::filesystem::path _file;
    std::string _cause;
    std::jmp_buf _exit{};
};

/// Pictures shrink by whole eighths, which is what the JPEG decoder can do as it decodes.
constexpr int EIGHTHS = 8;

int eighthsToKeep(glm::ivec2 size, std::optional<int> leastSide) {
    const int side = std::max(size.x, size.y);
    return leastSide ? std::clamp((EIGHTHS * *leastSide + side - 1) / side, 1, EIGHTHS) : EIGHTHS;
}

Bitmap blankRows(int width, int count) {
    return {{width, count}, std::vector<Rgba>(static_cast<std::size_t>(width) * count)};
}

std::uint8_t* rowOf(Bitmap& bitmap, int y) {
    return reinterpret_cast<std::uint8_t*>(&bitmap.at(0, y));
}

void premultiply(Bitmap& bitmap) {
    for (Rgba& pixel : bitmap.pixels) {
        if (pixel.a != 255) {
            const auto scaled = [&](unsigned channel) {
                return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
            };
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
}

class PngReader final : public ImageReader {
public:
    PngReader(const std::filesystem::path& file, std::string bytes, bool premultiplied)
        : _bytes(std::move(bytes)), _trap(file), _premultiplied(premultiplied) {
        _trap.run([this] { start(); });
        if (_passes > 1) {
            _interlaced = decodeRows(size().y);
        }
    }

    glm::ivec2 size() const override {
        return {png_get_image_width(_state.png, _state.info), png_get_image_height(_state.png, _state.info)};
    }

    Bitmap readRows(int count) override {
        if (_passes == 1) {
            return decodeRows(count);
        }
        const Rgba* first = &_interlaced.at(0, _nextRow);
        _nextRow += count;
        return {{size().x, count}, {first, first + static_cast<std::ptrdiff_t>(size().x) * count}};
    }

private:
    struct State {
        ~State() { png_destroy_read_struct(&png, &info, nullptr); }

        png_structp png = nullptr;
        png_infop info = nullptr;
    };

    static void fail(png_structp png, const char* cause) {
        static_cast<FailureTrap*>(png_get_error_ptr(png))->spring(cause);
    }

    static void feed(png_structp png, png_bytep destination, std::size_t length) {
        std::string_view& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
        if (length > unread.size()) {
            png_error(png, "the picture is cut short");
        }
        std::memcpy(destination, unread.data(), length);
        unread.remove_prefix(length);
    }

    void start() {
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &_trap, fail, [](png_structp, const char*) {});
        _state.png = png;
        _state.info = png_create_info_struct(png);
        png_set_read_fn(png, &_unread, feed);
        png_read_info(png, _state.info);
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, Rgba().a, PNG_FILLER_AFTER);
        _passes = png_set_interlace_handling(png);
        png_read_update_info(png, _state.info);
    }

    Bitmap decodeRows(int count) {
        Bitmap rows = blankRows(size().x, count);
        _trap.run([&] {
            for (int row = 0; row < count * _passes; ++row) {
                png_read_row(_state.png, rowOf(rows, row % count), nullptr);
            }
        });
        if (_premultiplied) {
            premultiply(rows);
        }
        return rows;
    }

    std::string _bytes;
    std::string_view _unread = _bytes;
    FailureTrap _trap;
    bool _premultiplied;
    State _state;
    int _passes = 1;
    /// No row of an interlaced picture is complete before the last pass, so it is decoded whole.
    Bitmap _interlaced;
    int _nextRow = 0;
};

class JpegReader final : public ImageReader {
public:
    JpegReader(const std::filesystem::path& file, std::string bytes, std::optional<int> leastSide)
        : _bytes(std::move(bytes)), _trap(file) {
        _trap.run([&] { start(leastSide); });
    }

    glm::ivec2 size() const override { return {_state.output_width, _state.output_height}; }

    Bitmap readRows(int count) override {
        Bitmap rows = blankRows(size().x, count);
        _trap.run([&] {
            for (int y = 0; y < count; ++y) {
                JSAMPROW row = rowOf(rows, y);
                jpeg_read_scanlines(&_state, &row, 1);
            }
        });
        return rows;
    }

private:
    struct State : jpeg_decompress_struct {
        ~State() { jpeg_destroy_decompress(this); }
    };

    static void fail(j_common_ptr state) {
        std::array<char, JMSG_LENGTH_MAX> cause{};
        state->err->format_message(state, cause.data());
        static_cast<FailureTrap*>(state->client_data)->spring(cause.data());
    }

    void start(std::optional<int> leastSide) {
        _state.err = jpeg_std_error(&_errors);
        _errors.error_exit = fail;
        _errors.output_message = [](j_common_ptr) {};
        _state.client_data = &_trap;
        jpeg_create_decompress(&_state);
        jpeg_mem_src(&_state, reinterpret_cast<const unsigned char*>(_bytes.data()), _bytes.size());
        jpeg_read_header(&_state, TRUE);
        _state.out_color_space = JCS_EXT_RGBA;
        _state.scale_num = eighthsToKeep(glm::ivec2(_state.image_width, _state.image_height), leastSide);
        _state.scale_denom = EIGHTHS;
        jpeg_start_decompress(&_state);
    }

    std::string _bytes;
    FailureTrap _trap;
    jpeg_error_mgr _errors{};
    State _state{};
};

/// Shrinks another reader's picture as it is read. Each pixel is the mean of the part of the picture that it covers,
/// source pixels cut by its edges counting by the share of them inside.
class ShrinkingReader final : public ImageReader {
public:
    ShrinkingReader(std::unique_ptr<ImageReader> source, glm::ivec2 size)
        : _source(std::move(source)), _size(size), _columns(sharesOf(_source->size().x, size.x)),
          _rows(sharesOf(_source->size().y, size.y)), _current(size.x), _next(size.x), _shrunk(size.x) {}

    glm::ivec2 size() const override { return _size; }

    Bitmap readRows(int count) override {
        Bitmap rows = blankRows(_size.x, count);
        for (int y = 0; y < count;) {
            const Share& share = _rows[_sourceRow];
            shrinkNextRow();
            for (int x = 0; x < _size.x; ++x) {
                _current[x] += share.first * _shrunk[x];
            }
            if (share.second > 0) {
                for (int x = 0; x < _size.x; ++x) {
                    _next[x] += share.second * _shrunk[x];
                }
            }
            if (share.closes) {
                Rgba* row = &rows.at(0, y++);
                for (int x = 0; x < _size.x; ++x) {
                    // A mean is never negative, so adding a half and truncating rounds it.
                    const glm::u8vec4 channels(glm::min(_current[x] + 0.5F, 255.0F));
                    row[x] = {channels.r, channels.g, channels.b, channels.a};
                }
                std::swap(_current, _next);
                std::ranges::fill(_next, glm::vec4(0));
            }
        }
        return rows;
    }

private:
    /// What one source pixel gives to the pixel that it falls in, and to the one after, along one axis.
    struct Share {
        int target;
        float first;
        float second;
        /// Whether it is the last to give to its target.
        bool closes;
    };

    /// On an axis of `from` pixels that becomes `to`, source pixel i spans [i to, (i + 1) to) and shrunk pixel j spans
    /// [j from, (j + 1) from), all in whole numbers.
    static std::vector<Share> sharesOf(int from, int to) {
        std::vector<Share> shares;
        for (int i = 0; i < from; ++i) {
            const int target = i * to / from;
            const int start = i * to;
            const int targetEnd = (target + 1) * from;
            const int inside = std::min(start + to, targetEnd) - start;
            shares.push_back({target, static_cast<float>(inside) / static_cast<float>(from),
                              static_cast<float>(to - inside) / static_cast<float>(from), start + to >= targetEnd});
        }
        return shares;
    }

    void shrinkNextRow() {
        if (_bandRow == _band.size.y) {
            _band = _source->readRows(std::min(BAND_ROWS, static_cast<int>(std::ssize(_rows)) - _sourceRow));
            _bandRow = 0;
        }
        std::ranges::fill(_shrunk, glm::vec4(0));
        const Rgba* row = &_band.at(0, _bandRow++);
        for (int x = 0; x < std::ssize(_columns); ++x) {
            const glm::vec4 pixel(row[x].r, row[x].g, row[x].b, row[x].a);
            const Share& share = _columns[x];
            _shrunk[share.target] += share.first * pixel;
            if (share.second > 0) {
                _shrunk[share.target + 1] += share.second * pixel;
            }
        }
        ++_sourceRow;
    }

    static constexpr int BAND_ROWS = 32;

    std::unique_ptr<ImageReader> _source;
    glm::ivec2 _size;
    std::vector<Share> _columns;
    std::vector<Share> _rows;
    /// The shrunk row being summed, and the one after it, which the last source row may already reach.
    std::vector<glm::vec4> _current;
    std::vector<glm::vec4> _next;
    /// The source row being read, shrunk along its length.
    std::vector<glm::vec4> _shrunk;
    Bitmap _band;
    int _bandRow = 0;
    int _sourceRow = 0;
};

} // namespace

std::unique_ptr<ImageReader> ImageReader::open(const std::filesystem::path& file, const DecodeOptions& options) {
    std::string bytes = readFile(file);
    // The JPEG decoder would make up what is missing.
    inspectImage(bytes, file);
    if (!isPng(bytes)) {
        // Its pixels are all opaque.
        return std::make_unique<JpegReader>(file, std::move(bytes), options.leastSide);
    }
    std::unique_ptr<ImageReader> reader = std::make_unique<PngReader>(file, std::move(bytes), options.premultiplied);
    const int eighths = eighthsToKeep(reader->size(), options.leastSide);
    if (eighths < EIGHTHS) {
        const glm::ivec2 size = (reader->size() * eighths + EIGHTHS - 1) / EIGHTHS;
        reader = std::make_unique<ShrinkingReader>(std::move(reader), size);
    }
    return reader;
}

} // namespace zubble
