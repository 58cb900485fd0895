/*
 * Builds the picture for a hint id. Swipes and pinches are a phone with arrows that sweep over it,
 * power-up hints come from the factory, the frenzy's end is a running clip, and the remaining ids
 * get a still image by table. The moving pictures are started here, so the caller only has to
 * place, scale and show the result.
 */
#include "screens/hint_picture.h"

#include "model/power_up_model.h"
#include "model/settings.h"
#include "platform/display/stage.h"
#include "play/hint_consts.h"
#include "screens/layout.h"
#include "world/assets_const.h"
#include "world/game_object_factory.h"
#include "world/gpu2d_creator.h"

namespace zubble {
namespace {

struct StillPicture {
    int hintId;
    std::string_view name;
};

// Several hints may share a picture, but the search stops at the first row with a given id, so a
// second row for it would have no effect.
constexpr StillPicture STILL_PICTURES[] = {
    {HintConsts::COLLECT_WHITE_SHEEP.id, AssetsConst::HINT_SHEEPS},
    {HintConsts::COLLECT_BLACK_SHEEP.id, AssetsConst::HINT_SHEEPS},
    {HintConsts::COLLECT_GO_TO_HOUSE.id, AssetsConst::HINT_SHEEPS},
    {HintConsts::COLLECT_SHEEP_TIME.id, AssetsConst::HINT_SHEEPS},
    {HintConsts::GO_TO_YELLOW.id, AssetsConst::HINT_GO_TO_YELLOW},
    {HintConsts::LOSE_ENERGY.id, AssetsConst::HINT_LOSE_ENERGY},
    {HintConsts::PLUS_ONE.id, AssetsConst::HIGH_PLUSONE},
    {HintConsts::FRENZY_BEGIN.id, AssetsConst::HINT_FRENZY_BEGIN},
    {HintConsts::USE_POWERUP_SAVE_AFTER.id, AssetsConst::POWERUP_SAVE},
};

constexpr double ARROW_SECONDS = 1;
/// In widths of the arrow.
constexpr double ARROW_TRAVEL = 0.4;
constexpr double FRENZY_END_FPS = 1;

std::string_view stillPictureOf(int hintId) {
    for (const StillPicture& picture : STILL_PICTURES) {
        if (picture.hintId == hintId) {
            return picture.name;
        }
    }
    // Ids without a row, unknown ones included, get this general picture.
    return AssetsConst::POWERUP_HINT;
}

/// Moves the arrow to `endX` while it fades, again and again.
void sweep(Settings& settings, Image& arrow, double endX) {
    // The tween lives in the arrow's own scope and so ends with the arrow. It does not reflect:
    // each round starts again from the first place at full alpha.
    settings.runtime.tweens.to(arrow.scope, {{&arrow.x, endX}, {&arrow.alpha, 0}},
                               {.seconds = ARROW_SECONDS, .repeat = TweenOptions::FOREVER});
}

/// `direction` is -1 for a swipe to the left, +1 for one to the right.
SpritePtr swipePicture(Settings& settings, std::string_view arrowName, int direction) {
    auto picture = std::make_shared<Sprite>();
    const auto phone = picture->add<Image>(settings.creator->getTexture(AssetsConst::HINT_PHONE));
    const auto arrow = picture->add<Image>(settings.creator->getTexture(arrowName));
    // Starts a tenth of the free width off the middle, on the side the swipe comes from. With a
    // phone 200 wide and an arrow 100 wide, a left swipe runs from 60 to 20 and a right one from
    // 40 to 80.
    arrow->setPosition((0.5 - 0.1 * direction) * (phone->width() - arrow->width()),
                       0.5 * (phone->height() - arrow->height()));
    sweep(settings, *arrow, arrow->x + direction * ARROW_TRAVEL * arrow->width());
    return picture;
}

/// One finger's way, in widths of its arrow from the middle of the phone.
struct PinchArrow {
    bool mirrored;
    double fromX;
    double toX;
};

SpritePtr pinchPicture(Settings& settings, std::string_view arrowName, double scale,
                       std::initializer_list<PinchArrow> fingers) {
    auto picture = std::make_shared<Sprite>();
    picture->addChild(Layout::picture(settings, AssetsConst::HINT_PHONE));
    for (const PinchArrow& finger : fingers) {
        const auto arrow = picture->add<Image>(settings.creator->getTexture(arrowName));
        // A negative scale flips the arrow about its origin, so a mirrored one extends to the left
        // of its x. Both scales are set before `width()` and `height()` are read, since those
        // measure the arrow as scaled.
        arrow->scaleX = finger.mirrored ? -scale : scale;
        arrow->scaleY = scale;
        arrow->setPosition(finger.fromX * arrow->width(), -0.5 * arrow->height());
        sweep(settings, *arrow, finger.toX * arrow->width());
    }
    return picture;
}

FrameClipPtr frenzyEndPicture(Settings& settings) {
    FrameClipPtr clip = settings.creator->getMovieClip(AssetsConst::HINT_FRENZY_END, FRENZY_END_FPS);
    // The clip advances only while it is on a frame clock; at `FRENZY_END_FPS` each frame stays
    // for a second.
    settings.stage->frameClock.add(clip);
    return clip;
}

} // namespace

DisplayObjectPtr createHintPicture(Settings& settings, GameObjectFactory& factory, int hintId) {
    switch (hintId) {
    case HintConsts::SWIPE_LEFT.id:
        return swipePicture(settings, AssetsConst::HINT_HANDLEFT, -1);
    case HintConsts::SWIPE_RIGHT.id:
        return swipePicture(settings, AssetsConst::HINT_HANDRIGHT, 1);
    case HintConsts::ZOOM_IN.id:
        // Both fingers start in the middle and move apart: with arrows 100 wide as drawn, one goes
        // from 0 to -40 and the other from 0 to 40.
        return pinchPicture(settings, AssetsConst::HINT_HANDRIGHT, 0.8,
                            {{true, 0, -ARROW_TRAVEL}, {false, 0, ARROW_TRAVEL}});
    case HintConsts::ZOOM_OUT.id:
        // Here they close in: at the same width, the plain arrow goes from 20 to -5 and the
        // mirrored one from -40 to -5, where their origins meet.
        return pinchPicture(settings, AssetsConst::HINT_HANDLEFT, 0.7, {{false, 0.2, -0.05}, {true, -0.4, -0.05}});
    case HintConsts::USE_POWERUP_SAVE.id:
        return factory.createAllPowerUpsIcon(PowerUpModel::POWERUP_SAVE);
    case HintConsts::USE_POWERUP_TELEPORT.id:
        return factory.createAllPowerUpsIcon(PowerUpModel::POWERUP_TELEPORT);
    case HintConsts::USE_POWERUP_JUMP.id:
        return factory.createAllPowerUpsIcon(PowerUpModel::POWERUP_JUMP);
    case HintConsts::FRENZY_END.id:
        return frenzyEndPicture(settings);
    default:
        return settings.creator->getImage(stillPictureOf(hintId));
    }
}

} // namespace zubble
