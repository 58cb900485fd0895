#pragma once

#include "model/actions.h"
#include "platform/core/scope.h"
#include "platform/display/display_object.h"

namespace zubble {

class GameScreen;
class InfoPopUp;
class LevelLifeCycle;
class Navigator;
class PowerUpModel;
class Settings;
class Sound;
class SoundManager;
struct Gameplay;
struct ScreenConsts;

/// Everything about power-ups: the panel, their use, and buying them in the shop.
class PowerUpController {
public:
    PowerUpController(Gameplay& play, ScreenConsts& screens, Navigator& navigator, const LevelLifeCycle& lifeCycle,
                      SoundManager& sounds);

    /// Opens or closes the panel, as far as the moment and the tutorial allow.
    void togglePanel();
    /// Uses one, or offers the shop when there is none.
    void use(int powerUpId);
    /// The point is in physics units.
    void finishTeleport(glm::dvec2 point);

    void openShop(int powerUpId);
    /// Asks whether to buy the pack, or says that the coins do not suffice.
    void offerPack(int powerUpId, int pack, int price);

private:
    void openPanel();
    void offerMore(int powerUpId);
    void beginTeleport();
    void announce(int powerUpId);
    void showIcon(InfoPopUp& popup, int powerUpId, Sound* loop = nullptr);
    void unlockPanelAfter(AScreen& popup);
    DisplayObjectPtr iconOf(int powerUpId) const;
    void inventoryChanged();

    Gameplay& _play;
    Settings& _settings;
    PowerUpModel& _inventory;
    ScreenConsts& _screens;
    GameScreen& _gameScreen;
    Navigator& _navigator;
    const LevelLifeCycle& _lifeCycle;
    SoundManager& _sounds;
    Scope _scope;
};

} // namespace zubble
