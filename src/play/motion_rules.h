#pragma once

#include "model/object_types.h"
#include "model/settings.h"

#include <algorithm>

/// How steering and landings change the dog's speeds. Speeds are in physics units a second, spin in radians a second.
namespace zubble::MotionRules {

inline constexpr double SPRING_PUSH = 200;
/// Also the speed of the jump power-up, and the most that an unsteered dog keeps.
inline constexpr double SPRING_CAP = 600;
inline constexpr double BASIC_CAP = 440;
inline constexpr double NO_BOUNCE_CAP = 120;
inline constexpr double LEAST_UPWARD_SPEED = 28;
/// Physics units a second squared by which an unsteered dog slows down.
inline constexpr double IDLE_DAMPING = Settings::controlMovingStep / 2;

/// The upward speed with which the dog leaves a platform's top, given the speed of its plain bounce.
constexpr double speedAfterLanding(SubType platform, double speed) {
    switch (platform) {
    case SubType::PlatformBounce:
        return std::clamp(speed + SPRING_PUSH, LEAST_UPWARD_SPEED, SPRING_CAP);
    case SubType::PlatformBounceLow:
        return std::clamp(speed + SPRING_PUSH, LEAST_UPWARD_SPEED, BASIC_CAP);
    case SubType::PlatformNoBounce:
        return std::clamp(speed, LEAST_UPWARD_SPEED, NO_BOUNCE_CAP);
    default:
        return std::clamp(speed, LEAST_UPWARD_SPEED, BASIC_CAP);
    }
}

/// Adds `step` in a direction of +1 or -1, up to `limit` in that direction.
constexpr double accelerated(double value, int direction, double step, double limit) {
    return direction * std::min(direction * value + step, limit);
}

/// Takes `step` off the size of a value without passing 0.
constexpr double damped(double value, double step) {
    return value - std::clamp(value, -step, step);
}

} // namespace zubble::MotionRules
