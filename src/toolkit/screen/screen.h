#pragma once

#include "platform/core/tweens.h"
#include "platform/display/sprite.h"
#include "toolkit/action_ref.h"
#include "toolkit/screen/displayable_wrapper.h"

namespace zubble {

/// The base of every screen and popup. It fades in and out, and takes no touches while it does.
///
/// A screen builds its content into `root()` in its constructor. One that does not want the fades then hands its
/// own two transitions to `replaceTransitions`.
class AScreen : public DisplayableWrapper {
public:
    explicit AScreen(Tweens& tweens);

    void enter(VarsPtr vars = nullptr) override;
    void exit(VarsPtr vars = nullptr) override;

    /// What the device's back key sends on this screen, or null.
    const ActionPtr& backAction() const { return _backAction; }
    virtual void setBackAction(ActionPtr action) { _backAction = std::move(action); }

protected:
    /// The visual, as the container that it is.
    Sprite& root() const { return static_cast<Sprite&>(*visual()); }

    /// For constructors. The root is visible and opaque again when `hidden` sets its end values.
    void replaceTransitions(PhasePtr shown, PhasePtr hidden);

    void finalizeEnter() override;
    void finalizeExit() override;

    virtual void setTouchableOnEnter() { root().touchable = false; }
    virtual void setTouchableOnExit() { root().touchable = false; }
    virtual void setTouchableFinalizeEnter() { root().touchable = true; }
    virtual void setTouchableFinalizeExit() { root().touchable = true; }

    /// For the listeners, timers and tweens that last as long as the screen.
    Scope _scope;

private:
    ActionPtr _backAction;
};

} // namespace zubble
