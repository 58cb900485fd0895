#pragma once

#include "model/level_complete_vars.h"

namespace zubble {

/// Rates and scores a try; both times are milliseconds. The high score, coins and new world are left unset.
LevelCompleteVars calculateLevelResult(int whiteSheep, int blackSheep, int totalTime, int targetTime);

/// What a win pays. Winning a level again pays less each time, and from the fourth win only for a high score.
int coinsForWin(int score, int earlierWins, bool isHighScore);

} // namespace zubble
