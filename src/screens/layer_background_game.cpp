/*
 * Builds the backdrop of a world and then shifts it by differences. `prepare` makes the layers;
 * after that `update` follows the dog and the camera, `moveBackgroundCommand` runs a timed sweep,
 * and `performZoom` sinks the hills and the clouds. Both `update` and the sweep remember the last
 * value they saw and pass on the change since then, so the remembered values must be set before
 * the first step.
 */
#include "screens/layer_background_game.h"

#include "model/settings.h"
#include "platform/scene/camera.h"
#include "play/view_manager.h"
#include "screens/clouds_layer.h"
#include "screens/scroll_layer.h"
#include "toolkit/util/utils.h"
#include "world/assets_const.h"
#include "world/game_object_factory.h"
#include "world/gpu2d_creator.h"

namespace zubble {
namespace {

struct Strip {
    /// Follows the world's number.
    std::string_view picture;
    /// In heights of the nearest strip.
    double top;
    /// The picture's pixels for each world unit that the camera moves.
    double parallax;
};

/// From the farthest to the nearest.
constexpr std::array<Strip, 3> STRIPS{{
    {AssetsConst::S_WORLD_BKG_1, 99.0 / 487, 20},
    {AssetsConst::S_WORLD_BKG_2, 38.0 / 487, 25},
    {AssetsConst::S_WORLD_BKG_3, 0, 35},
}};

/// Pixels for each physics unit that the dog moves.
constexpr double CLOUD_PARALLAX = 0.2;
/// At the farthest zoom: how far the clouds have sunk, as a share of the stage's height, and their share of speed.
constexpr double FAR_CLOUD_DROP = 0.1;
constexpr double FAR_CLOUD_SPEED = 0.2;

} // namespace

LayerBackgroundGame::LayerBackgroundGame(Settings& settings, const Camera& camera, const ViewManager& viewManager,
                                         GameObjectFactory& factory)
    : _settings(settings), _camera(camera), _viewManager(viewManager), _factory(factory),
      _clouds(std::make_shared<CloudsLayer>(settings)) {
    touchable = false;
}

// The body is replaced at each call, even when the layers stay. A number of 0 or less, or the one
// already built, leaves them alone.
void LayerBackgroundGame::prepare(int worldNumber, BodyPtr playerBody) {
    _playerBody = std::move(playerBody);
    if (worldNumber > 0 && worldNumber != _preparedWorldId) {
        _preparedWorldId = worldNumber;
        createLayers();
    }
}

void LayerBackgroundGame::createLayers() {
    // The order of adding is the order of drawing: gradient, clouds, then hills in front.
    removeChildren();
    addChild(_factory.getBackgroundByWorldId(_preparedWorldId));
    addChild(_clouds);
    addChild(_hills);
    _clouds->createClouds(_preparedWorldId);
    createHills();
}

void LayerBackgroundGame::createHills() {
    const auto textureOf = [this](const Strip& strip) {
        return _settings.creator->getTexture(Utils::createPrefix(_preparedWorldId).append(strip.picture));
    };

    _hills->removeChildren();
    _strips.clear();
    for (const Strip& strip : STRIPS) {
        _strips.push_back(_hills->add<ScrollLayer>(textureOf(strip), _settings));
        // In unscaled picture pixels, as `_hills` is scaled once all strips are in it: with a
        // nearest picture 487 high, the farthest strip stands at y = 99.
        _strips.back()->y = strip.top * textureOf(STRIPS.back())->height();
    }
    _hills->scaleToHeight(_settings.h(Settings::bkgScale));
    _hills->y = _settings.h(1 - Settings::bkgScale);
}

void LayerBackgroundGame::init() {
    _clouds->initialize();
}

void LayerBackgroundGame::reset() {
    _clouds->reset();
}

void LayerBackgroundGame::showScenery(bool show) {
    _clouds->visible = show;
    _hills->visible = show;
}

void LayerBackgroundGame::moveBackgroundCommand(int direction, double seconds) {
    _clouds->doRotationMovement(direction, seconds);
    // Both start from 0, or the first step would jump by what an earlier sweep left behind.
    _sweep = _previousSweep = 0;
    _settings.runtime.tweens.to(
        scope, {{&_sweep, _settings.w(direction)}},
        {.seconds = seconds, .ease = Ease::CircInOut, .onUpdate = [this] { onLayersRotationUpdate(); }});
}

void LayerBackgroundGame::onLayersRotationUpdate() {
    for (const auto& strip : _strips) {
        // All strips get the same shift here, without parallax, so a full sweep moves them by one
        // stage width.
        strip->updateOffsetX(_previousSweep - _sweep);
    }
    _previousSweep = _sweep;
}

void LayerBackgroundGame::performZoom(double zoom) {
    // 1 at `zoomInFactor`, 0 at `zoomOutFactor`. At 1 the hills stand where `createHills` put
    // them; at 0 their top is at the stage's lower edge.
    const double nearness = (Settings::zoomOutFactor - zoom) / (Settings::zoomOutFactor - Settings::zoomInFactor);
    _hills->y = _settings.h(1 - nearness * Settings::bkgScale);
    _clouds->y = _settings.h(FAR_CLOUD_DROP * (1 - nearness));
    _clouds->doZoomDirect(std::lerp(Settings::cloudsZoomScale, 1.0, nearness),
                          std::lerp(FAR_CLOUD_SPEED, 1.0, nearness));
}

void LayerBackgroundGame::update(double) {
    if (!_playerBody) {
        return;
    }
    // Previous minus present, so the layers move against the motion.
    const double playerMotion = _previousPlayerX - _playerBody->position().x;
    _clouds->updateMovingCurrentClouds(playerMotion * _clouds->sizeScale() * CLOUD_PARALLAX);

    // A step of 0.1 units with a side factor of 1 gives -0.1: the farthest strip shifts by -2, the
    // nearest by -3.5.
    const double sideMotion = (_previousCameraSide - cameraSide()) * _viewManager.currentViewModel().sideFactor;
    for (std::size_t i = 0; i < _strips.size(); ++i) {
        _strips[i]->updateOffsetX(sideMotion * STRIPS[i].parallax);
    }
    // Comes last, as both differences above need the old values.
    updatePreviousSpeeds();
}

void LayerBackgroundGame::updatePreviousSpeeds() {
    _previousCameraSide = cameraSide();
    if (_playerBody) {
        _previousPlayerX = _playerBody->position().x;
    }
}

double LayerBackgroundGame::cameraSide() const {
    return _viewManager.currentViewModel().getValueBySideAxis(_camera.position);
}

} // namespace zubble
