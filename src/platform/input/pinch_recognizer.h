#pragma once

#include "platform/input/gesture_recognizer.h"

namespace zubble {

/// Recognises the first two fingers moving together or apart.
class PinchRecognizer final : public GestureRecognizer {
public:
    explicit PinchRecognizer(DisplayObject& area) : GestureRecognizer(area) {}

    /// When the pinch begins and on every change. Carries the fingers' distance divided by that of the last report.
    Signal<double> pinched;

private:
    void restart(const std::vector<Finger>& fingers) override;
    void follow(const std::vector<Finger>& fingers, double stageWidth) override;

    double _distance = 0;
    bool _begun = false;
};

} // namespace zubble
