#include "platform/core/failure.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

namespace zubble {

FileError::FileError(const std::filesystem::path& file, std::string_view cause)
    : std::runtime_error(fmt::format("{}: {}", file.string(), cause)) {}

void reportFailure(std::string_view message) {
    // A cause may quote the broken file, line breaks and all.
    std::string line(message);
    std::ranges::replace_if(
        line, [](unsigned char character) { return character < ' '; }, ' ');
    std::fprintf(stderr, "zubble: %s\n", line.c_str());
}

} // namespace zubble
