/*
 * Predicts how the dog flies when a steering choice is held for a few game frames, without moving
 * anything in the game itself. `step` copies the caller's state into `_dog`, runs `frame` on it
 * and copies it back; collisions come in through `touch` during the physics and go on to `land`
 * and the goals. Many flights can take turns on one simulator, because whatever belongs to a
 * single flight is in its `DogState` or is taken out of the shared space after each step. Clumsy
 * or chancy moves add to the effort, while fatal ones end the flight.
 */
#include "playtest/pilot/simulator.h"

#include "model/game_main_model.h"
#include "play/motion_rules.h"
#include "play/play_world.h"
#include "world/assets_const.h"
#include "world/game_object_factory.h"
#include "world/jorvel.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace zubble {

namespace {

using Kind = Intention::Kind;

constexpr double CUBE = Settings::unitWidthScaled;
constexpr double RADIUS = Settings::playerRadius;
constexpr double GRAVITY = -Settings::gravity.y;
/// From a platform's centre to that of a dog that rests on it.
constexpr double REST_HEIGHT = CUBE / 2 + RADIUS;
// Absorbs the rounding that builds up when frame times are added, so that a time that is due
// counts as over in its own frame and not one later.
constexpr double TIME_TOLERANCE = 1e-6;

// A player's margins, in physics units and seconds.

/// From a platform's middle, towards an edge.
constexpr double SURE_FOOTING = 15;
/// A landing on a higher platform must have had this much speed to spare: 0.15 of a cube in height.
constexpr double SPARE_SPEED = 110;
/// Up to this bounce the dog is rolling, and may roll off an edge.
constexpr double ROLLING_SPEED = 130;
constexpr double DEADLY_CLEARANCE = 3;
/// Height that spin may gain on a side without a frenzy.
constexpr double CHANCE_CLIMB = 8;
/// Between the centres of the dog and a sheep, a house or a place that it means to reach.
constexpr double SURE_TOUCH = 18;
// Wider than `SURE_TOUCH` on purpose: a house that is meant must be met closely, and one that is
// not meant must be missed clearly.
constexpr double HOUSE_CLEARANCE = 28;
constexpr double STEADY_OFFSET = 12;
constexpr double STEADY_SPEED = 110;
/// The share of its way within which a moving platform is near an end.
constexpr double NEAR_END = 0.2;

/// A bottle refills by playing its draining backwards at the 24 frames a second of every one-shot animation, which ends
/// a frame's time after its last frame. Until then no bottle starts a frenzy.
constexpr double REFILL_ANIMATION_SECONDS = (AssetsConst::FRENZY_DRAIN_ANIM_LEN + 1) / 24.0;

// Efforts, in seconds.
constexpr double STEERING_EFFORT = 0.04;
constexpr double BUMP_EFFORT = 0.3;
constexpr double EDGE_EFFORT = 0.15;
// A bump that takes half a cube off the apex costs 0.5 * 2 = 1 second, on top of `BUMP_EFFORT`.
constexpr double EFFORT_PER_CUBE_LOST = 2;
constexpr double RISK_EFFORT = 1;

// Rides on each platform body of the twin space, so that a contact can be traced back to its prop.
struct PropIndex final : BodyUserData {
    explicit PropIndex(int prop) : value(prop) {}
    int value;
};

// The cast is unchecked, so this is only for bodies that the constructor made. Bodies of the game
// itself go through `findProp`.
int propOf(const Body& platform) {
    return static_cast<const PropIndex&>(*platform.userData).value;
}

/// The refill ends among the engine's systems, after the physics of its frame, so only the next frame's landing drinks.
/// Where the animation's time is a whole number of the game's frames, rounding decides whether it ends in the last of
/// them or in the one after; this counts on the later, so that a drink that is planned is sure.
double refillSecondsAt(double frameSeconds) {
    // With frames of 0.25 s, an animation of 1 s gives floor(4) + 1 = 5 frames, or 1.25 s, and one
    // of 1.1 s gives the same five. The tolerance keeps a quotient of 3.9999999 from being cut to
    // 3.
    return (std::floor(REFILL_ANIMATION_SECONDS / frameSeconds + TIME_TOLERANCE) + 1) * frameSeconds;
}

// Replaces all the old touches. Sensors are left out, as they do not push the disc, and touches
// beyond the fixed number of slots are dropped.
void rememberTouches(DogState& dog, const std::vector<Contact>& touches, auto findProp) {
    dog.touches = {};
    auto slot = dog.touches.begin();
    for (const Contact& touch : touches) {
        if (!touch.other.sensor && slot != dog.touches.end()) {
            *slot++ = {findProp(touch.other), touch.face};
        }
    }
}

bool contains(const auto& range, const auto& value) {
    return std::ranges::find(range, value) != range.end();
}

} // namespace

