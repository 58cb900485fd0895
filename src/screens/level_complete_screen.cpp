/*
 * Builds its pieces once, in the constructor, all measured from a banner half as wide as the
 * stage, and reuses them for one result after another. `enter` stores the result, puts the awards
 * back to their starting state and chooses between the happy and the sad look. `finalizeEnter`
 * then starts the reveal, whose flights, stamps and sounds are all scheduled at once with delays
 * on one common time line. `exit` cancels the sounds still waiting, and `finalizeExit` stops the
 * animals.
 */
#include "screens/level_complete_screen.h"

#include "model/game_main_model.h"
#include "model/level_model.h"
#include "platform/display/stage.h"
#include "screens/menu_background.h"
#include "services/sound_consts.h"
#include "world/assets_const.h"
#include "world/gpu2d_creator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zubble {

namespace {

// Wraps the result, so that it can travel as `StateVars`; `enter` unwraps it.
struct ResultVars : StateVars {
    LevelCompleteVars viewVars;
};

struct StarSlot {
    /// From the banner's centre, in shares of its size.
    Point offset;
    /// A share of the banner's height.
    double width;
};

// On a banner of 500 by 250 the last slot is 210 right of the centre and 95 above it, with a star
// 150 wide.
constexpr StarSlot STAR_SLOTS[] = {{{-0.1, -0.38}, 0.5}, {{0.15, -0.44}, 0.65}, {{0.42, -0.38}, 0.6}};
constexpr Rgb EMPTY_SLOT_TINT = 0xBBBBBB;
constexpr double FLYING_STAR_SCALE = 8;

/// On the stage, round the sad dog.
constexpr Eye::Spot EYE_SPOTS[] = {{0.22, 0.38, 0.055, -30}, {0.5, 0.28, 0.045, 0}, {0.77, 0.52, 0.052, 20}};
/// The widest stage, as a share of its height, on which the eyes stand where their spots say.
constexpr double EYES_WIDEST_STAGE = 16.0 / 9;

/// Shares of the stage's width and height.
constexpr double RESTART_BUTTON_X = 0.56;
constexpr double NEXT_BUTTON_WIDTH = 0.15;
constexpr double BUTTONS_Y = 0.8;

// The reveal goes in steps: one for each star, then the black sheep, then the high score. Times are seconds.
constexpr double STEP = 0.6;
// Stars after the first set off this much before their step begins.
constexpr double STAR_HEAD_START = 0.1;
constexpr double FANFARE_DELAY = 0.1;
// From the start of a step to its sound; a stamp sets off at this moment too.
constexpr double LANDING_IN_STEP = 0.55;
constexpr double STAMP_SECONDS = 0.2;
// Counted from the end of the last star's step.
constexpr double COUNTING_AFTER_STARS = 0.9;
constexpr double STAR_VOLUME = 0.2;

ImagePtr slotPicture(const Settings& settings, std::string_view name, const Rect& banner, const StarSlot& slot) {
    return Layout::pictureOfWidth(settings, name, slot.width * banner.height,
                                  {banner.center() + slot.offset * Point{banner.width, banner.height}});
}

} // namespace

LevelCompleteScreen::LevelCompleteScreen(const ScreenContext& context) : ABaseScreen(context) {
    // Serves as a measure and as the source for the batch; the image itself is not put on the
    // stage.
    const ImagePtr banner = Layout::pictureOfWidth(_settings, AssetsConst::BANNER_BKG, std::floor(_settings.w(0.5)),
                                                   {{_settings.w(0.5), _settings.h(0.5)}});
    const Point bannerSize{banner->width(), banner->height()};

    // Later pieces are drawn over earlier ones, so the stars and stamps have to follow the banner
    // and the dogs, with the verdict on top.
    const Rect bannerGroup = addBanner(*banner);
    addAnimals(bannerSize);
    addTitleAndButtons(banner->bounds());
    _scoreBoard = root().add<ScoreBoard>(_settings, bannerSize);
    addStars(banner->bounds());
    addStamps(bannerSize, bannerGroup);
    addVerdict();
}

VarsPtr LevelCompleteScreen::entryVars(const LevelCompleteVars& result) {
    auto vars = std::make_shared<ResultVars>();
    vars->viewVars = result;
    return vars;
}

