#pragma once

#include "levels/level_source.h"
#include "model/catalogue.h"

// Ties the catalogue's levels to their sources.

namespace zubble {

/// The levels of the playable worlds, each world's bonus levels after its normal ones.
std::vector<SingleLevelData> courseLevels();

/// Relative to the folder of the sources, such as "world1/02_ben.level" or "world2/bonus1_gil.level".
std::filesystem::path sourcePathOf(const SingleLevelData& level);
/// The level whose source has this file name, in whichever folder.
std::optional<SingleLevelData> levelOfSource(const std::filesystem::path& source);
/// Beside the source.
std::filesystem::path routePathOf(std::filesystem::path source);

struct CheckedLevel {
    LevelSource source;
    std::vector<std::string> warnings;
};

/// Reads, parses and checks a source. Throws `FileError` and `SourceError`.
CheckedLevel loadLevelSource(const std::filesystem::path& file);

} // namespace zubble
