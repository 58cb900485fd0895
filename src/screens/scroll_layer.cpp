#include "screens/scroll_layer.h"

#include "model/settings.h"

#include <cmath>

namespace zubble {

ScrollLayer::ScrollLayer(const SubTexturePtr& texture, const Settings& settings)
    : _tileWidth(texture->width()), _tiles(add<QuadBatch>()) {
    // One tile more than the span needs, since the row stands up to a whole tile to the left.
    const double span = 2 * settings.stageWidth / Settings::bkgScale + _tileWidth;
    for (Image tile(texture); tile.x < span; tile.x += _tileWidth) {
        _tiles->add(tile);
    }
}

void ScrollLayer::updateOffsetX(double offset) {
    const double x = _tiles->x + offset;
    _tiles->x = x - std::ceil(x / _tileWidth) * _tileWidth;
}

} // namespace zubble
