#pragma once

#include "platform/adverts/advert_provider.h"
#include "platform/core/timers.h"
#include "platform/display/sprite.h"

#include <map>

namespace zubble {

/// The local advertising service: plainly marked test banners and a closable full-screen test advert. They take the
/// touches that land on them.
class LocalAdverts final : public AdvertProvider {
public:
    /// The names of its display objects; a banner has that of its placement.
    static constexpr const char* INTERSTITIAL = "interstitial";
    static constexpr const char* CLOSE_BUTTON = "interstitial-close";

    LocalAdverts(Timers& timers, Point stageSize, bool switchedOn)
        : _timers(timers), _stageSize(stageSize), _switchedOn(switchedOn) {}

    bool supported() const override { return _switchedOn; }
    void attach(SpritePtr overlay, std::shared_ptr<const BitmapFont> font) override;
    /// Test adverts are the same for every unit and audience.
    void configure(const AdvertConfig&) override {}

    void createBanner(const BannerPlacement& placement, bool showWhenLoaded) override;
    void showBanner(const std::string& name) override;
    void hideBanners() override;

    void cacheInterstitial() override;
    bool interstitialReady() const override { return _interstitialReady; }
    void showInterstitial() override;
    bool takeBackKey() override;

private:
    SpritePtr makeCard(Point size, const std::string& caption) const;
    DisplayObjectPtr makeCloseButton();
    void openInterstitial();
    void closeInterstitial();
    /// Pixels for one of the points in which adverts are measured.
    double pointSize() const;

    Timers& _timers;
    Point _stageSize;
    bool _switchedOn;
    SpritePtr _overlay = std::make_shared<Sprite>();
    std::shared_ptr<const BitmapFont> _font;
    std::map<std::string, SpritePtr> _banners;
    SpritePtr _interstitial;
    bool _interstitialReady = false;
    Scope _pendingShows;
    Scope _scope;
};

} // namespace zubble
