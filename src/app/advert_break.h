#pragma once

#include "platform/core/timers.h"

#include <functional>

namespace zubble {

class AdmobAdsManager;

/// Shows a full-screen advert and goes on afterwards, whether or not the advert ever opens.
class AdvertBreak {
public:
    AdvertBreak(AdmobAdsManager& ads, Timers& timers) : _ads(ads), _timers(timers) {}

    /// Hides the banners, and asks for a full-screen advert unless one is ready. Tells whether one was.
    bool prepare();
    /// Only when one is ready. `goOn` runs once, and never inside this call.
    void show(std::function<void()> goOn);
    /// Forgets the break that is running.
    void cancel();
    bool running() const { return _running; }

private:
    void endAfter(double milliseconds, const std::function<void()>& goOn);

    AdmobAdsManager& _ads;
    Timers& _timers;
    bool _running = false;
    Scope _wait;
};

} // namespace zubble
