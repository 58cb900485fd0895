/*
 * Gives the game's screens their buttons and banner calls. A button is a picture on the root plus
 * a controller kept in `_standardButtons`, and a tap travels from the controller's signal to
 * `Settings::requestAction`.
 */
#include "screens/base_screen.h"

#include "services/admob_ads_manager.h"
#include "toolkit/button/button_scaled_down_phase_state.h"

namespace zubble {

ABaseScreen::ABaseScreen(const ScreenContext& context)
    : AScreen(context.settings.runtime.tweens), _settings(context.settings), _screens(context.screens),
      _tweens(context.settings.runtime.tweens) {}

Gpu2dButton& ABaseScreen::addButton(std::string_view picture, double width, Point centre, ActionPtr action) {
    return addButton(Layout::pictureOfWidth(_settings, picture, width, {centre}), std::move(action));
}

Gpu2dButton& ABaseScreen::addButton(const DisplayObjectPtr& picture, ActionPtr action) {
    // Read before the action is moved away below; a button without an action gets an empty name.
    picture->name = action ? action->id : "";
    root().addChild(picture);
    auto button =
        std::make_unique<Gpu2dButton>(std::move(action), shrinkingPhases(_tweens, picture, Layout::PRESS_SHRINK));
    button->endedPhaseEntered.add(_scope, [this](ActionPtr tapped) { _settings.requestAction(std::move(tapped)); });
    // The vector holds pointers, so the returned reference stays valid when later buttons make it
    // grow.
    return *_standardButtons.emplace_back(std::move(button));
}

void ABaseScreen::showMenuBanner() const {
    if (_settings.adsManager) {
        _settings.adsManager->showMenuBanner();
    }
}

void ABaseScreen::showPauseBanner() const {
    if (_settings.adsManager) {
        _settings.adsManager->showPauseBanner();
    }
}

void ABaseScreen::hideAllBanner() const {
    if (_settings.adsManager) {
        _settings.adsManager->hideAllBanner();
    }
}

} // namespace zubble
