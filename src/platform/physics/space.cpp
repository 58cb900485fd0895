#include "platform/physics/space.h"

#include "platform/core/contract.h"
#include "platform/physics/geometry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zubble {

namespace {

constexpr double SUB_STEPS_PER_SECOND = 240;
/// The share of speed and spin that the air takes in a second.
constexpr double AIR_DRAG = 0.03;
/// More than this many contacts in one sub-step mean that the disc is being crushed.
constexpr int MAX_CONTACTS_PER_SUB_STEP = 8;
/// Bodies this close still count as touching, and this far into each other as not yet overlapping.
constexpr double TOUCH_MARGIN = 0.05;
/// Units a second at which a disc is lifted out of a solid. It keeps none of this speed.
constexpr double ESCAPE_SPEED = 240;
constexpr double ESCAPE_PROBE_STEP = 2;
constexpr int ESCAPE_PROBES = 100;
/// A solid disc takes a third of a sideways impulse at its rim as speed and two thirds as spin.
constexpr double RIM_MASS_SHARE = 1.0 / 3;

/// Marks a space as stepping for as long as it lives, however the step ends.
class Stepping {
public:
    explicit Stepping(bool& flag) : _flag(flag) { _flag = true; }
    Stepping(const Stepping&) = delete;
    Stepping& operator=(const Stepping&) = delete;
    ~Stepping() { _flag = false; }

private:
    bool& _flag;
};

double subStepsIn(double seconds) {
    expects(std::isfinite(seconds) && seconds >= 0, "a space was flown for a time that is negative or not finite");
    constexpr double ROUNDING = 1e-6;
    return std::max(std::ceil(seconds * SUB_STEPS_PER_SECOND - ROUNDING), 1.0);
}

Separation separationOf(const Body& other, glm::dvec2 point, double radius) {
    Separation apart = separation(other.shape(), point - other.position());
    apart.distance -= radius;
    return apart;
}

BoxFace faceNearest(glm::dvec2 normal) {
    if (std::abs(normal.y) >= std::abs(normal.x)) {
        return normal.y > 0 ? BoxFace::Top : BoxFace::Bottom;
    }
    return normal.x > 0 ? BoxFace::Right : BoxFace::Left;
}

struct Impact {
    BodyPtr other;
    double time = 0;
    glm::dvec2 normal{0};
};

/// The disc is `elapsed` seconds into the sub-step; the other bodies still stand where it began.
Impact earliestImpact(const BodyIndex& index, const Body& disc, glm::dvec2 gravity, double elapsed, double remaining) {
    const double radius = disc.shape().radius;
    const double reach = radius + (glm::length(disc.velocity()) + glm::length(gravity) * remaining) * remaining;

    Impact earliest{.time = remaining};
    for (const BodyPtr& other : index.near(disc.position(), reach, elapsed + remaining)) {
        const Flight flight{disc.position() - other->position() - other->velocity() * elapsed,
                            disc.velocity() - other->velocity(), gravity};
        // A solid that holds the disc's very centre has no face to stop it with; the disc is eased out instead.
        if (other->sensor || separation(other->shape(), flight.offset).distance <= 0) {
            continue;
        }
        if (const auto time = timeOfImpact(other->shape(), flight, radius, earliest.time);
            time && (!earliest.other || *time < earliest.time)) {
            earliest = {other, *time, separation(other->shape(), flight.offsetAt(*time)).normal};
        }
    }
    return earliest;
}

/// Makes the disc part from `other` at `partingSpeed`, and lets friction trade its spin against its speed.
void applyImpulse(Body& disc, const Body& other, glm::dvec2 normal, double partingSpeed) {
    const glm::dvec2 relative = disc.velocity() - other.velocity();
    const double push = std::max(partingSpeed - glm::dot(relative, normal), 0.0);

    const glm::dvec2 tangent(-normal.y, normal.x);
    const double radius = disc.shape().radius;
    const double slip = glm::dot(relative, tangent) - disc.angularVelocity * radius;
    const double grip = std::sqrt(disc.material.friction * other.material.friction) * push;
    const double rub = std::clamp(-slip * RIM_MASS_SHARE, -grip, grip);

    disc.setVelocity(disc.velocity() + normal * push + tangent * rub);
    disc.angularVelocity -= 2 * rub / radius;
}

bool isFree(const BodyIndex& index, glm::dvec2 centre, double radius) {
    return std::ranges::all_of(index.near(centre, radius), [&](const BodyPtr& other) {
        return other->sensor || separationOf(*other, centre, radius).distance >= -TOUCH_MARGIN;
    });
}

/// The shortest straight way to a free place. The deepest solid's own normal may lead into its neighbour.
glm::dvec2 wayOut(const BodyIndex& index, const Body& disc, const Separation& deepest) {
    const double radius = disc.shape().radius;
    if (isFree(index, disc.position() - deepest.normal * deepest.distance, radius)) {
        return -deepest.normal * deepest.distance;
    }
    constexpr std::array<glm::dvec2, 4> DIRECTIONS{{{0, 1}, {1, 0}, {-1, 0}, {0, -1}}};
    for (int probe = 1; probe <= ESCAPE_PROBES; ++probe) {
        for (const glm::dvec2& direction : DIRECTIONS) {
            const glm::dvec2 way = direction * (probe * ESCAPE_PROBE_STEP);
            if (isFree(index, disc.position() + way, radius)) {
                return way;
            }
        }
    }
    return DIRECTIONS.front() * ESCAPE_PROBE_STEP;
}

} // namespace

