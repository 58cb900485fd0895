/*
 * Stacks the play overlay on the root and drives the tutorial's dimmer, hand and line of text with
 * tweens. The constructor adds the dimmer first and the indicators last, so later pieces cover
 * earlier ones. The pause button's area, measured once the button is placed, then positions the
 * power-up panel, its popups and the bottle. Calls that show something make it visible before its
 * tween starts, while the dimmer and the text line are made invisible only when their fade-out
 * completes.
 */
#include "screens/game_screen.h"

#include "model/level_model.h"
#include "play/mobile_game_control.h"
#include "screens/hint_cloud.h"
#include "screens/sheep_fence.h"
#include "screens/teleport_info_pop_up.h"
#include "world/assets_const.h"
#include "world/gpu2d_creator.h"

#include <algorithm>

namespace zubble {
namespace {

/// Shares of the stage's width.
constexpr double HAND_WIDTH = 0.1;
constexpr double POWER_UP_PANEL_WIDTH = 0.08;
constexpr double NUDGE_SECONDS = 0.5;
constexpr double BOTTLE_FPS = 24;

/// The panel hangs from half the bolt below the pause button. On a stage wider than 5:3 it would reach down over the
/// left steering button, and at 20:9 past the stage's lower edge, so there it narrows until it ends above the button.
double powerUpPanelWidth(const Settings& settings) {
    const double pauseHeight =
        Layout::pictureOfWidth(settings, AssetsConst::S_PAUSE_BTN, settings.w(Layout::BUTTON_WIDTH))->height();
    // At a width of 1 the height is the picture's height-to-width ratio.
    const double boltHeightPerWidth = Layout::pictureOfWidth(settings, AssetsConst::POWERUP_MAIN, 1)->height();
    const double steeringTop = settings.h(1) - settings.w(MobileGameControl::BUTTON_HEIGHT);
    // For a panel of width w the bolt's centre lies at `pauseHeight` + w * `boltHeightPerWidth` /
    // 2, and the panel ends w * `REACH` below it. Setting that end to `steeringTop` and solving
    // for w gives the second bound. With 100 for the pause button, 600 for the steering top and 5
    // for the divisor, w is at most 100.
    return std::min(settings.w(POWER_UP_PANEL_WIDTH),
                    (steeringTop - pauseHeight) / (boltHeightPerWidth / 2 + PowerUpButtons::REACH));
}

} // namespace

GameScreen::GameScreen(const ScreenContext& context)
    : ABaseScreen(context), powerUpButtons(context, powerUpPanelWidth(context.settings)),
      frenzyIndicator(_settings.creator->getMovieClip(AssetsConst::FRENZY_INDICATOR, BOTTLE_FPS)) {
    // Must come before `addPauseButton()`, which hands the same back action to the button, so both
    // ways of pausing send one action.
    setBackAction(makeAction({.id = Actions::PAUSE}));

    _bkgDark = Layout::dimmer(_settings, 0);
    // Invisible as well as transparent, until `showHint()` needs it.
    _bkgDark->visible = false;
    root().addChild(_bkgDark);

    const auto fence = root().add<SheepFence>(_settings);
    // Tied to the fence's scope, so the connection ends with the fence.
    _settings.levelModel->sheepGatheredSignal.add(fence->scope, fence.get(), &SheepFence::setSheepInIndicator);

    // The cloud keeps to the right half, between the fence and the right steering button.
    const Rect fenceArea = fence->bounds();
    const double steeringTop = _settings.h(1) - _settings.w(MobileGameControl::BUTTON_HEIGHT);
    _hint = root().add<HintCloud>(
        _settings, context.factory,
        Rect{_settings.w(0.5), fenceArea.bottom(), _settings.w(0.5), steeringTop - fenceArea.bottom()});
    addHintModeInfo();
    // Above the hint, but below the pause button and the power-ups, so the gesture area does not
    // cover them.
    root().addChild(controlContainer);

    const Rect pauseButton = addPauseButton();
    addPowerUps(pauseButton);
    addIndicators(pauseButton);
}

void GameScreen::addHintModeInfo() {
    // The bottle and the fence grow with the width, so on a very wide stage the line keeps below them.
    const double middle = std::max(_settings.h(0.18), _settings.w(Layout::BUTTON_WIDTH));
    _hintModeInfo = Layout::text(_settings,
                                 {.width = _settings.w(0.9),
                                  .height = _settings.h(0.3),
                                  .fontSize = _settings.h(0.05),
                                  .text = std::string(THIS_IS_HINT_MODE_1)},
                                 {{_settings.w(0.5), middle}});
    _hintModeInfo->alpha = 0;
    _hintModeInfo->visible = false;
    root().addChild(_hintModeInfo);
}

Rect GameScreen::addPauseButton() {
    const ImagePtr picture =
        Layout::pictureOfWidth(_settings, AssetsConst::S_PAUSE_BTN, _settings.w(Layout::BUTTON_WIDTH));
    // The pivot is in the middle, so half the size puts the button into the stage's top left
    // corner, on whole pixels: a picture of 150 by 101 goes to (75, 50).
    picture->setPosition(std::trunc(picture->width() / 2), std::trunc(picture->height() / 2));
    return addButton(picture, backAction()).clickArea().bounds();
}

void GameScreen::addPowerUps(const Rect& pauseButton) {
    const ImagePtr& bolt = powerUpButtons.mainButtonBkg;
    // The bolt's upper edge touches the lower edge of the pause button, which is what
    // `powerUpPanelWidth()` counts on.
    const Point centre(pauseButton.center().x, pauseButton.bottom() + bolt->height() / 2);

    // The popups go in before the panel and the bolt, so they come out from behind them. They
    // start from the bolt's centre, which is known only now, long after they were built.
    for (InfoPopUp* popup : std::initializer_list<InfoPopUp*>{&*_screens.INFO, &*_screens.TELEPORT_INFO}) {
        popup->initialPosition = centre;
        root().addChild(popup->visual());
    }

    // The panel's origin goes to the middle of the bolt's left edge. The bolt is a separate child
    // of the root, added last to stay above the panel.
    powerUpButtons.visual()->setPosition(centre.x - bolt->width() / 2, centre.y);
    root().addChild(powerUpButtons.visual());
    bolt->setPosition(centre.x, centre.y);
    root().addChild(bolt);
}

void GameScreen::addIndicators(const Rect& pauseButton) {
    _hintIndicator =
        Layout::pictureOfWidth(_settings, AssetsConst::HINT_HAND_INDICATPR, _settings.w(HAND_WIDTH), Layout::TOP_LEFT);
    // Scaled first, because the next line uses the resulting width to place the bottle 1.1 of its
    // widths to the right of the pause button's centre.
    frenzyIndicator->scaleToHeight(0.8 * pauseButton.height);
    Layout::place(*frenzyIndicator, {pauseButton.center() + Point(1.1 * frenzyIndicator->width(), 0)});

    // They lie on top, and the hand passes over the very things that it asks the player to touch.
    for (const ImagePtr& indicator : {_hintIndicator, ImagePtr(frenzyIndicator)}) {
        indicator->visible = false;
        indicator->touchable = false;
        root().addChild(indicator);
    }
}

void GameScreen::enter(VarsPtr vars) {
    hideAllBanner();
    ABaseScreen::enter(std::move(vars));
}

void GameScreen::showHint(int hintId) {
    _hint->show(hintId);
    _bkgDark->visible = true;
    _tweens.to(_scope, {{&_bkgDark->alpha, Layout::DIM_ALPHA}}, {.seconds = HintCloud::SHOW_SECONDS});
}

void GameScreen::hideHint(double seconds) {
    _hint->hide(seconds);
    _tweens.to(_scope, {{&_bkgDark->alpha, 0}},
               {.seconds = HintCloud::SHOW_SECONDS, .onComplete = [this] { _bkgDark->visible = false; }});
    stopHintIndicator();
}

void GameScreen::startHintIndicator(Point position) {
    moveHand(position, position + Point(_hintIndicator->width() / 2, 0),
             {.seconds = NUDGE_SECONDS, .repeat = TweenOptions::FOREVER, .reflect = true});
}

void GameScreen::startDragAnimation(Point source, Point target, double seconds) {
    moveHand(source, target, {.seconds = seconds, .repeat = TweenOptions::FOREVER});
}

void GameScreen::moveHand(Point from, Point to, TweenOptions options) {
    // The tween starts from the present values, so the hand has to stand at `from` before it
    // begins.
    _hintIndicator->setPosition(from.x, from.y);
    _hintIndicator->visible = true;
    _tweens.to(_scope, {{&_hintIndicator->x, to.x}, {&_hintIndicator->y, to.y}}, std::move(options));
}

void GameScreen::stopHintIndicator() {
    _hintIndicator->visible = false;
    // The hand's tweens repeat forever and would go on moving it unseen.
    _tweens.stop(*_hintIndicator);
}

void GameScreen::showHintModeInfo(double seconds) {
    _hintModeInfo->visible = true;
    _tweens.to(_scope, {{&_hintModeInfo->alpha, 1}}, {.seconds = seconds});
    // `replace` is off because this second tween of the same alpha would otherwise displace the
    // fade-in just started. With 0.5 seconds the line fades in until 0.5, stays until 1, and is
    // gone at 2.
    fadeOutHintModeInfo({.seconds = 2 * seconds, .delay = 2 * seconds, .replace = false});
}

void GameScreen::hideHintModeInfo(double seconds) {
    fadeOutHintModeInfo({.seconds = seconds});
}

void GameScreen::fadeOutHintModeInfo(TweenOptions options) {
    // The text is put back only once the line is invisible, so the player does not see it change
    // during the fade.
    options.onComplete = [this] {
        _hintModeInfo->visible = false;
        setHintModeInfoText(CANT_DO_IT);
    };
    _tweens.to(_scope, {{&_hintModeInfo->alpha, 0}}, std::move(options));
}

// The bolt is not a child of the panel's visual, so it needs its own switch.
void GameScreen::setPowerUpsTouchable(bool touchable) {
    powerUpButtons.visual()->touchable = touchable;
    powerUpButtons.mainButtonBkg->touchable = touchable;
}

void GameScreen::resetPowerUpButtons() {
    if (powerUpButtons.isEntered()) {
        powerUpButtons.mainButtonPressedHandler(makeAction({.id = Actions::POWERUP_MAIN}));
    }
    // Asks again, because the handler above may have closed the panel already. A panel still on
    // its way in counts too, though it was not yet entered for the first check.
    if (powerUpButtons.isEntered() || powerUpButtons.status() == StateStatusConsts::START_ENTER) {
        powerUpButtons.exit();
    }
    powerUpButtons.resetAllButtons();
}

} // namespace zubble
