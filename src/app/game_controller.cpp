/*
 * Builds the parts of the running game and joins them up, then turns requests into calls on the
 * part that carries them out. Start-up goes in stages: the constructor connects the signals and
 * asks for the basic assets, their arrival starts the data manager, and once that is ready the
 * screens, the navigator and the rules are created, in that order. From then on actionHandler
 * looks a request up in its table, checks it and passes it on. Until the navigator and the rules
 * exist, the requests in that table are refused.
 */
#include "app/game_controller.h"

#include "app/gpu2d_main_view.h"
#include "app/ui_sounds.h"
#include "platform/adverts/advert_provider.h"
#include "platform/core/failure.h"
#include "platform/host/application.h"
#include "platform/scene/scene.h"
#include "screens/game_screen.h"
#include "screens/layer_background_game.h"
#include "screens/level_complete_screen.h"
#include "screens/level_selection_screen.h"
#include "screens/loading_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/menu_background.h"
#include "screens/pause_screen.h"
#include "screens/popup.h"
#include "screens/shop_screen.h"
#include "screens/sounds_buttons.h"
#include "screens/teleport_info_pop_up.h"
#include "screens/world_selection_screen.h"

#include <fmt/core.h>

#include <cstdlib>

namespace zubble {

namespace {

/// Physics units a second under which a contact does not bounce.
constexpr double ELASTIC_THRESHOLD = 30;

/// The asset manager needs these from the moment that it is built.
Settings& describeHost(Settings& settings, const HostServices& host) {
    settings.stageWidth = host.stageSize.x;
    settings.stageHeight = host.stageSize.y;
    settings.dataFolder = host.dataFolder.string();
    settings.storageFolder = host.storageFolder.string();
    return settings;
}

} // namespace

GameController::GameController(const HostServices& host, Stage& stage, Gpu2dMainView& mainGameView, Scene& scene)
    : settings(host.runtime), space(Settings::gravity, ELASTIC_THRESHOLD), gameModel(settings),
      levelModel(engine, settings), gameAssetManager(describeHost(settings, host)), creator(gameAssetManager),
      gameObjectFactory(settings, gameAssetManager), _host(host), _mainGameView(mainGameView),
      _analytics(host.analytics), _soundManager(host.audio, gameModel), _dataManager(settings, levelModel),
      _frameRate(host.runtime.ticks) {
    // The settings carry the addresses of this object's own members as well as the caller's stage
    // and scene, so whatever reads them must not outlive the controller.
    settings.stage = &stage;
    settings.scene = &scene;
    settings.space = &space;
    settings.gameModel = &gameModel;
    settings.levelModel = &levelModel;
    settings.creator = &creator;
    levelModel.dataManager = &_dataManager;
    _world.emplace(settings, engine, gameObjectFactory);
    _displayInstance.registerGpu2d(gameAssetManager);

    settings.actionRequestedSignal.add(_scope, this, &GameController::actionHandler);
    settings.soundRequestedSignal.add(
        _scope, [this](std::string_view name, double volume) { _soundManager.playSound(name, 0, volume); });
    gameAssetManager.texturesRestored.add(_scope, &texturesRestored, &Signal<>::dispatch);

    // Whatever fails has said why by then.
    const auto giveUp = [this] { _host.quit(EXIT_FAILURE); };
    // These are connected before the assets are asked for, so that a signal sent from within that
    // call is not missed. Each link of the chain runs once.
    gameAssetManager.basicsAssetsFailed.addOnce(_scope, giveUp);
    _dataManager.openingFailed.addOnce(_scope, giveUp);
    gameAssetManager.basicsAssetsReady.addOnce(_scope, &_dataManager, &LocalDataManager::init);
    _dataManager.ready.addOnce(_scope, this, &GameController::storeReadyHandler);
    gameAssetManager.initializeBasicAssets();
}

// Defined here, where SoundsButtons is a complete type, as deleting the held one requires.
GameController::~GameController() = default;

// Second half of the construction. The screens come first, because the navigator takes them and
// the rules reach into the game screen.
void GameController::storeReadyHandler() {
    createScreens();
    _host.adverts.attach(_mainGameView.layerAdverts, gameAssetManager.getFont());
    // The pointer is to the object inside the optional, so another emplace would leave the
    // settings pointing at a destroyed manager.
    settings.adsManager = &_adsManager.emplace(_host.adverts, _host.runtime.timers);
    levelModel.doLevelActivation();
    levelModel.doLevelBlackActivation();

    // Connected before the navigator is built, so that an entry into the menu made during its
    // construction counts too. Later visits to the menu do not signal again.
    screens.MAIN_MENU_SCREEN->entered.addOnce(_scope, [this](IState&) { isReadySignal.dispatch(); });
    _navigator.emplace(settings, screens);
    createRules();
    _soundManager.playMusic(SoundConsts::MENU_MUSIC, ENDLESS_REPEATS);
}

// The order of the calls is the stacking order: the loading screen lies over the game and the
// menus, and the popup over everything else laid here.
void GameController::createScreens() {
    const ScreenContext context{settings, screens, gameObjectFactory};
    const auto layOnTop = [this](const AScreen& screen) { _mainGameView.layerUI->addChild(screen.visual()); };

    layOnTop(screens.MENU_BACKGROUND.create(context));
    screens.MENU_BACKGROUND->enter();
    screens.INFO.create(context);
    screens.TELEPORT_INFO.create(context);
    // One set of buttons serves both the main menu and the pause screen, so it is made before
    // either and must last as long as they do.
    _soundsButtons = std::make_unique<SoundsButtons>(context);
    _soundsButtons->enter();

    layOnTop(screens.MAIN_MENU_SCREEN.create(context, *_soundsButtons));
    layOnTop(screens.WORLD_SELECTION_SCREEN.create(context));
    layOnTop(screens.LEVEL_SELECTION_SCREEN.create(context));
    layOnTop(screens.GAME_SCREEN.create(context));
    layOnTop(screens.PAUSE_SCREEN.create(context, *_soundsButtons));
    layOnTop(screens.LEVEL_COMPLETE_SCREEN.create(context));
    layOnTop(screens.LOADING_SCREEN.create(context));
    layOnTop(screens.SHOP_SCREEN.create(context));
    layOnTop(screens.POPUP.create(context));
}

// Each object takes references to those made before it, so the order is fixed: the life cycle
// needs the play and the backdrop, and the power-ups and the save warning need the life cycle.
void GameController::createRules() {
    const auto backdrop = _mainGameView.layerBackgroundGame->add<LayerBackgroundGame>(
        settings, settings.scene->camera, _world->viewManager, gameObjectFactory);
    _play.emplace(*_world, _soundManager, *screens.GAME_SCREEN->controlContainer, screens.GAME_SCREEN->frenzyIndicator);
    _lifeCycle.emplace(LevelLifeCycle::Collaborators{*_play, screens, *_navigator, *backdrop, gameAssetManager,
                                                     _soundManager, _analytics, _frameRate});
    _powerUps.emplace(*_play, screens, *_navigator, *_lifeCycle, _soundManager);
    _saveWarning.emplace(settings, screens, *_navigator, *_lifeCycle, _dataManager);

    _lifeCycle->enterGamePlayRequested.add(_scope, &enterGamePlayRequested, &Signal<>::dispatch);
    _lifeCycle->enterMenuRequested.add(_scope, &enterMenuRequested, &Signal<>::dispatch);
    gameModel.isPlayInTransition = [this] {
        const AScreen& teleport = *screens.TELEPORT_INFO;
        // The teleport panel counts as in transition while it is neither fully in nor fully out.
        // With the view at rest and the panel exited the answer is false; while the panel is on
        // its way in it is true.
        return _world->viewManager.currentRotationType() != RotationType::NO_ROTATION ||
               !(teleport.isEntered() || teleport.isExited());
    };
}

// Checks come before any effect, so a refused request makes no click and changes nothing.
void GameController::actionHandler(const ActionPtr& request) {
    using Game = GameController;
    using Request = const Action&;
    struct Route {
        std::string_view id;
        /// The button sound is played first.
        bool clicks;
        // A plain function pointer, which a lambda without captures converts to; that is why the
        // game is passed in, and it lets the table be a compile-time constant.
        void (*carryOut)(Game&, Request);
    };
    static constexpr Route ROUTES[] = {
        {Actions::EXIT_GAME, false, [](Game& game, Request) { game._host.quit(EXIT_SUCCESS); }},
        {Actions::SHOW_POPUP, false, [](Game& game, Request action) { game.showPopup(*action.params); }},
        {Actions::GO_BACK, false, [](Game& game, Request) { game.goBack(); }},
        {Actions::BACK, true, [](Game& game, Request action) { game._navigator->returnTo(*action.target); }},
        {Actions::GOTO_WORLD_SELECTION, true,
         [](Game& game, Request) { game._navigator->goTo(game.screens.WORLD_SELECTION_SCREEN); }},
        {Actions::GOTO_LEVEL_SELECTION, true, [](Game& game, Request action) { game.openWorld(*action.worldNumber); }},
        {Actions::MUSIC_ACTION, false, [](Game& game, Request) { game.toggle(&SoundManager::musicMuteToggle); }},
        {Actions::SOUNDS_ACTION, false, [](Game& game, Request) { game.toggle(&SoundManager::soundMuteToggle); }},

        {Actions::PLAY_GAME, true, [](Game& game, Request action) { game._lifeCycle->start(*action.singleLevelData); }},
        {Actions::LEVEL_INITIALIZATION_COMPLETED, false, [](Game& game, Request) { game._lifeCycle->show(); }},
        {Actions::PAUSE, false, [](Game& game, Request) { game.pause(); }},
        {Actions::RESUME, true, [](Game& game, Request) { game._lifeCycle->returnToPlay(); }},
        {Actions::LEVEL_COMPLETE, false,
         [](Game& game, Request action) { game._lifeCycle->complete(*action.viewVars); }},
        {Actions::RESET_LEVEL, true, [](Game& game, Request) { game.endTry(&LevelLifeCycle::restart); }},
        {Actions::NEXT_LEVEL, true, [](Game& game, Request) { game.endTry(&LevelLifeCycle::goToNextLevel); }},
        {Actions::BACK_TO_MENU, true, [](Game& game, Request) { game.endTry(&LevelLifeCycle::backToMenu); }},
        {Actions::CANT_DO_IT_IN_TUTORIAL_MODE, false, [](Game& game, Request) { game.refuseInTutorial(); }},

        {Actions::POWERUP_MAIN, false, [](Game& game, Request) { game._powerUps->togglePanel(); }},
        {Actions::USE_POWERUP, false, [](Game& game, Request action) { game._powerUps->use(*action.powerupId); }},
        {Actions::TELEPORT_DONE, false,
         [](Game& game, Request action) { game._powerUps->finishTeleport(*action.point); }},
        {Actions::SHOP, true,
         [](Game& game, Request action) { game._powerUps->openShop(action.powerupId.value_or(0)); }},
        {Actions::POWERUP_PACK_SELECT, true,
         [](Game& game, Request action) { game._powerUps->offerPack(*action.powerupId, *action.pack, *action.price); }},
        {Actions::POWERUP_PACK_BUY, true, [](Game& game, Request action) { game.buyPack(action); }},
    };

    const Route* route = std::ranges::find(ROUTES, request->id, &Route::id);
    // An id without a route is passed over silently, unlike a known request that is refused with a
    // report.
    if (route == std::end(ROUTES)) {
        return;
    }
    // The routes dereference optional fields, such as worldNumber, without looking, so this has to
    // come before carryOut.
    if (const std::optional<std::string_view> lacking = missingField(*request)) {
        reportFailure(fmt::format("the request \"{}\" lacks its {}, and is refused", request->id, *lacking));
        return;
    }
    // The handler is connected in the constructor, long before these are filled. A request that
    // arrives between the navigator and the rules is refused as well, even if it needs the
    // navigator alone.
    if (!_navigator || !_lifeCycle || !_powerUps) {
        reportFailure(fmt::format("the request \"{}\" came before the game was ready, and is refused", request->id));
        return;
    }
    if (route->clicks) {
        playButtonSound(settings);
    }
    route->carryOut(*this, *request);
}

// Going back is ignored while an advert shows, so the screens do not change beneath it.
void GameController::goBack() {
    if (!_lifeCycle->showsAdvert()) {
        _navigator->goBack();
    }
}

void GameController::openWorld(int worldId) {
    // Set before the navigator is called, so that the level selection is opened with the new world
    // already in place.
    gameModel.currentWorld = worldId;
    _navigator->goTo(screens.LEVEL_SELECTION_SCREEN);
}

// Takes the member function to flip, so the music and the sound buttons share the same click rule.
void GameController::toggle(void (SoundManager::*flip)()) {
    // In this order, switching the sounds off makes no click and switching them on does.
    (_soundManager.*flip)();
    playButtonSound(settings);
}

// Its route does not click, because the sound depends on the outcome: the button sound if the game
// pauses, the refusal if the buttons are inactive or the flow is already held.
void GameController::pause() {
    if (!gameModel.buttonsInGameActive() || _play->flow.isHeld()) {
        playRefusedSound(settings);
        return;
    }
    playButtonSound(settings);
    // The flow is suspended before the pause screen is called for. RESUME leads back through the
    // life cycle's returnToPlay.
    _play->flow.suspend();
    // The panel has a timer of its own, which is stopped here only if the panel is open.
    if (PowerUpButtons& panel = screens.GAME_SCREEN->powerUpButtons; panel.isEntered()) {
        panel.stopTimer();
    }
    _navigator->goTo(screens.PAUSE_SCREEN);
}

// Shared by restarting, going on and leaving for the menu. The route has clicked by now, so a
// touch that comes too late is heard but has no other effect.
void GameController::endTry(void (LevelLifeCycle::*wayOut)()) {
    // The level-complete screen still takes touches while an advert is on its way, but its level has gone.
    if (_lifeCycle->isUnderWay()) {
        ((*_lifeCycle).*wayOut)();
    }
}

void GameController::showPopup(const PopupParams& params) {
    Message message{.text = params.msg, .ok = {.id = params.okAction, .target = params.okActionTarget}};
    // Without a back action the message keeps its default for back, and only the OK action is
    // filled in.
    if (params.backAction) {
        message.back = Action{.id = *params.backAction, .target = params.backActionTarget};
    }
    _navigator->showMessage(std::move(message));
}

// The purchase itself is left to the request's callback, which runs before the shop is left.
// Without one, only the return to the target happens.
void GameController::buyPack(const Action& action) {
    if (action.callback) {
        action.callback();
    }
    _navigator->returnTo(*action.target);
}

void GameController::refuseInTutorial() {
    playRefusedSound(settings, 1);
    // The text is set before the panel is shown, so that it does not appear with an earlier hint.
    screens.GAME_SCREEN->setHintModeInfoText(GameScreen::CANT_DO_IT);
    screens.GAME_SCREEN->showHintModeInfo();
}

} // namespace zubble
