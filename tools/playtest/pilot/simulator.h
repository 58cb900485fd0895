#pragma once

#include "platform/core/scope.h"
#include "platform/physics/space.h"
#include "playtest/pilot/dog_state.h"
#include "playtest/pilot/route.h"
#include "playtest/pilot/scenery.h"

namespace zubble {

/// The intentions that are flown in one go, between two touches that are not steering.
struct Leg {
    std::span<const Intention> intentions;
    /// The leg ends with no button held, so that another touch can follow.
    bool endsHandsFree = false;
    /// And with the dog slow over the platform of its last landing.
    bool endsSteady = false;
    /// A hint waits for a steering button.
    bool beginsWithPress = false;
};

/// Tells what a tenth of a second of steering will do to the dog, with the game's own solver and rules on a copy of the
/// current view. It also judges the flight as a player would: see `DogState::effort` and `DogState::risk`.
class Simulator {
public:
    Simulator(const PlayWorld& world, const Leg& flownLeg, double frameSeconds, int framesPerStep);

    /// Gives false when the try would be over, or spoilt.
    bool step(DogState& dog, int steering);

    bool hasFinished(const DogState& dog) const;
    /// Whether it is falling past everything that could catch it.
    bool isDoomed(const DogState& dog) const;
    /// Where the dog must get to for its next intention.
    glm::dvec2 aimOf(const DogState& dog) const;
    /// What is in the way at that very place: a platform, or the house.
    std::optional<SubType> obstacleAtAim(const DogState& dog) const;

    /// Whether this view has anything that would satisfy the leg's intention with that index.
    bool hasTarget(int intention) const;
    /// Tells a state that was read from the game which props it has landed on and leans on.
    void place(DogState& dog, const Entity* landedOn, const std::vector<Contact>& touches) const;
    /// Seconds of the longest way of any moving platform.
    double longestWay() const;

    const Leg leg;

private:
    struct Goal {
        std::vector<const Entity*> entities;
        std::vector<int> props;
        glm::dvec2 point{0};
        /// In `DogState::sheepTaken`.
        unsigned sheepBit = 0;
    };
    struct Wear {
        int prop;
        int previous;
    };

    Goal makeGoal(const PlayWorld& world, const Intention& intention) const;
    void changeSteering(int steering);
    void frame();
    void slowDown();
    void fly();
    bool prepareNearbyPlatforms();
    void steer();
    void lookAround();

    void touch(const Contact& contact);
    void land(int prop, const Body& platform);
    void judgeBump(double heightGained);
    void judgeLanding(const Body& platform);
    void passLandingGoal(int prop, const Entity* entity, bool drank);
    void passBy(int prop, glm::dvec2 offset);
    void passReachedGoals();
    void takeRisk(std::string_view risk);

    int findProp(const Entity* entity) const;
    bool isPresent(int prop, const DogState& dog) const;
    int landingsOn(int prop, const DogState& dog) const;
    bool hasSafePlatformAt(glm::dvec2 place) const;
    const Intention* nextIntention() const;

    const double _frameSeconds;
    const int _framesPerStep;
    /// From the frame in which a frenzy ends to the first in which a landing on a bottle starts another.
    const double _refillSeconds;
    const double _lowestY;
    const Entity* const _glowingPlatform;
    const Scenery _scenery;
    std::vector<Goal> _goals;
    /// The props on which a fall can end well.
    std::vector<int> _catchers;
    std::vector<Wear> _wear;

    std::unique_ptr<Space> _space;
    BodyPtr _disc;
    /// By prop; null for sheep and the house.
    std::vector<BodyPtr> _platforms;
    Scope _scope;

    // The step under way.
    DogState _dog;
    std::vector<Body*> _launched;
    bool _lost = false;
    bool _rubbed = false;
    bool _landed = false;
};

} // namespace zubble
