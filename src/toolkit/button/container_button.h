#pragma once

#include "platform/display/sprite.h"
#include "platform/display/text_field.h"
#include "toolkit/button/phase_button.h"

namespace zubble {

/// A button that gathers the visuals of its phases in a container of its own, in the order normal, down, selected,
/// inactive. A touch that began on it is a tap wherever it ends.
class ContainerGpu2dButton : public APhaseButton, public IVisual {
public:
    ContainerGpu2dButton(ActionPtr initialAction, ButtonPhases phases);

    void setDownState(PhasePtr phase) override;
    DisplayObjectPtr visual() const override { return _clickArea; }

protected:
    Sprite& container() const { return static_cast<Sprite&>(*_clickArea); }

private:
    void touchHandler(const Touch& touch) override;
};

/// A container button with a text on top, which is dimmed while the button is inactive.
class TextFieldButton : public ContainerGpu2dButton {
public:
    TextFieldButton(ActionPtr initialAction, ButtonPhases phases);

    /// Starts empty, without a font and as large as the container; the owner styles it.
    const TextFieldPtr textField;

    void activate() override;
    void deactivate() override;
};

} // namespace zubble
