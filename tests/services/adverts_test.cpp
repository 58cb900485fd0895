/*
 * Runs the adverts manager against the local advert service of a headless host and looks at what
 * covers the stage. The service draws into `overlay`, hit tests tell whether an advert lies at a
 * point, and the application's diary keeps openings, closings and back keys in one order. Adverts
 * load in virtual time, so a test has to run the host before it can expect one.
 */
#include "services/admob_ads_manager.h"
#include "support/sample_application.h"

#include <gmock/gmock.h>

namespace zubble {
namespace {

struct AdvertRun : SampleRun {
    explicit AdvertRun(bool switchedOn) : SampleRun({.size = {1024, 576}, .adverts = switchedOn}) {
        service.attach(overlay, nullptr);
        ads.interstitialOpened.add(overlay->scope, [this] { app.diary.push_back("opened"); });
        // The signal hands over the callback given to `showInterstitial`; "closed" reaches the
        // diary only because this listener calls it.
        ads.interstitialClosed.add(overlay->scope, [](const auto& callback) { callback(); });
    }

    bool advertAt(Point position) { return overlay->contains(*app.root.hitTest(position)); }

    void showInterstitial() {
        ads.showInterstitial([this] { app.diary.push_back("closed"); });
        headless.run(1);
    }

    // Added after the sample's own controls, so it lies above them in the interface layer.
    SpritePtr overlay = app.interface->add<Sprite>();
    AdvertProvider& service = host.services().adverts;
    AdmobAdsManager ads{service, host.services().runtime.timers};
};

constexpr Point TOP{512, 25};
constexpr Point MIDDLE{512, 288};

TEST(AdvertsTest, BannersShowOnceLoadedAndNeverAfterTheyWereHidden) {
    AdvertRun run(true);
    run.ads.showPauseBanner();
    run.ads.hideAllBanner();
    // The pause banner was hidden before it had loaded, so after loading only the menu banner at
    // the top may appear.
    run.ads.showMenuBanner();
    EXPECT_FALSE(run.advertAt(TOP));
    run.headless.run(1);
    EXPECT_TRUE(run.advertAt(TOP));
    EXPECT_FALSE(run.advertAt(MIDDLE));

    run.ads.hideAllBanner();
    run.ads.showPauseBanner();
    EXPECT_FALSE(run.advertAt(TOP));
    EXPECT_TRUE(run.advertAt(MIDDLE));
}

TEST(AdvertsTest, AFullScreenAdvertCoversTheGameUntilItsButtonOrTheBackKeyClosesIt) {
    AdvertRun run(true);
    run.headless.run(1);
    run.ads.showMenuBanner();
    run.showInterstitial();
    EXPECT_TRUE(run.advertAt({10, 570}));
    EXPECT_FALSE(run.ads.isIntersitialLoaded());

    const Point close = run.overlay->findByName(LocalAdverts::CLOSE_BUTTON)->globalBounds().center();
    // The check at the start of the second round proves that the tap in the middle left the advert
    // open.
    for (const Point tap : {MIDDLE, close}) {
        EXPECT_THAT(run.app.diary, testing::ElementsAre("opened"));
        run.app.root.beginTouch(0, tap);
        run.app.root.endTouch(0, tap);
    }
    EXPECT_EQ(run.overlay->numChildren(), 0);

    run.showInterstitial();
    EXPECT_EQ(run.overlay->numChildren(), 0) << "none was cached, so this only asks for one";
    run.showInterstitial();
    run.host.pressBackKey();
    // The first press closes the advert and goes no further; the second finds none open and
    // reaches the application as "back".
    run.host.pressBackKey();
    EXPECT_THAT(run.app.diary, testing::ElementsAre("opened", "closed", "opened", "closed", "back"));
}

TEST(AdvertsTest, WhatFailedToLoadIsAskedForAgain) {
    AdvertRun run(true);
    run.headless.run(1);
    run.showInterstitial();
    run.host.pressBackKey();

    run.service.bannerFailed.dispatch("Zubble-menu");
    run.service.interstitialFailed.dispatch();
    run.ads.showMenuBanner();
    EXPECT_FALSE(run.advertAt(TOP));
    // The banner must return within 29 seconds, the full-screen advert only between 29 and 31
    // seconds after its failure.
    run.headless.run(29);
    EXPECT_TRUE(run.advertAt(TOP));
    EXPECT_FALSE(run.ads.isIntersitialLoaded());
    run.headless.run(2);
    EXPECT_TRUE(run.ads.isIntersitialLoaded());
}

TEST(AdvertsTest, NothingShowsWhereTheServiceIsNotSupported) {
    AdvertRun run(false);
    run.showInterstitial();
    run.ads.showMenuBanner();
    run.headless.run(1);
    EXPECT_FALSE(run.ads.isIntersitialLoaded());
    EXPECT_EQ(run.overlay->numChildren(), 0);
}

} // namespace
} // namespace zubble
