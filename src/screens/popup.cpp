/*
 * Builds one message box in the middle of the stage, over a dimmer, and refills it at each entry.
 * The opener gives the buttons' actions through the two setters, and the message, the icon and the
 * choice of buttons through `PopupVars`. A press of either button ends in answer(), which requests
 * the action and starts the exit. The transitions drive the box and the dimmer together.
 */
#include "screens/popup.h"

#include "screens/pop_effect.h"
#include "toolkit/button/button_scaled_down_phase_state.h"
#include "toolkit/screen/transitions.h"
#include "world/assets_const.h"

namespace zubble {
namespace {

/// The box's share of the stage, in width and in height.
constexpr double BOX_SIZE = 0.5;
constexpr double PRESS_SHRINK = 0.1;

// Shares of the stage's height.
constexpr double ICON_HEIGHT = 0.2;
constexpr double ICON_TOO_WIDE = 0.5;
constexpr double ICON_NARROWED_WIDTH = 0.45;

constexpr double SHOW_SECONDS = 0.7;
constexpr double DIM_SECONDS = 0.2;
constexpr double HIDE_SECONDS = 0.8;

/// The box springs up from nothing while the stage darkens.
class ScalePopupTransitionInState final : public ATransition {
public:
    ScalePopupTransitionInState(Tweens& tweens, DisplayObjectPtr box, QuadPtr dimmer)
        : ATransition(tweens, std::move(box), SHOW_SECONDS), _dimmer(std::move(dimmer)) {}

private:
    void animate() override {
        // Only alpha is reset here. The box's scale grows from where the last hide left it, which
        // is 0 once hideFully() has run.
        _visual->alpha = _dimmer->alpha = 0;
        _visual->visible = _dimmer->visible = true;
        tween(alphaAndScale(*_visual, 1, 1), Ease::ElasticOut);
        tween({{&_dimmer->alpha, Layout::DIM_ALPHA}}, {.seconds = DIM_SECONDS});
    }

    void setEndValues() override {
        showFully(*_visual);
        _dimmer->alpha = Layout::DIM_ALPHA;
        _dimmer->visible = true;
    }

    QuadPtr _dimmer;
};

// The box shrinks into nothing while the stage lights up again. Both objects stay visible during
// the animation and are switched off only with the end values.
class ScalePopupTransitionOutState final : public ATransition {
public:
    ScalePopupTransitionOutState(Tweens& tweens, DisplayObjectPtr box, QuadPtr dimmer)
        : ATransition(tweens, std::move(box), HIDE_SECONDS), _dimmer(std::move(dimmer)) {}

private:
    void animate() override {
        tween(alphaAndScale(*_visual, 0, 0), Ease::ExpoOut);
        tween({{&_dimmer->alpha, 0}});
    }

    void setEndValues() override {
        hideFully(*_visual);
        _dimmer->alpha = 0;
        _dimmer->visible = false;
    }