Rect LevelCompleteScreen::addBanner(const Image& banner) {
    const auto batch = root().add<QuadBatch>();
    batch->add(banner);
    for (const StarSlot& slot : STAR_SLOTS) {
        const ImagePtr empty = slotPicture(_settings, AssetsConst::STAR_EMPTY, banner.bounds(), slot);
        empty->setColor(EMPTY_SLOT_TINT);
        batch->add(*empty);
    }
    // Larger than the banner where star slots reach beyond it; `addStamps` sizes and places the
    // high-score stamp by these bounds.
    return batch->bounds();
}

void LevelCompleteScreen::addAnimals(Point bannerSize) {
    _happyDog = _settings.creator->getMovieClip(AssetsConst::S_DOG_ANIM, AssetsConst::S_DOG_ANIM_FPS);
    _sadDog = _settings.creator->getImage(AssetsConst::S_DOG_SAD);
    // Both dogs share one size and place; `showOutcome` lets one of them be seen.
    for (const ImagePtr& dog : {ImagePtr(_happyDog), _sadDog}) {
        dog->scaleToHeight(0.8 * bannerSize.y);
        Layout::place(*dog, {{_settings.w(0.5) - 0.55 * bannerSize.x, _settings.h(0.5) + 0.2 * bannerSize.y}});
        root().addChild(dog);
    }
    // The banner is half the stage's width, so on a wider stage it and its stars grow taller, but the stage does not:
    // there the eyes spread up and down from the middle as much as the banner has grown, or they would sit on the stars.
    const double spread = std::max(1.0, _settings.w(1) / (EYES_WIDEST_STAGE * _settings.h(1)));
    // On a stage of 2000 by 1000 the spread is 1.125, so an eye at 0.28 of the height moves up to
    // 0.2525. Up to 16:9 the spread is 1 and the spots stay as listed.
    for (Eye::Spot spot : EYE_SPOTS) {
        spot.y = 0.5 + (spot.y - 0.5) * spread;
        _eyes.push_back(root().add<Eye>(_settings, spot, Point{_settings.w(1), _settings.h(1)}));
    }
}

void LevelCompleteScreen::addTitleAndButtons(const Rect& banner) {
    _title = Layout::text(
        _settings,
        {.width = _settings.w(0.5), .height = _settings.h(0.05), .fontSize = _settings.h(0.04), .autoScale = true},
        {{_settings.w(0.5), _settings.h(0.05)}});
    root().addChild(_title);

    // Must precede the levels button, which takes its action from `backAction()`.
    setBackAction(makeAction({Actions::BACK_TO_MENU}));
    const double width = _settings.w(Layout::BUTTON_WIDTH);
    const ImagePtr levels = Layout::pictureOfWidth(_settings, AssetsConst::S_MENU_BTN, width);
    Layout::placeInCorner(_settings, *levels, HAlign::Left, VAlign::Top, 0);
    addButton(levels, backAction());

    // On a wide stage the room under the banner is lower than the next button: there both buttons shrink to it, and
    // stand in it rather than over the banner's lower edge.
    const double top = banner.bottom();
    const double bottom = _settings.h(1) - _settings.w(Layout::MARGIN);
    // Scales to the share of the stage's width first, and then down to the room's height if the
    // picture is taller than that.
    const auto fitted = [&](std::string_view name, double share) {
        ImagePtr picture = Layout::pictureOfWidth(_settings, name, _settings.w(share));
        if (picture->height() > bottom - top) {
            picture->scaleToHeight(bottom - top);
        }
        return picture;
    };
    const ImagePtr restart = fitted(AssetsConst::S_AGAIN_BTN, Layout::BUTTON_WIDTH);
    const ImagePtr next = fitted(AssetsConst::S_NEXT_BTN, NEXT_BUTTON_WIDTH);
    // The centre would like to be at 0.8 of the height, but stays half a button inside the room.
    // `std::clamp` needs its lower bound not to exceed the upper one, hence the fitting of the
    // button beforehand.
    const double y = std::clamp(_settings.h(BUTTONS_Y), top + next->height() / 2, bottom - next->height() / 2);
    restart->setPosition(_settings.w(RESTART_BUTTON_X), y);
    // The centres are one next-button width apart: at full size, 0.56 and 0.71 of the stage's
    // width.
    next->setPosition(_settings.w(RESTART_BUTTON_X) + next->width(), y);
    // A plain pointer that owns nothing: `showOutcome` moves or hides the button through it.
    _restartButton = &addButton(restart, makeAction({Actions::RESET_LEVEL})).clickArea();
    _nextButton = &addButton(next, makeAction({Actions::NEXT_LEVEL})).clickArea();
}

