#pragma once

#include <filesystem>

namespace zubble {

/// Throws `FileError` unless the file can be read and begins, after any tag, with an MP3 frame.
void requireMp3(const std::filesystem::path& file);

} // namespace zubble
