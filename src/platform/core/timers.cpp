/*
 * Keeps delayed calls sorted by due time, and builds a repeating timer from them in which each
 * tick schedules the next. A call whose scope has ended stays in the map until it is due, and is
 * then dropped without running.
 */
#include "platform/core/timers.h"

#include <vector>

namespace zubble {

void Timers::after(Scope& scope, double milliseconds, std::function<void()> call) {
    _calls.emplace(_clock.now() + milliseconds, Call{scope.token(), std::move(call)});
}

void Timers::update() {
    const auto end = _calls.upper_bound(_clock.now() + CLOCK_TOLERANCE);
    std::vector<Call> due;
    for (auto entry = _calls.begin(); entry != end; ++entry) {
        due.push_back(std::move(entry->second));
    }
    // Taken out before any of them runs, so that a call may schedule others, which wait for the
    // next update even with no delay.
    _calls.erase(_calls.begin(), end);

    for (const Call& call : due) {
        // Asked just before each call, since an earlier one may have ended this scope.
        if (call.token.alive()) {
            call.run();
        }
    }
}

RepeatingTimer::RepeatingTimer(Timers& timers, double period, int repeatCount)
    : _timers(timers), _period(period), _remaining(period), _repeatCount(repeatCount) {}

void RepeatingTimer::start() {
    runFor(_period);
}

void RepeatingTimer::resume() {
    runFor(_remaining);
}

void RepeatingTimer::stop() {
    if (_running) {
        _running = false;
        _remaining = _due - _timers.clock().now();
        _pending.reset();
    }
}

void RepeatingTimer::reset() {
    stop();
    _count = 0;
    _remaining = _period;
}

double RepeatingTimer::millisecondsLeft() const {
    // With a period of 1000, 3 repeats, 1 tick done and 400 left of the second: 400 + (3 - 1 - 1)
    // * 1000 = 1400.
    return (_running ? _due - _timers.clock().now() : _remaining) + (_repeatCount - _count - 1) * _period;
}

void RepeatingTimer::runFor(double milliseconds) {
    if (_running || isComplete()) {
        return;
    }
    _running = true;
    _due = _timers.clock().now() + milliseconds;
    _timers.after(_pending, milliseconds, [this] { tick(); });
}

// The next tick is scheduled before the listeners run, so that a listener's `stop` or `reset`
// cancels it. A tick due at 1000 that runs at 1010 with a period of 500 waits 490.
void RepeatingTimer::tick() {
    ++_count;
    _running = false;
    // Counted from when the tick was due, so that the length of a frame does not stretch the period.
    runFor(_due + _period - _timers.clock().now());

    const bool wasLast = isComplete();
    // A listener may destroy the timer, after which no member may be touched; this local token
    // still tells. `wasLast` is read early because a listener may reset the count.
    const Scope::Token life = _life.token();
    ticked.dispatch();
    if (wasLast && life.alive()) {
        completed.dispatch();
    }
}

} // namespace zubble
