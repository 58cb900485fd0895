/*
 * Drives a level through its phases by reacting to signals, frame ticks and timers. `start` waits
 * for the loading screen, then has the assets and the level loaded; `initLevel` runs it hidden
 * until the frame rate settles or time runs out, and a row of timers then requests its showing,
 * zooms in and hands over control. `_phase` decides which requests count: falls, deaths and
 * returns to play matter only in `Playing`. Subscriptions in `_scope` last as long as the object,
 * while those in `_levelScope` end with the level. `cleanUp` must run before another level is
 * loaded, and a failed load goes back to the menu.
 */
#include "app/level_life_cycle.h"

#include "app/frame_rate_meter.h"
#include "app/navigator.h"
#include "model/game_main_model.h"
#include "model/level_model.h"
#include "model/next_level.h"
#include "play/gameplay.h"
#include "screens/game_screen.h"
#include "screens/layer_background_game.h"
#include "screens/level_complete_screen.h"
#include "screens/menu_background.h"
#include "screens/teleport_info_pop_up.h"
#include "services/analytics_consts.h"
#include "services/sound_consts.h"
#include "services/sound_manager.h"
#include "world/game_assets_manager.h"
#include "world/game_object_factory.h"

namespace zubble {

using namespace AnalyticsConsts;

namespace {

/// One set of assets holds every world.
constexpr int WORLD_ASSET_SET = 0;

/// A level is shown only above this frame rate, so that its first frames do not stutter.
constexpr double SETTLED_FPS = 20;
/// Milliseconds after its set-up by which a level is shown all the same, so that a slower machine still gets to play.
constexpr double SETTLE_DEADLINE = 2000;
// The steps of a level's start, in milliseconds after it has settled.
constexpr double PAUSE_AT = 90;
// The steps must keep this order: the zoom lasts from 800 to 1400, so it ends just as control is
// handed over.
constexpr double SHOW_AT = 100;
constexpr double ZOOM_IN_AT = 800;
constexpr double CONTROL_AT = 1400;

constexpr double LEVEL_INFO_SECONDS = 2;
constexpr int HELP_RESET_FREQUENCY = 8;

// The first test keeps zero out, as 0 % 8 is 0 too. With a frequency of 8 the counts 8, 16 and 24
// are due, while 7 and 9 are not.
bool isDue(int resetCounter, int frequency) {
    return resetCounter >= frequency && resetCounter % frequency == 0;
}

} // namespace

LevelLifeCycle::LevelLifeCycle(const Collaborators& with)
    : _play(with.play), _settings(_play.world.settings), _level(*_settings.levelModel), _screens(with.screens),
      _navigator(with.navigator), _backdrop(with.backdrop), _assets(with.assets), _sounds(with.sounds),
      _frameRate(with.frameRate), _reports(with.analytics, _level),
      _advertBreak(*_settings.adsManager, _settings.runtime.timers) {
    // Loading runs as a chain: assets that are ready start the level's own loading, and its
    // completion calls `initLevel`. A failure at either link ends in the menu.
    _assets.worldAssetsReady.add(_scope, &_level, &LevelModel::loadCurrentLevel);
    _assets.worldAssetsFailed.add(_scope, this, &LevelLifeCycle::backToMenu);
    _level.loadingComplete.add(_scope, this, &LevelLifeCycle::initLevel);
    _level.loadingFailed.add(_scope, this, &LevelLifeCycle::backToMenu);
    _play.world.playerCollisionSystem.resetSignal.add(_scope, this, &LevelLifeCycle::endTryByPlay);
    _play.collisionController.died.add(_scope, this, &LevelLifeCycle::endTryByPlay);

    // Both answers are worked out when asked. The hint controller comes and goes with tutorial
    // levels, hence the test before its use.
    _play.flow.isHeld = [this] { return _navigator.holdsPlay() || showsAdvert(); };
    _play.flow.keepsControl = [this] { return _hintController && _hintController->awaitsSwipe(); };
    _screens.TELEPORT_INFO->playerBody = _play.world.player.physics->body;
    _screens.TELEPORT_INFO->cameraSystem = &_play.world.cameraSystem;
    connectBackdrop();
}

void LevelLifeCycle::connectBackdrop() {
    _play.turns.sweepRequested.add(_scope, &_backdrop, &LayerBackgroundGame::moveBackgroundCommand);
    _play.zoom.backdropZoomed.add(_scope, &_backdrop, &LayerBackgroundGame::performZoom);
    _play.flow.controlEnabled.add(_scope, [this] {
        _backdrop.updatePreviousSpeeds();
        // The update on each frame has a scope of its own, so losing control stops it without
        // touching the subscriptions in `_scope`.
        _settings.runtime.ticks.add(_parallax, &_backdrop, &LayerBackgroundGame::update);
    });
    _play.flow.controlDisabled.add(_scope, &_parallax, &Scope::reset);
}

int LevelLifeCycle::awaitedHint() const {
    return _hintController ? _hintController->currentHintTypeWaitingToComplete() : HintConsts::NO_HINT.id;
}

// From the choice of a level to the player's first move.

void LevelLifeCycle::start(SingleLevelData& level) {
    if (_phase != Phase::None) {
        cleanUp();
    }
    _phase = Phase::Loading;
    _screens.MENU_BACKGROUND->stopStar();
    _level.setCurrentLevelData(level);
    _reports.started();
    loadBehindLoadingScreen();
}

void LevelLifeCycle::loadBehindLoadingScreen() {
    // Connected before `goTo`, so that the screen's entry cannot be missed. Loading waits for that
    // entry, and `cleanUp` withdraws the wait by dropping `_levelScope`.
    _screens.LOADING_SCREEN.get()->entered.addOnce(_levelScope,
                                                   [this](IState&) { _assets.initialize(WORLD_ASSET_SET); });
    _navigator.goTo(_screens.LOADING_SCREEN);
}

void LevelLifeCycle::initLevel() {
    _phase = Phase::Starting;
    countWhiteSheep();
    _play.world.beginLevel();
    _play.checkpoint.beginLevel();
    _backdrop.prepare(_settings.gameModel->currentWorldTexture(), _play.world.player.physics->body);
    _backdrop.init();

    resetGamePlay(RESET_REASON_INIT_PHYSICS);
    // Must follow the reset, which sets the zoom to `zoomInFactor` for this reason; in the other
    // order the level would start zoomed in.
    _play.zoom.set(Settings::zoomOutFactor);
    _play.flow.playGame();
    _settleDeadline = _settings.runtime.clock.now() + SETTLE_DEADLINE;
    _settings.runtime.ticks.add(_levelScope, this, &LevelLifeCycle::waitUntilSettled);
}

void LevelLifeCycle::countWhiteSheep() {
    int count = 0;
    _play.world.engine.getNodeList<GameObjectNode>().forEach(
        [&](const GameObjectNode& node) { count += isWhiteSheep(node.typeComponent->subType) ? 1 : 0; });
    _level.setTotalStars(count);
}

void LevelLifeCycle::waitUntilSettled(double /*seconds*/) {
    // Waits while the rate is 20 or less and the deadline is still ahead: 15 fps after 1500 ms
    // waits, 25 fps after 100 ms goes on, and so does 15 fps after 2000 ms.
    if (_frameRate.fps() <= SETTLED_FPS && _settings.runtime.clock.now() < _settleDeadline) {
        return;
    }
    _play.flow.disableControl();
    // Left connected, this would schedule the steps below again on each later frame.
    _settings.runtime.ticks.remove(this, &LevelLifeCycle::waitUntilSettled);

    Timers& timers = _settings.runtime.timers;
    timers.after(_levelScope, PAUSE_AT, [this] { _play.flow.pauseGame(); });
    timers.after(_levelScope, SHOW_AT,
                 [this] { _settings.requestAction({.id = Actions::LEVEL_INITIALIZATION_COMPLETED}); });
    // (1400 - 800) / 1000 gives a zoom of 0.6 seconds. Like the other steps it belongs to
    // `_levelScope`, so leaving the level meanwhile cancels it.
    timers.after(_levelScope, ZOOM_IN_AT,
                 [this] { _play.zoom.zoomAnimation(Settings::zoomInFactor, (CONTROL_AT - ZOOM_IN_AT) / 1000); });
    timers.after(_levelScope, CONTROL_AT, [this] { handOverControl(); });
}

void LevelLifeCycle::show() {
    _sounds.stopCurrentMusic();
    // Puts the level back to its start after the hidden run. This reason leaves the zoom alone, so
    // the view stays out for the later zoom-in.
    resetGamePlay(RESET_REASON_INIT_LEVEL);
    // The reset has started the level's time, which counts only from the player's first chance to move.
    _play.flow.suspend();
    playLevelMusic();
    _backdrop.enter();
    enterGamePlayRequested.dispatch();
    _navigator.goTo(_screens.GAME_SCREEN);
    _screens.MENU_BACKGROUND->exit();
}

void LevelLifeCycle::handOverControl() {
    _phase = Phase::Playing;
    _play.world.viewManager.resetRotation();
    _play.flow.resume();
}

void LevelLifeCycle::playLevelMusic() {
    // The remainder keeps the index in range: with 3 tracks, level 7 would play track 1.
    _sounds.playBackgroundMusic(_settings.gameModel->currentLevel % SoundConsts::BACKGROUND_MUSIC_NUM);
}

// Tries.

void LevelLifeCycle::resetGamePlay(std::string_view reason) {
    // The hidden reset from `initLevel` is neither reported nor allowed to start the tutorial.
    const bool seenByPlayer = reason != RESET_REASON_INIT_PHYSICS;
    if (seenByPlayer) {
        // Closes the running segment, so that the try that ends is reported with all of its time.
        _level.pauseTimer();
        _reports.reset(reason);
    }
    // Any other reason leaves the checkpoint as it stands, so a death goes back to the last one
    // kept.
    if (reason == RESET_REASON_BUTTON || reason == RESET_REASON_INIT_LEVEL) {
        _play.checkpoint.setToLevelStart();
    }

    callOffTeleport();
    _play.endTry();
    _play.checkpoint.restore();
    if (reason != RESET_REASON_INIT_LEVEL) {
        _play.zoom.set(Settings::zoomInFactor);
    }
    // Lifts the restrictions first, since `restartTutorial` then narrows the same flags and
    // buttons.
    allowEverything();
    if (seenByPlayer && (_level.isHintLevel() || _settings.gameModel->hintMode)) {
        restartTutorial();
    }
    showLevelInfo();
    interruptRepeatedResets();
}

void LevelLifeCycle::endTryByPlay(std::string_view reason) {
    // Until the player has the level no try has begun: its start puts the dog back itself, and a reset counted before
    // then would hand the level over before its start has run.
    if (_phase == Phase::Playing) {
        resetGamePlay(reason);
    }
}

void LevelLifeCycle::callOffTeleport() {
    TeleportInfoPopUp& teleport = *_screens.TELEPORT_INFO;
    if (!teleport.isExited()) {
        teleport.activate(false);
        teleport.exit();
    }
}

void LevelLifeCycle::allowEverything() {
    GameMainModel& game = *_settings.gameModel;
    game.activateButtonsInGame(true);
    game.isRotationLeftPossible = true;
    game.isRotationRightPossible = true;
    game.isRotationBackPossible = true;
    game.autoBackRotationEnabled = false;
    _screens.GAME_SCREEN->powerUpButtons.setActiveAll();
}

void LevelLifeCycle::restartTutorial() {
    // Made at the first tutorial reset and reused by later tries, until `cleanUp` discards it.
    if (!_hintController) {
        _hintController.emplace(_play, _screens);
    }
    _hintController->reset(_level.startData.currentHelpertId);
    _play.turns.inTutorial = true;
    // Undoes `setActiveAll` from just before; a hint later opens the one button that it teaches.
    _screens.GAME_SCREEN->powerUpButtons.setActiveNone();
    _settings.gameModel->autoBackRotationEnabled = true;
    _settings.gameModel->isRotationBackPossible = false;
}

void LevelLifeCycle::showLevelInfo() {
    struct OpeningLine {
        int worldId;
        std::string_view text;
    };
    // The third world's first level is also the game's first.
    constexpr std::array LINES{OpeningLine{1, GameScreen::THIS_IS_HINT_MODE_2_1},
                               OpeningLine{2, GameScreen::THIS_IS_HINT_MODE_1}};
    for (const OpeningLine& line : LINES) {
        if (_level.isCurrentLevelNamedAs(line.worldId, 0)) {
            _screens.GAME_SCREEN->setHintModeInfoText(line.text);
            _screens.GAME_SCREEN->showHintModeInfo(LEVEL_INFO_SECONDS);
        }
    }
}

void LevelLifeCycle::interruptRepeatedResets() {
    const bool advertReady = _advertBreak.prepare();
    const int resets = _level.levelResetCounter();
    // The advert goes first: when both are due, the help offer is skipped, even if no advert is
    // ready.
    if (isDue(resets, Settings::INTERSTITIAL_AD_RESET_FREQUENCY)) {
        if (advertReady) {
            _play.flow.suspend();
            _advertBreak.show([this] { resumeUnlessAwaited(); });
        }
    } else if (isDue(resets, HELP_RESET_FREQUENCY)) {
        _play.flow.suspend();
        const int powerUp = _settings.runtime.random.below(PowerUpModel::COINS);
        _navigator.interruptPlayWith({.text = "NEED HELP?\nUSE HELPERS!",
                                      .icon = _play.world.factory.createAllPowerUpsIcon(powerUp),
                                      .ok = {.id = Actions::RESUME}});
    }
}

void LevelLifeCycle::returnToPlay() {
    if (_phase != Phase::Playing) {
        return;
    }
    _navigator.releasePlay();
    _navigator.goTo(_screens.GAME_SCREEN);
    if (_hintController) {
        // Restores the hint's pause and turn limits; the call below then gives back control
        // without starting play while a hint is awaited.
        _hintController->loadSavedState();
    }
    resumeUnlessAwaited();
    if (PowerUpButtons& panel = _screens.GAME_SCREEN->powerUpButtons; panel.isEntered()) {
        panel.startTimer();
    }
}

void LevelLifeCycle::resumeUnlessAwaited() {
    // A panel or a spiral that is only going away waits for nothing.
    const PowerUpButtons& panel = _screens.GAME_SCREEN->powerUpButtons;
    // A panel that is still entering counts as open, so play does not start underneath it.
    const bool panelOpen = panel.isEntered() || panel.status() == StateStatusConsts::START_ENTER;
    if (panelOpen || _screens.TELEPORT_INFO->isUnderWay()) {
        return;
    }
    // A hint pauses play but needs control, or the swipe that it asks for could never be made.
    _play.flow.enableControl();
    if (awaitedHint() == HintConsts::NO_HINT.id) {
        _play.flow.playGame();
    }
}

// The end of a level, and the ways out of it.

void LevelLifeCycle::complete(const LevelCompleteVars& result) {
    // Set at once, so that a fall or a death from now on cannot reset the finished level.
    _phase = Phase::Complete;
    _reports.completed(result);
    _play.flow.suspend();
    _sounds.stopCurrentMusic();
    _sounds.playSound(result.totalGatheredStarsInLevel > 0 ? SoundConsts::WIN_MUSIC : SoundConsts::LOSE_SOUND);
    _navigator.goTo(_screens.LEVEL_COMPLETE_SCREEN, LevelCompleteScreen::entryVars(result));
}

void LevelLifeCycle::restart() {
    // Also reached from `Complete`, where falls and deaths are ignored until the phase is put
    // back. Nothing is reloaded: the same level goes back to its start.
    _phase = Phase::Playing;
    // First, so that the reset finds play no longer held by the screen that asked for it.
    _navigator.goTo(_screens.GAME_SCREEN);
    resetGamePlay(RESET_REASON_BUTTON);
    _screens.MENU_BACKGROUND->stopStar();
    _screens.MENU_BACKGROUND->exit();
    playLevelMusic();
    _screens.GAME_SCREEN->resetPowerUpButtons();
}

void LevelLifeCycle::goToNextLevel() {
    cleanUp();
    _phase = Phase::Loading;
    _screens.MENU_BACKGROUND->stopStar();
    _level.setCurrentLevelData(chooseNextLevel(_level));
    // With an advert ready, loading starts only from its callback; otherwise it starts at once.
    if (_advertBreak.prepare()) {
        _advertBreak.show([this] { loadBehindLoadingScreen(); });
    } else {
        loadBehindLoadingScreen();
    }
}

// Also handles both kinds of failed load, so it cannot assume that a level was ever set up.
void LevelLifeCycle::backToMenu() {
    _sounds.stopCurrentMusic();
    _sounds.playMusic(SoundConsts::MENU_MUSIC, ENDLESS_REPEATS);
    cleanUp();
    _backdrop.exit();
    enterMenuRequested.dispatch();
    _navigator.goTo(_screens.LEVEL_SELECTION_SCREEN);
}

void LevelLifeCycle::cleanUp() {
    // Comes first, so that a fall or a death signalled during the teardown finds no try to end.
    _phase = Phase::None;
    _levelScope.reset();
    _advertBreak.cancel();
    _navigator.releasePlay();
    _settings.gameModel->hintMode = false;
    if (_hintController) {
        // Must happen before `endLevel`, as `destroy` still needs the current helper's entity to
        // give the glowing platform its normal look back.
        _hintController->destroy();
        _hintController.reset();
    }
    _play.turns.inTutorial = false;
    callOffTeleport();
    _screens.GAME_SCREEN->resetPowerUpButtons();
    _settings.gameModel->activateButtonsInGame(false);

    _play.frenzyController.finishFrenzy();
    _play.frenzyController.forgetSaved();
    _play.endTry();
    _play.flow.stop();
    _level.cleanUpCurrentLevel();
    _play.world.endLevel();
    _backdrop.reset();
}

} // namespace zubble
