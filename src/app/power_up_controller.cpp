/*
 * Carries a power-up from the panel to its effect, and from the shop to the inventory. Opening the
 * panel suspends the play flow; using a jump or save resumes it at once, while a teleport keeps it
 * suspended until `finishTeleport`. Using one locks the panel's buttons, and the exit of the popup
 * that follows unlocks them. Each change signalled by the inventory refreshes both screens and is
 * passed to the data manager.
 */
#include "app/power_up_controller.h"

#include "app/level_life_cycle.h"
#include "app/navigator.h"
#include "app/ui_sounds.h"
#include "model/game_main_model.h"
#include "model/level_model.h"
#include "play/gameplay.h"
#include "screens/game_screen.h"
#include "screens/popup.h"
#include "screens/shop_screen.h"
#include "screens/teleport_info_pop_up.h"
#include "services/sound_manager.h"

namespace zubble {

namespace {

constexpr double JUMP_VOLUME = 0.5;

} // namespace

// `_settings`, `_inventory` and `_gameScreen` are derived from other arguments and members, so
// `_play` and `_settings` must stay declared ahead of `_inventory`. The game screen must already
// exist.
PowerUpController::PowerUpController(Gameplay& play, ScreenConsts& screens, Navigator& navigator,
                                     const LevelLifeCycle& lifeCycle, SoundManager& sounds)
    : _play(play), _settings(play.world.settings), _inventory(_settings.levelModel->powerUpModel), _screens(screens),
      _gameScreen(*screens.GAME_SCREEN), _navigator(navigator), _lifeCycle(lifeCycle), _sounds(sounds) {
    _inventory.changed.add(_scope, this, &PowerUpController::inventoryChanged);
}

void PowerUpController::togglePanel() {
    PowerUpButtons& panel = _gameScreen.powerUpButtons;
    if (!_settings.gameModel->buttonsInGameActive()) {
        playRefusedSound(_settings);
    } else if (panel.isExited()) {
        // A panel in the middle of a transition is neither exited nor entered, so the request is
        // dropped without a sound. An open panel also stays open while the tutorial awaits a hint.
        openPanel();
    } else if (panel.isEntered() && _lifeCycle.awaitedHint() == HintConsts::NO_HINT.id) {
        panel.resetAllButtons();
        panel.exit();
        _play.flow.resume();
    }
}

void PowerUpController::openPanel() {
    PowerUpButtons& panel = _gameScreen.powerUpButtons;
    const int hint = _lifeCycle.awaitedHint();
    // A power-up spent on a dying dog would be lost, and a save would make it die for ever.
    if (hint == HintConsts::AUX_WAITING.id || _play.flow.inSequence()) {
        playRefusedSound(_settings);
    } else if (hint == HintConsts::NO_HINT.id) {
        _play.flow.suspend();
        panel.enter();
    } else if (_lifeCycle.hintController()->awaitsPowerUp()) {
        // The tutorial is waiting for a power-up: its indicator gives way to the panel, which
        // opens without a timer and points out the next button. For any other awaited hint nothing
        // happens.
        _gameScreen.stopHintIndicator();
        _play.flow.suspend();
        const auto vars = std::make_shared<PowerUpPanelVars>();
        vars->setTimer = false;
        panel.enter(vars);
        panel.highlightNextButton();
    }
}

void PowerUpController::use(int powerUpId) {
    // Locked before anything else, so that a second press cannot spend another one. Every path
    // below opens a popup through `unlockPanelAfter`, which undoes this.
    _gameScreen.deactivatePowerupButtons();
    _gameScreen.removePowerUpTimer();
    if (_inventory.getCurrentQuantity(powerUpId) < 1) {
        offerMore(powerUpId);
        return;
    }

    if (powerUpId == PowerUpModel::POWERUP_JUMP) {
        _settings.requestSound(SoundConsts::variant(SoundConsts::SPRING_BOUNCE, 1), JUMP_VOLUME);
        announce(powerUpId);
        _play.world.playerCollisionSystem.setHighJump();
    } else if (powerUpId == PowerUpModel::POWERUP_SAVE) {
        _settings.requestSound(SoundConsts::POWERUP_SAVE);
        // Saved before `announce`, which resumes the flow; the checkpoint would otherwise be taken
        // with play already released.
        _play.checkpoint.save();
        announce(powerUpId);
    } else {
        beginTeleport();
    }
    // Reached by all three kinds, but not when the stock was empty. A teleport is thus paid for
    // when it begins, before its point is known.
    _inventory.usePowerUp(powerUpId);
}

void PowerUpController::offerMore(int powerUpId) {
    playRefusedSound(_settings);
    _play.flow.suspend();
    // Registered before the popup opens, so its exit cannot be missed.
    unlockPanelAfter(*_screens.POPUP);
    _navigator.interruptPlayWith({.text = "BUY MORE",
                                  .icon = iconOf(powerUpId),
                                  .ok = {.id = Actions::SHOP, .powerupId = powerUpId},
                                  .back = Action{.id = Actions::RESUME}});
}

void PowerUpController::announce(int powerUpId) {
    _screens.INFO->immediateExit = true;
    showIcon(*_screens.INFO, powerUpId);
    // Play goes on while the icon is still showing.
    _play.flow.resume();
}

void PowerUpController::beginTeleport() {
    _screens.TELEPORT_INFO->activate(true);
    // The sound repeats without end, so it is handed to the popup along with the icon.
    showIcon(*_screens.TELEPORT_INFO, PowerUpModel::POWERUP_TELEPORT,
             _sounds.playSound(SoundConsts::POWERUP_TELEPORT, ENDLESS_REPEATS));
    _play.flow.suspend();
}

void PowerUpController::finishTeleport(glm::dvec2 point) {
    _play.world.viewManager.currentViewModel().playerMoved = true;
    Body& body = _play.world.player.body();
    // Clears the speed from before the jump through space, so the body does not carry it on from
    // the new point.
    body.setVelocity({0, 0});
    body.setPosition(point);
    _play.flow.resume();
}

void PowerUpController::showIcon(InfoPopUp& popup, int powerUpId, Sound* loop) {
    unlockPanelAfter(popup);
    const auto vars = std::make_shared<InfoVars>();
    vars->icon = iconOf(powerUpId);
    vars->audio = loop;
    popup.enter(vars);
}

void PowerUpController::unlockPanelAfter(AScreen& popup) {
    // Added anew for each opening and heard once, so handlers do not pile up on a popup that is
    // reused.
    popup.exited.addOnce(_scope, [this](IState&) { _gameScreen.activatePowerupButtons(); });
}

void PowerUpController::openShop(int powerUpId) {
    _gameScreen.removePowerUpTimer();
    _play.flow.suspend();
    ShopScreen& shop = *_screens.SHOP_SCREEN;
    // Leaving the shop leads back into a level that is under way, and otherwise to the main menu.
    shop.setBackAction(_lifeCycle.isUnderWay()
                           ? makeAction({.id = Actions::RESUME, .target = &_gameScreen})
                           : makeAction({.id = Actions::BACK, .target = _screens.MAIN_MENU_SCREEN.get()}));
    shop.setScrollContainerToCoinsPack(powerUpId);
    _navigator.goTo(_screens.SHOP_SCREEN);
}

void PowerUpController::offerPack(int powerUpId, int pack, int price) {
    ShopScreen& shop = *_screens.SHOP_SCREEN;
    Message message{.icon = iconOf(powerUpId),
                    .ok = {.id = Actions::POWERUP_PACK_BUY, .target = &shop},
                    .back = Action{.id = Actions::BACK, .target = &shop}};
    // Affordability is judged when the message is built, the purchase made when OK runs the
    // callback. A pack of 3 that can be paid for reads "+3"; if not, OK scrolls the shop to the
    // coin packs instead.
    if (_inventory.canAfford(price)) {
        message.text = "+" + std::to_string(pack);
        message.ok.callback = [this, powerUpId, pack, price] { _inventory.addPowerUp(powerUpId, pack, price); };
    } else {
        message.text = "NOT ENOUGH COINS";
        message.ok.callback = [&shop] { shop.setScrollContainerToCoinsPack(PowerUpModel::COINS); };
    }
    // Blocks presses on the shop beneath the message. Both buttons name the shop as their target
    // so that it can be made touchable again.
    shop.visual()->touchable = false;
    _navigator.showMessage(std::move(message));
}

DisplayObjectPtr PowerUpController::iconOf(int powerUpId) const {
    // A new image for each call, so no two popups share one display object.
    return std::make_shared<Image>(_screens.SHOP_SCREEN->getIconPowerUpTexture(powerUpId));
}

void PowerUpController::inventoryChanged() {
    _screens.SHOP_SCREEN->update();
    _gameScreen.update();
    _settings.levelModel->dataManager->updatePowerUps(_inventory.powerUps());
}

} // namespace zubble
