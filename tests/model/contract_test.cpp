/*
 * Checks that the models stop with a clear message when they are used too early. Each case pairs a
 * name and a misuse with the message expected of it.
 */
#include "model/model_fixture.h"
#include "support/broken_contract.h"

namespace zubble {
namespace {

/// The models, before the hub has been given its game-wide state.
struct Unwired : ModelRun {
    // Runs after the constructor of `ModelRun`, so it takes away a pointer that was already set.
    Unwired() { settings.gameModel = nullptr; }
};

TEST(Contracts, TheModelsSayWhenTheyAreUsedBeforeTheHubHasItsGameModel) {
    expectEachToBreakItsContract({
        {"a level made current",
         [] {
             Unwired models;
             models.levels.setCurrentLevelData(*models.levels.levelsDataCollection.findLevel(0, 0, false));
         },
         "a level was made current before the hub's game model was set"},
        {"the current level before one is chosen", [] { ModelRun().levels.currentLevel(); },
         "the current level was asked for before one was chosen"},
        {"the store opened", [] { Unwired().store.init(); },
         "the store was opened before the hub's game model was set"},
    });
}

} // namespace
} // namespace zubble
