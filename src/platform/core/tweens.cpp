/*
 * Moves numbers from where they stand to their goals, a step for each update. Stopping only marks
 * a tween as ended, and the next update sweeps it out, so callbacks may stop and start tweens
 * while the list is being walked.
 */
#include "platform/core/tweens.h"

#include <algorithm>
#include <cmath>

namespace zubble {

struct Tweens::Tween {
    Scope::Token token;
    std::vector<TweenGoal> goals;
    TweenOptions options;
    double startTime = 0;
    std::vector<double> startValues;
    bool ended = false;

    bool running() const { return !ended && token.alive(); }

    void advanceTo(double now) {
        const double elapsed = now - startTime;
        if (elapsed < -CLOCK_TOLERANCE) {
            return;
        }
        // Read on the first step rather than at creation, so that a delayed tween starts from
        // whatever the fields hold when its delay is over.
        if (startValues.empty()) {
            for (const TweenGoal& goal : goals) {
                startValues.push_back(*goal.field);
            }
        }

        const double duration = options.seconds * 1000;
        const bool endless = options.repeat == TweenOptions::FOREVER;
        const bool finished =
            duration <= 0 || (!endless && elapsed + CLOCK_TOLERANCE >= duration * (options.repeat + 1));
        // With 400 ms, one repeat and `reflect`, 500 ms elapsed is run 1 at progress 0.25, written
        // as 0.75. At 800 ms it finishes in run 1 at progress 1, written as 0: back at the start
        // values.
        const int run = finished ? options.repeat : static_cast<int>(elapsed / duration);
        const double progress = finished ? 1 : elapsed / duration - run;
        write(options.reflect && run % 2 == 1 ? 1 - progress : progress);

        if (options.onUpdate) {
            options.onUpdate();
        }
        // `onUpdate` may have stopped this tween, and then it must not complete.
        if (finished && running()) {
            // Set before the callback, so that `onComplete` already finds the tween out of the
            // running count.
            ended = true;
            if (options.onComplete) {
                options.onComplete();
            }
        }
    }

    void write(double progress) {
        const double share = applyEase(options.ease, progress);
        for (std::size_t i = 0; i < goals.size(); ++i) {
            *goals[i].field = std::lerp(startValues[i], goals[i].end, share);
        }
    }
};

void Tweens::to(Scope& scope, std::vector<TweenGoal> goals, TweenOptions options) {
    // Done before the new tween joins the list, or it would stop itself.
    if (options.replace) {
        for (const TweenGoal& goal : goals) {
            stop(*goal.field);
        }
    }

    const bool immediate = options.seconds <= 0 && options.delay <= 0;
    const double startTime = _clock.now() + std::max(options.delay, 0.0) * 1000;
    auto tween = std::make_shared<Tween>(Tween{scope.token(), std::move(goals), std::move(options), startTime});
    if (immediate) {
        // It never enters the list, so its callbacks run before `to` returns.
        tween->advanceTo(startTime);
    } else {
        _tweens.push_back(std::move(tween));
    }
}

void Tweens::update() {
    const double now = _clock.now();
    // Callbacks append tweens, which may move the list: walk by index and hold each tween while it runs.
    const std::size_t count = _tweens.size();
    // Tweens added by callbacks lie beyond `count` and take their first step in the next update.
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tween> tween = _tweens[i];
        if (tween->running()) {
            tween->advanceTo(now);
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->running(); });
}

std::size_t Tweens::runningCount() const {
    return std::ranges::count_if(_tweens, [](const auto& tween) { return tween->running(); });
}

void Tweens::stopWithin(const void* begin, const void* end) {
    const auto isWithin = [=](const TweenGoal& goal) {
        // `std::less` orders pointers into unrelated objects too, which the plain `<` does not
        // promise.
        const std::less<const void*> before;
        return !before(goal.field, begin) && before(goal.field, end);
    };
    for (const auto& tween : _tweens) {
        if (std::ranges::any_of(tween->goals, isWithin)) {
            tween->ended = true;
        }
    }
}

} // namespace zubble
