#pragma once

#include "platform/ecs/engine.h"
#include "world/nodes.h"

#include <optional>

namespace zubble {

class Timers;

enum class PlayerFace { SMILE_BIG, ZIGZAG_START, ZIGZAG_STOP, SMILE_FUN, ANGRY };

/// Chooses the dog's face animations; `AnimationOnDemandSystem` plays them. All of it ends with the dog's entity.
class PlayerAnimSystem final : public ListIteratingSystem<PlayerFacesNode> {
public:
    static constexpr double DEFAULT_RETURN_GAP_SECONDS = 0.1;

    explicit PlayerAnimSystem(Timers& timers) : _timers(timers) {}

    /// Cuts the running animation short and plays this one from its start. A smile is taken back that many seconds
    /// after it has ended or was cut short, whatever shows by then. Does nothing while there is no dog.
    void request(PlayerFace face, double nextAnimGapInSeconds = DEFAULT_RETURN_GAP_SECONDS);
    /// For a new try: the plain face at once, with nothing to follow.
    void reset();

private:
    void addedToEngine(Engine& engine) override;
    void removedFromEngine(Engine& engine) override;
    void nodeRemoved(PlayerFacesNode& node) override;
    void play(PlayerFaceSlot slot);
    void scheduleReturn();
    void cancelReturn();

    Timers& _timers;
    std::optional<PlayerFaceSlot> _nextAnim;
    double _nextAnimGap = 0;
    Scope _pendingReturn;
    Scope _listening;
};

} // namespace zubble
