#pragma once

#include "levels/level_source.h"

namespace zubble {

/// Throws a `SourceError` that lists whatever makes the level unplayable. Otherwise gives the warnings: the places
/// where a view would draw one thing and play another.
std::vector<std::string> checkLevel(const LevelSource& level);

} // namespace zubble
