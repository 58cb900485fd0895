#pragma once

#include "levels/level_source.h"
#include "platform/storage/temp_folder.h"
#include "playtest/game_driver.h"
#include "playtest/pilot/pilot.h"

namespace zubble {

/// The frame rates at which every route must win.
inline constexpr int TRIAL_FRAME_RATES[] = {60, 30};

/// A game of its own, with an empty store, that has just started a level straight from its source. It takes the place
/// in the catalogue that its file name stands for, or else an ordinary one.
class LevelTrial {
    // It must outlive the game.
    TempFolder _folder;

public:
    /// Of the options, only the storage folder is not used.
    LevelTrial(const LevelSource& level, HeadlessOptions options);

    GameDriver driver;
};

/// What keeps the flight from proving that level of the course; nothing when it does.
std::vector<std::string> brokenRules(const SingleLevelData& level, const FlightRecord& flight);

} // namespace zubble