void LevelCompleteScreen::addStars(const Rect& banner) {
    // Counts down inside the loop: the first star gets 2, the second 1 and the last 0, so they
    // come from 6, 3 and 0 star widths to the left of their slots.
    for (int slotsToTheRight = std::size(STAR_SLOTS); const StarSlot& slot : STAR_SLOTS) {
        const AnimatedPtr star = addAnimated(*slotPicture(_settings, AssetsConst::STAR, banner, slot));
        star->enterEasing = Ease::QuadIn;
        // Read from the star while it is at rest, so this has to follow `addAnimated`. The scale
        // is of the texture, not a multiple of the resting scale.
        star->setExitedVars({.x = star->x - --slotsToTheRight * 3 * star->width(),
                             .y = star->y - _settings.h(0.2),
                             .scale = FLYING_STAR_SCALE,
                             .alpha = 0});
        _stars.push_back(star);
    }
}

void LevelCompleteScreen::addStamps(Point bannerSize, const Rect& bannerGroup) {
    const Point centre{_settings.w(0.5), _settings.h(0.5)};
    _blackSheepBanner = addStamp(*Layout::pictureOfWidth(_settings, AssetsConst::LEVEL_COMPLETE_BLACK_SHEEP,
                                                         0.25 * bannerSize.x, {centre - Point{0.4, 0.5} * bannerSize}));
    _highScoreStamp =
        addStamp(*Layout::pictureOfHeight(_settings, AssetsConst::HIGH_SCORE_STAMP, bannerGroup.height / 2,
                                          {centre + Point{0.58 * bannerGroup.width, 0.13 * bannerGroup.height}}));
}

void LevelCompleteScreen::addVerdict() {
    // One line, or it would run into the title on a narrow stage; on top, as the awards reach it on a wide one.
    _verdict = Layout::text(
        _settings,
        {.width = _settings.w(0.8), .height = _settings.h(0.08), .fontSize = _settings.h(0.06), .autoScale = true},
        {{_settings.w(0.5), _settings.h(0.1)}});
    root().addChild(_verdict);
}

// Makes an animated twin of a picture that serves as a template: the same texture, scale and
// place, which become its entered state. The caller sets the exited state. The twins take no
// touches, so they cannot keep them from a button they overlap.
LevelCompleteScreen::AnimatedPtr LevelCompleteScreen::addAnimated(const Image& atRest) {
    AnimatedPtr image = root().add<AnimateableImage>(_tweens, atRest.texture());
    image->setScale(atRest.scaleX);
    Layout::place(*image, {{atRest.x, atRest.y}});
    image->setEnteredVars({.x = atRest.x, .y = atRest.y, .scale = atRest.scaleX, .alpha = 1});
    image->touchable = false;
    return image;
}

LevelCompleteScreen::AnimatedPtr LevelCompleteScreen::addStamp(const Image& atRest) {
    AnimatedPtr stamp = addAnimated(atRest);
    // As wide as the whole stage and fully transparent, so that the stamp shrinks onto its place
    // while it appears.
    stamp->setExitedVars({.scale = _settings.w(1) / atRest.texture()->width(), .alpha = 0});
    return stamp;
}

void LevelCompleteScreen::enter(VarsPtr vars) {
    // Checked before anything changes, so a throw leaves the previous result in place.
    const auto* values = varsAs<ResultVars>(vars);
    if (!values) {
        throw std::invalid_argument("The level-complete screen needs a level's result.");
    }
    // Comes before the two calls below, as `isWon` and the texts read it.
    _result = values->viewVars;
    resetDisplay();
    showOutcome();
    ABaseScreen::enter(std::move(vars));
}

