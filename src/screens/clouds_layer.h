#pragma once

#include "platform/display/quad.h"
#include "platform/display/sprite.h"

namespace zubble {

class Settings;

class Cloud final : public Image {
public:
    using Image::Image;

    /// Its scale at the nearest zoom.
    Point initialScale{1};
    /// Pixels to the right in every frame.
    double drift = 0;
};

/// Drifting clouds on four stage-wide pages that follow the view round as it turns.
class CloudsLayer final : public Sprite {
public:
    explicit CloudsLayer(Settings& settings);

    /// Replaces the pool with the clouds of that world, counted from 1.
    void createClouds(int worldNumber);
    /// Scatters new clouds and goes to page 1.
    void initialize();
    /// Puts every cloud back into the pool.
    void reset();

    /// Slides one page on (+1), back (-1) or to the present page (0).
    void doRotationMovement(int direction, double seconds);
    /// One frame of drift, and `speed` pixels more.
    void updateMovingCurrentClouds(double speed);
    /// Both are 1 at the nearest zoom.
    void doZoomDirect(double scale, double speedFactor);

    double sizeScale() const { return _sizeScale; }

private:
    using CloudPtr = std::shared_ptr<Cloud>;

    void createRandomClouds(int page);
    void applyZoom(Cloud& cloud) const;

    Settings& _settings;
    SpritePtr _pages;
    std::vector<CloudPtr> _pool;
    std::vector<CloudPtr> _clouds;
    int _pageIndex = 0;
    int _leftBorder = 0;
    double _sizeScale = 1;
    double _speedFactor = 1;
};

} // namespace zubble
