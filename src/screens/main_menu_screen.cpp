/*
 * Builds the title screen once, in the constructor, and starts the logo's drift and the eyes at
 * each entry. The landscape sprite is shared with two transitions, which move and scale it while
 * they fade the whole menu. What enter() sets in motion, finalizeExit() ends, so the two must be
 * kept in step. The sound switches belong to the caller and are attached anew at each entry,
 * because the pause screen shows the same visual.
 */
#include "screens/main_menu_screen.h"

#include "platform/display/stage.h"
#include "toolkit/screen/transitions.h"
#include "world/assets_const.h"
#include "world/gpu2d_creator.h"

namespace zubble {

namespace {

/// On the mountains picture, from the middle of its lower edge.
constexpr Eye::Spot EYE_SPOTS[] = {{0.2625, -0.25, 0.032, -3}, {0.35, -0.28, 0.04, 0}, {0.445, -0.24, 0.03, 10}};

/// The logo drifts between these shares of the stage's height.
constexpr double LOGO_TOP_Y = 0.4;
constexpr double LOGO_BOTTOM_Y = 0.42;
constexpr double LOGO_DRIFT_SECONDS = 4;

constexpr double TRANSITION_SECONDS = 0.4;
// Added to the stage's height, which is the landscape's resting y, so the hidden landscape has its
// origin 400 pixels below the lower edge.
constexpr double LANDSCAPE_SINK_PIXELS = 400;
constexpr double SUNKEN_LANDSCAPE_SCALE = 2;

/// Fades the menu in or out while its landscape rises into place, or grows and sinks.
class AMainMenuTransition : public ATransition {
protected:
    struct Goal {
        bool shown;
        double landscapeY;
        double landscapeScale;
    };

    AMainMenuTransition(Tweens& tweens, DisplayObjectPtr menu, SpritePtr landscape, const Goal& goal)
        : ATransition(tweens, std::move(menu), TRANSITION_SECONDS), _landscape(std::move(landscape)), _goal(goal) {}

private:
    double endAlpha() const { return _goal.shown ? 1 : 0; }

    // Only goals are given, no start values, so a transition sets out from wherever the menu and
    // the landscape are at that moment. The menu is made visible first, for the fade in would
    // otherwise run unseen.
    void animate() override {
        _visual->visible = true;
        tween({{&_visual->alpha, endAlpha()},
               {&_landscape->y, _goal.landscapeY},
               {&_landscape->scaleX, _goal.landscapeScale},
               {&_landscape->scaleY, _goal.landscapeScale}});
    }

    // The scale is left out, so that the very first showing only slides.
    void setEndValues() override {
        _visual->alpha = endAlpha();
        _visual->visible = _goal.shown;
        _landscape->y = _goal.landscapeY;
    }

