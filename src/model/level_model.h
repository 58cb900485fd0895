#pragma once

#include "model/catalogue.h"
#include "model/data_manager.h"
#include "model/power_up_model.h"
#include "model/settings.h"
#include "model/start_data.h"
#include "platform/core/contract.h"

#include <optional>
#include <vector>

namespace zubble {

class Engine;

/// The player's way through the catalogue, and the level being played: its loading, time, sheep and result.
class LevelModel {
public:
    /// What `sheepGatheredSignal` sends to empty every slot.
    static constexpr int CLEAR_SHEEP_SLOTS = -1;

    /// `settings.gameModel` must be set before a level is made current: `ContractError` otherwise.
    LevelModel(Engine& engine, Settings& settings) : _engine(engine), _settings(settings) {}

    // Progress. A level is open ("active") when its entry has a result; what does not exist is not open.

    bool isLevelActive(int worldId, int levelId) const;
    bool isBlackSheepLevelActive(int worldId, int levelId) const;
    bool isWorldActive(int worldId) const { return isLevelActive(worldId, 0); }
    static int getRequiredStarsForWorld(int worldId);
    /// Black sheep of its world that open the bonus level.
    static int getRequiredBlackSheepForLevel(int levelId);
    int getTotalStarsInWorld(int worldId) const;
    int getTotalBlackSheepInWorld(int worldId) const;
    int getTotalStarsInGame() const;
    /// The world's first normal level that is open but not won. Null when it has none, and for a world that does not
    /// exist.
    SingleLevelData* getFirstFreeLevelByWorld(int worldId);
    /// Opens, in each world that the stars suffice for, the level after the last one won, unless an open level before
    /// it is still to be won. Tells whether that opened a world.
    bool doLevelActivation();
    void doLevelBlackActivation();

    // The current level.

    /// `level` is an entry of `levelsDataCollection`. Also sets the game-wide state's world and level.
    void setCurrentLevelData(SingleLevelData& level);
    /// Null until a level has been chosen.
    SingleLevelData* getCurrentSingleLevelData() const { return _currentSingleLevelData; }
    /// For a caller that comes after the choice. Throws `ContractError` before it.
    SingleLevelData& currentLevel() const {
        return deref(_currentSingleLevelData, "the current level was asked for before one was chosen");
    }
    /// Whether the current level has the name of that normal level, and so its file.
    bool isCurrentLevelNamedAs(int worldId, int levelId) const;
    /// Whether the current level is a tutorial. Also switches the inventory's overlay on for the tutorial of the
    /// power-ups, and off for any other level.
    bool isHintLevel();

    /// Puts the level's entities into the engine, which must hold none. Before it returns it sends `loadingComplete`,
    /// or reports a bad file, of which nothing has entered the engine, and sends `loadingFailed`.
    void loadCurrentLevel();
    /// The white sheep that the loaded level holds; the black ones' indicator slots come after theirs.
    void setTotalStars(int count) { _totalWhiteSheep = count; }
    /// Starts a try with the sheep, time and removed bodies of `startData`. The timer runs from here: pause it if play
    /// does not.
    void resetCurrentLevel();
    void cleanUpCurrentLevel();

    /// Each does nothing when the timer is in that state already.
    void startTimer();
    void pauseTimer();
    /// Milliseconds played in this try until the timer was last paused.
    int totalTime() const;

    /// Counts a sheep and takes its body out of play.
    void takeStar(BodyPtr body, bool black);
    void addToRemovedList(BodyPtr body) { removedBodies.push_back(std::move(body)); }
    int whiteSheepGathered() const { return _whiteSheepGathered; }
    int blackSheepGathered() const { return _blackSheepGathered; }
    /// -1 after a load, and one more with every reset.
    int levelResetCounter() const { return _levelResetCounter; }

    /// Ends the try at the dog house: rates it, pays, saves and unlocks for a win, and requests "LEVEL_COMPLETE".
    void levelComplete();

    LevelsDataCollection levelsDataCollection;
    PowerUpModel powerUpModel;
    StartData startData;
    /// Gathered sheep and broken platforms of this try, in the order in which they went.
    std::vector<BodyPtr> removedBodies;
    /// Not owned. Nothing is saved without one.
    IDataManager* dataManager = nullptr;

    /// The slot of the sheep indicator to fill, or `CLEAR_SHEEP_SLOTS`.
    Signal<int> sheepGatheredSignal;
    Signal<> loadingComplete;
    Signal<> loadingFailed;

private:
    int totalInWorld(int worldId, int LevelResults::*field) const;
    void rewardWin(LevelCompleteVars& result);

    Engine& _engine;
    Settings& _settings;
    SingleLevelData* _currentSingleLevelData = nullptr;
    /// The clock's time when the running segment began.
    std::optional<double> _startTime;
    double _totalTime = 0;
    int _levelResetCounter = 0;
    int _whiteSheepGathered = 0;
    int _blackSheepGathered = 0;
    int _totalWhiteSheep = 0;
};

} // namespace zubble
