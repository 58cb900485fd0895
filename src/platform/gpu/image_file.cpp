/*
 * Finds a picture's size and checks that it is complete by walking its container, without
 * decompressing any pixels. `inspectImage` picks the walk by the leading bytes. Each walk eats its
 * view from the front and returns nothing when the structure breaks off, which `inspectImage`
 * turns into a `FileError`.
 */
#include "platform/gpu/image_file.h"

#include "platform/core/failure.h"

#include <zlib.h>

#include <cstdint>
#include <optional>

namespace zubble {
namespace {

// Still allowed itself. At four bytes a pixel it caps a decoded picture at 256 MiB.
constexpr std::uint32_t LONGEST_SIDE = 8192;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_START = "\xFF\xD8";
constexpr std::string_view JPEG_END = "\xFF\xD9";

std::uint32_t checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Read as unsigned, since a negative `char` would smear ones over the higher bits. The bytes
    // 02 80 give 2 * 256 + 128 = 640.
    for (const unsigned char byte : bytes) {
        value = value << 8 | byte;
    }
    return value;
}

/// A chunk is its data's length, its type, its data, and the checksum of type and data.
std::optional<glm::uvec2> pngSize(std::string_view chunks) {
    constexpr std::size_t CHUNK_OVERHEAD = 12;
    constexpr std::size_t HEADER_LENGTH = 13;
    std::optional<glm::uvec2> size;
    bool hasPixels = false;
    while (chunks.size() >= CHUNK_OVERHEAD) {
        const std::size_t length = bigEndian(chunks.substr(0, 4));
        // The length is checked first, because the checksum reads as far as it says. Subtracting
        // cannot wrap, as the loop guarantees 12 bytes: with 25 left, a length of 13 fits and 14
        // does not.
        if (length > chunks.size() - CHUNK_OVERHEAD ||
            checksum(chunks.substr(4, 4 + length)) != bigEndian(chunks.substr(8 + length, 4))) {
            break;
        }
        const std::string_view type = chunks.substr(4, 4);
        if (type == "IHDR" && length == HEADER_LENGTH && !size) {
            size = {bigEndian(chunks.substr(8, 4)), bigEndian(chunks.substr(12, 4))};
        } else if (type == "IDAT") {
            hasPixels = true;
        } else if (type == "IEND" && hasPixels) {
            // Still empty if no valid header came before, which counts as damage too.
            return size;
        }
        chunks.remove_prefix(CHUNK_OVERHEAD + length);
    }
    return std::nullopt;
}

/// A segment is a two-byte marker and a length that counts itself. Those before the scan describe the picture.
std::optional<glm::uvec2> jpegSize(std::string_view segments) {
    constexpr std::uint32_t BASELINE_FRAME = 0xFFC0;
    constexpr std::uint32_t PROGRESSIVE_FRAME = 0xFFC2;
    constexpr std::uint32_t START_OF_SCAN = 0xFFDA;
    constexpr std::size_t FRAME_HEADER_LENGTH = 9;
    std::optional<glm::uvec2> size;
    while (segments.size() >= FRAME_HEADER_LENGTH) {
        const std::uint32_t marker = bigEndian(segments.substr(0, 2));
        if (marker == START_OF_SCAN) {
            // Scan data has no length to step over, so an end marker anywhere after this point
            // will do. One inside an earlier segment, such as an embedded thumbnail, has already
            // been skipped.
            return segments.rfind(JPEG_END) == std::string_view::npos ? std::nullopt : size;
        }
        if (marker >= BASELINE_FRAME && marker <= PROGRESSIVE_FRAME && !size) {
            // Height comes before width: in FF C0 00 11 08 01 E0 02 80 they are 480 and 640.
            size = {bigEndian(segments.substr(7, 2)), bigEndian(segments.substr(5, 2))};
        }
        // The length leaves out the marker, hence the 2, which also moves the walk on when the
        // length is 0. The minimum keeps a false length from running past the end.
        segments.remove_prefix(std::min<std::size_t>(segments.size(), 2 + bigEndian(segments.substr(2, 2))));
    }
    return std::nullopt;
}

} // namespace

bool isPng(std::string_view bytes) {
    return bytes.starts_with(PNG_SIGNATURE);
}

glm::ivec2 inspectImage(std::string_view bytes, const std::filesystem::path& file) {
    std::optional<glm::uvec2> size;
    if (isPng(bytes)) {
        size = pngSize(bytes.substr(PNG_SIGNATURE.size()));
    } else if (bytes.starts_with(JPEG_START)) {
        size = jpegSize(bytes.substr(JPEG_START.size()));
    } else {
        throw FileError(file, "not a PNG or JPEG picture");
    }
    if (!size) {
        throw FileError(file, "the picture is damaged or cut short");
    }
    // Checked while still unsigned, so that a huge PNG side cannot turn negative in the conversion
    // to `ivec2`.
    if (size->x == 0 || size->y == 0 || size->x > LONGEST_SIDE || size->y > LONGEST_SIDE) {
        throw FileError(file, "the picture is empty or too large");
    }
    return *size;
}

} // namespace zubble
