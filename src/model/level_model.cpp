/*
 * Runs a level from loading to its reward and decides which levels are open. Loading fills the
 * engine, a reset returns the counters to startData, and the timer and takeStar then gather what
 * levelComplete turns into a result. A win updates the store, the coins and the catalogue entry,
 * and only then opens further levels from the new totals. A current level must be set before
 * loading or completing one, because both read _currentSingleLevelData unchecked.
 */
#include "model/level_model.h"

#include "model/game_main_model.h"
#include "model/level_file.h"
#include "model/level_rating.h"
#include "platform/core/contract.h"
#include "platform/core/failure.h"
#include "platform/ecs/engine.h"

#include <algorithm>
#include <limits>

namespace zubble {

namespace {

/// The first level of each playable world is a tutorial, and so is this one of the first world.
constexpr int POWER_UP_TUTORIAL_LEVEL = 6;

// A result with no stars is enough: its presence means open, and its absence means locked.
bool isOpen(const SingleLevelData* level) {
    return level && level->levelResult;
}

bool isWon(const SingleLevelData& level) {
    return level.levelResult && level.levelResult->stars > 0;
}

} // namespace

bool LevelModel::isLevelActive(int worldId, int levelId) const {
    return isOpen(levelsDataCollection.findLevel(worldId, levelId, false));
}

bool LevelModel::isBlackSheepLevelActive(int worldId, int levelId) const {
    return isOpen(levelsDataCollection.findLevel(worldId, levelId, true));
}

int LevelModel::getRequiredStarsForWorld(int worldId) {
    constexpr int STARS_IN_WORLD =
        (Settings::NUM_LEVELS_IN_WORLD + Settings::NUM_BLACK_SHEEP_LEVELS_IN_WORLD) * Settings::NUM_STARS_PER_LEVEL;
    // World 0 needs no stars, and each later world adds the same share of a world's full count.
    // The cast drops any fraction.
    return static_cast<int>(Settings::MAX_STARS_NEXT_LEVEL_LIMIT * worldId * STARS_IN_WORLD);
}

int LevelModel::getRequiredBlackSheepForLevel(int levelId) {
    return Settings::NUM_LEVELS_IN_WORLD / Settings::NUM_BLACK_SHEEP_LEVELS_IN_WORLD * (levelId + 1);
}

int LevelModel::getTotalStarsInWorld(int worldId) const {
    return totalInWorld(worldId, &LevelResults::stars);
}

int LevelModel::getTotalBlackSheepInWorld(int worldId) const {
    return totalInWorld(worldId, &LevelResults::blackSheepQuantity);
}

int LevelModel::getTotalStarsInGame() const {
    int total = 0;
    for (int worldId = 0; worldId < levelsDataCollection.getNumOfWorlds(); ++worldId) {
        total += getTotalStarsInWorld(worldId);
    }
    return total;
}

// The member pointer picks the field to add up. Both kinds of level are walked until findLevel
// gives null, so the ids must have no gaps; a locked level adds 0.
int LevelModel::totalInWorld(int worldId, int LevelResults::*field) const {
    int total = 0;
    for (const bool isBlack : {false, true}) {
        for (int levelId = 0; const auto* level = levelsDataCollection.findLevel(worldId, levelId, isBlack);
             ++levelId) {
            total += level->levelResult.value_or(LevelResults{}).*field;
        }
    }
    return total;
}

SingleLevelData* LevelModel::getFirstFreeLevelByWorld(int worldId) {
    for (int levelId = 0; SingleLevelData* level = levelsDataCollection.findLevel(worldId, levelId, false); ++levelId) {
        if (isOpen(level) && !isWon(*level)) {
            return level;
        }
    }
    // Reached when every open level is won, even if locked ones remain.
    return nullptr;
}

bool LevelModel::doLevelActivation() {
    const int stars = getTotalStarsInGame();
    bool openedWorld = false;
    for (int worldId = 0; worldId < levelsDataCollection.getNumOfWorlds(); ++worldId) {
        auto& levels = levelsDataCollection.getWorldData(worldId).levelLoadDataVector;
        // Levels open in order, so the first one not won is the only candidate in its world. With
        // levels 0 to 2 won, it is level 3.
        const auto next = std::ranges::find_if_not(levels, isWon);
        if (stars < getRequiredStarsForWorld(worldId) || next == levels.end()) {
            continue;
        }
        // That level is already open and waits to be won, so the walk ends and later worlds get
        // nothing in this call.
        if (next->levelResult) {
            break;
        }
        next->levelResult = LevelResults{};
        // True only for a world's first level, which is what the caller announces as a new world.
        openedWorld |= next == levels.begin();
    }
    return openedWorld;
}

void LevelModel::doLevelBlackActivation() {
    for (int worldId = 0; worldId < levelsDataCollection.getNumOfWorlds(); ++worldId) {
        const int blackSheep = getTotalBlackSheepInWorld(worldId);
        for (SingleLevelData& level : levelsDataCollection.getWorldData(worldId).levelLoadDataBlackVector) {
            // An open level is left alone, because a fresh result would wipe its stars.
            if (!level.levelResult && blackSheep >= getRequiredBlackSheepForLevel(level.levelId)) {
                level.levelResult = LevelResults{};
            }
        }
    }
}

void LevelModel::setCurrentLevelData(SingleLevelData& level) {
    expects(_settings.gameModel != nullptr, "a level was made current before the hub's game model was set");
    // Points into the catalogue, so results written through it later show up in the totals.
    _currentSingleLevelData = &level;
    _settings.gameModel->currentWorld = level.worldId;
    _settings.gameModel->currentLevel = level.levelId;
}

bool LevelModel::isCurrentLevelNamedAs(int worldId, int levelId) const {
    const SingleLevelData* level = levelsDataCollection.findLevel(worldId, levelId, false);
    // Compares names and not indices, so a level elsewhere in the catalogue with the same name
    // matches too.
    return level && _currentSingleLevelData && level->levelName == _currentSingleLevelData->levelName;
}

// More than a query: it also puts the inventory's fake data in place for the power-up tutorial and
// removes it for every other level.
bool LevelModel::isHintLevel() {
    if (isCurrentLevelNamedAs(0, POWER_UP_TUTORIAL_LEVEL)) {
        powerUpModel.setFakeData();
        return true;
    }
    powerUpModel.removeFakeData();
    return isCurrentLevelNamedAs(0, 0) || isCurrentLevelNamedAs(1, 0);
}

void LevelModel::loadCurrentLevel() {
    const std::filesystem::path file =
        _settings.levelFileOverride.empty()
            ? std::filesystem::path(_settings.dataFolder) / levelFilePath(_currentSingleLevelData->levelName)
            : std::filesystem::path(_settings.levelFileOverride);

    // The engine is touched only after the whole file has been read, so a failed load adds no
    // entity to it.
    std::vector<EntityPtr> entities;
    try {
        entities = readLevelFile(file);
    } catch (const FileError& error) {
        reportFailure(error.what());
        loadingFailed.dispatch();
        return;
    }

    for (const EntityPtr& entity : entities) {
        _engine.addEntity(entity);
    }
    // The first reset after a load raises this to 0, so the counter then tells the number of
    // retries.
    _levelResetCounter = -1;
    loadingComplete.dispatch();
}

// Goes back to the state in startData, which need not be zero. The clock starts afresh, and the
// time since it last started is dropped.
void LevelModel::resetCurrentLevel() {
    removedBodies = startData.removedBodies;
    _whiteSheepGathered = startData.whiteSheepGathered;
    _blackSheepGathered = startData.blackSheepGathered;
    _totalTime = startData.totalTime;
    _startTime = _settings.runtime.clock.now();
    ++_levelResetCounter;

    // The slots are cleared first and then filled again from the restored counts. Black sheep come
    // after all white slots: with 3 white sheep in the level, 2 white and 1 black gathered fill
    // slots 0, 1 and 3.
    sheepGatheredSignal.dispatch(CLEAR_SHEEP_SLOTS);
    for (int sheep = 0; sheep < _whiteSheepGathered; ++sheep) {
        sheepGatheredSignal.dispatch(sheep);
    }
    for (int sheep = 0; sheep < _blackSheepGathered; ++sheep) {
        sheepGatheredSignal.dispatch(_totalWhiteSheep + sheep);
    }
}

void LevelModel::cleanUpCurrentLevel() {
    removedBodies.clear();
    _startTime.reset();
    _totalTime = 0;
    _whiteSheepGathered = 0;
    _blackSheepGathered = 0;
}

void LevelModel::startTimer() {
    // A second call while the timer runs must not move the start, or the time so far would be
    // lost.
    if (!_startTime) {
        _startTime = _settings.runtime.clock.now();
    }
}

void LevelModel::pauseTimer() {
    if (_startTime) {
        // Adds one stretch of play: 1000 to 4000 and then 9000 to 9500 give 3500. Clearing the
        // start makes a second pause add nothing.
        _totalTime += _settings.runtime.clock.now() - *_startTime;
        _startTime.reset();
    }
}

int LevelModel::totalTime() const {
    // Counts finished stretches only, so pause the timer before reading it. The limit is applied
    // as a double, before the cast could overflow.
    return static_cast<int>(std::min<double>(_totalTime + CLOCK_TOLERANCE, std::numeric_limits<int>::max()));
}

void LevelModel::takeStar(BodyPtr body, bool black) {
    // The slot is the count before this sheep: with 3 white slots and one black sheep gathered,
    // the next black one takes 3 + 1 = 4.
    const int slot = black ? _totalWhiteSheep + _blackSheepGathered++ : _whiteSheepGathered++;
    sheepGatheredSignal.dispatch(slot);
    addToRemovedList(std::move(body));
}

void LevelModel::levelComplete() {
    pauseTimer();
    LevelCompleteVars result =
        calculateLevelResult(_whiteSheepGathered, _blackSheepGathered, totalTime(), _currentSingleLevelData->levelTime);
    if (result.totalGatheredStarsInLevel > 0) {
        rewardWin(result);
    }
    // Sent without a win as well, so that the outcome is shown either way.
    _settings.requestAction({.id = Actions::LEVEL_COMPLETE, .viewVars = result});
}

void LevelModel::rewardWin(LevelCompleteVars& result) {
    SingleLevelData& level = *_currentSingleLevelData;
    // A copy, written back below, so the coins are worked out from the wins before this one.
    LevelResults best = level.levelResult.value_or(LevelResults{});

    result.showHighScore = result.totalScoreInLevel > best.score;
    result.currentCoinsInLevel = coinsForWin(result.totalScoreInLevel, best.completeQuantity, result.showHighScore);
    // Announced only after the result and its coins have been saved together: the inventory's own save of the coins
    // alone, first, could be the last one that a kill lets through.
    powerUpModel.addCoinsUnannounced(result.currentCoinsInLevel);

    if (result.showHighScore) {
        if (dataManager) {
            dataManager->updateLevelData(level, result, powerUpModel.getCurrentQuantity(PowerUpModel::COINS));
        }
        // Replaced together, so that stars, score and sheep stay those of one run. An equal score
        // changes none of them.
        best.stars = result.totalGatheredStarsInLevel;
        best.score = result.totalScoreInLevel;
        best.blackSheepQuantity = result.blackSheepGathered;
    }
    ++best.completeQuantity;
    level.levelResult = best;
    powerUpModel.changed.dispatch();

    // Both count from the catalogue, so the new result must already be stored there.
    doLevelBlackActivation();
    result.newWorldRevealed = doLevelActivation();
}

} // namespace zubble
