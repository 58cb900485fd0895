/*
 * Loads a bitmap font whose descriptor is the fuzzed bytes, while its image stays the project's
 * own survivant.png.
 */
#include "fuzz_file.h"
#include "platform/display/bitmap_font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path image = ZUBBLE_SOURCE_DIR "/data/assets/survivant.png";
    const auto descriptor = zubble::fuzzedFile("survivant.fnt", data, size);
    return zubble::refusedOrRead([&] { zubble::loadBitmapFont(image, descriptor); });
}
