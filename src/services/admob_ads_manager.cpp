/*
 * Stands between the game and an advert provider, whose signals keep the banners' loaded flags
 * current and restart a failed full-screen request. The _service pointer decides whether anything
 * happens: it is set only for a supported provider, and the calls check it first.
 */
#include "services/admob_ads_manager.h"

#include "platform/core/failure.h"

#include <utility>

namespace zubble {
namespace {

/// The unit identifiers are a publisher's and a unit's number; test adverts belong to no publisher.
AdvertConfig configuration() {
    return {.testMode = true,
            .bannerUnitId = "test-0000000000000000/0000000001",
            .interstitialUnitId = "test-0000000000000000/0000000002",
            .audience = {.birthYear = 1996, .birthMonth = 1, .birthDay = 24, .childDirected = true}};
}

} // namespace

AdmobAdsManager::AdmobAdsManager(AdvertProvider& service, Timers& timers) : _timers(timers) {
    try {
        if (!service.supported()) {
            return;
        }
        // Set before listen, which subscribes through it.
        _service = &service;
        service.configure(configuration());
        // Comes before the requests, so that no answer to them is missed.
        listen();
        service.createBanner(_pauseBanner.placement, false);
        service.createBanner(_menuBanner.placement, false);
        service.cacheInterstitial();
    } catch (const std::exception& error) {
        reportFailure(std::string("adverts: ") + error.what());
    }
}

void AdmobAdsManager::hideAllBanner() {
    if (_service) {
        _service->hideBanners();
    }
}

void AdmobAdsManager::createInterstitial() {
    if (_service) {
        _service->cacheInterstitial();
    }
}

bool AdmobAdsManager::isIntersitialLoaded() const {
    return _service && _service->interstitialReady();
}

void AdmobAdsManager::showInterstitial(Callback callback) {
    // Kept even when no advert is ready: it then waits for the next one to close, or for a newer
    // call to replace it.
    _callback = std::move(callback);
    hideAllBanner();
    if (isIntersitialLoaded()) {
        _service->showInterstitial();
    } else {
        createInterstitial();
    }
}

void AdmobAdsManager::listen() {
    _service->bannerLoaded.add(_scope, [this](const std::string& name) { setLoaded(name, true); });
    _service->bannerFailed.add(_scope, [this](const std::string& name) { setLoaded(name, false); });
    // Waits 30 * 1000 = 30000 milliseconds. A repeated failure arrives here again, so the requests
    // go on at that pace until one succeeds.
    _service->interstitialFailed.add(
        _scope, [this] { _timers.after(_scope, REQUEST_TIME_IN_SECONDS * 1000, [this] { createInterstitial(); }); });
    _service->interstitialOpened.add(_scope, [this] { interstitialOpened.dispatch(); });
    // The member is emptied before the listeners run, so a callback is handed out once, and one
    // stored by a listener during the dispatch is not wiped.
    _service->interstitialClosed.add(_scope, [this] { interstitialClosed.dispatch(std::exchange(_callback, {})); });
}

void AdmobAdsManager::show(const Banner& banner) {
    if (!_service) {
        return;
    }
    if (banner.loaded) {
        _service->showBanner(banner.placement.name);
    } else {
        _service->createBanner(banner.placement, true);
    }
}

void AdmobAdsManager::setLoaded(const std::string& name, bool loaded) {
    for (Banner* banner : {&_menuBanner, &_pauseBanner}) {
        // A name that belongs to neither banner changes nothing.
        if (banner->placement.name == name) {
            banner->loaded = loaded;
        }
    }
}

} // namespace zubble