Simulator::Simulator(const PlayWorld& world, const Leg& flownLeg, double frameSeconds, int framesPerStep)
    : leg(flownLeg), _frameSeconds(frameSeconds), _framesPerStep(framesPerStep),
      _refillSeconds(refillSecondsAt(frameSeconds)), _lowestY((world.settings.gameModel->lowestY - 1) * CUBE),
      _glowingPlatform(world.hintSystem.hintModel.currentHelper()), _scenery(world, frameSeconds),
      _space(world.settings.space->makeEmptyTwin()), _disc(GameObjectFactory::getPhysicsBody(ObjectType::Player)) {
    // `_platforms` has an entry for every prop, so both share an index; for a sheep or the house
    // it stays null. Moving platforms wait outside the space until the dog is near them.
    for (int index = 0; index < std::ssize(_scenery.props()); ++index) {
        const Prop& prop = _scenery.props()[index];
        BodyPtr& body = _platforms.emplace_back();
        if (prop.isPlatform()) {
            body = GameObjectFactory::getPhysicsBody(ObjectType::Platform, prop.kind);
            body->userData = std::make_unique<PropIndex>(index);
            body->setPosition(_scenery.poseOf(index, 0).position);
            body->setSpace(prop.kind == SubType::PlatformMoving ? nullptr : _space.get());
        }
        // The house counts as a catcher too, although it has no body here, since falling to it can
        // still finish a route.
        if (!prop.isDeadly() && !isSheep(prop.kind)) {
            _catchers.push_back(index);
        }
    }
    // The `Take` goals get the bits 1, 2, 4 and so on, in the order of the route, so that
    // `sheepTaken` can hold them all in one number.
    unsigned sheepBit = 1;
    for (const Intention& intention : leg.intentions) {
        _goals.push_back(makeGoal(world, intention));
        if (intention.kind == Kind::Take) {
            _goals.back().sheepBit = std::exchange(sheepBit, sheepBit << 1);
        }
    }
    _space->began(InteractionKind::Collision, Settings::playerCollisionType, Settings::worldCollisionType)
        .add(_scope, this, &Simulator::touch);
}

// Returns false when the flight is lost. The state is written back in that case as well, so the
// caller's `dog` has changed either way.
bool Simulator::step(DogState& dog, int steering) {
    _dog = dog;
    // A leg that must begin with a press gives up at once if its first step leaves the buttons
    // alone.
    _lost = leg.beginsWithPress && dog.frame == 0 && steering == 0;
    changeSteering(steering);
    // Goals that are already met, such as a sheep gathered before the leg began, must pass before
    // the check below decides whether to fly at all.
    passReachedGoals();
    // The house and a hint stop the game there and then.
    const auto isStopped = [this] { return !leg.endsHandsFree && !nextIntention(); };
    for (int count = 0; count < _framesPerStep && !_lost && !isStopped(); ++count) {
        frame();
    }
    // The solver's memory of what the disc touches belongs to this flight only.
    if (_disc->space()) {
        // Must be read before the disc leaves the space. If the last frame coasted, the disc is in
        // no space and `fly` has already emptied the touches.
        rememberTouches(_dog, _space->touchesOf(*_disc), propOf);
    }
    _disc->setSpace(nullptr);
    // So does the place of a moving platform, which would otherwise drift on into another.
    for (; !_launched.empty(); _launched.pop_back()) {
        _launched.back()->setSpace(nullptr);
    }
    dog = _dog;
    return !_lost;
}

