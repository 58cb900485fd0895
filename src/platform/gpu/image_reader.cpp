#include "platform/gpu/image_reader.h"

#include "platform/core/failure.h"
#include "platform/gpu/image_file.h"
#include "platform/storage/files.h"

#include <png.h>

// After png.h, which brings the declarations that it lacks.
#include <jpeglib.h>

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

Bitmap blankRows(int width, int count) {
    return {{width, count}, std::vector<Rgba>(static_cast<std::size_t>(width) * count)};
}

std::uint8_t* rowOf(Bitmap& bitmap, int y) {
    return reinterpret_cast<std::uint8_t*>(&bitmap.at(0, y));
}

class PngReader final : public ImageReader {
public:
    PngReader(const std::filesystem::path& file, std::string bytes) : _bytes(std::move(bytes)), _trap(file) {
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
        return rows;
    }

    std::string _bytes;
    std::string_view _unread = _bytes;
    FailureTrap _trap;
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
        if (leastSide) {
            const int side = static_cast<int>(std::max(_state.image_width, _state.image_height));
            _state.scale_num = std::clamp((DCTSIZE * *leastSide + side - 1) / side, 1, DCTSIZE);
            _state.scale_denom = DCTSIZE;
        }
        jpeg_start_decompress(&_state);
    }

    std::string _bytes;
    FailureTrap _trap;
    jpeg_error_mgr _errors{};
    State _state{};
};

} // namespace

std::unique_ptr<ImageReader> ImageReader::open(const std::filesystem::path& file, std::optional<int> leastSide) {
    std::string bytes = readFile(file);
    // The JPEG decoder would make up what is missing.
    inspectImage(bytes, file);
    if (isPng(bytes)) {
        return std::make_unique<PngReader>(file, std::move(bytes));
    }
    return std::make_unique<JpegReader>(file, std::move(bytes), leastSide);
}

} // namespace zubble
