#pragma once

#include "platform/display/display_object.h"
#include "toolkit/state/base_state.h"

namespace zubble {

class IVisual {
public:
    virtual ~IVisual() = default;

    virtual DisplayObjectPtr visual() const = 0;
};

/// A state bound to one display object: a look of a button, or a transition of a screen. On its own it changes
/// nothing and finishes at once.
class VisualPhaseState : public ABaseState, public IVisual {
public:
    explicit VisualPhaseState(DisplayObjectPtr container) : _visual(std::move(container)) {}

    DisplayObjectPtr visual() const override { return _visual; }

    void replaceContainer(DisplayObjectPtr container) {
        _scope.reset();
        _visual = std::move(container);
    }

protected:
    DisplayObjectPtr _visual;
    /// For the tweens of the visual.
    Scope _scope;
};

using PhasePtr = std::unique_ptr<VisualPhaseState>;

} // namespace zubble
