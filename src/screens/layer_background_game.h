#pragma once

#include "platform/display/sprite.h"
#include "platform/physics/body.h"

#include <vector>

namespace zubble {

struct Camera;
class CloudsLayer;
class GameObjectFactory;
class ScrollLayer;
class Settings;
class ViewManager;

/// The flat backdrop behind a level: the world's gradient, its clouds and three strips of hills. It takes no touches,
/// and is empty until `prepare`.
class LayerBackgroundGame final : public Sprite {
public:
    LayerBackgroundGame(Settings& settings, const Camera& camera, const ViewManager& viewManager,
                        GameObjectFactory& factory);

    /// Call it at every level start, then `init`. It builds the layers anew only for another world, counted from 1.
    void prepare(int worldNumber, BodyPtr playerBody);
    /// Scatters new clouds.
    void init();
    /// Takes the clouds away.
    void reset();

    /// Show and hide the clouds and the hills; the gradient stays.
    void enter() { showScenery(true); }
    void exit() { showScenery(false); }

    /// The sweep of a view turn: +1 for a left turn, -1 for a right turn and 0 for a reset.
    void moveBackgroundCommand(int direction, double seconds);
    /// `zoom` is in world units across the stage.
    void performZoom(double zoom);

    /// The parallax of one frame; a tick listener for as long as the player has control.
    void update(double seconds);
    /// Makes the present camera and player what `update` measures from. Call it before `update` is added.
    void updatePreviousSpeeds();

private:
    void createLayers();
    void createHills();
    void showScenery(bool show);
    void onLayersRotationUpdate();
    double cameraSide() const;

    Settings& _settings;
    const Camera& _camera;
    const ViewManager& _viewManager;
    GameObjectFactory& _factory;

    int _preparedWorldId = -1;
    BodyPtr _playerBody;
    std::shared_ptr<CloudsLayer> _clouds;
    SpritePtr _hills = std::make_shared<Sprite>();
    /// From the farthest to the nearest.
    std::vector<std::shared_ptr<ScrollLayer>> _strips;

    double _previousCameraSide = 0;
    double _previousPlayerX = 0;
    /// How far the running sweep has gone, and how much of that the strips have followed.
    double _sweep = 0;
    double _previousSweep = 0;
};

} // namespace zubble
