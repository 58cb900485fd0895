/*
 * Runs an advert as a chain of waits that share one scope, so that resetting it drops whichever
 * wait is current.
 */
#include "app/advert_break.h"

#include "services/admob_ads_manager.h"

namespace zubble {

namespace {

constexpr double OPENING_TIME_OUT_MILLISECONDS = 5000;
constexpr double AFTER_CLOSING_MILLISECONDS = 150;

} // namespace

bool AdvertBreak::prepare() {
    _ads.hideAllBanner();
    const bool ready = _ads.isIntersitialLoaded();
    if (!ready) {
        _ads.createInterstitial();
    }
    return ready;
}

void AdvertBreak::show(std::function<void()> goOn) {
    cancel();
    _running = true;
    // If the advert never opens, play goes on after 5150 ms.
    endAfter(OPENING_TIME_OUT_MILLISECONDS + AFTER_CLOSING_MILLISECONDS, goOn);
    _ads.interstitialOpened.addOnce(_wait, [this] {
        // Opening lifts that deadline, so a long advert is not cut short.
        _wait.reset();
        _ads.interstitialClosed.addOnce(
            _wait, [this](const AdmobAdsManager::Callback& kept) { endAfter(AFTER_CLOSING_MILLISECONDS, kept); });
    });
    _ads.showInterstitial(std::move(goOn));
}

void AdvertBreak::cancel() {
    _wait.reset();
    _running = false;
}

void AdvertBreak::endAfter(double milliseconds, const std::function<void()>& goOn) {
    _timers.after(_wait, milliseconds, [this, goOn] {
        // Cancelling comes first, so that goOn finds running() false and may start another break.
        cancel();
        goOn();
    });
}

} // namespace zubble
