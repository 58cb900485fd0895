/*
 * Builds a column of two switches, each taking its starting look from its stored mute flag. From
 * then on a tap goes out through requestAction, and the flag is not read here again.
 */
#include "screens/sounds_buttons.h"

#include "model/game_main_model.h"
#include "screens/visible_button_phase_state.h"
#include "world/assets_const.h"

namespace zubble {

namespace {

/// A share of the stage's width.
constexpr double SWITCH_WIDTH = 0.05;

} // namespace

SoundsButtons::SoundsButtons(const ScreenContext& context) : ABaseScreen(context) {
    const GameMainModel& game = *_settings.gameModel;
    addSwitch(Actions::MUSIC_ACTION, AssetsConst::S_MUSIC_ON_BTN, AssetsConst::S_MUSIC_OFF_BTN, game.IS_MUSIC_MUTED);
    addSwitch(Actions::SOUNDS_ACTION, AssetsConst::S_SOUND_ON_BTN, AssetsConst::S_SOUND_OFF_BTN, game.IS_SOUND_MUTED);
    Layout::placeInCorner(_settings, root(), HAlign::Right, VAlign::Top);
}

void SoundsButtons::addSwitch(std::string_view actionId, std::string_view onPicture, std::string_view offPicture,
                              const GameDataVO& muted) {
    const auto picture = [this](std::string_view name) {
        return Layout::pictureOfWidth(_settings, name, _settings.w(SWITCH_WIDTH), Layout::TOP_LEFT);
    };
    auto button = std::make_unique<ContainerGpu2dButton>(makeAction({actionId}),
                                                         switchingPhases(picture(onPicture), picture(offPicture)));
    button->selectionMode = true;
    if (muted.isSet()) {
        // Done before the handler below is attached, so showing the stored state cannot request an
        // action.
        button->select();
    }
    button->endedPhaseEntered.add(_scope, [this](ActionPtr action) { _settings.requestAction(std::move(action)); });

    // Read before the child is added, so it is the height of the switches already there: 0 for the
    // first, and the second starts where the first ends.
    button->visual()->y = root().height();
    root().addChild(button->visual());
    _switches.push_back(std::move(button));
}

} // namespace zubble
