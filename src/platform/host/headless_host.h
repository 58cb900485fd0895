#pragma once

#include "platform/gpu/bitmap.h"
#include "platform/host/host.h"

namespace zubble {

struct HeadlessOptions {
    /// Its size is the screen's; the stage is the largest within `stage` that fits on it.
    HostOptions host;
    StageLimits stage;
    double framesPerSecond = 60;
    std::uint32_t seed = 1;
};

/// Runs an application on a virtual clock, silently and without a window, as fast as it can. The same seed and input
/// give the same run. Input and deactivation enter through `host`.
class HeadlessHost {
    // These two come first because they must outlive the host.
    VirtualClock _clock;
    double _frameMilliseconds;

public:
    HeadlessHost(const HeadlessOptions& options, const ApplicationFactory& makeApplication);
    ~HeadlessHost();

    /// Moves the clock on by one frame and runs it, unless the application has quit.
    void frame();
    /// The nearest whole number of frames, at least one.
    void run(double seconds);
    double frameSeconds() const { return _frameMilliseconds / 1000; }

    /// Loses the GPU context, or pretends to when there is none, and restores it.
    void loseContext();
    /// Draws the present frame with the real renderer. The first call makes an offscreen context.
    Bitmap screenshot();
    /// Of the last screenshot.
    int drawCalls() const;

    Host host;

private:
    std::unique_ptr<Surface> _surface;
    std::unique_ptr<GpuDevice> _device;
};

} // namespace zubble