// All goals must be passed, and the buttons released or pressed as the leg demands. A leg that
// ends steady also needs the dog to be bouncing on the platform of its last landing goal, near the
// middle and at nearly the platform's speed. Without any landing so far, only a leg without goals
// is finished.
bool Simulator::hasFinished(const DogState& dog) const {
    if (dog.progress < std::ssize(_goals) || (leg.endsHandsFree && dog.steering != 0) ||
        (leg.beginsWithPress && dog.frame == 0)) {
        return false;
    }
    if (!leg.endsSteady || dog.landedProp == DogState::NONE) {
        return !leg.endsSteady || _goals.empty();
    }
    // Goals after the last landing, such as a sheep taken during the bounce, do not change which
    // platform the dog must be on.
    for (int index = dog.progress - 1; index >= 0; --index) {
        if (leg.intentions[index].isLanding()) {
            if (!contains(_goals[index].props, dog.landedProp)) {
                return false;
            }
            break;
        }
    }
    const Prop::Pose platform = _scenery.poseOf(dog.landedProp, dog.frame);
    const glm::dvec2 offset = dog.position - platform.position;
    // A breaking platform may have used up its last landing under the dog. That still counts as
    // steady while the dog is rising from it.
    return std::abs(offset.x) <= STEADY_OFFSET && offset.y > CUBE / 2 &&
           std::abs(dog.velocity.x - platform.velocity.x) <= STEADY_SPEED &&
           (isPresent(dog.landedProp, dog) || dog.velocity.y > 0);
}

// Tells whether the dog can no longer come down to anything that would catch it. The estimate is
// generous: it assumes top speed sideways from now on, takes a mover's whole range and ignores
// whether a platform is worn out, so a flight that could still be saved is not given up.
bool Simulator::isDoomed(const DogState& dog) const {
    if (leg.endsHandsFree && !leg.endsSteady) {
        return false;
    }
    const double apex = dog.apex();
    const double riseSeconds = dog.velocity.y / GRAVITY;
    return std::ranges::none_of(_catchers, [&](int index) {
        const Prop& prop = _scenery.props()[index];
        // Measured down to the underside of the prop at its lowest. With a gravity of 1000, a rise
        // of 0.2 s and a drop of 80 units take 0.2 + sqrt(0.16) = 0.6 s. A negative drop means
        // that the apex stays below the prop, and a negative time that the dog has already fallen
        // past it.
        const double drop = apex - prop.range.low.y + CUBE / 2;
        const double seconds = drop < 0 ? -1 : riseSeconds + std::sqrt(2 * drop / GRAVITY);
        const double gap = std::max(prop.range.low.x - dog.position.x, dog.position.x - prop.range.high.x);
        return seconds >= 0 && gap <= REST_HEIGHT + Settings::maxVelocity * seconds;
    });
}

glm::dvec2 Simulator::aimOf(const DogState& dog) const {
    if (_goals.empty()) {
        return dog.position;
    }
    // Once all goals are passed, the aim goes back to the last landing: after Land, Land, Take the
    // progress is 3, the index starts at 2 and stops at 1. If there is no landing, it ends at the
    // first goal.
    int index = std::min<int>(dog.progress, std::ssize(_goals) - 1);
    while (dog.progress > index && index > 0 && !leg.intentions[index].isLanding()) {
        --index;
    }
    const Intention& intention = leg.intentions[index];
    // A landing is aimed at the place where the dog's centre would rest, not at the platform's own
    // centre.
    const glm::dvec2 lift(0, intention.isLanding() ? REST_HEIGHT : 0);

    std::optional<glm::dvec2> nearest;
    for (const int prop : _goals[index].props) {
        const glm::dvec2 place = _scenery.poseOf(prop, dog.frame).position + lift;
        if (!nearest || glm::distance(place, dog.position) < glm::distance(*nearest, dog.position)) {
            nearest = place;
        }
    }
    // A goal without props in this view gives no direction unless it has a point of its own; the
    // dog's own position then stands for no aim.
    return nearest.value_or(intention.kind == Kind::Reach ? _goals[index].point : dog.position);
}

