/*
 * Keeps one text field and rewrites it at each entry from the level model's current level, before
 * the base class takes over the entry.
 */
#include "screens/loading_screen.h"

#include "model/level_model.h"

#include <fmt/core.h>

namespace zubble {

LoadingScreen::LoadingScreen(const ScreenContext& context)
    : ABaseScreen(context),
      _message(Layout::text(_settings, {_settings.w(0.5), _settings.h(0.4), _settings.h(0.07), "LOADING..."},
                            {{_settings.w(0.5), _settings.h(0.5)}})) {
    root().addChild(_message);
}

void LoadingScreen::enter(VarsPtr vars) {
    hideAllBanner();
    const SingleLevelData& level = _settings.levelModel->currentLevel();
    // Ids count from 0, so bonus level 4 of world 0 reads "WORLD 1" and "BONUS LEVEL 5
    // LOADING...".
    _message->text = fmt::format("WORLD {}\n{}LEVEL {} LOADING...", level.worldId + 1, level.isBlack ? "BONUS " : "",
                                 level.levelId + 1);
    ABaseScreen::enter(std::move(vars));
}

} // namespace zubble
