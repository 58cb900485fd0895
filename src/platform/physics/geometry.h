#pragma once

#include "platform/physics/body.h"

#include <optional>

namespace zubble {

/// How a point lies to a shape: its distance, negative inside, and the way out of the shape from there.
struct Separation {
    double distance;
    glm::dvec2 normal;
};

/// A disc's centre on a parabola, relative to a shape's centre.
struct Flight {
    glm::dvec2 offset;
    glm::dvec2 velocity;
    glm::dvec2 acceleration;

    glm::dvec2 offsetAt(double t) const { return offset + (velocity + acceleration * (t / 2)) * t; }
    glm::dvec2 velocityAt(double t) const { return velocity + acceleration * t; }
};

/// `offset` is the point relative to the shape's centre.
Separation separation(const BodyShape& shape, glm::dvec2 offset);

/// The first moment within `seconds` at which a disc of that radius presses against the shape.
std::optional<double> timeOfImpact(const BodyShape& shape, const Flight& flight, double radius, double seconds);

/// How far along its unit `direction` a ray from `offset` enters the shape; nothing if it starts inside or misses.
std::optional<double> rayEntry(const BodyShape& shape, glm::dvec2 offset, glm::dvec2 direction);

} // namespace zubble
