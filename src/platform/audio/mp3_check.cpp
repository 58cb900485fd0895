#include "platform/audio/mp3_check.h"

#include "platform/core/failure.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace zubble {
namespace {

/// The length of an ID3 tag's header, which is more than that of a frame's.
using Header = std::array<unsigned char, 10>;

Header readHeader(std::istream& stream, std::streamoff offset) {
    Header header{};
    stream.seekg(offset).read(reinterpret_cast<char*>(header.data()), header.size());
    return header;
}

std::streamoff tagLength(const Header& header) {
    if (std::memcmp(header.data(), "ID3", 3) != 0) {
        return 0;
    }
    // The last four bytes hold the length of the rest, seven bits in each.
    return std::ssize(header) + (header[6] << 21 | header[7] << 14 | header[8] << 7 | header[9]);
}

bool isLayer3Frame(const Header& header) {
    return header[0] == 0xFF && (header[1] & 0xE6) == 0xE2;
}

} // namespace

void requireMp3(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw FileError(file, std::strerror(errno));
    }
    if (!isLayer3Frame(readHeader(stream, tagLength(readHeader(stream, 0))))) {
        throw FileError(file, "not an MP3 file");
    }
}

} // namespace zubble
