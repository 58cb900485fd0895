#pragma once

#include "screens/selection_screen.h"
#include "screens/swipe_guard.h"

namespace zubble {

/// The tile of one world, with its lock.
class WorldButton final : public Gpu2dButton {
public:
    WorldButton(Settings& settings, int worldId, Point size);

    /// Its origin is the tile's centre.
    SpritePtr container() const { return std::static_pointer_cast<Sprite>(_clickArea); }

    void hideWholeLock();
    void showOnlyPadlock();
    /// The padlock, and on it a plate with a star and a text.
    void showWholeLock();
    void setRequiredStarsValue(std::string text) { _plate->label->text = std::move(text); }

private:
    WorldButton(Settings& settings, int worldId, Point size, const SpritePtr& tile);

    ImagePtr _padlock;
    std::shared_ptr<NeedPlate> _plate;
};

/// The worlds as large tiles on a strip that is swiped page by page, and stays where the player left it.
class WorldSelectionScreen final : public ASelectionScreen {
public:
    explicit WorldSelectionScreen(const ScreenContext& context);

    void enter(VarsPtr vars = nullptr) override;

private:
    void addTile(int worldId, Point size);
    void showLocks();

    ScrollContainerPtr _strip;
    SwipeGuard _swipeGuard;
    std::vector<std::unique_ptr<WorldButton>> _tiles;
};

} // namespace zubble
