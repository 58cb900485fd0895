/*
 * Lays a dimmer over the stage, with the level's title in the lower right corner and a column of
 * three buttons at the upper left. The layout is fixed at construction, while the title is written
 * at each entry from the current level. The sound switches are attached at each entry too, as the
 * main menu uses the same visual.
 */
#include "screens/pause_screen.h"

#include "model/level_model.h"
#include "world/assets_const.h"

#include <glm/common.hpp>

#include <cctype>

namespace zubble {
namespace {

// Works byte by byte. The cast to unsigned char is needed because std::toupper is undefined for
// negative values, which a plain char can hold for bytes outside ASCII.
std::string upperCase(std::string text) {
    for (char& letter : text) {
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    return text;
}

} // namespace

PauseScreen::PauseScreen(const ScreenContext& context, IVisual& soundsButtons)
    : ABaseScreen(context), _soundsButtons(soundsButtons) {
    // Must precede the buttons: the resume button takes its action from backAction(), so that both
    // do the same.
    setBackAction(makeAction({.id = Actions::RESUME}));
    root().addChild(Layout::dimmer(_settings, Layout::DIM_ALPHA));

    // Flush with the corner, the stage's edge would cut the outline of the last letter.
    const Point corner = Point(_settings.w(1), _settings.h(1)) - _settings.h(0.01);
    _title = Layout::text(_settings,
                          {.width = _settings.w(0.5),
                           .height = _settings.h(0.05),
                           .fontSize = _settings.h(0.04),
                           .hAlign = HAlign::Right,
                           .vAlign = VAlign::Bottom,
                           .autoScale = true},
                          {corner, HAlign::Right, VAlign::Bottom});
    root().addChild(_title);

    const double width = _settings.w(Layout::BUTTON_WIDTH);
    // Placed at 0, 0 for now, because its final position depends on its height, which follows from
    // the width.
    DisplayObject& resume = addButton(AssetsConst::S_PLAY_BTN, width, {0, 0}, backAction()).clickArea();
    // The middle of the first button, one margin away from the left and upper edges. A button of
    // 101 by 81 with a margin of 20 gives trunc(50.5, 40.5) + 20 = (70, 60).
    const Point first = glm::trunc(Point(width, resume.height()) / 2.0) + _settings.w(Layout::MARGIN);
    const Point step(0, resume.height());
    resume.setPosition(first.x, first.y);
    addButton(AssetsConst::S_AGAIN_BTN, width, first + step, makeAction({.id = Actions::RESET_LEVEL}));
    addButton(AssetsConst::S_MENU_BTN, width, first + 2.0 * step, makeAction({.id = Actions::BACK_TO_MENU}));
}

void PauseScreen::enter(VarsPtr vars) {
    const SingleLevelData& level = _settings.levelModel->currentLevel();
    _title->text = Layout::levelTitle(level) + " " + upperCase(level.levelName);
    root().addChild(_soundsButtons.visual());
    ABaseScreen::enter(std::move(vars));
}

// The banner is hidden when the exit begins, so it does not stay up while the screen goes away.
void PauseScreen::exit(VarsPtr vars) {
    hideAllBanner();
    ABaseScreen::exit(std::move(vars));
}

void PauseScreen::finalizeEnter() {
    showPauseBanner();
    ABaseScreen::finalizeEnter();
}

} // namespace zubble
