/*
 * Walks the player through the helper platforms one at a time: a landing on the current helper
 * pauses play, a delay arms the hint, one matching signal completes it, and the model moves on to
 * the next helper. `_awaited` carries the stage between these steps, and the level's life cycle
 * reads it before letting play go on. The arming timer and the completion handlers live in
 * `_hint`, the landing handler in `_running` and the pulse in `_glow`, so each can be dropped
 * separately. Nothing is listened to before the first `reset`.
 */
#include "app/hint_controller.h"

#include "model/game_main_model.h"
#include "model/power_up_model.h"
#include "platform/scene/mesh.h"
#include "play/gameplay.h"
#include "screens/game_screen.h"
#include "screens/screen_consts.h"
#include "screens/teleport_info_pop_up.h"
#include "world/assets_const.h"
#include "world/custom_texture_atlas.h"
#include "world/game_object_factory.h"
#include "world/jorvel.h"

#include <optional>

namespace zubble {

using namespace HintConsts;

namespace {

/// A hint is not dismissed by whatever the player was just doing.
constexpr double ARMING_MILLISECONDS = 800;

/// The first world's ground turns yellow as it brightens.
constexpr int GLOW_WORLD = 1;
constexpr double GLOW_DIMMEST = 0.9;
constexpr double GLOW_BRIGHTEST = 5;
constexpr double GLOW_RISE_SECONDS = 0.8;

/// Where the teleport's spiral appears, in shares of the stage.
constexpr Point SPIRAL_PLACE{0.2, 0.21};
/// World units above the next helper platform.
constexpr double TELEPORT_DROP_HEIGHT = 2;

std::optional<int> powerUpTaughtBy(int hintId) {
    switch (hintId) {
    case USE_POWERUP_JUMP.id:
        return PowerUpModel::POWERUP_JUMP;
    case USE_POWERUP_SAVE.id:
        return PowerUpModel::POWERUP_SAVE;
    case USE_POWERUP_TELEPORT.id:
        return PowerUpModel::POWERUP_TELEPORT;
    default:
        return std::nullopt;
    }
}

bool freesTheTurns(int hintId) {
    return hintId == COLLECT_SHEEP_TIME.id || hintId == COLLECT_GO_TO_HOUSE.id || hintId == LOSE_ENERGY.id;
}

} // namespace

HintController::HintController(Gameplay& play, ScreenConsts& screens)
    : _play(play), _settings(play.world.settings), _screens(screens), _gameScreen(*screens.GAME_SCREEN),
      _model(play.world.hintSystem.hintModel) {
    _model.init(0);
}

// Order matters: `destroy` restores the look of the model's present helper, so it must run before
// `init` selects another. It also drops the former landing handler, so repeated resets leave one
// subscription.
void HintController::reset(int helperIndex) {
    destroy();
    _model.init(helperIndex);
    _play.collisionController.collisionOccured.add(_running, this, &HintController::landingHandler);
    startHighlight();
}

void HintController::destroy() {
    stopHighlightPlatform();
    _gameScreen.hideHint(0);
    _play.gameControlProxy.stopAnimateButtons();
    _hint.reset();
    _running.reset();
    _awaited = NO_HINT.id;
}

void HintController::loadSavedState() {
    if (_awaited != NO_HINT.id) {
        _play.flow.pauseGame();
    }
    allowTurns(_leftTurnAllowed, _rightTurnAllowed);
}

bool HintController::awaitsSwipe() const {
    return _awaited == SWIPE_LEFT.id || _awaited == SWIPE_RIGHT.id;
}

bool HintController::awaitsPowerUp() const {
    return powerUpTaughtBy(_awaited).has_value();
}

void HintController::landingHandler(Entity& platform) {
    if (&platform != _model.currentHelper()) {
        return;
    }
    const int hintId = platform.require<HelperC>().type;
    _play.flow.pauseGame();
    _gameScreen.showHint(hintId);
    _awaited = AUX_WAITING.id;
    _gameScreen.hideHintModeInfo();
    allowTurns(false, false);
    _settings.gameModel->autoBackRotationEnabled = true;
    // No completion signal is connected before this fires: a go action 500 ms after the landing
    // leaves the hint up, one at 900 ms completes it. `destroy` resets `_hint`, which calls the
    // timer off.
    _settings.runtime.timers.after(_hint, ARMING_MILLISECONDS, [this, hintId] { setHintReaction(hintId); });
}

void HintController::setHintReaction(int hintId) {
    _awaited = hintId;
    PlayerControlSystem& control = _play.playerControlSystem;
    if (awaitsSwipe()) {
        // A swipe to the left turns the view to the right.
        const bool turnsRight = hintId == SWIPE_LEFT.id;
        // For `SWIPE_LEFT`, `turnsRight` is true: the left turn stays forbidden, the right one
        // opens, and `rotationRightDone` completes the hint.
        allowTurns(!turnsRight, turnsRight);
        _settings.gameModel->autoBackRotationEnabled = false;
        completeOn(turnsRight ? control.rotationRightDone : control.rotationLeftDone);
    } else if (hintId == ZOOM_OUT.id || hintId == ZOOM_IN.id) {
        completeOn(hintId == ZOOM_OUT.id ? control.zoomOutDone : control.zoomInDone);
    } else if (const std::optional<int> powerUp = powerUpTaughtBy(hintId)) {
        hintPowerUp(*powerUp);
    } else {
        _play.gameControlProxy.animateButtons();
        completeOn(control.goDone);
    }
}

void HintController::hintPowerUp(int powerUpId) {
    PowerUpButtons& panel = _gameScreen.powerUpButtons;
    const Rect bolt = panel.mainButtonBkg->bounds();
    _gameScreen.startHintIndicator({bolt.right(), bolt.center().y});
    panel.highlightMain(powerUpId);
    // `helperComplete` runs first and advances the model, so `guideTeleport` aims at the platform
    // after the one just taught.
    panel.getPowerUpButton(powerUpId).endedPhaseEntered.addOnce(_hint, [this, powerUpId](const ActionPtr&) {
        helperComplete();
        if (powerUpId == PowerUpModel::POWERUP_TELEPORT) {
            guideTeleport();
        }
    });
    panel.setActiveButton(powerUpId);
}

void HintController::completeOn(Signal<>& action) {
    action.addOnce(_hint, this, &HintController::helperComplete);
}

// `_awaited` must keep naming the finished hint until both choices that depend on it are made:
// whether to resume play here, and whether turning back is switched on again.
void HintController::helperComplete() {
    _play.gameControlProxy.stopAnimateButtons();
    // A turn and a teleport resume play themselves, when they end.
    if (!awaitsSwipe() && _awaited != USE_POWERUP_TELEPORT.id) {
        _play.flow.resume();
    }
    allowTurns(true, true);
    _settings.gameModel->autoBackRotationEnabled = !freesTheTurns(_awaited);
    _awaited = NO_HINT.id;
    _gameScreen.hideHint();

    // The glow must go before `nextHelper`, since it is cleared from whichever helper the model
    // calls current. Advancing first would leave the old platform yellow.
    stopHighlightPlatform();
    _model.nextHelper();
    if (_model.currentHelper()) {
        startHighlight();
    } else {
        destroy();
    }
    _gameScreen.resetPowerUpButtons();
}

void HintController::guideTeleport() {
    const Entity* next = _model.currentHelper();
    if (!next) {
        return;
    }
    const PlayWorld& world = _play.world;
    const glm::dvec3 above = toVector(next->require<PosC>()) + TELEPORT_DROP_HEIGHT * Y_AXIS;
    const Point target =
        Jorvel::physicsToForegroundLayer(_settings, world.cameraSystem.cameraHeight(), world.player.body(),
                                         world.viewManager.currentViewModel().toPhysics(above));
    // On a stage of 1000 by 500 the drag starts at (200, 105). The popup gets the same target, so
    // that the animation and the drop point agree.
    _gameScreen.startDragAnimation({_settings.w(SPIRAL_PLACE.x), _settings.h(SPIRAL_PLACE.y)}, target);
    _screens.TELEPORT_INFO->setDropPoint(target);
}

// Keeps a copy of its own as well, because a level reset rewrites the model's flags, and
// `loadSavedState` has to put the tutorial's values back.
void HintController::allowTurns(bool left, bool right) {
    _settings.gameModel->isRotationLeftPossible = _leftTurnAllowed = left;
    _settings.gameModel->isRotationRightPossible = _rightTurnAllowed = right;
}

void HintController::startHighlight() {
    const Entity* helper = _model.currentHelper();
    if (!helper) {
        return;
    }
    const GameCubeDisplayC& display = helper->require<GameCubeDisplayC>();
    _play.world.factory.setTexture(display, worldFrameName(GLOW_WORLD, AssetsConst::GROUND));
    std::vector<TweenGoal> faces;
    display.forEachFace([&](Side, const Mesh& face) {
        face.material->brightness = GLOW_DIMMEST;
        faces.push_back({&face.material->brightness, GLOW_BRIGHTEST});
    });
    // The tween writes through pointers into the face materials, so `_glow` must be reset before
    // those materials go. A goal names only the end value; the start of 0.9 was set in the loop
    // above.
    _settings.runtime.tweens.to(_glow, std::move(faces),
                                {.seconds = GLOW_RISE_SECONDS, .repeat = TweenOptions::FOREVER, .reflect = true});
}

void HintController::stopHighlightPlatform() {
    // The pulse stops first, or its next step would overwrite the brightness restored below. Each
    // side gets its own value from the factory, as the glow had made all the faces equal.
    _glow.reset();
    const Entity* helper = _model.currentHelper();
    if (!helper) {
        return;
    }
    const GameObjectFactory& factory = _play.world.factory;
    const GameCubeDisplayC& display = helper->require<GameCubeDisplayC>();
    factory.setTexture(display, worldFrameName(_settings.gameModel->currentWorldTexture(), AssetsConst::GROUND));
    display.forEachFace([&](Side side, const Mesh& face) {
        face.material->brightness = factory.getBrightnessBySide(ObjectType::Platform, side);
    });
}

} // namespace zubble