std::optional<SubType> Simulator::obstacleAtAim(const DogState& dog) const {
    const glm::dvec2 aim = aimOf(dog);
    for (const int index : _scenery.propsNear(aim)) {
        const Prop& prop = _scenery.props()[index];
        const double distance = glm::distance(_scenery.poseOf(index, dog.frame).position, aim);
        // The aim for a house is a copy of its pose, so the exact comparison with zero holds. A
        // platform that is landed on lies `REST_HEIGHT` below the aim, more than half a cube, and
        // so never blocks itself.
        const bool isAim = distance == 0 && !prop.isPlatform();
        if (!isSheep(prop.kind) && !isAim && distance < CUBE / 2 && isPresent(index, dog)) {
            return prop.kind;
        }
    }
    return std::nullopt;
}

// False only if the goal names entities and none of them is among the props of this view. A point
// to reach, or a `Take` whose sheep are all gathered, needs no prop.
bool Simulator::hasTarget(int intention) const {
    return !_goals[intention].props.empty() || _goals[intention].entities.empty();
}

// Ties a state to the props by way of the game's entities, as the game's bodies carry no
// `PropIndex`. Whatever is not a prop, a null `landedOn` included, becomes `NONE`.
void Simulator::place(DogState& dog, const Entity* landedOn, const std::vector<Contact>& touches) const {
    dog.landedProp = findProp(landedOn);
    rememberTouches(dog, touches, [this](const Body& body) { return findProp(Jorvel::getEntityFromBody(body).get()); });
}

int Simulator::findProp(const Entity* entity) const {
    const auto& props = _scenery.props();
    const auto found = std::ranges::find_if(props, [=](const Prop& prop) { return contains(prop.entities, entity); });
    return found == props.end() ? DogState::NONE : static_cast<int>(found - props.begin());
}

// In seconds, or 0 where nothing moves.
double Simulator::longestWay() const {
    double seconds = 0;
    for (const Prop& prop : _scenery.props()) {
        if (const auto* way = prop.entities.front()->get<MovingC>()) {
            seconds = std::max(seconds, way->time);
        }
    }
    return seconds;
}

Simulator::Goal Simulator::makeGoal(const PlayWorld& world, const Intention& intention) const {
    Goal goal{.point = world.viewManager.currentViewModel().toPhysics(intention.point)};
    for (const Piece& piece : intention.targets) {
        const Entity* entity = world.engine.getEntityByName(piece.id());
        // A sheep that has been gathered on the way leaves nothing to do.
        if (intention.kind != Kind::Take || !entity->get<DisplayC>()->removed) {
            goal.entities.push_back(entity);
        }
    }
    // A stack is a target as soon as one of its platforms is. `passLandingGoal` later compares the
    // entity itself, since each landing may fall to another one.
    for (int index = 0; index < std::ssize(_scenery.props()); ++index) {
        const auto& entities = _scenery.props()[index].entities;
        if (std::ranges::find_first_of(entities, goal.entities) != entities.end()) {
            goal.props.push_back(index);
        }
    }
    return goal;
}

// Each change costs the same, even straight from left to right. Letting go starts a slow-down from
// the present speed and spin, whose length depends on whether a frenzy is on at that moment;
// pressing again cancels it.
void Simulator::changeSteering(int steering) {
    if (steering == _dog.steering) {
        return;
    }
    _dog.effort += STEERING_EFFORT;
    _dog.steering = steering;
    _dog.slowDown = {};
    if (steering == 0) {
        _dog.slowDown = {_dog.velocity.x, _dog.spin,
                         _dog.inFrenzy() ? Settings::FRENZY_STOP_MOVE_PLAYER_TIME : Settings::STOP_MOVE_PLAYER_TIME};
    }
}

