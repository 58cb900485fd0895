/*
 * Provides the counters, the padlock's plate and the common base of the selection screens. The
 * base's constructor places the counters and the back button, but the numbers appear only once a
 * derived screen calls `showTotals`. A derived screen passes the player's pick to `choose`, which
 * turns it into either a request or a sound.
 */
#include "screens/selection_screen.h"

#include "model/level_model.h"
#include "services/sound_consts.h"
#include "world/assets_const.h"

namespace zubble {

namespace {

constexpr Rgb PLATE_COLOR = 0x880000;

} // namespace

Counter::Counter(const Settings& settings, std::string_view picture, HAlign side, VAlign v) {
    const double fontSize = settings.h(0.07);
    const ImagePtr icon = Layout::pictureOfHeight(settings, picture, fontSize, {.h = side, .v = v});
    // The text starts at the picture's inner edge: for a picture 40 wide, at 40 on the left side
    // and at -40 on the right. It is aligned to the same side, so a longer number grows away from
    // the picture.
    const double textX = side == HAlign::Left ? icon->width() : -icon->width();
    _text = Layout::text(
        settings,
        {.width = settings.w(0.5), .height = settings.h(0.1), .fontSize = fontSize, .hAlign = side, .vAlign = v},
        {{textX, 0}, side, v});
    addChild(icon);
    addChild(_text);
    touchable = false;
}

void Counter::show(const std::string& number) {
    // The space keeps the number off the picture, so it goes on the side where the picture stands.
    _text->text = _text->hAlign == HAlign::Left ? " " + number : number + " ";
}

NeedPlate::NeedPlate(const Settings& settings, const DisplayObject& padlock, std::string_view picture, Point corner)
    : label(Layout::text(settings,
                         {.width = 0.4 * padlock.width(),
                          .height = 0.5 * padlock.height(),
                          .fontSize = 0.499 * padlock.height(),
                          .autoScale = true},
                         {{-0.95 * padlock.width(), 0}, HAlign::Left, VAlign::Bottom})) {
    // The origin is the bottom right corner, so everything lies at negative coordinates. In
    // padlock widths the label runs from -0.95 to -0.55, and the picture takes the right half,
    // from -0.5 to 0.
    const Rect plate{-padlock.width(), -label->height(), padlock.width(), label->height()};
    addChild(Layout::roundedPlate(plate, 0.3 * plate.height, PLATE_COLOR));
    addChild(Layout::pictureOfWidth(settings, picture, 0.5 * plate.width, {.h = HAlign::Right, .v = VAlign::Bottom}));
    addChild(label);
    setPosition(corner.x, corner.y);
}

ASelectionScreen::ASelectionScreen(const ScreenContext& context, const ScreenSlot& previousScreen)
    : ABaseScreen(context), _levelModel(*_settings.levelModel),
      _starTotal(root().add<Counter>(_settings, AssetsConst::STAR, HAlign::Right, VAlign::Top)),
      _backButton(Layout::pictureOfHeight(_settings, AssetsConst::S_BACK_BTN, _settings.w(Layout::BUTTON_WIDTH))),
      _coinTotal(root().add<Counter>(_settings, AssetsConst::COIN, HAlign::Left, VAlign::Top)) {
    const double margin = _settings.w(Layout::MARGIN);
    _coinTotal->setPosition(margin, margin);
    _starTotal->setPosition(_settings.w(1) - margin, margin);

    // The target is read now, so the previous screen's slot must already be filled. This also has
    // to precede `addButton`, which is handed the result of `backAction()`.
    setBackAction(makeAction({.id = Actions::BACK, .target = previousScreen.get()}));
    Layout::placeInCorner(_settings, *_backButton, HAlign::Left, VAlign::Bottom);
    addButton(_backButton, backAction());
}

void ASelectionScreen::showTotals(const std::string& stars) {
    _starTotal->show(stars);
    _coinTotal->show(std::to_string(_levelModel.powerUpModel.getCurrentQuantity(PowerUpModel::COINS)));
}

void ASelectionScreen::choose(ActionPtr action, bool isOpen) const {
    if (isOpen) {
        _settings.requestAction(std::move(action));
    } else {
        _settings.requestSound(SoundConsts::BUTTON_PROHIB);
    }
}

void ASelectionScreen::finalizeEnter() {
    showMenuBanner();
    ABaseScreen::finalizeEnter();
}

} // namespace zubble
