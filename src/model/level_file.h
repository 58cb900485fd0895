#pragma once

#include "platform/ecs/entity.h"

#include <filesystem>
#include <vector>

namespace zubble {

/// Reads, unpacks and checks a level file, and gives its entities in file order, in no engine yet.
/// Throws `FileError` for any file that the game could not build and play.
std::vector<EntityPtr> readLevelFile(const std::filesystem::path& file);

} // namespace zubble
