/*
 * Moves frame animations on by the time that has passed, with separate timing for one-shot and
 * endless ones. A one-shot enters by `request`, is advanced by `update` and leaves through
 * `takeOff`, which hands its component back to the factory's pool. An endless one stays on its
 * entity, and while it has no current group, time is only added to it.
 */
#include "play/animation_systems.h"

#include "world/animation_factory.h"

#include <cmath>

namespace zubble {
namespace {

/// True once the last frame has had its time. The runs of missing faces keep time too, so every animation ends.
bool advanceOneShot(AnimationData& run, double seconds) {
    run.currentTimer += seconds;
    if (run.currentTimer < run.frequency) {
        return false;
    }
    // Drops whole periods, so a slow update skips no frame: at 0.1 seconds a frame, 0.35 leaves
    // about 0.05.
    run.currentTimer = std::fmod(run.currentTimer, run.frequency);
    if (run.isFinished()) {
        return true;
    }
    run.setNextFrame();
    return false;
}

/// True as soon as the last frame shows.
bool advanceEndless(AnimationData& run, double seconds) {
    run.currentTimer += seconds;
    if (run.currentTimer < run.frequency) {
        return false;
    }
    // Takes off one period only, so later updates catch up: at 0.1 seconds a frame, 0.35 leaves
    // about 0.25.
    run.currentTimer -= run.frequency;
    run.setNextFrame();
    return run.isFinished();
}

} // namespace

void AnimationOnDemandSystem::request(Entity& entity, AnimationParams params) {
    if (auto* running = entity.get<AnimOnDemandC>()) {
        if (_factory.isAnimationOf(entity, params, *running)) {
            running->rewind();
            return;
        }
        takeOff(entity);
    }
    if (auto animation = _factory.getAnimationOnDemand(entity, params)) {
        entity.add(std::move(animation));
    }
}

void AnimationOnDemandSystem::reset() {
    forEachNode([this](const AnimationOnDemandNode& node) {
        for (AnimationData& run : node.animC->animations) {
            while (!run.isFinished()) {
                run.setNextFrame();
            }
        }
        takeOff(*node.entity);
    });
}

void AnimationOnDemandSystem::update(double seconds) {
    forEachNode([&](const AnimationOnDemandNode& node) {
        bool done = false;
        for (AnimationData& run : node.animC->animations) {
            // Without short-circuiting, so every run advances even after one has ended. The first
            // to end finishes the whole animation.
            done |= advanceOneShot(run, seconds);
        }
        if (done) {
            // Taken off before listeners hear of it, or a `request` from one of them would find
            // this animation still running.
            takeOff(*node.entity);
            node.animC->dispatchCompleted();
        }
    });
}

void AnimationOnDemandSystem::takeOff(Entity& entity) {
    _factory.putBackToPool(entity.remove<AnimOnDemandC>());
}

void AnimationInfinitySystem::update(double seconds) {
    forEachNode([=](const AnimationInfinityNode& node) {
        AnimInfinityC& endless = *node.animInfinityC;
        AnimInfinityC::Group* group = endless.getCurrentAnimation();
        if (!group) {
            endless.addTime(seconds);
            return;
        }
        for (AnimationData& run : *group) {
            if (advanceEndless(run, seconds)) {
                run.reset();
                endless.reset();
            }
        }
    });
}

} // namespace zubble
