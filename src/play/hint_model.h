#pragma once

#include "platform/ecs/engine.h"
#include "world/nodes.h"

#include <map>
#include <string>

namespace zubble {

/// The order of a tutorial's helper platforms, and which of them is next. Gaps in the order are passed over.
class HintModel {
public:
    explicit HintModel(const Engine& engine) : _engine(engine) {}

    /// A helper with a negative order takes no part.
    void addHelper(int order, const std::string& id);
    /// Makes the helper with that many before it the current one.
    void init(int helperIndex) { _index = helperIndex; }
    void nextHelper() { ++_index; }
    /// Forgets the level's helpers.
    void destroy() { _helperIds.clear(); }

    /// How many helpers come before the current one.
    int currentHelperIndex() const { return _index; }
    /// Null once the sequence has run out.
    Entity* currentHelper() const;

private:
    const Engine& _engine;
    std::map<int, std::string> _helperIds;
    int _index = 0;
};

/// Tells the hint model of every helper platform of the level.
class HintSystem final : public ListIteratingSystem<HelperNode> {
public:
    explicit HintSystem(const Engine& engine) : hintModel(engine) {}

    HintModel hintModel;

private:
    void nodeAdded(HelperNode& node) override;
};

} // namespace zubble
