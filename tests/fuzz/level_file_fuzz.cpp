/*
 * Hands fuzzed bytes to the level file reader as a file named _Level.json.
 */
#include "fuzz_file.h"
#include "model/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = zubble::fuzzedFile("_Level.json", data, size);
    return zubble::refusedOrRead([&] { zubble::readLevelFile(file); });
}