/// In the game's order: timers, tweens, physics, the engine's systems, the held button.
void Simulator::frame() {
    // Goes on below zero after a frenzy, where it tells how long ago the frenzy ended. `land`
    // needs that to know whether the bottles are full again.
    _dog.frenzyLeft -= _frameSeconds;
    slowDown();
    fly();
    steer();
    // The physics needs the poses at the start of this frame; the checks below need those at its
    // end, so the count goes up in between.
    ++_dog.frame;
    // Goes from true to false only: a dog that has come out is not hidden again by passing the
    // same place.
    _dog.veiled = _dog.veiled && _scenery.veils(_dog.position);
    lookAround();
    passReachedGoals();
    _lost |= _dog.position.y < _lowestY;
}

void Simulator::slowDown() {
    SlowDown& stop = _dog.slowDown;
    if (stop.seconds == 0) {
        return;
    }
    stop.elapsed += _frameSeconds;
    // Falls in a straight line: 0.1 s into a stop of 0.4 s the share is 0.75, and a speed of 200
    // becomes 150. It is always taken from the speed at the release, so a change of horizontal
    // speed by a collision lasts only until the next frame.
    const double share = stop.elapsed + TIME_TOLERANCE < stop.seconds ? 1 - stop.elapsed / stop.seconds : 0;
    _dog.velocity.x = stop.speed * share;
    _dog.spin = stop.spin * share;
    // Clearing the stop lets `steer` begin its idle damping in this same frame.
    if (share == 0) {
        stop = {};
    }
}

void Simulator::fly() {
    const double apexBefore = _dog.apex();
    _disc->setPosition(_dog.position);
    _disc->setVelocity(_dog.velocity);
    _disc->angularVelocity = _dog.spin;
    _rubbed = _landed = false;

    const bool amongPlatforms = prepareNearbyPlatforms();
    _disc->setSpace(amongPlatforms ? _space.get() : nullptr);
    // Handed to the solver in the first frame of a step only, since the exchange empties them.
    // Within the step the space remembers its touches by itself.
    for (const DogState::Touch& touch : std::exchange(_dog.touches, {})) {
        if (touch.prop != DogState::NONE) {
            _space->resumeTouch({*_disc, *_platforms[touch.prop], touch.face});
        }
    }
    if (amongPlatforms) {
        _space->step(_frameSeconds);
    } else {
        _space->coast(*_disc, _frameSeconds);
    }
    _dog.position = _disc->position();
    _dog.velocity = _disc->velocity();
    _dog.spin = _disc->angularVelocity;

    // A landing changes the apex on purpose and a frenzy may climb by spin, so neither is judged
    // as a bump.
    if (amongPlatforms && !_landed && !_dog.inFrenzy()) {
        judgeBump(_dog.apex() - apexBefore);
    }
}

/// Gives the platforms round the dog the state that they have in this flight, and tells whether it may touch one.
bool Simulator::prepareNearbyPlatforms() {
    constexpr double SLACK = 1;
    const std::span<const int> nearby = _scenery.propsNear(_dog.position);
    // Tests the straight way of this frame as seen from the prop, so the full physics runs only
    // where something can be hit.
    const bool mayTouch = std::ranges::any_of(nearby, [&](int prop) {
        const Prop::Pose pose = _scenery.poseOf(prop, _dog.frame);
        const glm::dvec2 from = _dog.position - pose.position;
        const glm::dvec2 to = from + (_dog.velocity - pose.velocity) * _frameSeconds;
        // For each axis, how far the way stays from the prop's centre. From 60 to 40 gives 40;
        // from -10 to 5 crosses the centre and gives -5, which is always near enough.
        const glm::dvec2 gap = glm::max(glm::min(from, to), -glm::max(from, to));
        return std::max(gap.x, gap.y) <= REST_HEIGHT + SLACK && _platforms[prop] && isPresent(prop, _dog);
    });
    if (!mayTouch) {
        return false;
    }
    for (const int prop : nearby) {
        if (const BodyPtr& body = _platforms[prop]) {
            // The bodies serve all flights, so whether one is solid must be set anew for the wear
            // and the veil of this one.
            body->sensor = !isPresent(prop, _dog);
            if (_scenery.props()[prop].kind == SubType::PlatformMoving) {
                const Prop::Pose pose = _scenery.poseOf(prop, _dog.frame);
                body->setPosition(pose.position);
                body->setVelocity(pose.velocity);
                body->setSpace(_space.get());
                _launched.push_back(body.get());
            }
        }
    }
    return true;
}

