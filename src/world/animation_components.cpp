/*
 * Times the pauses and group changes of endless animations, and ends and rewinds one-shot ones.
 * `reset` opens a pause, `addTime` runs it down, and then the current group can be fetched.
 */
#include "world/animation_components.h"

namespace zubble {

void AnimOnDemandC::dispatchCompleted() {
    completed.dispatch(*this);
    completed.removeAll();
}

void AnimOnDemandC::rewind() {
    for (AnimationData& animation : animations) {
        animation.reset();
    }
}

void AnimInfinityC::add(AnimationData animation) {
    Group& group = _animations[animation.id()];
    group.push_back(std::move(animation));
}

void AnimInfinityC::setController(std::unique_ptr<SequenceAnimationController> controller) {
    _controller = std::move(controller);
    // Map nodes stay in place, so the pointer survives later `add` calls. An id without runs makes
    // `at` throw.
    _current = &_animations.at(_controller->getCurrentAnimationIndex());
}

void AnimInfinityC::addTime(double seconds) {
    if (!_isAnimationReady) {
        _currentGapTimer += seconds;
        _isAnimationReady = _currentGapTimer >= _gapInSeconds;
    }
}

void AnimInfinityC::reset() {
    _isAnimationReady = false;
    _currentGapTimer = 0;
    _controller->reset();
    _current = &_animations.at(_controller->getCurrentAnimationIndex());
    _gapInSeconds = _controller->calculateGapFunction();
}

} // namespace zubble
