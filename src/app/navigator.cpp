/*
 * Keeps one state machine for the main screens and treats the message popup separately, on top of
 * whichever screen is current. The back key is answered by the popup first and by the screen
 * beneath only when the popup is fully closed. Play is held by a flag that outlasts the popup
 * itself, or by being on a screen other than the game or loading screen.
 */
#include "app/navigator.h"

#include "model/settings.h"
#include "screens/popup.h"

namespace zubble {

Navigator::Navigator(Settings& settings, ScreenConsts& screens) : _settings(settings), _screens(screens) {
    _machine.setChangeStrategy(std::make_unique<ParallelChangeStrategy>());
    _machine.init(*screens.MAIN_MENU_SCREEN.get());
}

void Navigator::goTo(const ScreenSlot& target, VarsPtr vars) {
    _machine.goTo(target.get(), std::move(vars));
}

void Navigator::returnTo(AScreen& target) {
    if (target.isEntered()) {
        target.visual()->touchable = true;
    }
    // Has no effect if the target is already current; then restoring touch is all that happens, as
    // for the shop beneath a message.
    _machine.goTo(&target);
}

AScreen& Navigator::currentScreen() const {
    return static_cast<AScreen&>(*_machine.currentState());
}

void Navigator::goBack() {
    Popup& popup = *_screens.POPUP;
    if (popup.isEntered()) {
        // With no back button, the back key counts as OK. While the popup is opening or closing,
        // neither branch applies and the key is ignored.
        _settings.requestAction(popup.isBackButtonVisible() ? popup.backAction() : popup.okButton->action);
        popup.exit();
    } else if (popup.isExited() && currentScreen().isEntered() && currentScreen().backAction()) {
        _settings.requestAction(currentScreen().backAction());
    }
}

void Navigator::showMessage(Message message) {
    Popup& popup = *_screens.POPUP;
    popup.setOKButtonTarget(makeAction(std::move(message.ok)));
    const auto vars = std::make_shared<PopupVars>();
    vars->msg = std::move(message.text);
    vars->icon = std::move(message.icon);
    // A back action from an earlier message may remain in the popup; hiding the button keeps
    // `goBack` from using it.
    vars->hideBack = !message.back;
    if (message.back) {
        popup.setBackAction(makeAction(std::move(*message.back)));
    }
    popup.enter(vars);
}

void Navigator::interruptPlayWith(Message message) {
    _messageHoldsPlay = true;
    showMessage(std::move(message));
}

bool Navigator::holdsPlay() const {
    return _messageHoldsPlay || !(isAt(_screens.GAME_SCREEN) || isAt(_screens.LOADING_SCREEN));
}

} // namespace zubble
