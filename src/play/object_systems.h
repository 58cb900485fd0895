#pragma once

#include "platform/ecs/engine.h"
#include "world/nodes.h"

// The systems that bring a level's entities to life as they enter the engine, and clear up after them as they leave.
// None of them has work in a frame.

namespace zubble {

class GameObjectFactory;
class Settings;

/// Attaches the components that a level file does not carry.
class InitObjectSystem final : public ListIteratingSystem<InitNode> {
public:
    InitObjectSystem(const Settings& settings, GameObjectFactory& factory) : _settings(settings), _factory(factory) {}

private:
    void nodeAdded(InitNode& node) override;
    void initSheep(const InitNode& node);
    void initHouse(Entity& house);

    const Settings& _settings;
    GameObjectFactory& _factory;
};

/// Puts the dog, the sheep and the dog house into the scene. It builds the node of a `DisplayC` that has none, so the
/// dog gets a fresh mesh and fresh faces in every level.
class GameObjectSystem final : public ListIteratingSystem<GameObjectNode> {
public:
    GameObjectSystem(GameObjectFactory& factory, SceneNode& parent) : _factory(factory), _parent(parent) {}

private:
    void nodeAdded(GameObjectNode& node) override;
    void nodeRemoved(GameObjectNode& node) override;

    GameObjectFactory& _factory;
    SceneNode& _parent;
};

/// Puts the faces of walls and platforms into the scene, hidden until a view shows them.
class GameCubeSystem final : public ListIteratingSystem<GameCubeNode> {
public:
    GameCubeSystem(GameObjectFactory& factory, SceneNode& parent) : _factory(factory), _parent(parent) {}

private:
    void nodeAdded(GameCubeNode& node) override;
    void nodeRemoved(GameCubeNode& node) override;

    GameObjectFactory& _factory;
    SceneNode& _parent;
};

/// Ties a body to its entity and gives a sheep its proximity sensor. Which bodies are in the space, and where, is
/// for `ViewProjection` to say; they leave it here with their entity.
class WorldPhysicsPositionSystem final : public ListIteratingSystem<WorldPhysicsNode> {
private:
    void nodeAdded(WorldPhysicsNode& node) override;
    void nodeRemoved(WorldPhysicsNode& node) override;
};

} // namespace zubble
