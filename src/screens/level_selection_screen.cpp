/*
 * Shows the levels of the current world as a grid, with a row of bonus levels below it. The
 * buttons are made anew at each `enter` from the stored results and dropped at `finalizeExit`,
 * while the two containers and the counter stay. The layout runs downwards: star total, grid,
 * black-sheep total, bonus row, each placed by the one before. A tap goes to `choose` together
 * with whether the level has a result.
 */
#include "screens/level_selection_screen.h"

#include "model/game_main_model.h"
#include "model/level_model.h"
#include "screens/menu_background.h"
#include "world/assets_const.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zubble {

namespace {

// Normal and bonus levels together, as both totals of the screen count them.
constexpr int LEVELS_IN_WORLD = Settings::NUM_LEVELS_IN_WORLD + Settings::NUM_BLACK_SHEEP_LEVELS_IN_WORLD;
/// From one level button to the next, in buttons.
constexpr double BUTTON_PITCH = 1.1;
/// Between the totals, the grid and the bonus row, as a share of the stage's height.
constexpr double GAP = 0.06;

/// A mark that hangs over a lower corner of a button.
ImagePtr cornerMark(const Settings& settings, std::string_view picture, Point buttonSize, HAlign side) {
    // For a button 100 high the mark is 50 high and ends at 115, so 15 of it hang below. Sideways
    // it lines up with the button's edge.
    const double height = 0.5 * buttonSize.y;
    const Point corner{alignedShare(side) * buttonSize.x, buttonSize.y + 0.3 * height};
    return Layout::pictureOfHeight(settings, picture, height, {corner, side, VAlign::Bottom});
}

void addResult(const Settings& settings, QuadBatch& batch, const LevelResults& result, Point buttonSize) {
    // One image serves for all stars: it is moved and added to the batch again, at 0, 33 and 66
    // for a button 100 wide.
    const ImagePtr star = Layout::pictureOfWidth(settings, AssetsConst::STAR, 0.33 * buttonSize.x, Layout::TOP_LEFT);
    for (int index = 0; index < result.stars; ++index) {
        star->x = index * star->width();
        batch.add(*star);
    }
    if (result.blackSheepQuantity > 0) {
        batch.add(*cornerMark(settings, AssetsConst::S_SHEEP_BLACK, buttonSize, HAlign::Left));
    }
}

/// The look of a level's button, in its cell of the rows.
SpritePtr makeLevelGroup(const Settings& settings, const SingleLevelData& level, bool showsNeed) {
    const ImagePtr picture =
        Layout::picture(settings, fmt::format("{}{}", AssetsConst::S_BUTTON_BKG, level.worldId + 1), Layout::TOP_LEFT);
    const Point size = picture->face().size;

    auto group = std::make_shared<Sprite>();
    // The batch is the group's first child, so the number stays in front of the stars, sheep and
    // padlock, though these join the batch later.
    const auto batch = group->add<QuadBatch>();
    batch->add(*picture);
    const TextFieldPtr number =
        Layout::text(settings, {size.x, size.y, 0.4 * size.y, std::to_string(level.levelId + 1)}, Layout::TOP_LEFT);
    group->addChild(number);

    // A level without a result gets the padlock; a result, even one with no stars, gets its awards
    // instead.
    if (level.levelResult) {
        addResult(settings, *batch, *level.levelResult, size);
    } else {
        const ImagePtr padlock = cornerMark(settings, AssetsConst::S_BUTTON_PADLOCK, size, HAlign::Right);
        batch->add(*padlock);
        if (showsNeed) {
            // Down on the padlock the plate's count would run into the level's number and read as one with it.
            const Point corner{size.x, std::min(size.y - padlock->height(), number->textBounds().y)};
            // The plate is a child added after the number, and so lies over it.
            group->add<NeedPlate>(settings, *padlock, AssetsConst::S_SHEEP_BLACK, corner)->label->text =
                std::to_string(LevelModel::getRequiredBlackSheepForLevel(level.levelId));
        }
    }

    // Ids count from 0 along a row and then down. The third column starts at 2.2 button widths;
    // the container is scaled to the stage later.
    const auto [row, column] = std::div(level.levelId, Settings::MAX_IN_ROW);
    group->setPosition(column * BUTTON_PITCH * size.x, row * BUTTON_PITCH * size.y);
    return group;
}

} // namespace

