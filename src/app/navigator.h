#pragma once

#include "model/actions.h"
#include "platform/display/display_object.h"
#include "screens/screen_consts.h"
#include "toolkit/state/state_machine.h"

#include <string>

namespace zubble {

class Settings;

/// What the message popup says and what its buttons send.
struct Message {
    std::string text;
    DisplayObjectPtr icon;
    Action ok;
    /// Without one the popup has no back button.
    std::optional<Action> back;
};

/// Moves between the main screens, opens the message popup, and knows when either keeps a level from running.
class Navigator {
public:
    /// Every screen must exist. Starts to show the main menu.
    Navigator(Settings& settings, ScreenConsts& screens);

    /// The target's show and the current screen's hide run together. Going to the current screen changes nothing.
    void goTo(const ScreenSlot& target, VarsPtr vars = nullptr);
    /// Makes the target touchable again, unless it is in a transition, and goes there.
    void returnTo(AScreen& target);
    /// The target of the last change, whether or not it has finished entering.
    AScreen& currentScreen() const;
    bool isAt(const ScreenSlot& screen) const { return &currentScreen() == screen.get(); }

    /// Sends what the back key stands for just now, if anything.
    void goBack();

    void showMessage(Message message);
    /// Shows a message that holds play until `releasePlay`.
    void interruptPlayWith(Message message);
    void releasePlay() { _messageHoldsPlay = false; }
    bool holdsPlay() const;

private:
    Settings& _settings;
    ScreenConsts& _screens;
    StateMachine _machine{"main"};
    bool _messageHoldsPlay = false;
};

} // namespace zubble
