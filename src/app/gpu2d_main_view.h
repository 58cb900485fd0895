#pragma once

#include "platform/display/sprite.h"

namespace zubble {

/// The root of the 2D display list. It is drawn twice a frame, under and over the 3D scene, with one layer showing.
class Gpu2dMainView final : public Sprite {
public:
    void setLayerBackgroundGame() { showInterface(false); }
    /// Touches reach the interface only in this state, so every frame ends with it.
    void setLayerUI() { showInterface(true); }

    /// Holds the backdrop of a level.
    const SpritePtr layerBackgroundGame = add<Sprite>();
    /// Holds every screen and popup.
    const SpritePtr layerUI = add<Sprite>();
    const SpritePtr layerAdverts = add<Sprite>();

private:
    void showInterface(bool shown) {
        layerBackgroundGame->visible = !shown;
        layerUI->visible = shown;
        layerAdverts->visible = shown;
    }
};

} // namespace zubble
