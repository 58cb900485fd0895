#pragma once

#include "platform/core/signal.h"

#include <memory>
#include <string>

namespace zubble {

class Sprite;
struct BitmapFont;

enum class BannerSize {
    /// 320 by 50.
    Standard,
    /// 320 by 250.
    MediumRectangle
};

/// Row by row over the screen.
enum class BannerPosition {
    TopLeft = 1,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct BannerPlacement {
    std::string name;
    BannerSize size;
    BannerPosition position;
};

/// What the service is told before any request.
struct AdvertConfig {
    struct Audience {
        int birthYear = 0;
        int birthMonth = 0;
        int birthDay = 0;
        bool childDirected = false;
    };

    bool testMode = true;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    Audience audience;
};

/// An advertising service. It answers through its signals, never inside a call.
class AdvertProvider {
public:
    virtual ~AdvertProvider() = default;

    /// Where the service is not supported nothing is requested from it.
    virtual bool supported() const = 0;
    /// Lends it a layer of the stage above the user interface, and a font. Comes before any request.
    virtual void attach(std::shared_ptr<Sprite> overlay, std::shared_ptr<const BitmapFont> font) = 0;
    virtual void configure(const AdvertConfig& config) = 0;

    virtual void createBanner(const BannerPlacement& placement, bool showWhenLoaded) = 0;
    virtual void showBanner(const std::string& name) = 0;
    /// Also those that would show when they have loaded.
    virtual void hideBanners() = 0;

    virtual void cacheInterstitial() = 0;
    virtual bool interstitialReady() const = 0;
    /// Uses up the cached one.
    virtual void showInterstitial() = 0;
    /// Offers it the back key; true when that closed an advert.
    virtual bool takeBackKey() = 0;

    /// These two carry the placement's name.
    Signal<const std::string&> bannerLoaded;
    Signal<const std::string&> bannerFailed;
    Signal<> interstitialFailed;
    Signal<> interstitialOpened;
    Signal<> interstitialClosed;
};

} // namespace zubble
