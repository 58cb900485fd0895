#pragma once

#include "platform/display/display_object.h"
#include "toolkit/action_ref.h"

#include <optional>

namespace zubble {

/// Reports touches with the action that it carries.
class ITouchable {
public:
    virtual ~ITouchable() = default;

    Signal<ActionPtr> beganPhaseEntered;
    /// A completed tap. A cancelled touch is none.
    Signal<ActionPtr> endedPhaseEntered;
};

/// What all buttons share: a click area, and one finger at a time on it. That finger takes no part in gestures.
/// A button is no display object: whoever makes one keeps it, and may destroy it from its own signals.
class ATouchButton : public ITouchable {
public:
    ActionPtr action;

    DisplayObject& clickArea() const { return *_clickArea; }

protected:
    ATouchButton(ActionPtr initialAction, DisplayObjectPtr clickArea);

    /// Hears the one finger from `Began` to `Ended` or `Cancelled`. If touch handling is turned off in between, it
    /// hears only a `Cancelled`, when the finger lifts.
    virtual void touchHandler(const Touch& touch) = 0;
    /// Whether the finger is still pressing, so that another may not take over.
    virtual bool isHeld() const { return true; }

    /// Also shows or hides the hand cursor.
    void setTouchHandling(bool on);
    /// From now on touch handling is turned on when the click area joins the stage and off when it leaves.
    void followStage();
    void stopFollowingStage() { _stageScope.reset(); }

    const DisplayObjectPtr _clickArea;
    Scope _scope;

private:
    void filterTouch(const Touch& touch);

    bool _handling = false;
    std::optional<int> _finger;
    Scope _stageScope;
};

/// A button without looks. A touch that began on it is a tap wherever it ends.
class SimpleGpu2dButton final : public ATouchButton {
public:
    SimpleGpu2dButton(ActionPtr initialAction, DisplayObjectPtr clickArea);

private:
    void touchHandler(const Touch& touch) override;
};

} // namespace zubble
