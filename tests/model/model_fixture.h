/*
 * Wires the models, signals and store of a game into one object, so that a test can play levels
 * and then look at what was kept. A test calls open() first and then finish() for each win; the
 * result comes back through the requested action, whose listener copies it into lastResult.
 */
#pragma once

#include "model/game_main_model.h"
#include "model/level_model.h"
#include "model/local_data_manager.h"
#include "platform/ecs/engine.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace zubble {

/// The models of one run of the game, wired as the game wires them.
struct ModelRun : TestRuntime {
    Settings settings{runtime};
    Engine engine;
    GameMainModel game{settings};
    LevelModel levels{engine, settings};
    PowerUpModel& inventory = levels.powerUpModel;
    LocalDataManager store{settings, levels};
    LevelCompleteVars lastResult;
    /// What kept each failed save from writing.
    std::vector<DatabaseFault> failedSaves;
    // Declared last and so destroyed first: the listeners end while the models and lists they
    // write to still exist.
    Scope scope;

    ModelRun() {
        settings.gameModel = &game;
        settings.levelModel = &levels;
        settings.actionRequestedSignal.add(scope, [this](const ActionPtr& action) {
            EXPECT_EQ(action->id, Actions::LEVEL_COMPLETE);
            lastResult = action->viewVars.value();
        });
        store.savingFailed.add(scope, [this](DatabaseFault fault) { failedSaves.push_back(fault); });
    }

    /// Tells whether the store became ready.
    bool open(const std::filesystem::path& storageFolder) {
        int ready = 0;
        int failed = 0;
        // These two listeners write to local counters, so they must end with this call and not
        // with the run.
        Scope opening;
        store.ready.add(opening, [&] { ++ready; });
        store.openingFailed.add(opening, [&] { ++failed; });
        settings.storageFolder = storageFolder.string();
        levels.dataManager = &store;
        inventory.changed.add(scope, [this] { store.updatePowerUps(inventory.powerUps()); });
        store.init();
        EXPECT_EQ(ready + failed, 1);
        levels.doLevelActivation();
        levels.doLevelBlackActivation();
        return ready == 1;
    }

    SingleLevelData& level(int world, int index, bool bonus = false) {
        return *levels.levelsDataCollection.findLevel(world, index, bonus);
    }

    /// Reaches the dog house so many milliseconds after the target time.
    LevelCompleteVars finish(SingleLevelData& entry, int late, int black = 0, int white = 3) {
        // A negative `late` finishes ahead of the target: with a levelTime of 20000, -1000 makes a
        // time of 19000. The white sheep are gathered before the black ones.
        levels.setCurrentLevelData(entry);
        levels.resetCurrentLevel();
        for (int sheep = 0; sheep < white + black; ++sheep) {
            levels.takeStar(nullptr, sheep >= white);
        }
        clock.advance(entry.levelTime + late);
        levels.levelComplete();
        return lastResult;
    }

    int coins() const { return inventory.getCurrentQuantity(PowerUpModel::COINS); }
};

/// Matches what one reported failure leaves on standard error.
inline auto isOneLineWith(const std::filesystem::path& file, const std::string& cause) {
    using namespace testing;
    // MatchesRegex must match the whole text, so a second line, or none, fails.
    return AllOf(MatchesRegex("[^\n]*\n"), HasSubstr(file.string()), HasSubstr(cause));
}

} // namespace zubble
