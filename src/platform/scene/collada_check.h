#pragma once

#include <filesystem>
#include <string_view>

namespace zubble {

/// Refuses with a `FileError` a Collada file that the importer could not read safely: broken XML, elements nested
/// deeper than any model needs, a geometry or scene from outside the file, an array without a count of its values
/// above 0, counted primitives without their list of indices, a list of indices with anything but whole numbers in it,
/// a node that instances itself, or nodes whose instances, copied out, would nest too deep or be far more than any
/// model holds. Uses no recursion, so that it holds for any file.
void checkColladaStructure(const std::filesystem::path& file, std::string_view text);

} // namespace zubble
