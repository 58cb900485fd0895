#include "platform/input/pinch_recognizer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zubble {
namespace {

/// Resting fingers tremble by less than this share of the stage's width.
constexpr double TREMBLE = 0.004;
/// In pixels; keeps the ratio finite when the fingers meet.
constexpr double LEAST_DISTANCE = 1;

double spread(Point first, Point second) {
    return std::max(glm::distance(first, second), LEAST_DISTANCE);
}

} // namespace

void PinchRecognizer::restart(const std::vector<Finger>& fingers) {
    _begun = false;
    if (fingers.size() >= 2) {
        _distance = spread(fingers[0].position, fingers[1].position);
    }
}

void PinchRecognizer::follow(const std::vector<Finger>& fingers, double stageWidth) {
    if (fingers.size() < 2) {
        return;
    }
    const double distance = spread(fingers[0].position, fingers[1].position);
    if (std::abs(distance - _distance) > (_begun ? 0 : TREMBLE * stageWidth)) {
        _begun = true;
        pinched.dispatch(distance / std::exchange(_distance, distance));
    }
}

} // namespace zubble
