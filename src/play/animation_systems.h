#pragma once

#include "model/settings.h"
#include "platform/ecs/engine.h"
#include "world/nodes.h"

namespace zubble {

class AnimationFactory;

/// Plays one-shot animations, at most one frame an update, and takes each off its entity when it ends.
class AnimationOnDemandSystem final : public ListIteratingSystem<AnimationOnDemandNode> {
public:
    explicit AnimationOnDemandSystem(AnimationFactory& factory) : _factory(factory) {}

    /// Answers the hub's `animationRequestedSignal`. The animation that is running starts again if it is the one asked
    /// for; any other gives way to it, without its completion.
    void request(Entity& entity, AnimationParams params);
    /// Ends every running animation on its last frame, without its completion. At a level reset, call it before the
    /// bottles and the breaking platforms are restored.
    void reset();

    void update(double seconds) override;

private:
    void takeOff(Entity& entity);

    AnimationFactory& _factory;
};

/// Plays the endless animations and their pauses.
class AnimationInfinitySystem final : public ListIteratingSystem<AnimationInfinityNode> {
public:
    void update(double seconds) override;
};

} // namespace zubble
