#pragma once

#include "toolkit/button/phase_button.h"

namespace zubble {

/// A look of a button whose picture shows only while the button is in that phase.
class VisibleButtonPhaseState final : public VisualPhaseState {
public:
    using VisualPhaseState::VisualPhaseState;

private:
    void finalizeEnter(const VarsPtr& vars) override {
        _visual->visible = true;
        VisualPhaseState::finalizeEnter(vars);
    }

    void finalizeExit(const VarsPtr& vars) override {
        _visual->visible = false;
        VisualPhaseState::finalizeExit(vars);
    }
};

/// The phases of a button that shows one picture or the other, and has no pressed look.
inline ButtonPhases switchingPhases(DisplayObjectPtr normal, DisplayObjectPtr selected) {
    return {.normal = std::make_unique<VisibleButtonPhaseState>(std::move(normal)),
            .selected = std::make_unique<VisibleButtonPhaseState>(std::move(selected))};
}

} // namespace zubble
