#pragma once

#include <string_view>

namespace zubble {

/// The outcome of reaching the dog house.
struct LevelCompleteVars {
    /// 0 to 3; 0 is no win.
    int totalGatheredStarsInLevel = 0;
    int timeScore = 0;
    /// Points for the milliseconds under the target time.
    int bonusTimeScore = 0;
    int whiteSheepGathered = 0;
    int totalScoreInLevel = 0;
    /// A win that beat the best score so far.
    bool showHighScore = false;
    /// Milliseconds played.
    int totalTime = 0;
    std::string_view levelCompleteDescription;
    int currentCoinsInLevel = 0;
    int blackSheepGathered = 0;
    /// The time score and its bonus together.
    int totalTimeScore = 0;
    /// This win opened the first level of a world.
    bool newWorldRevealed = false;
};

} // namespace zubble
