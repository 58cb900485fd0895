#include "screens/hint_cloud.h"

#include "model/settings.h"
#include "play/hint_consts.h"
#include "screens/hint_picture.h"
#include "screens/layout.h"
#include "screens/pop_effect.h"
#include "world/assets_const.h"

#include <algorithm>

namespace zubble {
namespace {

// Shares of the cloud's size. The origin is on its left edge, and y is measured from there.
constexpr double ORIGIN_Y = 0.8;
/// Of the stage's height.
constexpr double USUAL_ORIGIN_Y = 0.7;
/// It begins just under the tallest picture.
constexpr Rect TEXT_BOX{0.11, -0.2, 0.74, 0.28};
constexpr double FONT_SIZE = 0.112;
constexpr Point PICTURE_CENTRE{0.5, -0.43};
constexpr Point PICTURE_LIMIT{0.7, 0.45};

} // namespace

HintCloud::HintCloud(Settings& settings, GameObjectFactory& factory, const Rect& room)
    : _settings(settings), _factory(factory) {
    const ImagePtr cloud = Layout::picture(settings, AssetsConst::HINT_BKG, Layout::TOP_LEFT);
    _size = {cloud->width(), cloud->height()};
    _targetScale = std::min(room.width / _size.x, room.height / _size.y);
    cloud->pivotY = ORIGIN_Y * _size.y;
    addChild(cloud);

    _hintDescription = Layout::text(settings,
                                    {.width = TEXT_BOX.width * _size.x,
                                     .height = TEXT_BOX.height * _size.y,
                                     .fontSize = FONT_SIZE * _size.y,
                                     .autoScale = true},
                                    {TEXT_BOX.center() * _size});
    addChild(_hintDescription);

    // In the middle of the room, as low as it lets it but not lower than its usual place.
    const double lowest = room.bottom() - (1 - ORIGIN_Y) * _size.y * _targetScale;
    setPosition(room.x + (room.width - _size.x * _targetScale) / 2, std::min(settings.h(USUAL_ORIGIN_Y), lowest));
    clear();
}

void HintCloud::show(int hintId) {
    clear();
    _hintDescription->text = HintConsts::descriptionOf(hintId);

    _picture = createHintPicture(_settings, _factory, hintId);
    Layout::place(*_picture, {PICTURE_CENTRE * _size});
    const Point fit = PICTURE_LIMIT * _size / Point(_picture->width(), _picture->height());
    _picture->setScale(_picture->scaleX * std::min({1.0, fit.x, fit.y}));
    addChild(_picture);

    visible = true;
    _settings.runtime.tweens.to(scope, alphaAndScale(*this, 1, _targetScale), {.seconds = SHOW_SECONDS});
}

void HintCloud::hide(double seconds) {
    _settings.runtime.tweens.to(scope, alphaAndScale(*this, 0, 0),
                                {.seconds = seconds, .onComplete = [this] { clear(); }});
}

void HintCloud::clear() {
    hideFully(*this);
    if (_picture) {
        _picture->removeFromParent();
        _picture.reset();
    }
}

} // namespace zubble
