/*
 * Maps a share of time to a share of the way, one formula for each curve. The ends are answered
 * before any formula runs, because some miss them: `ExpoIn` would give 2^-10 at 0, not 0.
 */
#include "platform/core/ease.h"

#include <cmath>
#include <numbers>

namespace zubble {

namespace {

using std::numbers::pi;

constexpr double BACK_OVERSHOOT = 1.70158;
constexpr double ELASTIC_PERIOD = 0.4;

double circularIn(double t) {
    return 1 - std::sqrt(1 - t * t);
}

} // namespace

double applyEase(Ease ease, double t) {
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::QuadIn:
        return t * t;
    case Ease::QuadOut:
        return t * (2 - t);
    case Ease::SineOut:
        return std::sin(t * pi / 2);
    case Ease::SineInOut:
        return (1 - std::cos(t * pi)) / 2;
    case Ease::ExpoIn:
        return std::exp2(10 * (t - 1));
    case Ease::ExpoOut:
        return 1 - std::exp2(-10 * t);
    case Ease::BackIn:
        // Negative until t is about 0.63, so the value first backs away: at 0.5 it is about
        // -0.088.
        return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT);
    case Ease::ElasticOut:
        return 1 + std::exp2(-10 * t) * std::sin((t - ELASTIC_PERIOD / 4) * 2 * pi / ELASTIC_PERIOD);
    case Ease::CircInOut:
        // The second half mirrors the first: 0.25 gives about 0.067 and 0.75 about 0.933.
        return t < 0.5 ? circularIn(2 * t) / 2 : 1 - circularIn(2 - 2 * t) / 2;
    }
    return t;
}

} // namespace zubble
