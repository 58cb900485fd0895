/*
 * Measures how points, flying discs and rays lie to a body's shape. `timeOfImpact` asks
 * `separation` again and again for the gap and its normal, and `timeToClose` for how long that gap
 * lasts along the normal. `rayEntry` solves for its distance directly, without the other two.
 * Nothing is kept between calls.
 */
#include "platform/physics/geometry.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zubble {

namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();
constexpr double TOUCHING_GAP = 1e-9;
constexpr double STANDSTILL_SPEED = 1e-7;
constexpr int MAX_ADVANCES = 32;

/// When a gap that opens at `speed`, changing by `acceleration`, has closed.
double timeToClose(double gap, double speed, double acceleration) {
    // Solves gap + speed * t + acceleration * t * t / 2 = 0. A gap of 3 at speed -4 and
    // acceleration 2 closes after 6 / (2 + 4) = 1; a gap of 6 stops shrinking first and gives
    // NEVER. Dividing by the root keeps zero acceleration valid.
    const double discriminant = speed * speed - 2 * acceleration * gap;
    if (speed < 0) {
        return discriminant < 0 ? NEVER : 2 * gap / (std::sqrt(discriminant) - speed);
    }
    return acceleration < 0 ? (speed + std::sqrt(discriminant)) / -acceleration : NEVER;
}

} // namespace

Separation separation(const BodyShape& shape, glm::dvec2 offset) {
    const glm::dvec2 outward = offset - glm::clamp(offset, -shape.halfSize, shape.halfSize);
    if (const double distance = glm::length(outward); distance > 0) {
        return {distance - shape.radius, outward / distance};
    }
    // Inside, the shallower axis is the way out: {8, 1} in half sizes {10, 4} without a radius has
    // depths 2 and 3, so -2 along {1, 0}.
    const glm::dvec2 depth = shape.halfSize - glm::abs(offset) + shape.radius;
    if (depth.x < depth.y) {
        return {-depth.x, {offset.x < 0 ? -1 : 1, 0}};
    }
    return {-depth.y, {0, offset.y < 0 ? -1 : 1}};
}

std::optional<double> timeOfImpact(const BodyShape& shape, const Flight& flight, double radius, double seconds) {
    // The shape lies wholly behind the tangent at its nearest point, so the disc can safely be flown up to that
    // line. That is exact at once for a face and converges quickly on a corner.
    double t = 0;
    for (int advance = 0; advance < MAX_ADVANCES; ++advance) {
        const Separation apart = separation(shape, flight.offsetAt(t));
        const double gap = std::max(apart.distance - radius, 0.0);
        const double speed = glm::dot(flight.velocityAt(t), apart.normal);
        const double acceleration = glm::dot(flight.acceleration, apart.normal);
        // With a pull towards the shape, resting on it counts as pressing; otherwise the disc must
        // really be closing.
        if (gap <= TOUCHING_GAP && speed < (acceleration < 0 ? STANDSTILL_SPEED : -STANDSTILL_SPEED)) {
            return t;
        }
        // A touching disc's tiny inward speed counts as none, or t would hardly move on.
        t += timeToClose(gap, gap <= TOUCHING_GAP ? std::max(speed, 0.0) : speed, acceleration);
        if (t >= seconds) {
            break;
        }
    }
    return std::nullopt;
}

std::optional<double> rayEntry(const BodyShape& shape, glm::dvec2 offset, glm::dvec2 direction) {
    double entry = -NEVER;
    double exit = NEVER;
    if (shape.radius > 0) {
        // From {-5, 3} along {1, 0} with radius 5, the nearest point lies at 5 and half the chord
        // is 4, so entry is 1.
        const double nearest = -glm::dot(offset, direction);
        const double squared = shape.radius * shape.radius - glm::dot(offset, offset) + nearest * nearest;
        if (squared < 0) {
            return std::nullopt;
        }
        entry = nearest - std::sqrt(squared);
    } else {
        for (int axis = 0; axis < 2; ++axis) {
            if (direction[axis] != 0) {
                // The ray is in the box from the latest entry to the earliest exit of both axes.
                const double centre = -offset[axis] / direction[axis];
                const double half = shape.halfSize[axis] / std::abs(direction[axis]);
                entry = std::max(entry, centre - half);
                exit = std::min(exit, centre + half);
            } else if (std::abs(offset[axis]) > shape.halfSize[axis]) {
                return std::nullopt;
            }
        }
    }
    // A ray that starts on the surface starts inside.
    return entry > TOUCHING_GAP && entry <= exit ? std::optional(entry) : std::nullopt;
}

} // namespace zubble
