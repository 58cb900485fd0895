#pragma once

namespace zubble {

/// The one source of time of a running game.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the game started; never goes backwards.
    virtual double now() const = 0;
};

/// A clock that moves only when it is told to.
class VirtualClock final : public Clock {
public:
    double now() const override { return _milliseconds; }
    void advance(double milliseconds) { _milliseconds += milliseconds; }

private:
    double _milliseconds = 0;
};

/// Frame lengths do not add up exactly, so a moment counts as reached when the clock is this many milliseconds short.
inline constexpr double CLOCK_TOLERANCE = 1e-4;

} // namespace zubble
