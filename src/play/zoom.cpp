/*
 * Changes the zoom through a tween, even when it takes no time, and passes the values on to the
 * camera and, if wanted, the backdrop.
 */
#include "play/zoom.h"

#include "model/game_main_model.h"
#include "play/view_manager.h"

#include <algorithm>

namespace zubble {

void Zoom::set(double zoom) {
    zoomAnimation(zoom, 0);
}

void Zoom::makeZoomByDelta(double delta) {
    set(std::clamp(_settings.gameModel->currentZoom + delta, Settings::zoomInFactor, Settings::zoomOutFactor));
}

void Zoom::zoomAnimation(double target, double seconds, bool withBackdrop) {
    double& zoom = _settings.gameModel->currentZoom;
    const auto apply = [this, &zoom, withBackdrop] {
        // A stage 800 wide at zoom 20 gives 40, so the zoom must not reach 0.
        _viewManager.performZoom(_settings.stageWidth / zoom);
        if (withBackdrop) {
            backdropZoomed.dispatch(zoom);
        }
    };
    _settings.runtime.tweens.to(_scope, {{&zoom, target}}, {.seconds = seconds, .onUpdate = apply});
}

} // namespace zubble
