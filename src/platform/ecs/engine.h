#pragma once

#include "platform/ecs/entity.h"
#include "platform/ecs/node_list.h"

#include <list>
#include <string>
#include <unordered_map>

namespace zubble {

class Engine;

/// Behaviour that the engine runs every update. The engine does not own it; it leaves the engine when destroyed.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System();

    virtual void update(double /*seconds*/) {}

    /// A paused system is not updated, but still hears of added and removed nodes.
    bool paused = false;

protected:
    virtual void addedToEngine(Engine& /*engine*/) {}
    virtual void removedFromEngine(Engine& /*engine*/) {}

private:
    friend class Engine;
    Engine* _host = nullptr;
};

/// Holds the entities of a world, keeps the node lists in step with them and runs the systems.
class Engine {
public:
    Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Announces no removals.
    ~Engine();

    /// Throws `std::invalid_argument` when the name is taken.
    void addEntity(const EntityPtr& entity);
    void removeEntity(Entity& entity);
    void removeAllEntities();
    /// Null when there is none of that name.
    Entity* getEntityByName(const std::string& name) const;
    /// For a name that must be there. Throws `ContractError` otherwise.
    Entity& entityNamed(const std::string& name) const;
    std::size_t entityCount() const { return _entities.size(); }

    /// The list lives as long as the engine. Lists hear of a change in the order in which they were first asked for.
    template <typename Node>
    NodeList<Node>& getNodeList() {
        ANodeList*& list = _listOfNode[componentKind<Node>()];
        if (!list) {
            list = &adopt(std::make_unique<NodeList<Node>>());
        }
        return static_cast<NodeList<Node>&>(*list);
    }

    /// Systems run by ascending priority, equal ones in the order in which they were added.
    void addSystem(System& system, int priority);
    void removeSystem(System& system);

    void update(double seconds);

private:
    friend class Entity;
    friend class System;

    void unschedule(System& system);

    struct ScheduledSystem {
        System* system;
        int priority;
    };

    ANodeList& adopt(std::unique_ptr<ANodeList> list);
    void refresh(Entity& entity, ComponentKind changed);

    std::list<EntityPtr> _entities;
    std::unordered_map<std::string, std::list<EntityPtr>::iterator> _entityOfName;
    std::vector<std::unique_ptr<ANodeList>> _lists;
    std::unordered_map<ComponentKind, ANodeList*> _listOfNode;
    std::vector<ScheduledSystem> _systems;
};

/// A system over one node list. It meets the nodes that are there already when it is added to the engine.
/// One with work for every frame overrides `update` and calls `forEachNode`; the others cost nothing a frame.
template <typename Node>
class ListIteratingSystem : public System {
protected:
    virtual void nodeAdded(Node& /*node*/) {}
    virtual void nodeRemoved(Node& /*node*/) {}

    /// Visits nothing while the system is in no engine.
    template <typename Visitor>
    void forEachNode(Visitor&& visit) {
        if (_nodes) {
            _nodes->forEach(visit);
        }
    }

    void addedToEngine(Engine& engine) override {
        _nodes = &engine.getNodeList<Node>();
        _nodes->forEach([this](Node& node) { nodeAdded(node); });
        _nodes->nodeAdded.add(_membership, [this](Node& node) { nodeAdded(node); });
        _nodes->nodeRemoved.add(_membership, [this](Node& node) { nodeRemoved(node); });
    }

    void removedFromEngine(Engine& /*engine*/) override {
        _membership.reset();
        _nodes = nullptr;
    }

private:
    NodeList<Node>* _nodes = nullptr;
    Scope _membership;
};

} // namespace zubble
