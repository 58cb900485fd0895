/*
 * Gives a displayable a sprite as its visual and two default fades, and switches touch off and on
 * around the base class's transitions.
 */
#include "toolkit/screen/screen.h"

#include "toolkit/screen/transitions.h"

namespace zubble {

AScreen::AScreen(Tweens& tweens) : DisplayableWrapper(std::make_shared<Sprite>()) {
    setTransitions(std::make_unique<AlphaTransitionInState>(tweens, visual()),
                   std::make_unique<AlphaTransitionOutState>(tweens, visual()));
}

void AScreen::replaceTransitions(PhasePtr shown, PhasePtr hidden) {
    // The default fade-out has left alpha at 0, and phases that only move the root, such as the
    // slides, would never raise it.
    root().alpha = 1;
    root().visible = true;
    setTransitions(std::move(shown), std::move(hidden));
}

void AScreen::enter(VarsPtr vars) {
    // Without this check a repeated enter would switch touch off with no `finalizeEnter` to follow
    // and restore it.
    if (!isEntered()) {
        setTouchableOnEnter();
        DisplayableWrapper::enter(std::move(vars));
    }
}

void AScreen::exit(VarsPtr vars) {
    if (!isExited()) {
        setTouchableOnExit();
        DisplayableWrapper::exit(std::move(vars));
    }
}

void AScreen::finalizeEnter() {
    setTouchableFinalizeEnter();
    DisplayableWrapper::finalizeEnter();
}

void AScreen::finalizeExit() {
    setTouchableFinalizeExit();
    DisplayableWrapper::finalizeExit();
}

} // namespace zubble
