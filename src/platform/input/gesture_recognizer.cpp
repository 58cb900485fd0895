/*
 * Keeps the fingers on an area in the order they came down, and tells the subclass to restart when
 * that list changes or to follow when a finger moves.
 */
#include "platform/input/gesture_recognizer.h"

#include "platform/display/stage.h"

#include <algorithm>

namespace zubble {

GestureRecognizer::GestureRecognizer(DisplayObject& area) {
    area.touched.add(_scope, [this, &area](const Touch& touch) { onTouch(area, touch); });
}

void GestureRecognizer::onTouch(DisplayObject& area, const Touch& touch) {
    if (touch.blocksGestures) {
        return;
    }
    if (touch.phase == TouchPhase::Began) {
        _fingers.push_back({touch.id, touch.position});
        restart(_fingers);
        return;
    }

    const auto finger = std::ranges::find(_fingers, touch.id, &Finger::id);
    // A finger that was never listed, or was already dropped, stays ignored until it begins a new
    // touch.
    if (finger == _fingers.end()) {
        return;
    }
    const Stage* stage = area.stage();
    if (touch.lifted() || !stage || !stage->takesTouches(&area)) {
        _fingers.erase(finger);
        restart(_fingers);
        return;
    }
    finger->position = touch.position;
    follow(_fingers, stage->size.x);
}

} // namespace zubble
