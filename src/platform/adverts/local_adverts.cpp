/*
 * Imitates an advertising service with timers and cards drawn on the lent overlay. A banner is
 * built once for its name, reported as loaded after a short delay and then shown if asked. A
 * full-screen advert goes through caching, readiness, opening and closing, and signals the last
 * two. Shows still waiting for their banner have a scope of their own, so hiding can drop them
 * without touching the other timers.
 */
#include "platform/adverts/local_adverts.h"

#include "platform/display/quad.h"
#include "platform/display/text_field.h"
#include "platform/display/vector_shape.h"

#include <utility>

namespace zubble {
namespace {

constexpr double LOAD_MILLISECONDS = 100;
/// The stage is taken to be as wide as a tablet, so that banners cover the same share of any screen.
constexpr double STAGE_WIDTH_POINTS = 1024;
constexpr double BORDER_POINTS = 3;
constexpr double CAPTION_POINTS = 28;
constexpr double CLOSE_RADIUS_POINTS = 30;
constexpr Rgb BORDER_COLOR = 0xF4C542;
constexpr Rgb CARD_COLOR = 0x2B3140;

Point sizeInPoints(BannerSize size) {
    return size == BannerSize::Standard ? Point(320, 50) : Point(320, 250);
}

/// How far across and down the free room a position lies: 0, 0.5 or 1.
Point alignment(BannerPosition position) {
    const int cell = static_cast<int>(position) - static_cast<int>(BannerPosition::TopLeft);
    // Whole-number division picks the row before the halving: BottomCenter is cell 7, so column 1
    // and row 2 give (0.5, 1).
    return Point(cell % 3, cell / 3) / 2.0;
}

} // namespace

void LocalAdverts::attach(SpritePtr overlay, BitmapFontPtr font) {
    _overlay = std::move(overlay);
    _font = std::move(font);
}

void LocalAdverts::createBanner(const BannerPlacement& placement, bool showWhenLoaded) {
    const std::string& name = placement.name;
    // A name that is already known keeps its first card, whatever the new size or position, but is
    // still reported as loaded.
    if (!_banners.contains(name)) {
        const Point size = sizeInPoints(placement.size) * pointSize();
        // On a stage 1024 wide, a banner 320 wide leaves 704 free, so a centred one starts at 352.
        const Point corner = (_stageSize - size) * alignment(placement.position);
        const SpritePtr banner = makeCard(size, "TEST ADVERT");
        banner->name = name;
        banner->setPosition(corner.x, corner.y);
        _banners[name] = banner;
    }
    _timers.after(_scope, LOAD_MILLISECONDS, [this, name] { bannerLoaded.dispatch(name); });
    if (showWhenLoaded) {
        _timers.after(_pendingShows, LOAD_MILLISECONDS, [this, name] { showBanner(name); });
    }
}

void LocalAdverts::showBanner(const std::string& name) {
    if (const auto banner = _banners.find(name); banner != _banners.end()) {
        // The lowest place in the overlay keeps a banner beneath an open full-screen advert.
        _overlay->addChildAt(banner->second, 0);
    }
}

void LocalAdverts::hideBanners() {
    _pendingShows.reset();
    for (const auto& [name, banner] : _banners) {
        banner->removeFromParent();
    }
}

void LocalAdverts::cacheInterstitial() {
    // No signal tells of the finished load; callers ask `interstitialReady`.
    _timers.after(_scope, LOAD_MILLISECONDS, [this] { _interstitialReady = true; });
}

void LocalAdverts::showInterstitial() {
    // The order of the tests matters: while an advert is open, the cached one is not used up.
    if (!_interstitial && std::exchange(_interstitialReady, false)) {
        // The zero delay lets this call return before `interstitialOpened` is sent.
        _timers.after(_scope, 0, [this] { openInterstitial(); });
    }
}

bool LocalAdverts::takeBackKey() {
    if (!_interstitial) {
        return false;
    }
    closeInterstitial();
    return true;
}

SpritePtr LocalAdverts::makeCard(Point size, const std::string& caption) const {
    const double border = BORDER_POINTS * pointSize();
    auto card = std::make_shared<Sprite>();
    card->blocksGestures = true;
    card->add<Quad>(size.x, size.y, BORDER_COLOR);
    // The inner card is smaller by a border on both sides, so the outer one shows as a frame.
    card->add<Quad>(size.x - 2 * border, size.y - 2 * border, CARD_COLOR)->setPosition(border, border);
    card->add<TextField>(size.x, size.y, caption, _font, CAPTION_POINTS * pointSize());
    return card;
}

DisplayObjectPtr LocalAdverts::makeCloseButton() {
    const double radius = CLOSE_RADIUS_POINTS * pointSize();
    const double arm = 0.4 * radius;
    auto button = std::make_shared<VectorShape>();
    button->name = CLOSE_BUTTON;
    button->useHandCursor = true;
    // With its centre 1.6 radii from the top and right edges, the circle keeps 0.6 of a radius
    // clear of both.
    button->setPosition(_stageSize.x - 1.6 * radius, 1.6 * radius);
    button->beginFill(BORDER_COLOR);
    button->drawCircle(0, 0, radius);
    button->endFill();
    button->lineStyle(0.2 * radius, CARD_COLOR);
    // Slope 1 draws one diagonal of the cross and slope -1 the other.
    for (const double slope : {1, -1}) {
        button->moveTo(-arm, -arm * slope);
        button->lineTo(arm, arm * slope);
    }
    // The bounds are taken once the shape is drawn. A touch that ends outside them leaves the
    // advert open.
    button->touched.add(_scope, [this, area = button->bounds()](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended && area.contains(touch.position)) {
            closeInterstitial();
        }
    });
    return button;
}

void LocalAdverts::openInterstitial() {
    _interstitial = makeCard(_stageSize, "TEST ADVERT\nClose it to go on playing");
    _interstitial->name = INTERSTITIAL;
    _interstitial->addChild(makeCloseButton());
    _overlay->addChild(_interstitial);
    interstitialOpened.dispatch();
}

void LocalAdverts::closeInterstitial() {
    // The member is emptied before the signal goes out, so a listener finds no advert open and a
    // second close does nothing. The local pointer holds the card until then.
    if (const SpritePtr open = std::exchange(_interstitial, nullptr)) {
        open->removeFromParent();
        interstitialClosed.dispatch();
    }
}

double LocalAdverts::pointSize() const {
    // A stage 2048 pixels wide gives 2 pixels a point, which makes a standard banner 640 by 100.
    return _stageSize.x / STAGE_WIDTH_POINTS;
}

} // namespace zubble
