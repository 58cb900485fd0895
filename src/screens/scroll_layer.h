#pragma once

#include "platform/display/quad.h"
#include "platform/display/sprite.h"

namespace zubble {

class Settings;

/// A strip of hills that repeats sideways without end.
class ScrollLayer final : public Sprite {
public:
    ScrollLayer(const SubTexturePtr& texture, const Settings& settings);

    /// Moves the hills to the right by so many of the texture's pixels.
    void updateOffsetX(double offset);

private:
    double _tileWidth;
    QuadBatchPtr _tiles;
};

} // namespace zubble
