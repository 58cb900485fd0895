#include "platform/input/swipe_recognizer.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace zubble {
namespace {

/// A swipe covers this share of the stage's width within this time.
constexpr double SWIPE_LENGTH = 0.035;
constexpr double SWIPE_MILLISECONDS = 500;

} // namespace

void SwipeRecognizer::restart(const std::vector<Finger>& fingers) {
    _trail.clear();
    if (_idle && fingers.size() == 1) {
        _trail.push_back({_clock.now(), fingers.front().position});
    }
    _idle = fingers.empty();
}

void SwipeRecognizer::follow(const std::vector<Finger>& fingers, double stageWidth) {
    if (_trail.empty()) {
        return;
    }
    const double now = _clock.now();
    _trail.push_back({now, fingers.front().position});
    // The newest of the old samples stays: it says where the finger was when the time began.
    while (_trail[1].time < now - SWIPE_MILLISECONDS) {
        _trail.pop_front();
    }

    const Point offset = _trail.back().position - _trail.front().position;
    if (glm::length(offset) < SWIPE_LENGTH * stageWidth) {
        return;
    }
    _trail.clear();
    if (std::abs(offset.x) > std::abs(offset.y)) {
        swiped.dispatch(offset.x);
    }
}

} // namespace zubble
