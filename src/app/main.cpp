/*
 * Brings the game up in stages and picks what each frame shows. The constructor builds the splash
 * and books the start for a later frame; `startGame` then creates the controller, whose signals
 * set the flags read here. `draw` shows the splash stage while the game is not ready, not active
 * or without its GPU context, and otherwise layers the level and the UI from the game stage. A
 * file error during start-up goes through `fail`, and the splash stays because `_ready` is never
 * set.
 */
#include "app/main.h"

#include "app/game_controller.h"
#include "platform/core/failure.h"
#include "platform/display/quad.h"
#include "platform/gpu/gpu_device.h"
#include "play/gameplay.h"
#include "screens/game_screen.h"
#include "screens/menu_background.h"
#include "services/sound_bundle.h"

#include <cmath>
#include <cstdlib>

namespace zubble {

namespace {

constexpr Rgb SPLASH_COLOR = 0x317EB4;
/// A share of the stage's width.
constexpr double SPLASH_PICTURE_WIDTH = 0.4;
constexpr double ACTIVATION_MILLISECONDS = 100;

} // namespace

Main::Main(const HostServices& host, std::string levelFileOverride)
    : _host(host), _levelFileOverride(std::move(levelFileOverride)),
      _splash(std::make_shared<Stage>(host.stageSize.x, host.stageSize.y)),
      _stage(std::make_shared<Stage>(host.stageSize.x, host.stageSize.y)), _mainGameView(_stage->add<Gpu2dMainView>()) {
    try {
        buildSplash();
    } catch (const FileError& error) {
        // Returning here leaves both tick handlers unregistered, so `startGame` never runs.
        fail(error.what());
        return;
    }
    host.runtime.ticks.add(_scope, this, &Main::advanceClips);
    // Loading begins with the second frame, so that the splash is up while it takes its time.
    host.runtime.ticks.addOnce(_scope,
                               [this](double) { _host.runtime.timers.after(_scope, 0, [this] { startGame(); }); });
}

Main::~Main() = default;

std::optional<SteeringControls> Main::steeringControls() const {
    // `_ready` is set by the controller's own signal, so past this check the controller exists.
    if (!_ready) {
        return std::nullopt;
    }
    const MobileGameControl& control = _gameController->gameplay().gameControlProxy;
    return SteeringControls{*_gameController->screens.GAME_SCREEN->controlContainer, *control.leftButton,
                            *control.rightButton};
}

void Main::draw(GpuDevice& device) {
    // Comes before the splash check, so textures are prepared while the splash still covers the
    // game.
    if (_gameController) {
        _gameController->gameAssetManager.prepareTextures(device);
    }
    device.beginFrame(SPLASH_COLOR);
    if (showsSplash()) {
        _displayRenderer.draw(device, *_splash);
        return;
    }
    device.release(_splashScreen->texture);
    // A menu background that covers the whole stage would hide the level, so drawing it is
    // skipped.
    if (!_gameController->screens.MENU_BACKGROUND->coversStage()) {
        drawLevel(device);
    }
    // The same stage is drawn twice in a frame, once per layer. `drawLevel` may have left it on
    // the background layer, so the UI layer must be chosen again here, and drawn last to lie on
    // top.
    _mainGameView->setLayerUI();
    _displayRenderer.draw(device, *_stage);
}

void Main::drawLevel(GpuDevice& device) {
    // With no level shown the background layer is left out, but the scene is still drawn.
    if (_levelShown) {
        _mainGameView->setLayerBackgroundGame();
        _displayRenderer.draw(device, *_stage);
    }
    _sceneRenderer.draw(device, _scene, _stage->size);
}

void Main::backKeyPressed() {
    if (_ready) {
        _nativeButtonController->backKeyPressed();
    }
}

void Main::deactivated() {
    // Drops a pending activation. If the game comes back and leaves again after 60 ms, the timer
    // due at 100 ms would otherwise mark it active while it is away.
    _activation.reset();
    _active = false;
}

void Main::activated() {
    _host.runtime.timers.after(_activation, ACTIVATION_MILLISECONDS, [this] { _active = true; });
}

void Main::contextRestored(GpuDevice* device) {
    // When there are textures to restore, `_contextLost` stays set until `texturesRestored` fires,
    // and the splash stays up that long. Otherwise there is nothing to wait for.
    if (device && _gameController) {
        _gameController->gameAssetManager.restoreTextures(*device);
    } else {
        _contextLost = false;
    }
}

void Main::buildSplash() {
    const Point size = _splash->size;
    _splashScreen = GameAssetsManager::loadSplashScreen(_host.dataFolder);
    const auto picture = _splash->add<Image>(_splashScreen);
    picture->scaleToWidth(size.x * SPLASH_PICTURE_WIDTH);
    // Rounded down to whole units: on a stage 1001 wide the picture is 400.4 wide, and 300.3
    // becomes 300.
    picture->setPosition(std::floor((size.x - picture->width()) / 2), std::floor((size.y - picture->height()) / 2));
}

void Main::startGame() {
    try {
        SoundBundle::load(_host.audio, _host.dataFolder);
    } catch (const FileError& error) {
        fail(error.what());
        return;
    }

    _gameController = std::make_unique<GameController>(_host, *_stage, *_mainGameView, _scene);
    _gameController->settings.levelFileOverride = _levelFileOverride;
    _nativeButtonController.emplace(_gameController->settings);
    _gameController->enterGamePlayRequested.add(_scope, [this] { _levelShown = true; });
    _gameController->enterMenuRequested.add(_scope, [this] { _levelShown = false; });
    _gameController->isReadySignal.addOnce(_scope, [this] { _ready = true; });
    _gameController->texturesRestored.add(_scope, [this] { _contextLost = false; });
}

void Main::advanceClips(double seconds) {
    // The stage's clock stands still behind the splash, so clips do not run on unseen.
    if (!showsSplash()) {
        _stage->frameClock.advance(seconds);
    }
}

void Main::fail(std::string_view reason) const {
    reportFailure(reason);
    _host.quit(EXIT_FAILURE);
}

} // namespace zubble
