/*
 * Turns steering, swipe and pinch requests into touches on the stage, so that the steering layer
 * hears them as it would real fingers. Held sides persist between calls, and update() matches a
 * single thumb touch to them; swipes and pinches begin, move and end within one call. No touch
 * starts unless a hit test at its point finds the steering layer.
 */
#include "platform/host/touch_stand_ins.h"

#include "platform/display/stage.h"

#include <utility>

namespace zubble {
namespace {

constexpr int STEERING_THUMB = -1;
constexpr int GESTURE_FINGER = -2;
constexpr int SECOND_GESTURE_FINGER = -3;

/// The length of a swipe and the distance at which a pinch starts, as a share of the stage's width.
constexpr double GESTURE_LENGTH = 0.2;
/// Fractions of the stage, tried in turn: a hint or a popup may cover some of them.
constexpr Point GESTURE_SPOTS[] = {{0.4, 0.5}, {0.4, 0.95}, {0.4, 0.05}, {0.02, 0.5}, {0.78, 0.5}};

bool reaches(Stage& stage, Point position, const Sprite& layer) {
    const DisplayObjectPtr hit = stage.hitTest(position);
    return hit && layer.contains(*hit);
}

} // namespace

// Erasing first keeps each side in the list at most once. Pressing left, then right gives [Left,
// Right]; releasing right leaves [Left], so the thumb returns to the left button.
void TouchStandIns::steer(ScreenSide side, bool held) {
    std::erase(_heldSides, side);
    if (held) {
        _heldSides.push_back(side);
    }
    update();
}

void TouchStandIns::swipe(ScreenSide towards) {
    Stage& stage = _application.stage();
    if (const auto start = gestureSpot(0)) {
        const Point end = *start + Point((towards == ScreenSide::Left ? -1 : 1) * GESTURE_LENGTH * stage.size.x, 0);
        stage.beginTouch(GESTURE_FINGER, *start);
        // The move matters, because SwipeRecognizer reports from moves and not from the lift. On a
        // stage 1000 pixels wide it covers 200, well over the 35 that count as a swipe.
        stage.moveTouch(GESTURE_FINGER, end);
        stage.endTouch(GESTURE_FINGER, end);
    }
}

void TouchStandIns::pinch(double scale) {
    Stage& stage = _application.stage();
    const Point apart(GESTURE_LENGTH * stage.size.x, 0);
    if (const auto anchor = gestureSpot(apart.x)) {
        const Point end = *anchor + apart * scale;
        stage.beginTouch(GESTURE_FINGER, *anchor);
        stage.beginTouch(SECOND_GESTURE_FINGER, *anchor + apart);
        // Only the second finger moves. At width 1000 and scale 1.1 the distance grows from 200 to
        // 220, so PinchRecognizer reports 1.1.
        stage.moveTouch(SECOND_GESTURE_FINGER, end);
        stage.endTouch(SECOND_GESTURE_FINGER, end);
        stage.endTouch(GESTURE_FINGER, *anchor);
    }
}

void TouchStandIns::update() {
    // Lifting comes before putting down, so a change of side does both in one call. The touch ends
    // where it began, as the button may be gone by now.
    if (_thumb && (_heldSides.empty() || _heldSides.back() != _thumb->side || !buttonSpot(_thumb->side))) {
        _application.stage().endTouch(STEERING_THUMB, std::exchange(_thumb, std::nullopt)->position);
    }
    if (!_thumb && !_heldSides.empty()) {
        if (const auto spot = buttonSpot(_heldSides.back())) {
            _thumb = {_heldSides.back(), *spot};
            _application.stage().beginTouch(STEERING_THUMB, *spot);
        }
    }
}

// Sends no end of touch, so the stage must have dropped the thumb already.
void TouchStandIns::forget() {
    _heldSides.clear();
    _thumb.reset();
}

std::optional<Point> TouchStandIns::buttonSpot(ScreenSide side) const {
    const auto controls = _application.steeringControls();
    if (!controls) {
        return std::nullopt;
    }
    const Point spot =
        (side == ScreenSide::Left ? controls->leftButton : controls->rightButton).globalBounds().center();
    return reaches(_application.stage(), spot, controls->layer) ? std::optional(spot) : std::nullopt;
}

std::optional<Point> TouchStandIns::gestureSpot(double reach) const {
    const auto controls = _application.steeringControls();
    if (!controls) {
        return std::nullopt;
    }
    Stage& stage = _application.stage();
    for (const Point& fraction : GESTURE_SPOTS) {
        const Point spot = fraction * stage.size;
        // A pinch needs both fingers on the layer: from 0.78 the second lands at 0.98 of the
        // width, still on the stage.
        if (reaches(stage, spot, controls->layer) && reaches(stage, spot + Point(reach, 0), controls->layer)) {
            return spot;
        }
    }
    return std::nullopt;
}

} // namespace zubble
