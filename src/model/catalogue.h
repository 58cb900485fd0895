#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zubble {

/// The best result of a level. One without stars marks a level that is open but not yet won.
struct LevelResults {
    int stars = 0;
    int blackSheepQuantity = 0;
    int score = 0;
    /// Wins since the program started.
    int completeQuantity = 0;
};

/// One level of the catalogue.
struct SingleLevelData {
    int worldId = 0;
    /// The index among the world's normal levels, or among its bonus levels.
    int levelId = 0;
    /// Whether it is a `SingleLevelDataBlack`. The entry keeps it, so that a copy into a list of both kinds still
    /// tells.
    bool isBlack = false;
    /// The target time in milliseconds.
    int levelTime = 0;
    std::string levelName;
    /// None while the level is locked.
    std::optional<LevelResults> levelResult;
};

/// A bonus level, which black sheep open.
struct SingleLevelDataBlack : SingleLevelData {
    explicit SingleLevelDataBlack(SingleLevelData level) : SingleLevelData(std::move(level)) { isBlack = true; }
};

struct WorldData {
    int worldId = 0;
    std::vector<SingleLevelData> levelLoadDataVector;
    std::vector<SingleLevelDataBlack> levelLoadDataBlackVector;

    SingleLevelData& getLevelData(int level) { return levelLoadDataVector.at(level); }
    SingleLevelDataBlack& getLevelDataBlack(int level) { return levelLoadDataBlackVector.at(level); }
};

/// The game's worlds and levels, all locked at first. It needs no running game, and its entries never move.
class LevelsDataCollection {
public:
    /// The worlds that can be played; the one after them is only announced, and repeats the first world's names.
    static constexpr int NUM_PLAYABLE_WORLDS = 2;

    LevelsDataCollection();

    int getNumOfWorlds() const { return static_cast<int>(_worlds.size()); }
    WorldData& getWorldData(int worldId) { return _worlds.at(worldId); }
    const WorldData& getWorldData(int worldId) const { return _worlds.at(worldId); }

    /// Null when there is no such world or level.
    SingleLevelData* findLevel(int worldId, int levelId, bool isBlack);
    const SingleLevelData* findLevel(int worldId, int levelId, bool isBlack) const;

private:
    std::vector<WorldData> _worlds;
};

/// Where the level of that name is kept, relative to the data folder.
std::string levelFilePath(std::string_view levelName);

} // namespace zubble
