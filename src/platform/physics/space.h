#pragma once

#include "platform/core/signal.h"
#include "platform/physics/body.h"
#include "platform/physics/body_index.h"

#include <map>
#include <memory>
#include <tuple>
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

    /// Any length of time gives the same flight. Must not be called from a contact listener, nor for a time that is
    /// negative or not finite: `ContractError` for either.
    void step(double seconds);

    /// Flies a disc as `step` would if nothing were near it, at a small part of the cost. The same times are refused.
    void coast(Body& disc, double seconds) const;

    /// A space with the same laws and no bodies.
    std::unique_ptr<Space> makeEmptyTwin() const { return std::make_unique<Space>(_gravity, _elasticThreshold); }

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

    /// The touches that have begun and still last. They do not bounce, and are not announced again.
    std::vector<Contact> touchesOf(Body& disc) const;
    /// Carries such a touch over from a twin of this space.
    void resumeTouch(const Contact& touch) { beginTouch(touch.dynamicBody, touch.other, touch.face); }

    /// In no particular order.
    const std::vector<BodyPtr>& bodies() const { return _bodies; }

    /// Takes every body out but the dynamic ones, at once, as `setSpace(nullptr)` would one by one at a far greater
    /// cost. Allowed inside contact listeners.
    void removeAllButDynamicBodies();

private:
    friend class Body;

    /// Two bodies that touch, named by their arrivals: one that leaves the space and comes back touches anew.
    struct Touch {
        std::uint64_t disc;
        std::uint64_t other;
        BoxFace face;
        /// Whether the two were still together at the end of this sub-step.
        bool renewed = false;

        bool joins(const Body& a, const Body& b) const { return disc == a.arrival() && other == b.arrival(); }
    };

    void add(Body& body);
    void remove(Body& body);

    void subStep(double seconds);
    static void applyDrag(Body& disc, double seconds);
    void flyFreely(Body& disc, double seconds) const;
    /// Gives the seconds flown, which are fewer than asked for when the step is interrupted.
    double fly(Body& disc, double seconds);
    double partingSpeed(const Body& disc, const Body& other, glm::dvec2 normal, double remaining) const;

    /// Gives false when the two were touching on that face already.
    bool beginTouch(const Body& disc, const Body& other, BoxFace face);
    bool isTouching(const Body& disc, const Body& other) const;
    void updateTouches(Body& disc);
    void announce(InteractionKind kind, Body& disc, Body& other, BoxFace face);
    void easeOutOfSolids(Body& disc, double seconds);

    glm::dvec2 _gravity;
    double _elasticThreshold;
    std::vector<BodyPtr> _bodies;
    std::vector<BodyPtr> _discs;
    /// Every body that is not dynamic.
    BodyIndex _index;
    std::vector<Touch> _touches;
    std::map<std::tuple<InteractionKind, CallbackType, CallbackType>, Signal<const Contact&>> _began;
    std::uint64_t _arrivals = 0;
    bool _interrupted = false;
    bool _stepping = false;
};

} // namespace zubble
