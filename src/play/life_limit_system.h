#pragma once

#include "platform/ecs/engine.h"
#include "world/nodes.h"

namespace zubble {

class GameObjectFactory;
class Settings;

/// Keeps the landings that the breaking platforms have left, now and at the checkpoint.
class LifeLimitSystem final : public ListIteratingSystem<LifeLimitNode> {
public:
    LifeLimitSystem(const Settings& settings, const GameObjectFactory& factory)
        : _settings(settings), _factory(factory) {}

    /// Makes the present landings the checkpoint's.
    void save();
    /// Makes the level file's landings the checkpoint's.
    void setInitialData();
    /// Goes back to the checkpoint's landings, and shows them.
    void reset();

private:
    void nodeAdded(LifeLimitNode& node) override;

    const Settings& _settings;
    const GameObjectFactory& _factory;
};

} // namespace zubble
