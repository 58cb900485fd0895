/*
 * Feeds fuzzed bytes to the atlas frame reader as a file named atlas.xml.
 */
#include "fuzz_file.h"
#include "platform/display/atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto descriptor = zubble::fuzzedFile("atlas.xml", data, size);
    return zubble::refusedOrRead([&] { zubble::readAtlasFrames(descriptor); });
}
