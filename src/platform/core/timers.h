#pragma once

#include "platform/core/clock.h"
#include "platform/core/scope.h"
#include "platform/core/signal.h"

#include <functional>
#include <map>

namespace zubble {

/// Delayed calls. Each runs at the start of the first frame at or after its time, the earliest first.
class Timers {
public:
    explicit Timers(const Clock& clock) : _clock(clock) {}

    /// The call never runs inside `after`, whatever the delay.
    void after(Scope& scope, double milliseconds, std::function<void()> call);

    /// Runs the calls that are due; those that they schedule wait for the next update.
    void update();

    const Clock& clock() const { return _clock; }

private:
    struct Call {
        Scope::Token token;
        std::function<void()> run;
    };

    const Clock& _clock;
    std::multimap<double, Call> _calls;
};

/// Ticks at a fixed period while it runs. It may be stopped or destroyed from its own signals.
class RepeatingTimer {
public:
    /// `period` is in milliseconds; a `repeatCount` of 0 never completes.
    RepeatingTimer(Timers& timers, double period, int repeatCount = 0);

    /// Begins a full period. Does nothing while the timer runs or once it has completed.
    void start();
    /// Goes on with what `stop` left of the period. Does nothing while the timer runs or once it has completed.
    void resume();
    void stop();
    /// Stops and sets the count back to 0.
    void reset();

    bool running() const { return _running; }
    int currentCount() const { return _count; }
    /// Of running time until the last tick; only for a timer that completes.
    double millisecondsLeft() const;

    Signal<> ticked;
    /// Follows the last tick.
    Signal<> completed;

private:
    void runFor(double milliseconds);
    void tick();
    bool isComplete() const { return _repeatCount > 0 && _count >= _repeatCount; }

    Timers& _timers;
    double _period;
    double _remaining;
    double _due = 0;
    int _repeatCount;
    int _count = 0;
    bool _running = false;
    Scope _pending;
    Scope _life;
};

} // namespace zubble
