#pragma once

#include "platform/core/tweens.h"
#include "platform/display/quad.h"

#include <optional>

namespace zubble {

/// A picture that tweens between a shown and a hidden look.
class AnimateableImage final : public Image {
public:
    /// The values of one look. What it leaves out stays as it is.
    struct Look {
        std::optional<double> x;
        std::optional<double> y;
        std::optional<double> scale;
        std::optional<double> alpha;
    };

    AnimateableImage(Tweens& tweens, SubTexturePtr texture) : Image(std::move(texture)), _tweens(tweens) {}

    Ease enterEasing = Ease::Linear;
    Ease exitEasing = Ease::Linear;

    void setEnteredVars(const Look& look) { _entered = look; }
    void setExitedVars(const Look& look) { _exited = look; }

    /// In seconds; with neither the values are set at once. Each takes over from the other, even from a delayed one.
    void enter(double time = 0, double delay = 0) { tweenTo(_entered, time, delay, enterEasing); }
    void exit(double time = 0, double delay = 0) { tweenTo(_exited, time, delay, exitEasing); }

private:
    void tweenTo(const Look& look, double time, double delay, Ease ease);

    Tweens& _tweens;
    Look _entered;
    Look _exited;
    Scope _motion;
};

} // namespace zubble
