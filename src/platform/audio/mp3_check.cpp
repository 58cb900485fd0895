#include "platform/audio/mp3_check.h"

#include "platform/core/failure.h"
#include "platform/storage/files.h"

#include <fmt/core.h>

#include <array>
#include <optional>
#include <string_view>

namespace zubble {
namespace {

constexpr std::size_t FRAME_HEADER_BYTES = 4;
constexpr std::size_t TAG_HEADER_BYTES = 10;
/// The tag of the old kind fills the last bytes of the file.
constexpr std::string_view OLD_TAG = "TAG";
constexpr std::size_t OLD_TAG_BYTES = 128;

/// In kilobits a second, by the header's index; 0 and the last are not allowed.
constexpr std::array<int, 15> MPEG1_BIT_RATES{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr std::array<int, 15> MPEG2_BIT_RATES{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
/// Of MPEG 1 in hertz; MPEG 2 has half of each, and MPEG 2.5 a quarter.
constexpr std::array<int, 3> MPEG1_SAMPLE_RATES{44100, 48000, 32000};

enum Version { MPEG2_5 = 0, MPEG2 = 2, MPEG1 = 3 };

struct Frame {
    int version;
    int sampleRate;
    std::size_t length;

    bool sameKind(const Frame& other) const { return version == other.version && sampleRate == other.sampleRate; }
};

unsigned byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

std::size_t tagLength(std::string_view bytes) {
    if (!bytes.starts_with("ID3") || bytes.size() < TAG_HEADER_BYTES) {
        return 0;
    }
    // Seven bits in each of the last four bytes give the length of the rest; a flag adds a footer as long as the
    // header.
    std::size_t rest = 0;
    for (std::size_t at = 6; at < TAG_HEADER_BYTES; ++at) {
        rest = rest << 7 | (byteAt(bytes, at) & 0x7F);
    }
    const bool footer = (byteAt(bytes, 5) & 0x10) != 0;
    return TAG_HEADER_BYTES + rest + (footer ? TAG_HEADER_BYTES : 0);
}

std::optional<Frame> layer3FrameAt(std::string_view bytes, std::size_t at) {
    if (bytes.size() - at < FRAME_HEADER_BYTES) {
        return std::nullopt;
    }
    const unsigned second = byteAt(bytes, at + 1);
    const unsigned third = byteAt(bytes, at + 2);
    const int version = static_cast<int>(second >> 3 & 3);
    const bool layer3 = (second >> 1 & 3) == 1;
    const unsigned bitRateIndex = third >> 4;
    const unsigned sampleRateIndex = third >> 2 & 3;
    if (byteAt(bytes, at) != 0xFF || (second & 0xE0) != 0xE0 || version == 1 || !layer3 || bitRateIndex == 0 ||
        bitRateIndex >= MPEG1_BIT_RATES.size() || sampleRateIndex >= MPEG1_SAMPLE_RATES.size()) {
        return std::nullopt;
    }
    const int sampleRate = MPEG1_SAMPLE_RATES[sampleRateIndex] >> (version == MPEG1 ? 0 : version == MPEG2 ? 1 : 2);
    const int bitRate = (version == MPEG1 ? MPEG1_BIT_RATES : MPEG2_BIT_RATES)[bitRateIndex] * 1000;
    // Slots of a byte: 1152 samples a frame in MPEG 1, 576 in the others.
    const int slotsPerBit = version == MPEG1 ? 144 : 72;
    const std::size_t padding = third >> 1 & 1;
    return Frame{version, sampleRate, static_cast<std::size_t>(slotsPerBit * bitRate / sampleRate) + padding};
}

bool isOldTagAt(std::string_view bytes, std::size_t at) {
    return bytes.size() - at == OLD_TAG_BYTES && bytes.substr(at).starts_with(OLD_TAG);
}

} // namespace

std::string readMp3(const std::filesystem::path& file) {
    // Refuses a pipe or a device in its place, which would keep the game waiting for its end.
    std::string content = readFile(file);
    const std::string_view bytes = content;
    const std::size_t start = tagLength(bytes);
    const std::optional<Frame> first = start < bytes.size() ? layer3FrameAt(bytes, start) : std::nullopt;
    if (!first) {
        throw FileError(file, "not an MP3 file");
    }
    // A decoder passes over what is broken, but says so on the console, and not every decoder passes over the same.
    for (std::size_t at = start; at < bytes.size() && !isOldTagAt(bytes, at);) {
        const std::optional<Frame> frame = layer3FrameAt(bytes, at);
        if (!frame || !frame->sameKind(*first)) {
            throw FileError(file, fmt::format("damaged: no frame like the first at byte {}", at));
        }
        if (frame->length > bytes.size() - at) {
            throw FileError(file, fmt::format("cut short inside the frame at byte {}", at));
        }
        at += frame->length;
    }
    return content;
}

} // namespace zubble
