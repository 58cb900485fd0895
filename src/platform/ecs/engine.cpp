#include "platform/ecs/engine.h"

#include "platform/core/contract.h"

#include <stdexcept>

namespace zubble {

System::~System() {
    // What derives from the system is gone by now, so it hears nothing: it cleans up in its own destructor.
    if (_host) {
        _host->unschedule(*this);
    }
}

Engine::~Engine() {
    while (!_systems.empty()) {
        removeSystem(*_systems.back().system);
    }
    for (const EntityPtr& entity : _entities) {
        entity->_engine = nullptr;
    }
}

void Engine::addEntity(const EntityPtr& entity) {
    if (_entityOfName.contains(entity->name())) {
        throw std::invalid_argument("the entity name \"" + entity->name() + "\" is taken");
    }
    _entityOfName.emplace(entity->name(), _entities.insert(_entities.end(), entity));
    entity->_engine = this;
    // By index throughout: a listener may ask for a new list, or take the entity out again.
    for (std::size_t i = 0; i < _lists.size() && entity->_engine == this; ++i) {
        _lists[i]->refresh(*entity);
    }
}

void Engine::removeEntity(Entity& entity) {
    if (entity._engine != this) {
        return;
    }
    const EntityPtr held = entity.shared_from_this();
    entity._engine = nullptr;
    _entities.erase(_entityOfName.extract(entity.name()).mapped());
    // By index: a listener may ask for a new list, which has never held the entity.
    for (std::size_t i = 0, count = _lists.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        _lists[i]->remove(entity);
    }
}

void Engine::removeAllEntities() {
    while (!_entities.empty()) {
        removeEntity(*_entities.back());
    }
}

Entity* Engine::getEntityByName(const std::string& name) const {
    const auto found = _entityOfName.find(name);
    return found == _entityOfName.end() ? nullptr : found->second->get();
}

Entity& Engine::entityNamed(const std::string& name) const {
    return deref(getEntityByName(name), "no entity is named " + name);
}

void Engine::addSystem(System& system, int priority) {
    if (system._host) {
        return;
    }
    system._host = this;
    _systems.insert(std::ranges::upper_bound(_systems, priority, {}, &ScheduledSystem::priority), {&system, priority});
    system.addedToEngine(*this);
}

void Engine::removeSystem(System& system) {
    if (system._host == this) {
        unschedule(system);
        system.removedFromEngine(*this);
    }
}

void Engine::unschedule(System& system) {
    system._host = nullptr;
    std::erase_if(_systems, [&](const ScheduledSystem& entry) { return entry.system == &system; });
}

void Engine::update(double seconds) {
    // A system may add or remove systems, itself included.
    const std::vector<ScheduledSystem> scheduled = _systems;
    for (const ScheduledSystem& entry : scheduled) {
        const bool present = std::ranges::find(_systems, entry.system, &ScheduledSystem::system) != _systems.end();
        if (present && !entry.system->paused) {
            entry.system->update(seconds);
        }
    }
}

ANodeList& Engine::adopt(std::unique_ptr<ANodeList> list) {
    for (const EntityPtr& entity : _entities) {
        list->refresh(*entity);
    }
    return *_lists.emplace_back(std::move(list));
}

void Engine::refresh(Entity& entity, ComponentKind changed) {
    for (std::size_t i = 0; i < _lists.size() && entity._engine == this; ++i) {
        if (_lists[i]->selectsBy(changed)) {
            _lists[i]->refresh(entity);
        }
    }
}

} // namespace zubble
