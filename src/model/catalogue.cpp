/*
 * Builds the fixed list of worlds and levels and looks levels up in it. Compile-time tables of
 * names and target times are turned by `makeWorld` into two lists per world, normal and black
 * sheep levels, each numbered from 0. `findLevel` picks the world, then the list, then the entry,
 * and answers null for an id out of range.
 */
#include "model/catalogue.h"

#include "model/settings.h"

#include <fmt/core.h>

#include <array>
#include <utility>

namespace zubble {

namespace {

struct LevelEntry {
    std::string_view name;
    // 7500 stands for 7.5 seconds.
    int targetMilliseconds;
};

/// A world's normal levels in the order of play, then its bonus levels.
using WorldEntries = std::array<LevelEntry, Settings::NUM_LEVELS_IN_WORLD + Settings::NUM_BLACK_SHEEP_LEVELS_IN_WORLD>;

// An entry's place decides its level id, so inserting or moving one renumbers those after it. Too
// many entries do not compile, but too few do, and leave levels with an empty name and a time of
// 0.
constexpr WorldEntries FIRST_WORLD{{
    {"Abby", 20000}, {"Ben", 7500},   {"Cleo", 6500},   {"Dex", 10000},    {"Ella", 10500},  {"Finn", 12000},
    {"Gus", 35000},  {"Hana", 11000}, {"Ivo", 15000},   {"Jade", 11000},   {"Kai", 13000},   {"Lola", 16000},
    {"Milo", 11500}, {"Nina", 14000}, {"Otto", 21500},  {"Pia", 14000},    {"Quinn", 21000}, {"Rosa", 29000},
    {"Sam", 12000},  {"Tess", 20000}, {"Ugo", 14500},   {"Vera", 30000},   {"Walt", 33000},  {"Xena", 50000},
    {"Yara", 70000}, {"Zed", 35000},  {"Amos", 110000}, {"Bruno", 104000}, {"Cora", 59000},  {"Dylan", 80000},
}};

constexpr WorldEntries SECOND_WORLD{{
    {"Edie", 20000},  {"Felix", 18000}, {"Greta", 20000}, {"Hugo", 18000}, {"Iris", 21000},  {"Jonah", 31000},
    {"Kira", 43000},  {"Leo", 14000},   {"Maya", 27000},  {"Ned", 35000},  {"Olive", 37000}, {"Pablo", 56000},
    {"Rhea", 30000},  {"Silas", 68000}, {"Tilly", 45000}, {"Uma", 55000},  {"Vince", 46000}, {"Wanda", 40000},
    {"Xavi", 55000},  {"Yuki", 48500},  {"Zoe", 60000},   {"Arlo", 55000}, {"Bea", 70000},   {"Caleb", 70000},
    {"Daisy", 50000}, {"Emil", 10000},  {"Freya", 48000}, {"Gil", 20000},  {"Hazel", 20000}, {"Igor", 20000},
}};

/// The world that is only announced has no levels of its own yet.
constexpr WorldEntries THIRD_WORLD = [] {
    // The names stay those of the first world, so its level 0 is "Abby" here as well and leads to
    // the same file path. Just the times are replaced.
    WorldEntries entries = FIRST_WORLD;
    for (LevelEntry& entry : entries) {
        entry.targetMilliseconds = 20000;
    }
    return entries;
}();

WorldData makeWorld(int worldId, const WorldEntries& entries) {
    WorldData world{.worldId = worldId};
    const auto level = [&](int levelId, const LevelEntry& entry) {
        return SingleLevelData{.worldId = worldId,
                               .levelId = levelId,
                               .levelTime = entry.targetMilliseconds,
                               .levelName = std::string(entry.name)};
    };
    for (int levelId = 0; levelId < Settings::NUM_LEVELS_IN_WORLD; ++levelId) {
        world.levelLoadDataVector.push_back(level(levelId, entries[levelId]));
    }
    for (int levelId = 0; levelId < Settings::NUM_BLACK_SHEEP_LEVELS_IN_WORLD; ++levelId) {
        // The id restarts at 0 while the table runs on: black level 2 is the entry two places
        // after the first one past the normal levels.
        world.levelLoadDataBlackVector.emplace_back(level(levelId, entries[Settings::NUM_LEVELS_IN_WORLD + levelId]));
    }
    return world;
}

template <typename Levels>
const SingleLevelData* levelAt(const Levels& levels, int levelId) {
    // `std::ssize` is signed, so both comparisons are made on signed numbers. An id equal to the
    // size is already out of range.
    return levelId >= 0 && levelId < std::ssize(levels) ? &levels[levelId] : nullptr;
}

} // namespace

// `findLevel` uses the world id as an index, so each world must stand at the position of its id.
LevelsDataCollection::LevelsDataCollection()
    : _worlds{makeWorld(0, FIRST_WORLD), makeWorld(1, SECOND_WORLD), makeWorld(2, THIRD_WORLD)} {}

// The pointer leads into this collection's own lists, so it is valid no longer than they are.
const SingleLevelData* LevelsDataCollection::findLevel(int worldId, int levelId, bool isBlack) const {
    if (worldId < 0 || worldId >= getNumOfWorlds()) {
        return nullptr;
    }
    const WorldData& world = _worlds[worldId];
    return isBlack ? levelAt(world.levelLoadDataBlackVector, levelId) : levelAt(world.levelLoadDataVector, levelId);
}

SingleLevelData* LevelsDataCollection::findLevel(int worldId, int levelId, bool isBlack) {
    // `std::as_const` selects the const overload; without it this method would call itself for
    // ever. Casting const away is allowed because this object is not const here.
    return const_cast<SingleLevelData*>(std::as_const(*this).findLevel(worldId, levelId, isBlack));
}

std::string levelFilePath(std::string_view levelName) {
    // "Abby" gives "level/_Abby.json".
    return fmt::format("level/_{}.json", levelName);
}

} // namespace zubble
