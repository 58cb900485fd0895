#pragma once

#include "model/level_complete_vars.h"
#include "platform/core/signal.h"
#include "playtest/pilot/hands.h"
#include "playtest/pilot/planner.h"

#include <functional>

namespace zubble {

class GameController;

/// How a route was won.
struct FlightRecord {
    LevelCompleteVars result;
    int turns = 0;
    int powerUps = 0;
    /// Tries that ended before the house.
    int resets = 0;
    /// Times that the dog left its predicted path so far that a new plan was needed.
    int replans = 0;
    double shortestInputGapMilliseconds = 0;
    /// Tenths of a second of flight, and those of them that ended with the dog behind a wall or a platform.
    int steps = 0;
    int stepsOutOfSight = 0;
};

/// Flies one route by watching the game and touching its controls. The same game gives the same flight.
class Pilot {
public:
    /// The route's level must be running, with the player in control. Both must outlive the pilot.
    Pilot(GameDriver& driver, const Route& route);

    /// Returns when the level is complete. Throws a `SourceError` that names the intention that failed, and why.
    FlightRecord fly();

    /// The view, the dog's place in it and its bounce, in the units of a level source.
    std::string whereabouts() const;

    Signal<const Intention&> fulfilled;
    /// After each tenth of a second of flight, with the steering that was held.
    Signal<int> stepped;

private:
    void flyLeg(Leg leg);
    Plan makePlan(Simulator& simulator, const DogState& dog);
    void flyStep(int steering);
    int confirmedProgress(const Leg& leg, int before, int predicted) const;
    bool hasDrunkFrom(const Intention& drink) const;
    bool isAsPredicted(const DogState& predicted) const;
    DogState observe() const;
    double frenzyLeft() const;

    void perform(const Intention& intention);
    void answerHint(int hintId);
    glm::dvec3 placeAboveHint(int order) const;
    void turn(int direction);
    void zoom(int direction);
    void usePowerUp(int powerUpId);
    void teleport(const glm::dvec3& place);

    void steer(int direction);
    void noteSlowDown();
    void notePlatform(const Contact& contact);
    void waitUntil(std::string_view otherwise, const std::function<bool()>& condition);
    void markFulfilled(std::size_t count);
    [[noreturn]] void fail(std::string_view cause, std::size_t ahead = 0) const;

    GameDriver& _driver;
    GameController& _game;
    const PlayWorld& _world;
    const Route& _route;
    const double _frameSeconds;
    const int _framesPerStep;
    Hands _hands;
    FlightRecord _record;
    /// The first intention that is not fulfilled yet.
    std::size_t _next = 0;

    // What it has seen.
    const Entity* _landedOn = nullptr;
    bool _landedInStep = false;
    /// The bottle from which a landing in the step started a frenzy.
    const Entity* _drankInStep = nullptr;
    /// When the bottle of the last frenzy began to refill.
    double _refillStartMilliseconds = 0;
    bool _atHint = false;
    bool _atHouse = false;
    bool _complete = false;
    /// A hint waits for a steering button.
    bool _pressAwaited = false;
    SlowDown _slowDown;
    double _slowDownStartMilliseconds = 0;
    Scope _scope;
};

} // namespace zubble
