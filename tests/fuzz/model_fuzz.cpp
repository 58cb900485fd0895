/*
 * Loads fuzzed bytes as a Collada model, with a null second argument.
 */
#include "fuzz_file.h"
#include "platform/scene/collada.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto model = zubble::fuzzedFile("model.DAE", data, size);
    return zubble::refusedOrRead([&] { zubble::loadCollada(model, nullptr); });
}