void Simulator::steer() {
    const bool frenzy = _dog.inFrenzy();
    const double spinStep =
        (frenzy ? Settings::FRENZY_CONTROL_MOVING_ANGULAR_STEP : Settings::CONTROL_MOVING_ANGULAR_STEP) * _frameSeconds;
    if (_dog.steering != 0) {
        _dog.velocity.x = MotionRules::accelerated(_dog.velocity.x, _dog.steering,
                                                   Settings::controlMovingStep * _frameSeconds, Settings::maxVelocity);
        // The spin has the opposite sign to the steering, as a ball that rolls to the right turns
        // clockwise.
        _dog.spin =
            MotionRules::accelerated(_dog.spin, -_dog.steering, spinStep,
                                     frenzy ? Settings::FRENZY_MAX_ANGULAR_VELOCITY : Settings::MAX_ANGULAR_VELOCITY);
    } else if (_dog.slowDown.seconds == 0) {
        // Reached only with no button held and no slow-down running. The cap on the upward speed
        // belongs to this case too, so a steered dog keeps a faster rise.
        _dog.velocity = {MotionRules::damped(_dog.velocity.x, MotionRules::IDLE_DAMPING * _frameSeconds),
                         std::min(_dog.velocity.y, MotionRules::SPRING_CAP)};
        _dog.spin = MotionRules::damped(_dog.spin, spinStep);
    }
}

// Sheep and the house have no body in the twin space, so they are met by distance alone. Deadly
// platforms do have one; here they are checked for near misses. These props stand still, so
// `range.low` is their centre.
void Simulator::lookAround() {
    for (const int index : _scenery.propsNear(_dog.position)) {
        const Prop& prop = _scenery.props()[index];
        if ((prop.isDeadly() || !prop.isPlatform()) && isPresent(index, _dog)) {
            passBy(index, _dog.position - prop.range.low);
        }
    }
}

void Simulator::passBy(int prop, glm::dvec2 offset) {
    constexpr Area WHOLE_CUBE{glm::dvec2(-CUBE / 2), glm::dvec2(CUBE / 2)};
    const Prop& passed = _scenery.props()[prop];
    if (passed.isDeadly()) {
        // A cactus is deadly all round, the other kind only from above, and not where a harmless
        // platform one cube higher covers its top.
        const bool onDeadlySide = passed.kind == SubType::PlatformCactus ||
                                  (offset.y > CUBE / 2 && !hasSafePlatformAt(passed.range.low + glm::dvec2(0, CUBE)));
        if (onDeadlySide && WHOLE_CUBE.distanceTo(offset) < RADIUS + DEADLY_CLEARANCE) {
            takeRisk("grazes a deadly platform");
        }
        return;
    }

    const double distance = glm::length(offset);
    if (passed.kind == SubType::SpecialHouse) {
        const Intention* next = nextIntention();
        if (next && next->kind == Kind::House) {
            _dog.progress += distance < SURE_TOUCH ? 1 : 0;
        } else {
            _lost |= distance < HOUSE_CLEARANCE;
        }
    } else if (distance < SURE_TOUCH) {
        // Marks every goal ahead that this sheep would satisfy, not just the next one, so a sheep
        // that is passed early still counts when its turn comes.
        for (int index = _dog.progress; index < std::ssize(_goals); ++index) {
            if (contains(_goals[index].props, prop)) {
                _dog.sheepTaken |= _goals[index].sheepBit;
            }
        }
    }
}

