#pragma once

#include "platform/core/signal.h"
#include "world/animation_data.h"
#include "world/animation_sequence.h"

#include <array>
#include <map>
#include <memory>

namespace zubble {

class Entity;

/// A one-shot animation. It plays while it is attached to an entity, and is taken off when it ends.
struct AnimOnDemandC {
    /// Sends `completed` and drops its listeners, so that each hears one completion only.
    void dispatchCompleted();
    /// Puts every run just before its first frame.
    void rewind();

    /// The key in the factory's pool; empty for an animation that is not pooled.
    std::string id;
    /// Played together: one for each face slot of a cube, or a single one for a sphere.
    std::vector<AnimationData> animations;
    /// The bottle that this run refills.
    std::weak_ptr<Entity> payloadOnComplete;
    Signal<AnimOnDemandC&> completed;
};

/// An endless animation: groups of runs, one after another, with pauses between. Only what really moves has one.
class AnimInfinityC {
public:
    /// The runs of one id, one for each of the entity's meshes.
    using Group = std::vector<AnimationData>;

    void add(AnimationData animation);
    /// Fetches the first group at once, so add the runs first.
    void setController(std::unique_ptr<SequenceAnimationController> controller);

    /// Null during a pause. A new component is in a pause of no length.
    Group* getCurrentAnimation() { return _isAnimationReady ? _current : nullptr; }
    /// Lets the pause run on.
    void addTime(double seconds);
    /// Begins the pause before the next group.
    void reset();

private:
    std::map<std::string, Group> _animations;
    std::unique_ptr<SequenceAnimationController> _controller;
    Group* _current = nullptr;
    double _gapInSeconds = 0;
    double _currentGapTimer = 0;
    bool _isAnimationReady = false;
};

/// Keeps a bottle's idle animation from the moment that it is emptied until it has refilled.
struct PayloadC {
    std::shared_ptr<AnimInfinityC> animInfinity;
};

/// The changes of the dog's face, from one look to another: 0 is the plain face, 1 the big smile, 2 the zigzag,
/// 3 the fun smile and 4 the angry face.
enum class PlayerFaceSlot {
    PLAYER_0_1,
    PLAYER_1_0,
    PLAYER_0_2,
    PLAYER_2_0,
    PLAYER_0_3,
    PLAYER_3_0,
    PLAYER_0_4,
    PLAYER_4_0,
};

/// The dog's face animations, bound to the mesh that they were built with.
struct PlayerFacesC {
    const std::shared_ptr<AnimOnDemandC>& operator[](PlayerFaceSlot slot) const {
        return slots[static_cast<std::size_t>(slot)];
    }

    std::array<std::shared_ptr<AnimOnDemandC>, 8> slots;
    MaterialPtr material;
    glm::dvec2 plainFace{0};
};

} // namespace zubble
