#pragma once

#include "app/gpu2d_main_view.h"
#include "app/native_button_controller.h"
#include "platform/display/display_renderer.h"
#include "platform/display/stage.h"
#include "platform/display/sub_texture.h"
#include "platform/host/application.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_renderer.h"

#include <string>

namespace zubble {

class GameController;

/// The application: it starts the game behind the splash and draws every frame, and holds no rule of the game.
/// A start-up that fails is one line on standard error and a non-zero exit.
class Main final : public Application {
public:
    /// Unless it is empty, `levelFileOverride` stands in for every level's file.
    explicit Main(const HostServices& host, std::string levelFileOverride = {});
    ~Main() override;

    Stage& stage() override { return *_stage; }
    std::optional<SteeringControls> steeringControls() const override;
    void draw(GpuDevice& device) override;
    void backKeyPressed() override;
    void deactivated() override;
    void activated() override;
    void contextLost() override { _contextLost = true; }
    void contextRestored(GpuDevice* device) override;

    bool showsSplash() const { return !_ready || !_active || _contextLost; }
    /// Null during the first frames.
    GameController* gameController() const { return _gameController.get(); }

private:
    void buildSplash();
    void startGame();
    void drawLevel(GpuDevice& device);
    void advanceClips(double seconds);
    void fail(std::string_view reason) const;

    const HostServices& _host;
    std::string _levelFileOverride;
    /// Covers the game while it starts, while it is away and while its GPU context is lost.
    StagePtr _splash;
    /// The picture in the middle of the splash.
    SubTexturePtr _splashScreen;
    StagePtr _stage;
    std::shared_ptr<Gpu2dMainView> _mainGameView;
    Scene _scene;
    DisplayRenderer _displayRenderer;
    SceneRenderer _sceneRenderer;
    std::unique_ptr<GameController> _gameController;
    std::optional<NativeButtonController> _nativeButtonController;

    bool _ready = false;
    bool _active = true;
    bool _contextLost = false;
    bool _levelShown = false;
    Scope _activation;
    Scope _scope;
};

} // namespace zubble
