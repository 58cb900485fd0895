/*
 * Turns a look into tween goals that point at this image's own fields, one per value given, with
 * `scale` feeding both axes.
 */
#include "screens/animateable_image.h"

namespace zubble {

void AnimateableImage::tweenTo(const Look& look, double time, double delay, Ease ease) {
    std::vector<TweenGoal> goals;
    const auto aim = [&goals](double& field, std::optional<double> end) {
        if (end) {
            goals.push_back({&field, *end});
        }
    };
    aim(x, look.x);
    aim(y, look.y);
    aim(scaleX, look.scale);
    aim(scaleY, look.scale);
    aim(alpha, look.alpha);

    // Without this, an earlier motion still waiting out its delay could start later.
    _motion.reset();
    _tweens.to(_motion, std::move(goals), {.seconds = time, .delay = delay, .ease = ease});
}

} // namespace zubble
