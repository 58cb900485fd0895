#pragma once

#include "platform/core/signal.h"
#include "play/hint_consts.h"

namespace zubble {

class Entity;
class GameScreen;
class HintModel;
class Settings;
struct Gameplay;
struct ScreenConsts;

/// Runs a tutorial level. The current helper platform glows; landing on it pauses play and shows its hint, and the
/// one action that the hint teaches goes on to the next. Turns off the taught path are forbidden or turned back.
class HintController {
public:
    HintController(Gameplay& play, ScreenConsts& screens);

    /// Starts, or starts again, at the helper with that index.
    void reset(int helperIndex);
    /// Takes the glow and the cloud away and waits for nothing more.
    void destroy();
    /// For the return from another screen: brings back the hint's pause and the turns that the tutorial allows.
    void loadSavedState();

    /// `NO_HINT`, `AUX_WAITING` while a hint is shown but not yet armed, or else the id of the awaited hint.
    int currentHintTypeWaitingToComplete() const { return _awaited; }
    bool awaitsSwipe() const;
    bool awaitsPowerUp() const;

private:
    void landingHandler(Entity& platform);
    void setHintReaction(int hintId);
    void hintPowerUp(int powerUpId);
    void completeOn(Signal<>& action);
    void helperComplete();
    void guideTeleport();
    void allowTurns(bool left, bool right);
    void startHighlight();
    void stopHighlightPlatform();

    Gameplay& _play;
    Settings& _settings;
    ScreenConsts& _screens;
    GameScreen& _gameScreen;
    HintModel& _model;
    int _awaited = HintConsts::NO_HINT.id;
    bool _leftTurnAllowed = false;
    bool _rightTurnAllowed = false;
    Scope _glow;
    Scope _hint;
    Scope _running;
};

} // namespace zubble