    QuadPtr _dimmer;
};

} // namespace

// The shop screen's pointer is read once, here, so that screen must have been created before the
// popup. The default action has to exist before the setters are called with null below.
Popup::Popup(const ScreenContext& context)
    : ABaseScreen(context), _defaultAction(makeAction({.id = Actions::BACK, .target = _screens.SHOP_SCREEN.get()})) {
    // With the origin in the middle of the stage, the box scales from its centre, and positions
    // inside it are offsets from there. The dimmer's pivot is aligned to match.
    root().setPosition(_settings.w(0.5), _settings.h(0.5));
    const QuadPtr dimmer = Layout::dimmer(_settings, 0);
    dimmer->alignPivot();
    root().addChild(dimmer);

    const SpritePtr box = root().add<Sprite>();
    const Point size(_settings.w(BOX_SIZE), _settings.h(BOX_SIZE));
    const ImagePtr background = Layout::picture(_settings, AssetsConst::BANNER_BKG);
    // Width and height are set separately, so the background fills the box whatever its own
    // proportions are.
    background->setWidth(size.x);
    background->setHeight(size.y);
    box->addChild(background);

    backButton = addAnswerButton(*box, AssetsConst::S_BACK_BTN);
    okButton = addAnswerButton(*box, AssetsConst::S_PLAY_BTN);
    arrangeButtons(true);

    // In a box 400 high the field is 180 high with its middle at -80, so it reaches from -170 to
    // 10 and leaves the lower part to the icon and the buttons.
    _message = Layout::text(
        _settings, {.width = 0.85 * size.x, .height = 0.45 * size.y, .fontSize = 0.13 * size.y, .autoScale = true},
        {{0, -0.2 * size.y}});
    box->addChild(_message);

    _iconSlot = box->add<Sprite>();
    _iconSlot->y = 0.1 * size.y;
    // On a wide screen an icon reaches down over the buttons.
    _iconSlot->touchable = false;

    setOKButtonTarget(nullptr);
    setBackAction(nullptr);
    replaceTransitions(std::make_unique<ScalePopupTransitionInState>(_tweens, box, dimmer),
                       std::make_unique<ScalePopupTransitionOutState>(_tweens, box, dimmer));
}

// The action stays until the next call: enter() does not put the default back, so a later showing
// uses it again unless its opener sets another.
void Popup::setOKButtonTarget(ActionPtr action) {
    if (!action) {
        action = _defaultAction;
    }
    okButton->action = std::move(action);
}

// The box's back button and the screen's own back action are kept the same here.
void Popup::setBackAction(ActionPtr action) {
    if (!action) {
        action = _defaultAction;
    }
    backButton->action = std::move(action);
    // Read back from the button, because `action` has been moved from.
    ABaseScreen::setBackAction(backButton->action);
}

void Popup::enter(VarsPtr vars) {
    // Without these values the previous message stays, no icon is shown and both buttons appear.
    const PopupVars* given = varsAs<PopupVars>(vars);
    if (given && !given->msg.empty()) {
        _message->text = given->msg;
    }
    // Unlike the message, an icon never carries over to the next showing.
    _iconSlot->removeChildren();
    if (given && given->icon) {
        showIcon(given->icon);
    }
    arrangeButtons(!(given && given->hideBack));
    ABaseScreen::enter(std::move(vars));
}

std::unique_ptr<Gpu2dButton> Popup::addAnswerButton(Sprite& box, std::string_view picture) {
    // The button's middle lies on the box's lower edge: on a stage 800 high the box is 400 high
    // and the button sits at y = 200.
    const ImagePtr image =
        Layout::pictureOfWidth(_settings, picture, _settings.w(Layout::BUTTON_WIDTH), {{0, _settings.h(BOX_SIZE) / 2}});
    box.addChild(image);
    // The action is null only until the constructor calls the two setters.
    auto button = std::make_unique<Gpu2dButton>(nullptr, shrinkingPhases(_tweens, image, PRESS_SHRINK));
    button->endedPhaseEntered.add(_scope, this, &Popup::answer);
    return button;
}

// Two buttons 120 wide stand at -60 and 60 and meet in the middle; OK alone moves to 0.
void Popup::arrangeButtons(bool withBack) {
    const double halfButton = _settings.w(Layout::BUTTON_WIDTH) / 2;
    backButton->clickArea().visible = withBack;
    backButton->clickArea().x = -halfButton;
    okButton->clickArea().x = withBack ? halfButton : 0;
}

void Popup::showIcon(const DisplayObjectPtr& icon) {
    icon->scaleToHeight(_settings.h(ICON_HEIGHT));
    // On a stage 800 high the icon becomes 160 high. If it is then 480 wide, it exceeds the limit
    // of 400 and is narrowed to 360, which makes it 120 high.
    if (icon->width() > _settings.h(ICON_TOO_WIDE)) {
        icon->scaleToWidth(_settings.h(ICON_NARROWED_WIDTH));
    }
    Layout::place(*icon, {});
    _iconSlot->addChild(icon);
}

void Popup::answer(ActionPtr action) {
    // The buttons can still be hit while the box shrinks away, and a second OK would pay for a pack twice.
    if (isShowing()) {
        _settings.requestAction(std::move(action));
        exit();
    }
}

} // namespace zubble
