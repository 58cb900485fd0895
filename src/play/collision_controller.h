#pragma once

#include "platform/core/signal.h"
#include "platform/physics/space.h"

#include <string_view>

namespace zubble {

class Entity;
class FrenzyController;
class PlayFlow;
class PlayWorld;
class Settings;
class Zoom;

/// The rules that fire when the dog touches something: a platform, a sheep, the air round a sheep, or the house.
class CollisionController {
public:
    CollisionController(PlayWorld& world, PlayFlow& flow, Zoom& zoom, FrenzyController& frenzy);

    /// Calls off whatever the try has begun: a death, the way into the house, the next platform of a stack.
    void endTry();

    /// The dog has landed on this platform, unless it was thrown up by a strong spring.
    Signal<Entity&> collisionOccured;
    /// The dying dog has vanished. Carries the reason for the reset.
    Signal<std::string_view> died;

private:
    void platformContactHandler(const Contact& contact);
    void land(Entity& platform, Body& body);
    /// Gives true for a strong bounce.
    bool bounceOffSpring(Entity& spring, double speed);
    void wearDown(Entity& platform, Body& body);
    void takeOutOfPlay(Body& body);
    void die();

    void sensorContactHandler(const Contact& contact);
    void barkAt(Body& proximityZone);
    void gatherSheep(Body& sheep, bool black);
    void enterHouse(const Body& house);
    void playRandomVariant(std::string_view stem, int count, double volume = 1);

    PlayWorld& _world;
    Settings& _settings;
    PlayFlow& _flow;
    Zoom& _zoom;
    FrenzyController& _frenzy;
    Scope _try;
    Scope _scope;
};

} // namespace zubble
