#pragma once

#include "app/frame_rate_meter.h"
#include "app/level_life_cycle.h"
#include "app/navigator.h"
#include "app/power_up_controller.h"
#include "app/save_warning.h"
#include "model/game_main_model.h"
#include "model/level_model.h"
#include "model/local_data_manager.h"
#include "model/settings.h"
#include "platform/core/contract.h"
#include "platform/physics/space.h"
#include "play/gameplay.h"
#include "screens/screen_consts.h"
#include "services/admob_ads_manager.h"
#include "services/google_analytics_wrapper.h"
#include "services/sound_manager.h"
#include "toolkit/element/display_instance.h"
#include "world/game_assets_manager.h"
#include "world/game_object_factory.h"
#include "world/gpu2d_creator.h"

#include <optional>

namespace zubble {

class Gpu2dMainView;
class SoundsButtons;
struct HostServices;

/// Creates and keeps everything of one running game, and hands each request to the object that carries it out.
///
/// It starts in steps: the models at once, the store when the basic assets have loaded, and then the screens and the
/// rules of play. Apart from the public fields, nothing may be used before `isReadySignal`.
class GameController {
public:
    /// All four outlive the controller.
    GameController(const HostServices& host, Stage& stage, Gpu2dMainView& mainGameView, Scene& scene);
    ~GameController();

    void initLevel() { ready(_lifeCycle).initLevel(); }
    void resetGamePlay(std::string_view reason) { ready(_lifeCycle).resetGamePlay(reason); }
    void pauseGame() { ready(_play).flow.pauseGame(); }
    void playGame() { ready(_play).flow.playGame(); }
    void disableControl() { ready(_play).flow.disableControl(); }
    void enableControl() { ready(_play).flow.enableControl(); }
    void addOnlyEngineCommand() { ready(_play).flow.addOnlyEngineCommand(); }
    void makeZoomByDelta(double delta) { ready(_play).zoom.makeZoomByDelta(delta); }
    void zoomAnimation(double target, double seconds = 1, bool withBackdrop = true) {
        ready(_play).zoom.zoomAnimation(target, seconds, withBackdrop);
    }

    const Gameplay& gameplay() const { return ready(_play); }
    const Navigator& navigator() const { return ready(_navigator); }
    const LevelLifeCycle& lifeCycle() const { return ready(_lifeCycle); }

    /// The main menu has finished entering for the first time.
    Signal<> isReadySignal;
    /// The 2D textures are back after a lost context.
    Signal<> texturesRestored;
    /// A level is being shown, and is left for the menus.
    Signal<> enterGamePlayRequested;
    Signal<> enterMenuRequested;

    // In the order in which they are built: each may use those before it until it is destroyed.
    Settings settings;
    Space space;
    GameMainModel gameModel;
    Engine engine;
    LevelModel levelModel;
    GameAssetsManager gameAssetManager;
    Gpu2dCreator creator;
    GameObjectFactory gameObjectFactory;
    ScreenConsts screens;

private:
    /// One of the parts that come with the store. Throws `ContractError` before then.
    template <typename Part>
    static Part& ready(std::optional<Part>& part) {
        expects(part.has_value(), "the game controller was used before the game was ready");
        return *part;
    }
    template <typename Part>
    static const Part& ready(const std::optional<Part>& part) {
        expects(part.has_value(), "the game controller was used before the game was ready");
        return *part;
    }

    void storeReadyHandler();
    void createScreens();
    void createRules();

    void actionHandler(const ActionPtr& request);
    void goBack();
    void openWorld(int worldId);
    void toggle(void (SoundManager::*flip)());
    void endTry(void (LevelLifeCycle::*wayOut)());
    void pause();
    void showPopup(const PopupParams& params);
    void buyPack(const Action& action);
    void refuseInTutorial();

    const HostServices& _host;
    Gpu2dMainView& _mainGameView;
    GoogleAnalyticsWrapper _analytics;
    SoundManager _soundManager;
    LocalDataManager _dataManager;
    DisplayInstance _displayInstance;
    FrameRateMeter _frameRate;
    std::optional<PlayWorld> _world;

    std::unique_ptr<SoundsButtons> _soundsButtons;
    std::optional<AdmobAdsManager> _adsManager;
    std::optional<Navigator> _navigator;
    std::optional<Gameplay> _play;
    std::optional<LevelLifeCycle> _lifeCycle;
    std::optional<PowerUpController> _powerUps;
    std::optional<SaveWarning> _saveWarning;
    Scope _scope;
};

} // namespace zubble
