#pragma once

#include "platform/adverts/advert_provider.h"
#include "platform/core/timers.h"

#include <functional>

namespace zubble {

/// The game's client of the advertising service: a banner for the menus, one for the pause screen, and a cached
/// full-screen advert. Where the service is not supported every operation does nothing.
class AdmobAdsManager {
public:
    using Callback = std::function<void()>;

    /// The wait before a full-screen advert that failed to load is asked for again.
    static constexpr double REQUEST_TIME_IN_SECONDS = 30;

    /// Sets the service up and asks for all three adverts. No error of the service escapes from here.
    AdmobAdsManager(AdvertProvider& service, Timers& timers);

    /// A banner that has not loaded is asked for, and shows when it comes.
    void showMenuBanner() { show(_menuBanner); }
    void showPauseBanner() { show(_pauseBanner); }
    void hideAllBanner();

    void createInterstitial();
    bool isIntersitialLoaded() const;
    /// Hides the banners and shows the cached advert, or asks for one if there is none. The callback replaces any
    /// earlier one, and is not called here: `interstitialClosed` hands it back.
    void showInterstitial(Callback callback);

    Signal<> interstitialOpened;
    Signal<const Callback&> interstitialClosed;

private:
    struct Banner {
        BannerPlacement placement;
        bool loaded = false;
    };

    void listen();
    void show(const Banner& banner);
    void setLoaded(const std::string& name, bool loaded);

    /// Null where the service is not supported.
    AdvertProvider* _service = nullptr;
    Timers& _timers;
    Banner _menuBanner{{"Zubble-menu", BannerSize::Standard, BannerPosition::TopCenter}};
    Banner _pauseBanner{{"Zubble-pause", BannerSize::MediumRectangle, BannerPosition::MiddleCenter}};
    Callback _callback;
    Scope _scope;
};

} // namespace zubble
