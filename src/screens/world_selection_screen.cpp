/*
 * Lays the world tiles on a paged strip and passes a tap on one to choose, unless the strip is
 * being swiped. The locks and the star total are worked out from the level model on each enter, so
 * new progress shows when the player returns. The tap handler asks the model again instead of
 * relying on how the lock looks.
 */
#include "screens/world_selection_screen.h"

#include "model/level_model.h"
#include "screens/menu_background.h"
#include "screens/width_phase_state.h"
#include "toolkit/util/utils.h"
#include "world/assets_const.h"

#include <fmt/core.h>

#include <utility>

namespace zubble {

namespace {

// World ids run from 0 to 5, and each needs a picture of its own.
constexpr int TILE_COUNT = 6;
/// Shares of the stage's width.
constexpr double TILE_WIDTH = 0.3;
// Also the distance between tile centres. With a tile of 0.3 in mid-stage, spanning 0.35 to 0.65,
// the next begins at 0.85 and peeks in at the edge.
constexpr double PAGE_WIDTH = 0.5;
/// A share of its size at rest.
constexpr double PRESSED_TILE_SIZE = 0.8;

std::string tilePicture(int worldId) {
    return fmt::format("{}_{}", AssetsConst::S_WORLD_BTN, Utils::createPrefix(worldId));
}

/// Every tile is as large as the first.
Point tileSize(const Settings& settings) {
    const ImagePtr first = Layout::pictureOfWidth(settings, tilePicture(0), settings.w(TILE_WIDTH));
    return {first->width(), first->height()};
}

bool isOnlyAnnounced(int worldId) {
    return worldId >= LevelsDataCollection::NUM_PLAYABLE_WORLDS;
}

} // namespace

// Makes the sprite first, because both button phases and the constructor's body must work on the
// same one.
WorldButton::WorldButton(Settings& settings, int worldId, Point size)
    : WorldButton(settings, worldId, size, std::make_shared<Sprite>()) {}

// The analyzer loses the owners in a braced list of button phases and reports them as leaked.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
WorldButton::WorldButton(Settings& settings, int worldId, Point size, const SpritePtr& tile)
    : Gpu2dButton(
          makeAction({.id = Actions::GOTO_LEVEL_SELECTION, .worldNumber = worldId}),
          {.normal = std::make_unique<VisualPhaseState>(tile),
           .down = std::make_unique<WidthPhaseState>(settings.runtime.tweens, tile, PRESSED_TILE_SIZE * size, size)}),
      _padlock(Layout::pictureOfHeight(settings, AssetsConst::S_BUTTON_PADLOCK, 0.3 * size.x,
                                       {size / 2.0, HAlign::Right, VAlign::Bottom})) {
    const ImagePtr picture = Layout::picture(settings, tilePicture(worldId));
    picture->setWidth(size.x);
    picture->setHeight(size.y);
    tile->addChild(picture);
    // Added before the padlock, so the padlock is drawn over it. Its place is taken from the
    // padlock's bounds, which must be final by now.
    _plate = tile->add<NeedPlate>(settings, *_padlock, AssetsConst::STAR, Point{size.x / 2, _padlock->bounds().y});
    tile->addChild(_padlock);
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

void WorldButton::hideWholeLock() {
    _padlock->visible = false;
    _plate->visible = false;
}

void WorldButton::showOnlyPadlock() {
    _padlock->visible = true;
    _plate->visible = false;
}

void WorldButton::showWholeLock() {
    _padlock->visible = true;
    _plate->visible = true;
}

WorldSelectionScreen::WorldSelectionScreen(const ScreenContext& context)
    : ASelectionScreen(context, context.screens.MAIN_MENU_SCREEN),
      _strip(root().add<ScrollContainer>(_settings.runtime, Point{_settings.w(1), tileSize(_settings).y},
                                         _settings.w(PAGE_WIDTH), TILE_COUNT)),
      _swipeGuard(_settings, *_strip) {
    const Point size = tileSize(_settings);
    _strip->y = (_settings.h(1) - size.y) / 2;
    for (int worldId = 0; worldId < TILE_COUNT; ++worldId) {
        addTile(worldId, size);
    }
    // On a wide screen the strip reaches down to the button, whose touches it must not take.
    root().addChild(_backButton);
}

void WorldSelectionScreen::addTile(int worldId, Point size) {
    WorldButton& tile = *_tiles.emplace_back(std::make_unique<WorldButton>(_settings, worldId, size));
    // The container's origin is its centre, so world 0 stands at 0.5 of the stage's width, world 1
    // at 1.0 and world 2 at 1.5: one page further for each id.
    tile.container()->setPosition(_settings.w(0.5 + worldId * PAGE_WIDTH), size.y / 2);
    _strip->content->addChild(tile.container());
    tile.endedPhaseEntered.add(_scope, [this, worldId](ActionPtr action) {
        if (_swipeGuard.allowsTaps()) {
            // A tap on a closed or merely announced world still reaches choose, with false.
            choose(std::move(action), _levelModel.isWorldActive(worldId) && !isOnlyAnnounced(worldId));
        }
    });
}

void WorldSelectionScreen::enter(VarsPtr vars) {
    showLocks();
    showTotals(std::to_string(_levelModel.getTotalStarsInGame()));
    _screens.MENU_BACKGROUND->enterWorld(MenuBackground::FIRST_WORLD);
    ASelectionScreen::enter(std::move(vars));
}

void WorldSelectionScreen::showLocks() {
    // Only the first locked world tells how many stars it needs. If worlds 0 and 1 are the active
    // ones, 2 shows its number and 3 to 5 a bare padlock.
    bool isFirstLocked = true;
    for (int worldId = 0; worldId < TILE_COUNT; ++worldId) {
        WorldButton& tile = *_tiles[worldId];
        const bool isOpen = _levelModel.isWorldActive(worldId);
        // Tested before the plain open case, which would take the lock off a world that cannot be
        // played yet. It leaves isFirstLocked alone.
        if (isOpen && isOnlyAnnounced(worldId)) {
            tile.setRequiredStarsValue("SOON");
            tile.showWholeLock();
        } else if (isOpen) {
            tile.hideWholeLock();
        } else if (std::exchange(isFirstLocked, false)) {
            tile.setRequiredStarsValue(std::to_string(LevelModel::getRequiredStarsForWorld(worldId)));
            tile.showWholeLock();
        } else {
            tile.showOnlyPadlock();
        }
    }
}

} // namespace zubble
