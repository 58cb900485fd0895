#pragma once

#include "model/settings.h"
#include "platform/display/scroll_container.h"

#include <cmath>

namespace zubble {

/// Tells a swipe from a tap: once a list has moved noticeably, its items take no taps until it is at rest again.
class SwipeGuard {
public:
    /// A share of the stage's width.
    static constexpr double TAP_TOLERANCE = 0.05;

    SwipeGuard(const Settings& settings, ScrollContainer& list) {
        list.scrollStarted.add(_scope, [this, &list] { _startPosition = list.scrollPosition(); });
        list.scrolled.add(_scope, [this, &list, tolerance = settings.w(TAP_TOLERANCE)] {
            _swiping |= std::abs(list.scrollPosition() - _startPosition) > tolerance;
        });
        list.scrollCompleted.add(_scope, [this] { _swiping = false; });
    }

    bool allowsTaps() const { return !_swiping; }

private:
    double _startPosition = 0;
    bool _swiping = false;
    Scope _scope;
};

} // namespace zubble