// Several goals may pass in one call. If the sheep with bit 2 is taken first, the progress waits;
// once bit 1 is set as well, both goals pass together. Landings and the house stop the loop, as
// they are passed elsewhere.
void Simulator::passReachedGoals() {
    for (const Intention* next = nextIntention(); next; next = nextIntention()) {
        const Goal& goal = _goals[_dog.progress];
        const bool taken =
            next->kind == Kind::Take && (goal.entities.empty() || (_dog.sheepTaken & goal.sheepBit) != 0);
        const bool reached = next->kind == Kind::Reach && glm::distance(goal.point, _dog.position) < SURE_TOUCH;
        if (!taken && !reached) {
            return;
        }
        ++_dog.progress;
    }
}

// Runs inside the physics step, so it changes the velocity on the disc and not in `_dog`, whose
// velocity `fly` overwrites afterwards.
void Simulator::touch(const Contact& contact) {
    const int prop = propOf(contact.other);
    const Prop& touched = _scenery.props()[prop];
    if (touched.kind == SubType::PlatformCactus || (touched.isDeadly() && contact.face == BoxFace::Top)) {
        _lost = true;
    } else if (contact.face == BoxFace::Top) {
        land(prop, contact.other);
    } else if (contact.face == BoxFace::Bottom) {
        _disc->setVelocity({_disc->velocity().x, 0});
        _dog.effort += BUMP_EFFORT;
    } else {
        _rubbed = true;
        _dog.effort += _dog.inFrenzy() ? 0 : BUMP_EFFORT;
    }
}

void Simulator::land(int prop, const Body& platform) {
    const Prop& landed = _scenery.props()[prop];
    // Comes before the new speed and the new `landedAt` are set, because it compares this landing
    // with the previous one. `passLandingGoal` comes last, as it needs the speed of the bounce.
    judgeLanding(platform);
    _disc->setVelocity({_disc->velocity().x, MotionRules::speedAfterLanding(landed.kind, _disc->velocity().y)});
    _landed = true;
    _dog.landedProp = prop;
    _dog.landedAt = platform.position();
    _dog.climbed = 0;

    const Entity* entity = landed.entities.front();
    if (landed.kind == SubType::PlatformLifeLimit) {
        constexpr std::uint32_t SCATTER = 2654435761;
        // Counted before this landing is recorded, so the first landing takes entry 0. The index
        // stays in range because a used-up stack is a sensor and catches nobody.
        entity = landed.entities[landingsOn(prop, _dog)];
        // Each record points back to the previous one and the state keeps only the newest index.
        // Flights that part after a common start thus share their older records, so records must
        // not be changed or removed while states refer to them.
        _wear.push_back({prop, std::exchange(_dog.wear, static_cast<int>(_wear.size()))});
        // A sum does not depend on the order of the landings. The squares tell apart sets that
        // plain numbers would mix up: props 0 and 3 give 1 + 16 = 17, props 1 and 2 give 4 + 9 =
        // 13.
        _dog.wearHash += (prop + 1U) * (prop + 1U) * SCATTER;
        _platforms[prop]->sensor = !isPresent(prop, _dog);
    }
    // If a refill takes 1.25 s and the last frenzy ended 1 s ago, `frenzyLeft` is -1, still above
    // -1.25, and the landing does not drink.
    const bool drinks = landed.kind == SubType::PlatformFrenzy && _dog.frenzyLeft <= -_refillSeconds + TIME_TOLERANCE;
    if (drinks) {
        _dog.frenzyLeft = entity->get<TimerC>()->time;
    }
    passLandingGoal(prop, entity, drinks);
}

void Simulator::judgeBump(double heightGained) {
    if (heightGained < -CHANCE_CLIMB) {
        _dog.effort -= heightGained / CUBE * EFFORT_PER_CUBE_LOST;
    } else if (heightGained > 0 && (_rubbed || _dog.climbed > 0)) {
        // A climb starts with a touch on a side, then every further gain is added until the next
        // landing sets it back to zero. Many small gains therefore count like one large one.
        _dog.climbed += heightGained;
        if (_dog.climbed > CHANCE_CLIMB) {
            takeRisk("climbs by spin without a frenzy");
        }
    }
}

