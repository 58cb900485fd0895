/*
 * Lists the levels that may come next in order of preference, some of them null, and takes the
 * first that exists and has a result, whether won or only open.
 */
#include "model/next_level.h"

#include "model/level_model.h"

#include <algorithm>
#include <vector>

namespace zubble {

SingleLevelData& chooseNextLevel(LevelModel& model) {
    LevelsDataCollection& catalogue = model.levelsDataCollection;
    const SingleLevelData& current = model.currentLevel();
    const int world = current.worldId;

    // From normal level 2 of world 0 the order is level 3, the bonus levels, then level 0 of world
    // 1. The last playable world adds no next one.
    std::vector<SingleLevelData*> candidates{catalogue.findLevel(world, current.levelId + 1, current.isBlack)};
    if (!current.isBlack) {
        for (SingleLevelData& bonus : catalogue.getWorldData(world).levelLoadDataBlackVector) {
            candidates.push_back(&bonus);
        }
    }
    if (world + 1 < LevelsDataCollection::NUM_PLAYABLE_WORLDS) {
        candidates.push_back(catalogue.findLevel(world + 1, 0, false));
    }
    if (current.isBlack) {
        candidates.push_back(model.getFirstFreeLevelByWorld(world));
    }

    const auto open =
        std::ranges::find_if(candidates, [](const SingleLevelData* level) { return level && level->levelResult; });
    return open != candidates.end() ? **open : catalogue.getWorldData(0).getLevelData(0);
}

} // namespace zubble