void LevelCompleteScreen::resetDisplay() {
    _title->text = Layout::levelTitle(_settings.levelModel->currentLevel());
    _verdict->text =
        isWon() && _result.newWorldRevealed ? "CONGRATULATIONS! NEW WORLD UNLOCKED!" : _result.levelCompleteDescription;
    _scoreBoard->reset(_result);
    for (const AnimatedPtr& star : _stars) {
        // An earlier showing may have left the awards in their entered state; the reveal has to
        // start from the exited one.
        star->exit();
    }
    _blackSheepBanner->exit();
    _highScoreStamp->exit();
}

void LevelCompleteScreen::showOutcome() {
    const bool won = isWon();
    _nextButton->visible = won;
    // Set for both outcomes, as the last result may have moved it. Without the next button it
    // stands at 0.56 + 0.125 = 0.685 of the width.
    _restartButton->x = _settings.w(RESTART_BUTTON_X + (won ? 0 : (Layout::BUTTON_WIDTH + NEXT_BUTTON_WIDTH) / 2));
    _happyDog->visible = won;
    _sadDog->visible = !won;
    for (const EyePtr& eye : _eyes) {
        eye->visible = !won;
    }

    if (won) {
        _settings.stage->frameClock.add(_happyDog);
        _screens.MENU_BACKGROUND->enterWorld(_settings.gameModel->currentWorldTexture());
    } else {
        std::ranges::for_each(_eyes, &Eye::wake);
        _screens.MENU_BACKGROUND->enterWorld(MenuBackground::LOST_LEVEL_WORLD, true);
    }
}

void LevelCompleteScreen::finalizeEnter() {
    if (isWon()) {
        revealAwards();
    }
    // With two stars the counting starts after 2 * 0.6 + 0.9 = 2.1 seconds; after a loss it starts
    // at once.
    _scoreBoard->reveal(isWon() ? _result.totalGatheredStarsInLevel * STEP + COUNTING_AFTER_STARS : 0);
    ABaseScreen::finalizeEnter();
}

// For three stars the flights start at 0, 0.5 and 1.1 seconds and take 0.6 each, and their sounds
// come at 0.55, 1.15 and 1.75. The sheep stamp follows at 2.35 and the high score at 2.95.
void LevelCompleteScreen::revealAwards() {
    const int stars = _result.totalGatheredStarsInLevel;
    playSoundAfter(FANFARE_DELAY, std::string(SoundConsts::STAR), STAR_VOLUME);
    for (int index = 0; index < stars; ++index) {
        // The first star has no earlier step to start in, so its delay is held at 0. `at` throws
        // if the result has more stars than there are slots.
        _stars.at(index)->enter(STEP, std::max(0.0, index * STEP - STAR_HEAD_START));
        playSoundAfter(index * STEP + LANDING_IN_STEP, SoundConsts::variant(SoundConsts::WIN, index), STAR_VOLUME);
    }
    if (_result.blackSheepGathered > 0) {
        stampDown(*_blackSheepBanner, stars);
    }
    if (_result.showHighScore) {
        // Keeps its own step even when there is no black sheep, so the step before it then passes
        // empty.
        stampDown(*_highScoreStamp, stars + 1);
    }
}

void LevelCompleteScreen::stampDown(AnimateableImage& stamp, int step) {
    const double delay = step * STEP + LANDING_IN_STEP;
    stamp.enter(STAMP_SECONDS, delay);
    playSoundAfter(delay, std::string(SoundConsts::WIN_SOUND), 1);
}

void LevelCompleteScreen::playSoundAfter(double seconds, std::string name, double volume) {
    // The timer counts in milliseconds. It belongs to `_reveal`, so resetting that scope drops the
    // sounds that have not played yet.
    _settings.runtime.timers.after(_reveal, seconds * 1000,
                                   [this, sound = std::move(name), volume] { _settings.requestSound(sound, volume); });
}

void LevelCompleteScreen::exit(VarsPtr vars) {
    // Done as the exit begins, or the sounds of a reveal cut short would go on over the next
    // screen.
    _reveal.reset();
    _scoreBoard->stopCounting();
    ABaseScreen::exit(std::move(vars));
}

void LevelCompleteScreen::finalizeExit() {
    // Runs after a win and after a loss alike, without asking which animals were started.
    _settings.stage->frameClock.remove(_happyDog);
    std::ranges::for_each(_eyes, &Eye::sleep);
    ABaseScreen::finalizeExit();
}

} // namespace zubble
