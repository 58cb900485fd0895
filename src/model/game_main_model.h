#pragma once

#include "model/data_manager.h"
#include "model/settings.h"

#include <functional>
#include <string_view>

namespace zubble {

/// One stored switch.
struct GameDataVO {
    /// The store's column for it.
    std::string_view id;
    /// -1 until the store has loaded it.
    int value = -1;

    bool isSet() const { return value > 0; }
};

/// The game-wide state of play, which the controller and the play systems read and write, and the stored switches.
class GameMainModel {
public:
    /// `lowestY` while no level is loaded.
    static constexpr double NO_LOWEST_Y = 2147483647;

    explicit GameMainModel(Settings& settings) : _settings(settings) {}

    /// The world's number in the names of textures.
    int currentWorldTexture() const { return currentWorld + 1; }

    /// Whether the pause and power-up buttons may act now.
    bool buttonsInGameActive() const { return _buttonsInGameActive && !(isPlayInTransition && isPlayInTransition()); }
    void activateButtonsInGame(bool active) { _buttonsInGameActive = active; }

    /// Takes the switches that the row has a value for.
    void setGameData(const GameDataRow& row);
    /// Writes a switch to the level model's store, if there is one.
    void saveSingleGameData(const GameDataVO& record);

    /// Connected from above: true while the view turns or the teleport popup comes or goes.
    std::function<bool()> isPlayInTransition;

    /// Steering and turns are accepted.
    bool isControlEnabled = false;
    bool isPlayerMoving = false;
    bool isRotationLeftPossible = false;
    bool isRotationRightPossible = false;
    /// A swipe during a turn may queue the turn back.
    bool isRotationBackPossible = false;
    /// Every turn queues the turn back, as in tutorials.
    bool autoBackRotationEnabled = false;
    /// Makes every reset behave as in a tutorial level.
    bool hintMode = false;

    /// World units across the screen.
    double currentZoom = Settings::zoomInFactor;
    int currentWorld = 0;
    /// The index among the world's normal levels, or among its bonus levels.
    int currentLevel = 0;
    /// The height of the level's lowest object, in world units.
    double lowestY = NO_LOWEST_Y;

    GameDataVO IS_MUSIC_MUTED{"m"};
    GameDataVO IS_SOUND_MUTED{"n"};

private:
    Settings& _settings;
    bool _buttonsInGameActive = false;
};

} // namespace zubble
