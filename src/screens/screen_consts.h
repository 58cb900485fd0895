#pragma once

#include "toolkit/screen/screen.h"

#include <string_view>

namespace zubble {

class GameScreen;
class InfoPopUp;
class LevelCompleteScreen;
class LevelSelectionScreen;
class LoadingScreen;
class MainMenuScreen;
class MenuBackground;
class PauseScreen;
class Popup;
class ShopScreen;
class TeleportInfoPopUp;
class WorldSelectionScreen;

/// A named place for one screen, which it owns.
class ScreenSlot {
public:
    explicit ScreenSlot(std::string_view slotName) : name(slotName) {}

    /// Null until the screen has been created. Needs no header of the screen's own.
    AScreen* get() const { return _screen.get(); }

    const std::string_view name;

protected:
    std::unique_ptr<AScreen> _screen;
};

template <typename Screen>
class TypedScreenSlot : public ScreenSlot {
public:
    using ScreenSlot::ScreenSlot;

    /// Call it once.
    template <typename... Args>
    Screen& create(Args&&... args) {
        _screen = std::make_unique<Screen>(std::forward<Args>(args)...);
        return **this;
    }

    Screen& operator*() const { return static_cast<Screen&>(*_screen); }
    Screen* operator->() const { return &**this; }
};

/// The one instance of every screen and popup of a running game. Fill the slots in the order in which they stand
/// here: a screen reads earlier slots while it is built.
struct ScreenConsts {
    TypedScreenSlot<MenuBackground> MENU_BACKGROUND{"MENU_BACKGROUND"};
    TypedScreenSlot<InfoPopUp> INFO{"INFO"};
    TypedScreenSlot<TeleportInfoPopUp> TELEPORT_INFO{"TELEPORT_INFO"};
    TypedScreenSlot<MainMenuScreen> MAIN_MENU_SCREEN{"MAIN_MENU_SCREEN"};
    TypedScreenSlot<WorldSelectionScreen> WORLD_SELECTION_SCREEN{"WORLD_SELECTION_SCREEN"};
    TypedScreenSlot<LevelSelectionScreen> LEVEL_SELECTION_SCREEN{"LEVEL_SELECTION_SCREEN"};
    TypedScreenSlot<GameScreen> GAME_SCREEN{"GAME_SCREEN"};
    TypedScreenSlot<PauseScreen> PAUSE_SCREEN{"PAUSE_SCREEN"};
    TypedScreenSlot<LevelCompleteScreen> LEVEL_COMPLETE_SCREEN{"LEVEL_COMPLETE_SCREEN"};
    TypedScreenSlot<LoadingScreen> LOADING_SCREEN{"LOADING_SCREEN"};
    TypedScreenSlot<ShopScreen> SHOP_SCREEN{"SHOP_SCREEN"};
    TypedScreenSlot<Popup> POPUP{"POPUP"};

    /// The name of the slot that holds the state; empty when none does.
    std::string_view nameOf(const IState* state) const;
};

} // namespace zubble