LevelSelectionScreen::LevelSelectionScreen(const ScreenContext& context)
    : ASelectionScreen(context, context.screens.WORLD_SELECTION_SCREEN),
      _blackSheepTotal(
          root().add<Counter>(_settings, AssetsConst::LEVEL_COMPLETE_BLACK_SHEEP, HAlign::Right, VAlign::Center)),
      _grid(root().add<Sprite>()), _bonusRow(root().add<Sprite>()) {}

void LevelSelectionScreen::enter(VarsPtr vars) {
    const GameMainModel& game = *_settings.gameModel;
    // Not const, as the buttons keep pointers to its levels. These levels must stay where they are
    // in memory until the buttons are removed.
    WorldData& world = _levelModel.levelsDataCollection.getWorldData(game.currentWorld);
    removeLevelButtons();
    // Has to come before the bonus row, which is placed by the grid's right edge and the
    // black-sheep total.
    buildGrid(world);
    buildBonusRow(world);

    showTotals(fmt::format("{}/{}", _levelModel.getTotalStarsInWorld(world.worldId),
                           LEVELS_IN_WORLD * Settings::NUM_STARS_PER_LEVEL));
    _blackSheepTotal->show(fmt::format("{}/{}", _levelModel.getTotalBlackSheepInWorld(world.worldId), LEVELS_IN_WORLD));

    _screens.MENU_BACKGROUND->enterWorld(game.currentWorldTexture());
    ASelectionScreen::enter(std::move(vars));
}

void LevelSelectionScreen::finalizeExit() {
    removeLevelButtons();
    ASelectionScreen::finalizeExit();
}

void LevelSelectionScreen::buildGrid(WorldData& world) {
    for (SingleLevelData& level : world.levelLoadDataVector) {
        addLevelButton(*_grid, level);
    }
    // Scaled when all buttons are in, as the width depends on them; the left edge is then rounded
    // down to a whole pixel.
    _grid->scaleToWidth(_settings.w(0.85));
    _grid->setPosition(std::floor((_settings.w(1) - _grid->width()) / 2),
                       _starTotal->y + _starTotal->textHeight() / 2 + _settings.h(GAP));
    _blackSheepTotal->setPosition(_starTotal->x, _grid->bounds().bottom() + _settings.h(GAP));
}

void LevelSelectionScreen::buildBonusRow(WorldData& world) {
    bool isFirstLocked = true;
    for (SingleLevelData& level : world.levelLoadDataBlackVector) {
        // Lets the first level without a result show how many black sheep it needs. For a level
        // with a result `&&` stops before the exchange, so the flag survives: with results for the
        // first two of four, the third shows its need and the fourth does not.
        addLevelButton(*_bonusRow, level, !level.levelResult && std::exchange(isFirstLocked, false));
    }

    const double top = _blackSheepTotal->y + _settings.h(GAP);
    const double right = _grid->bounds().right();
    // Fills the height that is left, less half a line of text at the bottom.
    _bonusRow->scaleToHeight(_settings.h(1) - top - _blackSheepTotal->textHeight() / 2);
    // At that height the row would reach the back button on its left, so the width decides
    // instead.
    if (right - _bonusRow->width() < _backButton->x + _backButton->width()) {
        _bonusRow->scaleToWidth(_settings.w(0.6));
    }
    _bonusRow->setPosition(right - _bonusRow->width(), top);
}

void LevelSelectionScreen::addLevelButton(Sprite& container, SingleLevelData& level, bool showsNeed) {
    const SpritePtr group = makeLevelGroup(_settings, level, showsNeed);
    group->name = level.levelName;
    container.addChild(group);
    // The action and the listener below both refer to the level itself, so they see its result as
    // it is at the tap.
    auto button =
        std::make_unique<SimpleGpu2dButton>(makeAction({.id = Actions::PLAY_GAME, .singleLevelData = &level}), group);
    button->endedPhaseEntered.add(
        _scope, [this, &level](ActionPtr action) { choose(std::move(action), level.levelResult.has_value()); });
    _levelButtons.push_back(std::move(button));
}

void LevelSelectionScreen::removeLevelButtons() {
    // The vector owns the buttons and the containers hold their looks, so both must be emptied.
    _levelButtons.clear();
    _grid->removeChildren();
    _bonusRow->removeChildren();
}

} // namespace zubble
