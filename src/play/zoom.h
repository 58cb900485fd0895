#pragma once

#include "platform/core/signal.h"

namespace zubble {

class Settings;
class ViewManager;

/// Owns the game's `currentZoom`, the world units across the stage, and keeps the camera in step with it.
class Zoom {
public:
    Zoom(Settings& settings, ViewManager& viewManager) : _settings(settings), _viewManager(viewManager) {}

    /// At once, in place of a running animation.
    void set(double zoom);
    /// Stays between the nearest and the farthest zoom.
    void makeZoomByDelta(double delta);
    /// The target may lie beyond those limits.
    void zoomAnimation(double target, double seconds, bool withBackdrop = true);

    /// The zoom that the backdrop is to follow.
    Signal<double> backdropZoomed;

private:
    Settings& _settings;
    ViewManager& _viewManager;
    Scope _scope;
};

} // namespace zubble
