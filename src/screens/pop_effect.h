#pragma once

#include "platform/core/tweens.h"
#include "platform/display/display_object.h"

namespace zubble {

// For what grows out of nothing and shrinks back into it.

/// The goals of a tween of the object's alpha and scale.
inline std::vector<TweenGoal> alphaAndScale(DisplayObject& object, double alpha, double scale) {
    return {{&object.alpha, alpha}, {&object.scaleX, scale}, {&object.scaleY, scale}};
}

inline void showFully(DisplayObject& object) {
    object.alpha = 1;
    object.setScale(1);
    object.visible = true;
}

inline void hideFully(DisplayObject& object) {
    object.alpha = 0;
    object.setScale(0);
    object.visible = false;
}

} // namespace zubble
