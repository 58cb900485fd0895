#pragma once

#include "platform/core/timers.h"
#include "platform/display/frame_clip.h"
#include "platform/ecs/entity.h"

#include <optional>

namespace zubble {

class PlayWorld;
class PlayerControlSystem;
class SoundManager;

/// Runs a frenzy: a timed boost of the dog's spin, drunk from a bottle and shown as a draining gauge.
/// When the time is up the bottle refills, and only then can another frenzy start.
class FrenzyController {
public:
    FrenzyController(PlayWorld& world, PlayerControlSystem& control, SoundManager& sounds, FrameClipPtr indicator);

    /// Does nothing while a frenzy runs or its bottle refills.
    void startFrenzy(Entity& bottle);
    void pause();
    void resume();

    /// Whether a bottle would start a frenzy now.
    bool isIdle() const { return !_current; }
    /// 0 without a frenzy.
    double secondsLeft() const { return _timer ? _timer->millisecondsLeft() / 1000 : 0; }

    /// Makes the running frenzy, or none, the checkpoint's.
    void save();
    void forgetSaved() { _saved.reset(); }
    /// Goes back to the checkpoint.
    void reset();
    /// Ends the frenzy without a refill.
    void finishFrenzy();

private:
    struct Run {
        EntityPtr bottle;
        /// The gauge's frame: 0 is full.
        int frame = 0;
    };

    void begin(const Run& run);
    void tick();
    void cleanUp();
    void refill();
    void bottleRefilled(Entity& bottle);
    void fadeIndicator(double alpha);
    void playGoFrenzySound();
    void stopGoFrenzySound();

    PlayWorld& _world;
    const PlayerControlSystem& _control;
    SoundManager& _sounds;
    FrameClipPtr _indicator;
    /// Stays while its bottle refills.
    std::optional<Run> _current;
    std::optional<Run> _saved;
    /// Exists while the boost lasts.
    std::optional<RepeatingTimer> _timer;
    Scope _scope;
};

} // namespace zubble
