/*
 * Turns the state of the current level into analytics calls. Starting and completing a level both
 * end in one event per power-up kind, sent under the caller's category, so stocks before and after
 * can be compared. Names, counters and sheep counts are read from the level model at the moment of
 * the call.
 */
#include "app/level_reports.h"

#include "model/level_complete_vars.h"
#include "model/level_model.h"
#include "services/analytics_consts.h"
#include "services/google_analytics_wrapper.h"

#include <fmt/core.h>

namespace zubble {

using namespace AnalyticsConsts;

void LevelReports::started() const {
    quantities(CAT_LEVEL_START_LEVEL);
}

void LevelReports::completed(const LevelCompleteVars& result) const {
    _analytics.logTime(CAT_LEVEL_COMPLETE_TIME, result.totalTime, levelName(), sheepLabel());
    _analytics.logEvent(CAT_LEVEL_COMPLETE, ACTION_POINTS, levelName(), result.totalScoreInLevel);
    quantities(CAT_LEVEL_COMPLETE);
}

void LevelReports::reset(std::string_view reason) const {
    // The counter, the time and the sheep counts are read live, so a model already reset would
    // report the wrong attempt.
    _analytics.logEvent(CAT_RESET_GAMEPLAY, reason, levelName(), _level.levelResetCounter());
    _analytics.logTime(CAT_RESET_GAMEPLAY, _level.totalTime(), levelName(), sheepLabel());
}

void LevelReports::quantities(std::string_view category) const {
    // The position in this array is the power-up's id. `at` throws if `ITEM_COUNT` outgrows the
    // array.
    constexpr std::array ACTION_OF_ITEM{ACTION_POWER_UPS_JUMP, ACTION_POWER_UPS_SAVE, ACTION_POWER_UPS_TELEPORT,
                                        ACTION_POWER_UPS_COINS};
    for (int item = 0; item < PowerUpModel::ITEM_COUNT; ++item) {
        _analytics.logEvent(category, ACTION_OF_ITEM.at(item), levelName(),
                            _level.powerUpModel.getCurrentQuantity(item));
    }
}

std::string_view LevelReports::levelName() const {
    return _level.currentLevel().levelName;
}

std::string LevelReports::sheepLabel() const {
    // Five white sheep and one black give "5_1".
    return fmt::format("{}_{}", _level.whiteSheepGathered(), _level.blackSheepGathered());
}

} // namespace zubble
