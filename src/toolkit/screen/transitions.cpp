/*
 * Animates the alpha or y of a visual for a fixed time, then sets the exact end values.
 * `performEnterAction` calls the subclass's `animate` and starts a timing tween that ends in
 * `finalizeEnter`. An immediate enter goes straight to `finalizeEnter`, so `setEndValues` must
 * produce the whole result alone.
 */
#include "toolkit/screen/transitions.h"

namespace zubble {
namespace {

constexpr double FADE_SECONDS = 0.4;
constexpr double SLIDE_DOWN_SECONDS = 0.5;
constexpr double SLIDE_UP_SECONDS = 0.4;

} // namespace

void ATransition::tween(std::vector<TweenGoal> goals, Ease ease) {
    tween(std::move(goals), {.seconds = _seconds, .ease = ease});
}

void ATransition::tween(std::vector<TweenGoal> goals, TweenOptions options) {
    // Goals point straight at fields of the visual, so it must outlive the tweens.
    _tweens.to(_scope, std::move(goals), std::move(options));
}

void ATransition::performEnterAction(const VarsPtr& vars) {
    // Drops what an earlier enter left running, whose completion could otherwise finalize this one
    // too soon.
    _scope.reset();
    animate();
    // A tween of no fields cannot be replaced by another, so a screen never hangs in its transition.
    tween({}, {.seconds = _seconds, .onComplete = [this, vars] { finalizeEnter(vars); }});
}

void ATransition::finalizeEnter(const VarsPtr& vars) {
    setEndValues();
    VisualPhaseState::finalizeEnter(vars);
}

AlphaTransitionInState::AlphaTransitionInState(Tweens& tweens, DisplayObjectPtr container)
    : ATransition(tweens, std::move(container), FADE_SECONDS) {}

void AlphaTransitionInState::animate() {
    _visual->alpha = 0;
    _visual->visible = true;
    tween({{&_visual->alpha, 1}});
}

void AlphaTransitionInState::setEndValues() {
    _visual->alpha = 1;
    _visual->visible = true;
}

AlphaTransitionOutState::AlphaTransitionOutState(Tweens& tweens, DisplayObjectPtr container)
    : ATransition(tweens, std::move(container), FADE_SECONDS) {}

// No start alpha is set: a fade that begins at 0.5 still takes the full 0.4 seconds.
void AlphaTransitionOutState::animate() {
    _visual->visible = true;
    tween({{&_visual->alpha, 0}});
}

void AlphaTransitionOutState::setEndValues() {
    _visual->alpha = 0;
    _visual->visible = false;
}

GoDownInState::GoDownInState(Tweens& tweens, DisplayObjectPtr container)
    : ATransition(tweens, std::move(container), SLIDE_DOWN_SECONDS) {}

// Starts from the present y. After `GoUpOutState` with a stage height of 600 that is -600; at y =
// 0 nothing would move.
void GoDownInState::animate() {
    _visual->visible = true;
    tween({{&_visual->y, 0}}, Ease::ExpoOut);
}

void GoDownInState::setEndValues() {
    _visual->y = 0;
    _visual->visible = true;
}

GoUpOutState::GoUpOutState(Tweens& tweens, DisplayObjectPtr container, double stageHeight)
    : ATransition(tweens, std::move(container), SLIDE_UP_SECONDS), _stageHeight(stageHeight) {}

void GoUpOutState::animate() {
    _visual->visible = true;
    tween({{&_visual->y, -_stageHeight}}, Ease::ExpoIn);
}

void GoUpOutState::setEndValues() {
    _visual->y = -_stageHeight;
    _visual->visible = false;
}

} // namespace zubble
