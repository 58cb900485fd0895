#pragma once

#include "platform/core/signal.h"
#include "platform/physics/body.h"

#include <map>
#include <memory>
#include <vector>

namespace zubble {

enum class BoxFace { Top, Bottom, Left, Right };

enum class InteractionKind { Collision, Sensor };

/// The beginning of a touch between a dynamic body and another.
struct Contact {
    Body& dynamicBody;
    Body& other;
    /// The face of `other` that was hit; at a corner, the one nearest the normal.
    BoxFace face;
};

struct RayHit {
    BodyPtr body;
    double distance;
};

/// A world of bodies under gravity. A step costs the same however many bodies stand still in it.
class Space {
public:
    /// Contacts that close more slowly than `elasticThreshold` do not bounce.
    Space(glm::dvec2 gravity, double elasticThreshold);
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;
    ~Space();

    /// Any length of time gives the same flight. Must not be called from a contact listener.
    void step(double seconds);

    /// Ends the running step after the present contact, for a listener that has frozen the world.
    void interruptStep();

    /// Sent when a dynamic body of one type begins to touch a body of the other: after the impulse, before the
    /// flight goes on. Listeners may change speeds and add or remove bodies.
    Signal<const Contact&>& began(InteractionKind kind, CallbackType dynamicType, CallbackType otherType);

    /// Every body that the ray from `origin` through `through` enters, at any distance, nearest first. Sensors
    /// count; a body that contains the origin does not.
    std::vector<RayHit> rayMultiCast(glm::dvec2 origin, glm::dvec2 through) const;

    /// Every body that overlaps the circle, sensors and dynamic bodies included, in the order of their arrival.
    std::vector<BodyPtr> bodiesInCircle(glm::dvec2 centre, double radius) const;

    /// In no particular order.
    const std::vector<BodyPtr>& bodies() const { return _bodies; }

private:
    friend class Body;

    std::vector<BodyPtr> _bodies;
};

} // namespace zubble
