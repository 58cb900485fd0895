/*
 * Slides a column of power-up buttons and a shop button down into a clipped window, and back up
 * out of it. A press in the column goes to powerUpButtonPressedHandler(), which forwards the
 * action and closes the panel. The bolt only requests its own action and leaves opening and
 * closing to whoever handles it; the timer started at entry does the same in the player's place.
 * `_active` can narrow the column to one button, and the highlights lead from the bolt to a chosen
 * icon.
 */
#include "screens/power_up_buttons.h"

#include "model/level_model.h"
#include "services/sound_consts.h"
#include "toolkit/button/button_scaled_down_phase_state.h"
#include "toolkit/screen/transitions.h"
#include "world/assets_const.h"

#include <numbers>

namespace zubble {
namespace {

// In panel widths.
constexpr double BUTTON_WIDTH = 0.8;
constexpr double BUTTON_LEFT = 0.1;
constexpr double FIRST_BUTTON_TOP = 0.5;
constexpr double CLIP_HEIGHT = 4;
constexpr double TRAY_TOP = -0.5;
// The height is reckoned from the top, so the lower edge lies exactly at `REACH`. The top is half
// a unit above the window, which cuts off the upper round corners.
constexpr Rect TRAY{0.06, TRAY_TOP, 0.88, PowerUpButtons::REACH - TRAY_TOP};
constexpr double TRAY_CORNER_RADIUS = 0.25;

constexpr double TRAY_ALPHA = 0.2;
constexpr Rgb BADGE_COLOR = 0x315D06;

constexpr double SLIDE_SECONDS = 0.4;
constexpr double SLIDE_VOLUME = 0.5;
constexpr double AUTO_CLOSE_MILLISECONDS = 10000;

constexpr double PULSE_SECONDS = 0.5;
constexpr double BOLT_PULSE_GROWTH = 1.4;
constexpr double ICON_PULSE_SMALLEST = 0.8;
constexpr double ICON_PULSE_LARGEST = 1.2;

/// Slides the buttons to a height while the bolt turns once.
class ASlideTransition : public ATransition {
protected:
    ASlideTransition(Tweens& tweens, const PowerUpButtons& panel, double endY, double turns)
        : ATransition(tweens, panel.buttonsContainer, SLIDE_SECONDS), _bolt(panel.mainButtonBkg), _endY(endY),
          _turns(turns) {}

private:
    void animate() override {
        tween({{&_visual->y, _endY}}, Ease::QuadIn);
        // The sign of `_turns` gives the direction: the bolt turns one way on showing and the
        // other way on hiding.
        tween({{&_bolt->rotation, _turns * 2 * std::numbers::pi}});
    }

    void setEndValues() override {
        _visual->y = _endY;
        // A full turn looks the same as none, so going back to 0 causes no visible jump and the
        // next turn starts from 0 again.
        _bolt->rotation = 0;
    }

