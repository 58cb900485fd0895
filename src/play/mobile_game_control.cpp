/*
 * Turns touches on the control layer into the signals of `AGameControl`. The two corner buttons
 * start and stop the steering, while pinches and swipes are read from the container as a whole and
 * become zoom and turns. The button pictures are made first, because the button phases shrink
 * those same objects.
 */
#include "play/mobile_game_control.h"

#include "model/settings.h"
#include "platform/display/quad.h"
#include "toolkit/button/button_scaled_down_phase_state.h"
#include "world/assets_const.h"
#include "world/gpu2d_creator.h"

namespace zubble {

namespace {

/// A thumb that lands a little beside the picture still steers.
constexpr double TOUCH_AREA_SCALE = 1.2;
constexpr double PRESSED_SHRINK = 0.05;
constexpr double PULSE_SCALE = 1.2;
constexpr double PULSE_SECONDS = 0.5;
/// World units of zoom for a pinch that closes the fingers completely.
constexpr double ZOOM_PER_PINCH = 30;

DisplayObjectPtr makeCornerButton(const Settings& settings, std::string_view pictureName, HAlign corner) {
    const ImagePtr picture = settings.creator->getImage(pictureName);
    picture->alignPivot(corner, VAlign::Bottom);
    picture->scaleToHeight(settings.w(MobileGameControl::BUTTON_HEIGHT));

    // Both quads have their pivot in the same bottom corner, so the extra fifth of width and
    // height reaches up and towards the middle of the stage, not over its edge.
    Quad touchArea(picture->width() * TOUCH_AREA_SCALE, picture->height() * TOUCH_AREA_SCALE);
    touchArea.alignPivot(corner, VAlign::Bottom);
    touchArea.alpha = 0;

    const auto batch = std::make_shared<QuadBatch>();
    batch->add(*picture);
    batch->add(touchArea);
    batch->setPosition(settings.w(alignedShare(corner)), settings.h(1));
    return batch;
}

ButtonPhases steeringPhases(const Settings& settings, const DisplayObjectPtr& visual) {
    return shrinkingPhases(settings.runtime.tweens, visual, PRESSED_SHRINK, 0);
}

} // namespace

MobileGameControl::MobileGameControl(Sprite& container, Settings& settings)
    : leftButton(makeCornerButton(settings, AssetsConst::S_ARROW_LEFT_BTN, HAlign::Left)),
      rightButton(makeCornerButton(settings, AssetsConst::S_ARROW_RIGHT_BTN, HAlign::Right)), _settings(settings),
      _goLeft(makeAction({.id = Actions::GO_LEFT}), steeringPhases(settings, leftButton)),
      _goRight(makeAction({.id = Actions::GO_RIGHT}), steeringPhases(settings, rightButton)), _pinch(container),
      _swipe(container, settings.runtime.clock) {
    // The invisible quad covers the stage, so touches beside the buttons still land on the
    // container. It is added first so that the buttons lie above it.
    container.add<Quad>(settings.w(1), settings.h(1))->alpha = 0;
    container.addChild(leftButton);
    container.addChild(rightButton);

    connect(_goLeft, startGoLeft, stopGoLeft);
    connect(_goRight, startGoRight, stopGoRight);
    // Fingers closing to half their distance give a scale of 0.5 and (1 - 0.5) * 30 = 15 units
    // more width. A scale of 1.5 gives -15, which narrows the view.
    _pinch.pinched.add(_scope, [this](double scale) { zoom.dispatch((1 - scale) * ZOOM_PER_PINCH); });
    _swipe.swiped.add(_scope, [this](double offset) { (offset > 0 ? rotateLeft : rotateRight).dispatch(); });
}

void MobileGameControl::animateButtons() {
    // The button's origin is its bottom right corner, so it grows out of the corner of the stage
    // while it pulses.
    _settings.runtime.tweens.to(_scope, {{&rightButton->scaleX, PULSE_SCALE}, {&rightButton->scaleY, PULSE_SCALE}},
                                {.seconds = PULSE_SECONDS, .repeat = TweenOptions::FOREVER, .reflect = true});
}

void MobileGameControl::stopAnimateButtons() {
    _settings.runtime.tweens.stop(*rightButton);
    // The tween may be stopped at any scale between 1 and 1.2, so the resting size is put back
    // here.
    rightButton->setScale(1);
}

// The handlers refer to signals of the base class. `_scope` belongs to the derived class and is
// destroyed before them, so no handler outlives its signal.
void MobileGameControl::connect(Gpu2dButton& button, Signal<>& start, Signal<>& stop) {
    button.beganPhaseEntered.add(_scope, [&start](const ActionPtr&) { start.dispatch(); });
    button.endedPhaseEntered.add(_scope, [&stop](const ActionPtr&) { stop.dispatch(); });
    // Entering the over phase counts as letting go, just as the ended phase does.
    button.overPhaseEntered.add(_scope, [&stop](const ActionPtr&) { stop.dispatch(); });
}

} // namespace zubble