    SpritePtr _landscape;
    Goal _goal;
};

class MainMenuTransitionInState final : public AMainMenuTransition {
public:
    MainMenuTransitionInState(Tweens& tweens, DisplayObjectPtr menu, SpritePtr landscape, double stageHeight)
        : AMainMenuTransition(tweens, std::move(menu), std::move(landscape), {true, stageHeight, 1}) {}
};

class MainMenuTransitionOutState final : public AMainMenuTransition {
public:
    // On a stage 800 high the landscape goes to y = 800 + 400 = 1200 and doubles in size while the
    // menu's alpha goes to 0.
    MainMenuTransitionOutState(Tweens& tweens, DisplayObjectPtr menu, SpritePtr landscape, double stageHeight)
        : AMainMenuTransition(tweens, std::move(menu), std::move(landscape),
                              {false, stageHeight + LANDSCAPE_SINK_PIXELS, SUNKEN_LANDSCAPE_SCALE}) {}
};

} // namespace

MainMenuScreen::MainMenuScreen(const ScreenContext& context, IVisual& soundsButtons)
    : ABaseScreen(context), _soundsButtons(soundsButtons) {
    // The landscape goes in first, so that the logo and the buttons are drawn over it.
    const SpritePtr landscape = addLandscape();
    addLogoAndButtons();

    replaceTransitions(std::make_unique<MainMenuTransitionInState>(_tweens, visual(), landscape, _settings.h(1)),
                       std::make_unique<MainMenuTransitionOutState>(_tweens, visual(), landscape, _settings.h(1)));

    setBackAction(makeAction({.id = Actions::SHOW_POPUP,
                              .params = PopupParams{.msg = "ARE YOU SURE\nYOU WANT TO QUIT?",
                                                    .okAction = Actions::EXIT_GAME,
                                                    .backAction = Actions::BACK,
                                                    .backActionTarget = this}}));
}

// The returned sprite has its origin in the middle of the stage's lower edge, so a transition
// scales it from that point. The fit to the stage's width is put on the inner `scenery`, which
// leaves the outer scale to the transitions, where 1 means at rest.
SpritePtr MainMenuScreen::addLandscape() {
    auto landscape = root().add<Sprite>();
    landscape->name = "landscapeContainer";
    landscape->setPosition(_settings.w(0.5), _settings.h(1));

    const auto scenery = landscape->add<Sprite>();
    const ImagePtr mountains = Layout::picture(_settings, AssetsConst::S_BKG_LAYER_0, {.v = VAlign::Bottom});
    scenery->addChild(mountains);
    for (const Eye::Spot& spot : EYE_SPOTS) {
        // The eyes are children of the scenery, so they take the scale set below together with the
        // mountains and stay on their spots.
        _eyes.push_back(scenery->add<Eye>(_settings, spot, mountains->face().size));
    }
    // A picture 1000 wide on a stage 1500 wide gives a scale of 1.5.
    scenery->setScale(_settings.w(1) / mountains->width());

    const FrameClipPtr dog = _settings.creator->getMovieClip(AssetsConst::S_DOG_ANIM, AssetsConst::S_DOG_ANIM_FPS);
    // The dog hangs on the outer sprite, not on the scenery, and has to be given the same scale to
    // stay in proportion.
    dog->setScale(scenery->scaleX);
    // The origin is at mid-stage, so half the width is taken off: 0.02 - 0.5 = -0.48 puts the
    // dog's left edge 2% of the width in from the stage's left.
    Layout::place(*dog, {{_settings.w(0.02 - 0.5), -_settings.h(0.01)}, HAlign::Left, VAlign::Bottom});
    landscape->addChild(dog);
    _settings.stage->frameClock.add(dog);
    return landscape;
}

void MainMenuScreen::addLogoAndButtons() {
    _logo = Layout::pictureOfWidth(_settings, AssetsConst::S_GAME_LOGO, _settings.w(0.4),
                                   {{_settings.w(0.5), _settings.h(LOGO_TOP_Y)}});
    root().addChild(_logo);

    const ImagePtr play = Layout::pictureOfWidth(_settings, AssetsConst::S_PLAY_BTN, _settings.w(0.17));
    // Both pictures are placed by their middles. With a logo 200 high, 0.53 * 200 = 106 reaches 6
    // below its lower edge, and half the button's height more leaves the button hanging under that
    // gap.
    play->setPosition(_logo->x, _logo->y + 0.53 * _logo->height() + play->height() / 2);
    addButton(play, makeAction({Actions::GOTO_WORLD_SELECTION}));

    const ImagePtr shop =
        Layout::pictureOfWidth(_settings, AssetsConst::POWERUP_SHOP, _settings.w(Layout::BUTTON_WIDTH));
    Layout::placeInCorner(_settings, *shop, HAlign::Left, VAlign::Top);
    addButton(shop, makeAction({Actions::SHOP}));
}

void MainMenuScreen::enter(VarsPtr vars) {
    root().addChild(_soundsButtons.visual());
    for (const EyePtr& eye : _eyes) {
        eye->wake();
    }
    // This tween repeats forever and never completes by itself; finalizeExit() has to stop it.
    _tweens.to(
        _scope, {{&_logo->y, _settings.h(LOGO_BOTTOM_Y)}},
        {.seconds = LOGO_DRIFT_SECONDS, .ease = Ease::SineInOut, .repeat = TweenOptions::FOREVER, .reflect = true});
    ABaseScreen::enter(std::move(vars));
}

void MainMenuScreen::finalizeEnter() {
    showMenuBanner();
    ABaseScreen::finalizeEnter();
}

// Ends what enter() started. It does so when the exit is finalized, not when it begins, so the
// eyes and the logo keep moving while the menu fades.
void MainMenuScreen::finalizeExit() {
    for (const EyePtr& eye : _eyes) {
        eye->sleep();
    }
    _tweens.stop(_logo->y);
    ABaseScreen::finalizeExit();
}

} // namespace zubble