Space::Space(glm::dvec2 gravity, double elasticThreshold) : _gravity(gravity), _elasticThreshold(elasticThreshold) {}

Space::~Space() {
    for (const BodyPtr& body : _bodies) {
        body->_space = nullptr;
    }
}

void Space::step(double seconds) {
    expects(!_stepping, "Space::step was called while the same space was stepping, from one of its listeners");
    const Stepping stepping(_stepping);
    const double count = subStepsIn(seconds);
    _interrupted = false;
    for (long done = 0; done < static_cast<long>(count) && !_interrupted; ++done) {
        subStep(seconds / count);
    }
}

void Space::coast(Body& disc, double seconds) const {
    const double count = subStepsIn(seconds);
    for (long done = 0; done < static_cast<long>(count); ++done) {
        applyDrag(disc, seconds / count);
        flyFreely(disc, seconds / count);
    }
}

void Space::interruptStep() {
    _interrupted = true;
}

Signal<const Contact&>& Space::began(InteractionKind kind, CallbackType dynamicType, CallbackType otherType) {
    return _began[{kind, dynamicType, otherType}];
}

std::vector<RayHit> Space::rayMultiCast(glm::dvec2 origin, glm::dvec2 through) const {
    const glm::dvec2 direction = glm::normalize(through - origin);
    std::vector<RayHit> hits;
    for (const BodyPtr& body : _bodies) {
        if (const auto distance = rayEntry(body->shape(), origin - body->position(), direction)) {
            hits.push_back({body, *distance});
        }
    }
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.body->arrival()); });
    return hits;
}

std::vector<BodyPtr> Space::bodiesInCircle(glm::dvec2 centre, double radius) const {
    std::vector<BodyPtr> found = _index.near(centre, radius);
    found.insert(found.end(), _discs.begin(), _discs.end());
    std::erase_if(found, [&](const BodyPtr& body) { return separationOf(*body, centre, radius).distance >= 0; });
    std::ranges::sort(found, {}, &Body::arrival);
    return found;
}

std::vector<Contact> Space::touchesOf(Body& disc) const {
    std::vector<Contact> touches;
    for (const Touch& touch : _touches) {
        const auto other = std::ranges::find_if(_bodies, [&](const BodyPtr& body) { return touch.joins(disc, *body); });
        if (other != _bodies.end()) {
            touches.push_back({disc, **other, touch.face});
        }
    }
    return touches;
}

void Space::add(Body& body) {
    body._space = this;
    body._slot = _bodies.size();
    body._arrival = ++_arrivals;
    _bodies.push_back(body.shared_from_this());
    if (body.kind() == BodyKind::Dynamic) {
        _discs.push_back(_bodies.back());
    } else {
        _index.add(body);
    }
}

void Space::remove(Body& body) {
    if (body.kind() == BodyKind::Dynamic) {
        std::erase(_discs, _bodies[body._slot]);
    } else {
        _index.remove(body);
    }
    body._space = nullptr;
    _bodies.back()->_slot = body._slot;
    std::swap(_bodies[body._slot], _bodies.back());
    _bodies.pop_back();

    // The grid keeps its emptied cells, since the same ones are usually filled again.
    if (_bodies.empty()) {
        _index.clear();
    }
}

void Space::removeAllButDynamicBodies() {
    // Those that leave are let go of once the space is whole again, should the space have held the last share.
    std::vector<BodyPtr> leaving;
    std::size_t kept = 0;
    for (std::size_t slot = 0; slot < _bodies.size(); ++slot) {
        Body& body = *_bodies[slot];
        if (body.kind() == BodyKind::Dynamic) {
            body._slot = kept;
            if (kept != slot) {
                _bodies[kept] = std::move(_bodies[slot]);
            }
            ++kept;
        } else {
            body._space = nullptr;
            leaving.push_back(std::move(_bodies[slot]));
        }
    }
    _bodies.resize(kept);
    _index.removeAll();
}

void Space::subStep(double seconds) {
    const std::vector<BodyPtr> discs = _discs;
    double flown = seconds;
    for (const BodyPtr& disc : discs) {
        if (disc->space() == this) {
            easeOutOfSolids(*disc, seconds);
            flown = std::min(flown, fly(*disc, seconds));
        }
    }
    _index.advance(flown);

    for (const BodyPtr& disc : discs) {
        updateTouches(*disc);
    }
    std::erase_if(_touches, [](Touch& touch) { return !touch.renewed; });
    for (Touch& touch : _touches) {
        touch.renewed = false;
    }
}

