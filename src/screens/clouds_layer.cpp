#include "screens/clouds_layer.h"

#include "model/settings.h"
#include "toolkit/util/utils.h"
#include "world/assets_const.h"
#include "world/gpu2d_creator.h"

#include <fmt/core.h>

namespace zubble {
namespace {

constexpr int PAGES = 4;
constexpr int FIRST_PAGE = 1;
constexpr int MOST_CLOUDS_ON_A_PAGE = 3;
constexpr int POOL_SIZE = 16;
constexpr int CLOUD_PICTURES = AssetsConst::S_CLOUD_NUM + 1;

/// Shares of the stage's width, and of its height.
constexpr double CLOUD_WIDTH = 0.2;
constexpr double ROW_HEIGHT = 1.0 / 7;
/// A cloud is squashed to between these shares of its height. Shares, not amounts of scale: the scale at which a
/// cloud is drawn depends on the screen, and a fixed amount would flatten it more on some screens than on others,
/// and turn it upside down on a small one.
constexpr double FLATTEST = 0.7;
constexpr double ROUNDEST = 0.9;
/// Lower clouds drift faster: pixels a frame for each pixel from the top.
constexpr double DRIFT_RATE = 0.002;

} // namespace

CloudsLayer::CloudsLayer(Settings& settings) : _settings(settings), _pages(add<Sprite>()) {}

void CloudsLayer::createClouds(int worldNumber) {
    reset();
    _pool.clear();
    for (int i = 0; i < POOL_SIZE; ++i) {
        const std::string name = fmt::format("{}{}{}", Utils::createPrefix(worldNumber), AssetsConst::S_CLOUD_0,
                                             Utils::createPrefix(i % CLOUD_PICTURES));
        _pool.push_back(std::make_shared<Cloud>(_settings.creator->getTexture(name)));
        _pool.back()->alignPivot();
    }
}

void CloudsLayer::initialize() {
    reset();
    for (int page = 0; page < PAGES; ++page) {
        createRandomClouds(page);
    }
    _leftBorder = 0;
    _pageIndex = FIRST_PAGE;
}

void CloudsLayer::reset() {
    _pages->removeChildren();
    _pool.insert(_pool.end(), _clouds.begin(), _clouds.end());
    _clouds.clear();
}

void CloudsLayer::createRandomClouds(int page) {
    Random& random = _settings.runtime.random;
    const int count = 1 + random.below(MOST_CLOUDS_ON_A_PAGE);
    for (int row = 0; row < count && !_pool.empty(); ++row) {
        const CloudPtr cloud = _clouds.emplace_back(std::move(_pool.back()));
        _pool.pop_back();

        const double scale = _settings.w(CLOUD_WIDTH) / cloud->texture()->width();
        cloud->initialScale = {scale, scale * std::lerp(FLATTEST, ROUNDEST, random.next())};
        cloud->x = _settings.w(page) + std::trunc(_settings.w(random.next()));
        cloud->y = _settings.h(row * ROW_HEIGHT) + cloud->initialScale.y * cloud->texture()->height() / 2;
        cloud->drift = cloud->y * DRIFT_RATE;
        applyZoom(*cloud);
        _pages->addChild(cloud);
    }
}

void CloudsLayer::doRotationMovement(int direction, double seconds) {
    _pageIndex += direction;

    // On the first or the last page, the clouds of the other end come round, so that there are some on either side.
    const bool onLastPage = _pageIndex == _leftBorder + PAGES - 1;
    if (onLastPage || _pageIndex == _leftBorder) {
        for (const CloudPtr& cloud : _clouds) {
            if (onLastPage ? cloud->x < _settings.w(_pageIndex - 2) : cloud->x > _settings.w(_pageIndex + 2)) {
                cloud->x += _settings.w(direction * PAGES);
            }
        }
        _leftBorder += direction;
    }

    _settings.runtime.tweens.to(scope, {{&_pages->x, -_settings.w(_pageIndex)}},
                                {.seconds = seconds, .ease = Ease::CircInOut});
}

void CloudsLayer::updateMovingCurrentClouds(double speed) {
    for (const CloudPtr& cloud : _clouds) {
        cloud->x += _speedFactor * (cloud->drift + speed);
        if (cloud->x > _settings.w(_pageIndex + PAGES)) {
            cloud->x = _settings.w(_pageIndex) - cloud->width();
        }
    }
}

void CloudsLayer::doZoomDirect(double scale, double speedFactor) {
    _sizeScale = scale;
    _speedFactor = speedFactor;
    for (const CloudPtr& cloud : _clouds) {
        applyZoom(*cloud);
    }
}

void CloudsLayer::applyZoom(Cloud& cloud) const {
    cloud.scaleX = cloud.initialScale.x * _sizeScale;
    cloud.scaleY = cloud.initialScale.y * _sizeScale;
}

} // namespace zubble
