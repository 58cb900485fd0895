#pragma once

#include "screens/selection_screen.h"

namespace zubble {

struct WorldData;

/// The levels of the current world with their best results, and below them its bonus levels. The buttons are built
/// anew at every entry.
class LevelSelectionScreen final : public ASelectionScreen {
public:
    explicit LevelSelectionScreen(const ScreenContext& context);

    void enter(VarsPtr vars = nullptr) override;

private:
    void finalizeExit() override;

    void buildGrid(WorldData& world);
    void buildBonusRow(WorldData& world);
    void addLevelButton(Sprite& container, SingleLevelData& level, bool showsNeed = false);
    void removeLevelButtons();

    const std::shared_ptr<Counter> _blackSheepTotal;
    const SpritePtr _grid;
    const SpritePtr _bonusRow;
    std::vector<std::unique_ptr<SimpleGpu2dButton>> _levelButtons;
};

} // namespace zubble
