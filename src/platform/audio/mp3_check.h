#pragma once

#include <filesystem>
#include <string>

namespace zubble {

/// The whole of a sound file, once it is known to be an MP3 that every output can take: a regular file in which, after
/// any ID3 tag, one layer III frame follows another up to its end, or up to an old ID3 tag there, all of one MPEG
/// version and one sample rate. Throws `FileError` with the cause, and the place in the file where there is one.
std::string readMp3(const std::filesystem::path& file);

} // namespace zubble