void Simulator::judgeLanding(const Body& platform) {
    const double offset = _disc->position().x - platform.position().x;
    const double speed = _disc->velocity().y - platform.velocity().y;
    const glm::dvec2 hop = platform.position() - _dog.landedAt;
    // Slow contact with the same platform or its neighbour is rolling along a row and not a
    // landing to be judged.
    if (speed <= ROLLING_SPEED && std::abs(hop.y) < CUBE / 2 && std::abs(hop.x) < 1.5 * CUBE) {
        return;
    }
    // Looks for a neighbour on the side where the dog came down, since a platform that goes on
    // there has no edge.
    if (!hasSafePlatformAt(platform.position() + glm::dvec2(std::copysign(CUBE, offset), 0))) {
        // Grows with the square of the offset: 7.5 units cost 0.0375, 15 cost 0.15 and 30 cost
        // 0.6, to which the risk adds its own effort.
        _dog.effort += EDGE_EFFORT * std::pow(offset / SURE_FOOTING, 2);
        if (std::abs(offset) > SURE_FOOTING) {
            takeRisk("lands on the very edge of a platform");
        }
    }
    if (hop.y >= CUBE / 2 && speed < SPARE_SPEED) {
        takeRisk("only just gets up to a platform");
    }
}

// Landing on the glowing platform loses the flight unless the next goal is its hint. A meant
// landing that misses the height, the place of the mover or the drink is not lost; its goal just
// stays open for a later one.
void Simulator::passLandingGoal(int prop, const Entity* entity, bool drank) {
    const Intention* next = nextIntention();
    const bool meant = next && next->isLanding() && contains(_goals[_dog.progress].entities, entity);
    if (entity == _glowingPlatform && !(meant && next->kind == Kind::Hint)) {
        _lost = true;
    }
    if (!meant) {
        return;
    }
    // The height in cubes that the bounce would reach, from v² / 2g.
    const double height = std::pow(_disc->velocity().y, 2) / (2 * GRAVITY) / CUBE;
    const double share = _scenery.poseOf(prop, _dog.frame).shareOfWay;
    // For a wanted share of 1, a platform at 0.85 is near enough and one at 0.75 is not. Without a
    // wanted share the difference is 0 and the test passes.
    if (height >= next->height && std::abs(share - next->shareOfWay.value_or(share)) <= NEAR_END &&
        (drank || next->kind != Kind::Drink)) {
        ++_dog.progress;
    }
}

// Every risk costs effort, again in each frame in which it lasts, but only the first one is kept
// with its place.
void Simulator::takeRisk(std::string_view risk) {
    _dog.effort += RISK_EFFORT;
    if (_dog.risk.empty()) {
        _dog.risk = risk;
        _dog.riskPlace = _dog.position;
    }
}

// The veil decides which of the two sets counts. A stack is gone once this flight has used up all
// its entries.
bool Simulator::isPresent(int prop, const DogState& dog) const {
    const Prop& wanted = _scenery.props()[prop];
    return (dog.veiled ? wanted.whileVeiled : wanted.inTheOpen) &&
           (wanted.kind != SubType::PlatformLifeLimit || landingsOn(prop, dog) < std::ssize(wanted.entities));
}

int Simulator::landingsOn(int prop, const DogState& dog) const {
    int count = 0;
    for (int wear = dog.wear; wear != DogState::NONE; wear = _wear[wear].previous) {
        count += _wear[wear].prop == prop ? 1 : 0;
    }
    return count;
}

// Goes by the current frame of `_dog`, so a moving platform counts only while it is within a
// quarter of a cube of the place.
bool Simulator::hasSafePlatformAt(glm::dvec2 place) const {
    return std::ranges::any_of(_scenery.propsNear(place), [&](int index) {
        const Prop& prop = _scenery.props()[index];
        return prop.isPlatform() && !prop.isDeadly() &&
               glm::distance(_scenery.poseOf(index, _dog.frame).position, place) < CUBE / 4 && isPresent(index, _dog);
    });
}

// Null once every goal is passed. Goals and intentions share their indices, so `_dog.progress`
// serves for both.
const Intention* Simulator::nextIntention() const {
    return _dog.progress < std::ssize(leg.intentions) ? &leg.intentions[_dog.progress] : nullptr;
}

} // namespace zubble
