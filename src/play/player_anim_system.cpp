/*
 * Puts one of the dog's face animations on its entity and, for the faces that have one, plays a
 * second animation afterwards to take the face back. The removal of a finished or interrupted
 * animation starts the timer for that second one, so the code that removes a component must mind
 * what is still queued.
 */
#include "play/player_anim_system.h"

#include "platform/core/timers.h"

namespace zubble {
namespace {

struct FaceAnimations {
    PlayerFaceSlot shown;
    // Empty when no animation is to follow the face.
    std::optional<PlayerFaceSlot> returning;
};

/// In the order of `PlayerFace`.
constexpr FaceAnimations ANIMATIONS_OF_FACE[] = {
    {PlayerFaceSlot::PLAYER_0_1, PlayerFaceSlot::PLAYER_1_0},
    {PlayerFaceSlot::PLAYER_0_2, std::nullopt},
    {PlayerFaceSlot::PLAYER_2_0, std::nullopt},
    {PlayerFaceSlot::PLAYER_0_3, PlayerFaceSlot::PLAYER_3_0},
    {PlayerFaceSlot::PLAYER_0_4, std::nullopt},
};

constexpr double MILLISECONDS_IN_SECOND = 1000;

} // namespace

void PlayerAnimSystem::request(PlayerFace face, double nextAnimGapInSeconds) {
    forEachNode([&](const PlayerFacesNode& player) {
        // Taking a smile off schedules its return, with the smile's own delay.
        player.entity->remove<AnimOnDemandC>();
        // Set after the removal above, which still reads the gap of the animation being cut short.
        _nextAnimGap = nextAnimGapInSeconds;

        const FaceAnimations& animations = ANIMATIONS_OF_FACE[static_cast<int>(face)];
        if (animations.returning) {
            _nextAnim = animations.returning;
        }
        play(animations.shown);
    });
}

void PlayerAnimSystem::reset() {
    // Must come before the removal below: that calls scheduleReturn, which then finds nothing
    // queued.
    cancelReturn();
    forEachNode([](const PlayerFacesNode& player) {
        player.entity->remove<AnimOnDemandC>();
        player.facesC->material->uvOffset = player.facesC->plainFace;
    });
}

void PlayerAnimSystem::addedToEngine(Engine& engine) {
    ListIteratingSystem::addedToEngine(engine);
    engine.getNodeList<PlayerNode>().nodeRemoved.add(_listening, [this](PlayerNode&) { scheduleReturn(); });
}

void PlayerAnimSystem::removedFromEngine(Engine& engine) {
    cancelReturn();
    _listening.reset();
    ListIteratingSystem::removedFromEngine(engine);
}

void PlayerAnimSystem::nodeRemoved(PlayerFacesNode& /*node*/) {
    cancelReturn();
}

void PlayerAnimSystem::play(PlayerFaceSlot slot) {
    forEachNode([=](const PlayerFacesNode& player) {
        const std::shared_ptr<AnimOnDemandC>& animation = (*player.facesC)[slot];
        // A slot's animation object is used again and again, so it has to be put back to its
        // start.
        animation->rewind();
        player.entity->add(animation);
    });
}

void PlayerAnimSystem::scheduleReturn() {
    if (!_nextAnim) {
        return;
    }
    // The default gap of 0.1 seconds gives 100 milliseconds.
    _timers.after(_pendingReturn, _nextAnimGap * MILLISECONDS_IN_SECOND, [this] {
        // Copied first, because cancelReturn empties _nextAnim. With that empty, the end of the
        // return animation schedules nothing more.
        const PlayerFaceSlot slot = *_nextAnim;
        cancelReturn();
        play(slot);
    });
}

void PlayerAnimSystem::cancelReturn() {
    _pendingReturn.reset();
    _nextAnim.reset();
}

} // namespace zubble
