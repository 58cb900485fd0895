/*
 * Maps between the game's catalogue and the level files on disk. File names are derived from
 * catalogue entries, and the way back builds the name of level after level until one matches.
 * Loading parses first and checks second, so that the checks see a complete level.
 */
#include "levels/course.h"

#include "levels/level_checks.h"
#include "platform/storage/files.h"

#include <fmt/core.h>

#include <cctype>

namespace zubble {

std::vector<SingleLevelData> courseLevels() {
    const LevelsDataCollection catalogue;
    std::vector<SingleLevelData> levels;
    for (int worldId = 0; worldId < LevelsDataCollection::NUM_PLAYABLE_WORLDS; ++worldId) {
        const WorldData& world = catalogue.getWorldData(worldId);
        levels.insert(levels.end(), world.levelLoadDataVector.begin(), world.levelLoadDataVector.end());
        levels.insert(levels.end(), world.levelLoadDataBlackVector.begin(), world.levelLoadDataBlackVector.end());
    }
    return levels;
}

std::filesystem::path sourcePathOf(const SingleLevelData& level) {
    std::string name = level.levelName;
    for (char& letter : name) {
        // The cast to unsigned char is needed because `std::tolower` is undefined for negative
        // values, which a plain char may hold.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    const int number = level.levelId + 1;
    return fmt::format("world{}/{}_{}.level", level.worldId + 1,
                       level.isBlack ? fmt::format("bonus{}", number) : fmt::format("{:02}", number), name);
}

std::optional<SingleLevelData> levelOfSource(const std::filesystem::path& source) {
    for (const SingleLevelData& level : courseLevels()) {
        // A file name does not tell the world, so names must differ between worlds too; of equal
        // ones the first in course order wins.
        if (sourcePathOf(level).filename() == source.filename()) {
            return level;
        }
    }
    return std::nullopt;
}

std::filesystem::path routePathOf(std::filesystem::path source) {
    return source.replace_extension(".route");
}

CheckedLevel loadLevelSource(const std::filesystem::path& file) {
    CheckedLevel level{parseLevel(readFile(file), file)};
    level.warnings = checkLevel(level.source);
    return level;
}

} // namespace zubble
