#pragma once

#include "platform/core/failure.h"
#include "platform/storage/temp_folder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zubble {

/// The fuzzed bytes as a file of that name, in a folder of its own for this run of the fuzzer.
inline std::filesystem::path fuzzedFile(std::string_view name, const std::uint8_t* data, std::size_t size) {
    static const TempFolder folder;
    return folder.write(name, {reinterpret_cast<const char*>(data), size});
}

/// A reader may refuse a file with a `FileError`, which the game reports in one line. Anything else that escapes it,
/// a crash or a hang is a fault that the fuzzer reports.
template <typename Reader> int refusedOrRead(Reader&& read) {
    try {
        read();
    } catch (const FileError&) {
    }
    return 0;
}

} // namespace zubble
