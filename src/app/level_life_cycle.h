#pragma once

#include "app/advert_break.h"
#include "app/hint_controller.h"
#include "app/level_reports.h"

#include <optional>

namespace zubble {

class FrameRateMeter;
class GameAssetsManager;
class GoogleAnalyticsWrapper;
class LayerBackgroundGame;
class Navigator;
class SoundManager;
struct SingleLevelData;

/// Takes a level from the moment that it is chosen to the moment that it is left: loading, settling behind the
/// loading screen, the tries with their resets, the end, and the way on or back to the menus.
class LevelLifeCycle {
public:
    /// All of them outlive the life cycle.
    struct Collaborators {
        Gameplay& play;
        ScreenConsts& screens;
        Navigator& navigator;
        LayerBackgroundGame& backdrop;
        GameAssetsManager& assets;
        SoundManager& sounds;
        GoogleAnalyticsWrapper& analytics;
        const FrameRateMeter& frameRate;
    };

    enum class Phase { None, Loading, Starting, Playing, Complete };

    explicit LevelLifeCycle(const Collaborators& with);

    void start(SingleLevelData& level);
    /// Sets up the level whose entities were just loaded, and runs it behind the loading screen.
    void initLevel();
    /// Brings the level onto the screen.
    void show();
    /// Puts the level back to its checkpoint. The reason is one of `AnalyticsConsts`.
    void resetGamePlay(std::string_view reason);
    /// Goes to the game screen, and plays on unless the panel, a teleport or a hint is waiting for the player.
    void returnToPlay();
    void complete(const LevelCompleteVars& result);

    // The ways out of the pause screen and the level-complete screen.
    void restart();
    void goToNextLevel();
    void backToMenu();

    Phase phase() const { return _phase; }
    /// A level has been handed to the player and not left yet.
    bool isUnderWay() const { return _phase == Phase::Playing || _phase == Phase::Complete; }
    bool showsAdvert() const { return _advertBreak.running(); }
    /// Null outside a tutorial level.
    const HintController* hintController() const { return _hintController ? &*_hintController : nullptr; }
    /// `HintConsts::NO_HINT` outside a tutorial level.
    int awaitedHint() const;

    Signal<> enterGamePlayRequested;
    Signal<> enterMenuRequested;

private:
    void connectBackdrop();
    void loadBehindLoadingScreen();
    void countWhiteSheep();
    void waitUntilSettled(double seconds);
    void handOverControl();
    void playLevelMusic();
    void resumeUnlessAwaited();

    /// A fall or a death, which ends only a try that the player has been given.
    void endTryByPlay(std::string_view reason);
    void callOffTeleport();
    void allowEverything();
    void restartTutorial();
    void showLevelInfo();
    void interruptRepeatedResets();
    void cleanUp();

    Gameplay& _play;
    Settings& _settings;
    LevelModel& _level;
    ScreenConsts& _screens;
    Navigator& _navigator;
    LayerBackgroundGame& _backdrop;
    GameAssetsManager& _assets;
    SoundManager& _sounds;
    const FrameRateMeter& _frameRate;
    LevelReports _reports;
    AdvertBreak _advertBreak;
    std::optional<HintController> _hintController;
    Phase _phase = Phase::None;
    /// The clock's time by which the level is shown, settled or not.
    double _settleDeadline = 0;
    Scope _parallax;
    Scope _levelScope;
    Scope _scope;
};

} // namespace zubble
