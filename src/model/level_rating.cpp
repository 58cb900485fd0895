#include "model/level_rating.h"

#include "model/settings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace zubble {

namespace {

constexpr int MIN_POINTS = 999;
constexpr int MAX_POINTS = 12500;
constexpr int BONUS_POINTS_PER_MILLISECOND = 1;
/// Milliseconds over the target time in which the time score falls from its most to its least.
constexpr std::int64_t SCORING_SPAN = 3 * Settings::LEVEL_TIME_MARGIN;

/// For a win within one, within two and beyond two time margins over the target.
constexpr std::array<std::string_view, Settings::NUM_STARS_PER_LEVEL> LATE_VERDICTS{
    "EXCELLENT!", "VERY GOOD, BUT TRY FASTER", "GOOD, BUT TRY FASTER"};

/// For the first, second and third win of a level, and for a high score after those.
constexpr std::array POINTS_PER_COIN{1000, 3000, 4000};
constexpr int POINTS_PER_COIN_LATER = 6000;

} // namespace

LevelCompleteVars calculateLevelResult(int whiteSheep, int blackSheep, int totalTime, int targetTime) {
    LevelCompleteVars result{
        .whiteSheepGathered = whiteSheep, .totalTime = totalTime, .blackSheepGathered = blackSheep};

    if (whiteSheep != Settings::TOTAL_WHITE_SHEEP) {
        result.timeScore = MIN_POINTS;
        result.levelCompleteDescription = "COLLECT ALL WHITE SHEEP, TRY AGAIN...";
    } else if (totalTime < targetTime) {
        result.totalGatheredStarsInLevel = Settings::NUM_STARS_PER_LEVEL;
        result.timeScore = MAX_POINTS;
        result.bonusTimeScore = (targetTime - totalTime) * BONUS_POINTS_PER_MILLISECOND;
        result.levelCompleteDescription = "PERFECT! +TIME BONUS";
    } else {
        const int late = totalTime - targetTime;
        const int starsLost = std::min(late / Settings::LEVEL_TIME_MARGIN, Settings::NUM_STARS_PER_LEVEL - 1);
        const std::int64_t spanLeft = std::max<std::int64_t>(SCORING_SPAN - late, 0);
        result.totalGatheredStarsInLevel = Settings::NUM_STARS_PER_LEVEL - starsLost;
        result.timeScore = MIN_POINTS + static_cast<int>(spanLeft * (MAX_POINTS - MIN_POINTS) / SCORING_SPAN);
        result.levelCompleteDescription = LATE_VERDICTS[starsLost];
    }

    result.totalTimeScore = result.timeScore + result.bonusTimeScore;
    const std::int64_t score = result.totalTimeScore * (std::int64_t{blackSheep} + 1);
    result.totalScoreInLevel = static_cast<int>(std::min<std::int64_t>(score, std::numeric_limits<int>::max()));
    return result;
}

int coinsForWin(int score, int earlierWins, bool isHighScore) {
    if (earlierWins < std::ssize(POINTS_PER_COIN)) {
        return score / POINTS_PER_COIN.at(earlierWins);
    }
    return isHighScore ? score / POINTS_PER_COIN_LATER : 0;
}

} // namespace zubble
