/*
 * Passes fuzzed bytes to the MP3 reader as a file named sound.mp3.
 */
#include "fuzz_file.h"
#include "platform/audio/mp3_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto sound = zubble::fuzzedFile("sound.mp3", data, size);
    return zubble::refusedOrRead([&] { zubble::readMp3(sound); });
}
