#pragma once

#include "platform/core/clock.h"
#include "platform/core/ease.h"
#include "platform/core/scope.h"

#include <functional>
#include <memory>
#include <vector>

namespace zubble {

/// A number to animate and the value that it ends on.
struct TweenGoal {
    double* field;
    double end;
};

struct TweenOptions {
    static constexpr int FOREVER = -1;

    double seconds = 0;
    /// Seconds before the start values are read and the motion begins.
    double delay = 0;
    Ease ease = Ease::Linear;
    /// Runs after the first one, or `FOREVER`.
    int repeat = 0;
    /// Every second run goes backwards.
    bool reflect = false;
    /// Stops every tween that has one of the same fields, delayed ones too, without its completion.
    bool replace = true;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

/// Animates numbers in place. Tweens update in the order in which they were started.
///
///     tweens.to(_scope, {{&logo.x, 10}, {&logo.alpha, 1}}, {.seconds = 0.4, .ease = Ease::QuadOut});
class Tweens {
public:
    explicit Tweens(const Clock& clock) : _clock(clock) {}

    /// The fields must live as long as the scope does. A tween with no duration and no delay sets its end values
    /// and completes inside this call.
    void to(Scope& scope, std::vector<TweenGoal> goals, TweenOptions options);

    /// Stops, where they stand and without their completions, the tweens of `target`: a field, or an object
    /// that has animated fields as members.
    template <typename Target>
    void stop(const Target& target) {
        static_assert(
            !std::is_pointer_v<Target> && !requires { target.get(); }, "Pass the object, not a pointer.");
        stopWithin(&target, &target + 1);
    }

    void update();

    std::size_t runningCount() const;

private:
    struct Tween;

    void stopWithin(const void* begin, const void* end);

    const Clock& _clock;
    std::vector<std::shared_ptr<Tween>> _tweens;
};

} // namespace zubble
