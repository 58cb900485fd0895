#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <string_view>

namespace zubble {

bool isPng(std::string_view bytes);

/// The size in pixels of the PNG or JPEG picture that `bytes` hold, without decoding it. Throws a `FileError` that
/// names `file` when they are of another kind, cut short, fail a checksum or claim an absurd size.
glm::ivec2 inspectImage(std::string_view bytes, const std::filesystem::path& file);

} // namespace zubble
