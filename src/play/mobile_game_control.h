#pragma once

#include "platform/display/sprite.h"
#include "platform/input/pinch_recognizer.h"
#include "platform/input/swipe_recognizer.h"
#include "play/game_control.h"
#include "toolkit/button/gpu2d_button.h"

namespace zubble {

class Settings;

/// The touch controls: a steering button in each bottom corner, and swipes and pinches anywhere else.
class MobileGameControl final : public AGameControl {
public:
    /// Of a steering button's picture, as a share of the stage's width. What lies in the lower corners keeps above it.
    static constexpr double BUTTON_HEIGHT = 0.15;

    /// Builds the controls into `container`, which must outlive them.
    MobileGameControl(Sprite& container, Settings& settings);

    void animateButtons() override;
    void stopAnimateButtons() override;

    const DisplayObjectPtr leftButton;
    const DisplayObjectPtr rightButton;

private:
    void connect(Gpu2dButton& button, Signal<>& start, Signal<>& stop);

    Settings& _settings;
    Gpu2dButton _goLeft;
    Gpu2dButton _goRight;
    PinchRecognizer _pinch;
    SwipeRecognizer _swipe;
    Scope _scope;
};

} // namespace zubble