    ImagePtr _bolt;
    double _endY;
    double _turns;
};

class PowerUpShowTransition final : public ASlideTransition {
public:
    PowerUpShowTransition(Tweens& tweens, const PowerUpButtons& panel) : ASlideTransition(tweens, panel, 0, 1) {}
};

class PowerUpHideTransition final : public ASlideTransition {
public:
    // The height is read once, here, so the column must be complete by now. A tray that reaches
    // from -50 to 450 is 500 high, and hiding it leaves its lower edge at -50, above the window.
    PowerUpHideTransition(Tweens& tweens, const PowerUpButtons& panel)
        : ASlideTransition(tweens, panel, -panel.buttonsContainer->height(), -1) {}
};

// The analyzer loses the owners in a braced list of button phases and reports them as leaked.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
ButtonPhases plainPhases(DisplayObjectPtr picture) {
    return {.normal = std::make_unique<VisualPhaseState>(std::move(picture))};
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

} // namespace

GamePowerUpButton::GamePowerUpButton(Settings& settings, std::string_view iconTextureName, int powerUpId,
                                     double panelWidth)
    : GamePowerUpButton(settings, Layout::picture(settings, iconTextureName), powerUpId, panelWidth) {}

// The icon is the button's picture and also `bkg`, the object that the highlights pulse. The parts
// are laid out in the icon's own size, and the container is scaled as a whole at the end.
GamePowerUpButton::GamePowerUpButton(Settings& settings, const ImagePtr& icon, int powerUpId, double panelWidth)
    : TextFieldButton(makeAction({.id = Actions::USE_POWERUP, .powerupId = powerUpId}),
                      shrinkingPhases(settings.runtime.tweens, icon, Layout::PRESS_SHRINK)),
      bkg(icon) {
    const Point half = Point(icon->width(), icon->height()) / 2.0;
    // The icon is placed by its middle, so this brings its upper left corner to 0, 0, the point by
    // which createButtons() stacks the buttons.
    icon->setPosition(half.x, half.y);

    // The lower left quarter of the icon: for one of 100 by 80 it starts at (0, 40) and measures
    // 50 by 40.
    const Rect badge{0, half.y, half.x, half.y};
    container().addChild(Layout::roundedPlate(badge, 0.1 * icon->width(), BADGE_COLOR));
    Layout::styleText(
        settings, *textField,
        {.width = badge.width, .height = badge.height, .fontSize = 0.4 * icon->height(), .autoScale = true},
        {badge.center()});
    // Added after the plate, so that the number is drawn on top of it.
    container().addChild(textField);
    container().scaleToWidth(BUTTON_WIDTH * panelWidth);
}

PowerUpButtons::PowerUpButtons(const ScreenContext& context, double width)
    : ABaseScreen(context), backgroundWidth(width),
      mainButtonBkg(Layout::pictureOfWidth(_settings, AssetsConst::POWERUP_MAIN, backgroundWidth)),
      _mainButton(makeAction({.id = Actions::POWERUP_MAIN}), plainPhases(mainButtonBkg)),
      _mainButtonScale(mainButtonBkg->scaleX) {
    const double unit = backgroundWidth;
    // What lies outside is not drawn, and this is how the column vanishes when it slides above the
    // upper edge. A panel 100 wide has a window 400 high.
    root().clipRect = Rect{0, 0, unit, CLIP_HEIGHT * unit};
    root().addChild(buttonsContainer);
    buttonsContainer->addChild(
        Layout::roundedPlate({TRAY.x * unit, TRAY.y * unit, TRAY.width * unit, TRAY.height * unit},
                             TRAY_CORNER_RADIUS * unit, WHITE, TRAY_ALPHA));
    // Comes after the tray, so that the buttons lie on it, and before the transitions, one of
    // which reads the container's height.
    createButtons();

    _mainButton.endedPhaseEntered.add(_scope, this, &PowerUpButtons::mainButtonPressedHandler);
    listenToButtons();
    replaceTransitions(std::make_unique<PowerUpShowTransition>(_tweens, *this),
                       std::make_unique<PowerUpHideTransition>(_tweens, *this));
}

void PowerUpButtons::createButtons() {
    double top = FIRST_BUTTON_TOP * backgroundWidth;
    // Places a button by its upper left corner and moves `top` down by its height. In a panel 100
    // wide, buttons 80 high start at 50, 130, 210 and so on.
    const auto stack = [&](const DisplayObjectPtr& button) {
        button->setPosition(BUTTON_LEFT * backgroundWidth, top);
        buttonsContainer->addChild(button);
        top += button->height();
    };

    const auto& items = _settings.levelModel->powerUpModel.powerUps();
    // `id` is at once the index in powerUps(), the id that the action carries and the button's
    // place in `_buttons`. Ids from `COINS` on get no button.
    for (int id = 0; id < PowerUpModel::COINS; ++id) {
        _buttons.push_back(
            std::make_unique<GamePowerUpButton>(_settings, items[id].iconTextureName, id, backgroundWidth));
        stack(_buttons.back()->visual());
    }

    const ImagePtr shop =
        Layout::pictureOfWidth(_settings, AssetsConst::POWERUP_SHOP, BUTTON_WIDTH * backgroundWidth, Layout::TOP_LEFT);
    _shopButton = std::make_unique<Gpu2dButton>(makeAction({.id = Actions::SHOP}), plainPhases(shop));
    stack(shop);
}

// Can be called again at will. Removing the listeners first keeps a press from being handled
// twice, and it also drops those that others have added to these buttons.
void PowerUpButtons::listenToButtons() {
    const auto listenAlone = [this](ITouchable& button) {
        button.endedPhaseEntered.removeAll();
        button.endedPhaseEntered.add(_scope, this, &PowerUpButtons::powerUpButtonPressedHandler);
    };
    for (const auto& button : _buttons) {
        listenAlone(*button);
    }
    listenAlone(*_shopButton);
}

void PowerUpButtons::enter(VarsPtr vars) {
    _settings.requestSound(SoundConsts::ENTER_POWERUP, SLIDE_VOLUME);
    // The numbers are refreshed before the panel slides in, so that it does not open with old
    // ones.
    update();
    resetTimer();
    // The timer is the default: only values with `setTimer` false open the panel without a new
    // one.
    if (const auto* given = varsAs<PowerUpPanelVars>(vars); !given || given->setTimer) {
        _timer.emplace(_settings.runtime.timers, AUTO_CLOSE_MILLISECONDS);
        // Requests the bolt's action instead of calling exit(), so that running out of time takes
        // the same path as a press.
        _timer->ticked.add(_scope, [this] { mainButtonPressedHandler(_mainButton.action); });
        _timer->start();
    }
    ABaseScreen::enter(std::move(vars));
}

void PowerUpButtons::exit(VarsPtr vars) {
    _settings.requestSound(SoundConsts::EXIT_POWERUP, SLIDE_VOLUME);
    resetTimer();
    ABaseScreen::exit(std::move(vars));
}

void PowerUpButtons::mainButtonPressedHandler(ActionPtr action) {
    _settings.requestAction(std::move(action));
}

void PowerUpButtons::powerUpButtonPressedHandler(ActionPtr action) {
    // A refused press also stops the countdown.
    stopTimer();
    // With 2 as the active id, a press on button 1 is answered with the tutorial notice and the
    // panel stays open. The shop's action carries no id, so it does not match either.
    if (_active != ACTIVE_ALL && action->powerupId != _active) {
        _settings.requestAction({.id = Actions::CANT_DO_IT_IN_TUTORIAL_MODE});
        return;
    }

    _nextButtonIdToHighlight.reset();
    _settings.requestAction(std::move(action));
    exit();
    // The restriction lasts for one accepted press; a refused one returns above and leaves it in
    // force.
    if (_active != ACTIVE_ALL) {
        setActiveNone();
    }
}

void PowerUpButtons::update() {
    for (const auto& button : _buttons) {
        // The id can be dereferenced because the buttons in `_buttons` are built with one; the
        // shop button, which has none, is kept apart.
        const int held = _settings.levelModel->powerUpModel.getCurrentQuantity(*button->action->powerupId);
        button->textField->text = std::to_string(held);
    }
}

void PowerUpButtons::resetAllButtons() {
    _nextButtonIdToHighlight.reset();
    for (const auto& button : _buttons) {
        // These pulses run in `_scope` together with other things, so they are stopped by their
        // object. An icon's resting scale is 1, since the fit to the panel is on its container.
        _tweens.stop(*button->bkg);
        button->bkg->setScale(1);
    }
    stopHighlightMain();
    listenToButtons();
}

void PowerUpButtons::stopTimer() {
    if (_timer) {
        _timer->reset();
    }
}

// Resetting first makes the countdown start over from its full length. Without a timer nothing
// happens.
void PowerUpButtons::startTimer() {
    if (_timer) {
        _timer->reset();
        _timer->start();
    }
}

// Pulses the bolt now and keeps the id for highlightNextButton(), which moves the hint on to that
// icon.
void PowerUpButtons::highlightMain(int nextButtonId) {
    _nextButtonIdToHighlight = nextButtonId;
    pulse(_mainPulse, *mainButtonBkg, _mainButtonScale, BOLT_PULSE_GROWTH * _mainButtonScale);
}

// The tween can be cut off at a size in between, so the fitted scale is put back by hand.
void PowerUpButtons::stopHighlightMain() {
    _mainPulse.reset();
    mainButtonBkg->setScale(_mainButtonScale);
}

// If no id is remembered, this only ends the bolt's pulse.
void PowerUpButtons::highlightNextButton() {
    stopHighlightMain();
    if (_nextButtonIdToHighlight) {
        pulse(_scope, *getPowerUpButton(*_nextButtonIdToHighlight).bkg, ICON_PULSE_SMALLEST, ICON_PULSE_LARGEST);
    }
}

// Swings between the two scales without end; the caller has to stop it, through the scope or
// through the object.
void PowerUpButtons::pulse(Scope& scope, DisplayObject& object, double from, double to) {
    object.setScale(from);
    _tweens.to(scope, {{&object.scaleX, to}, {&object.scaleY, to}},
               {.seconds = PULSE_SECONDS, .repeat = TweenOptions::FOREVER, .reflect = true});
}

} // namespace zubble