void Space::applyDrag(Body& disc, double seconds) {
    disc._velocity *= 1 - AIR_DRAG * seconds;
    disc.angularVelocity *= 1 - AIR_DRAG * seconds;
}

void Space::flyFreely(Body& disc, double seconds) const {
    const Flight flight{disc.position(), disc.velocity(), _gravity};
    disc._position = flight.offsetAt(seconds);
    disc._velocity = flight.velocityAt(seconds);
    disc.rotation += disc.angularVelocity * seconds;
}

double Space::fly(Body& disc, double seconds) {
    applyDrag(disc, seconds);

    double elapsed = 0;
    for (int contacts = 0; disc.space() == this && !_interrupted; ++contacts) {
        const double remaining = seconds - elapsed;
        const Impact impact = contacts < MAX_CONTACTS_PER_SUB_STEP
                                  ? earliestImpact(_index, disc, _gravity, elapsed, remaining)
                                  : Impact{.time = remaining};
        flyFreely(disc, impact.time);
        elapsed += impact.time;
        if (!impact.other) {
            break;
        }

        applyImpulse(disc, *impact.other, impact.normal,
                     partingSpeed(disc, *impact.other, impact.normal, seconds - elapsed));
        if (const BoxFace face = faceNearest(impact.normal); beginTouch(disc, *impact.other, face)) {
            announce(InteractionKind::Collision, disc, *impact.other, face);
        }
    }
    return _interrupted ? elapsed : seconds;
}

double Space::partingSpeed(const Body& disc, const Body& other, glm::dvec2 normal, double remaining) const {
    // A disc that does not bounce gets just the speed that carries it to the end of the sub-step. Over many
    // sub-steps these pushes add up to its weight, which is what friction needs.
    constexpr double CLEARANCE = 1.001;
    const double resting = std::max(-glm::dot(_gravity, normal), 0.0) * remaining / 2 * CLEARANCE;

    // A lasting touch never bounces, or a disc caught between two closing solids would gain speed without end.
    const double closing = -glm::dot(disc.velocity() - other.velocity(), normal);
    if (closing < _elasticThreshold || isTouching(disc, other)) {
        return resting;
    }
    return std::max(closing * std::min((disc.material.elasticity + other.material.elasticity) / 2, 1.0), resting);
}

bool Space::isTouching(const Body& disc, const Body& other) const {
    return std::ranges::any_of(_touches, [&](const Touch& touch) { return touch.joins(disc, other); });
}

bool Space::beginTouch(const Body& disc, const Body& other, BoxFace face) {
    const auto touch = std::ranges::find_if(_touches, [&](const Touch& known) { return known.joins(disc, other); });
    if (touch == _touches.end()) {
        _touches.push_back({disc.arrival(), other.arrival(), face});
        return true;
    }
    // Rolling round a corner begins a touch of the next face.
    return std::exchange(touch->face, face) != face;
}

void Space::updateTouches(Body& disc) {
    const double radius = disc.shape().radius;
    for (const BodyPtr& other : _index.near(disc.position(), radius + TOUCH_MARGIN)) {
        const Separation apart = separationOf(*other, disc.position(), radius);
        if (disc.space() != this || other->space() != this || apart.distance > TOUCH_MARGIN) {
            continue;
        }
        const bool entersSensor = other->sensor && apart.distance < 0 && !isTouching(disc, *other) && !_interrupted;
        if (entersSensor) {
            beginTouch(disc, *other, faceNearest(apart.normal));
        }
        for (Touch& touch : _touches) {
            touch.renewed |= touch.joins(disc, *other);
        }
        if (entersSensor) {
            announce(InteractionKind::Sensor, disc, *other, faceNearest(apart.normal));
        }
    }
}

void Space::announce(InteractionKind kind, Body& disc, Body& other, BoxFace face) {
    if (const auto signal = _began.find({kind, disc.callbackType, other.callbackType}); signal != _began.end()) {
        signal->second.dispatch({disc, other, face});
    }
}

void Space::easeOutOfSolids(Body& disc, double seconds) {
    const double radius = disc.shape().radius;
    Separation deepest{-TOUCH_MARGIN, {}};
    for (const BodyPtr& other : _index.near(disc.position(), radius)) {
        const Separation apart = separationOf(*other, disc.position(), radius);
        if (!other->sensor && apart.distance < deepest.distance) {
            deepest = apart;
        }
    }
    if (deepest.distance >= -TOUCH_MARGIN) {
        return;
    }

    const glm::dvec2 way = wayOut(_index, disc, deepest);
    const glm::dvec2 direction = glm::normalize(way);
    disc._position += direction * std::min(glm::length(way), ESCAPE_SPEED * seconds);
    if (deepest.distance <= -radius) {
        disc._velocity -= direction * std::min(glm::dot(disc._velocity, direction), 0.0);
    }
}

} // namespace zubble
