#pragma once

namespace zubble {

class LevelModel;
struct SingleLevelData;

/// The open level that follows the current one; the game's first level when there is none.
SingleLevelData& chooseNextLevel(LevelModel& model);

} // namespace zubble
