#pragma once

#include "levels/level_source.h"

namespace zubble {

/// The packed text of the level file that the game loads. Faces that can never be seen are left out.
std::string packLevel(const LevelSource& level);

/// Throws `FileError`.
void writeLevelFile(const LevelSource& level, const std::filesystem::path& file);

} // namespace zubble
