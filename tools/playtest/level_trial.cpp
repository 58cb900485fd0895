/*
 * Stages one level as a fresh game and judges a recorded flight over it. The level is first
 * written to a file in the trial's temporary folder, which doubles as the game's store, and the
 * driver then loads that file in place of the catalogue's own. The judging half touches no game:
 * it only compares a finished flight's record with fixed rules.
 */
#include "playtest/level_trial.h"

#include "levels/course.h"
#include "levels/level_writer.h"

namespace zubble {

namespace {

constexpr int ORDINARY_LEVEL = 1;
/// Indexes in the first world.
constexpr int LAST_LEVEL_WITHOUT_TURNS = 4;
constexpr int POWER_UP_TUTORIAL = 6;
/// A route that is quicker shows a target time that asks nothing of the player.
constexpr double LEAST_SHARE_OF_TARGET = 0.4;

DriverOptions prepare(const LevelSource& level, HeadlessOptions options, const std::filesystem::path& folder) {
    const std::filesystem::path levelFile = folder / "level.json";
    writeLevelFile(level, levelFile);
    options.host.storageFolder = folder;
    return {options, levelFile};
}

} // namespace

// Members are built in the order of their declaration, so _folder already exists when its path
// goes to prepare.
LevelTrial::LevelTrial(const LevelSource& level, HeadlessOptions options)
    : driver(prepare(level, std::move(options), _folder.path())) {
    const SingleLevelData place = levelOfSource(level.file).value_or(SingleLevelData{.levelId = ORDINARY_LEVEL});
    driver.play(place.worldId, place.levelId, place.isBlack);
}

std::vector<std::string> brokenRules(const SingleLevelData& level, const FlightRecord& flight) {
    const LevelCompleteVars& result = flight.result;
    const bool opensGame = level.worldId == 0 && !level.isBlack;
    // An entry is true when its rule is kept. Both time limits are strict: with a target of 50, a
    // total of 20 or of 50 breaks a rule and 21 keeps both.
    const std::pair<bool, const char*> rules[] = {
        {result.whiteSheepGathered == Settings::TOTAL_WHITE_SHEEP, "a white sheep is left"},
        {result.blackSheepGathered == 1, "the black sheep is left"},
        {flight.resets == 0, "a try was lost"},
        {result.totalTime < level.levelTime, "it misses the target time"},
        {result.totalTime > LEAST_SHARE_OF_TARGET * level.levelTime, "it takes no more than 40 % of the target time"},
        {flight.turns > 0 || (opensGame && level.levelId <= LAST_LEVEL_WITHOUT_TURNS), "the view is never turned"},
        {flight.powerUps == 0 || (opensGame && level.levelId == POWER_UP_TUTORIAL), "it uses a power-up"},
        {std::round(flight.shortestInputGapMilliseconds) >= Hands::LEAST_GAP_MILLISECONDS, "the input is too quick"},
    };
    std::vector<std::string> broken;
    for (const auto& [kept, complaint] : rules) {
        if (!kept) {
            broken.emplace_back(complaint);
        }
    }
    return broken;
}

} // namespace zubble
