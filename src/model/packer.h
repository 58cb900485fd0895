#pragma once

#include <string>
#include <string_view>

/// Shortens level files: the token "&7&" stands for entry 7 of a fixed table of frequent fragments.
namespace zubble::Packer {

/// Replaces every token by its entry and leaves all other text alone.
std::string unpack(std::string_view data);

/// The inverse of `unpack` for every text without an "&".
std::string pack(std::string_view data);

} // namespace zubble::Packer
