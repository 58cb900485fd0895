#pragma once

#include "screens/base_screen.h"
#include "toolkit/button/container_button.h"

#include <optional>

namespace zubble {

/// One power-up of the panel: its icon, with the quantity held on a badge.
class GamePowerUpButton final : public TextFieldButton {
public:
    GamePowerUpButton(Settings& settings, std::string_view iconTextureName, int powerUpId, double panelWidth);

    /// The icon. It rests at scale 1; the button as a whole is scaled to the panel.
    const ImagePtr bkg;

private:
    GamePowerUpButton(Settings& settings, const ImagePtr& icon, int powerUpId, double panelWidth);
};

/// The entry values of the power-up panel.
struct PowerUpPanelVars : StateVars {
    /// False keeps the panel open until it is told to exit.
    bool setTimer = true;
};

/// The panel that slides down from behind the bolt, with a button for each power-up and one for the shop. The game
/// controller opens and closes it; the panel closes itself only after a press that it lets through.
class PowerUpButtons final : public ABaseScreen {
public:
    static constexpr int ACTIVE_ALL = -1;
    static constexpr int ACTIVE_NONE = -2;

    /// How far the open panel reaches below its top, in its widths.
    static constexpr double REACH = 3.8;

    /// `width` is the panel's and the bolt's, in stage pixels.
    PowerUpButtons(const ScreenContext& context, double width);

    /// The width of the panel and of the bolt.
    const double backgroundWidth;
    /// The bolt, centred on its position. It is no part of the panel's visual: the owner adds and places it.
    const ImagePtr mainButtonBkg;
    /// Everything that slides.
    const SpritePtr buttonsContainer = std::make_shared<Sprite>();

    /// Takes `PowerUpPanelVars`.
    void enter(VarsPtr vars = nullptr) override;
    void exit(VarsPtr vars = nullptr) override;

    /// Sends the action, as a tap on the bolt does.
    void mainButtonPressedHandler(ActionPtr action);
    /// Shows the inventory's quantities.
    void update();
    /// Ends every highlight, and removes the listeners that others have added to the buttons.
    void resetAllButtons();

    // The timer that asks for an open panel to be closed.

    /// Drops it.
    void resetTimer() { _timer.reset(); }
    /// If there is one: stops it, or starts it again for its full time.
    void stopTimer();
    void startTimer();

    // The tutorial's pointers.

    /// Pulses the bolt, and remembers the power-up that `highlightNextButton` is to pulse.
    void highlightMain(int nextButtonId);
    void stopHighlightMain();
    void highlightNextButton();

    // The gate. A press that it holds back sends "cantdoitintutorialmode".

    void setActiveAll() { _active = ACTIVE_ALL; }
    void setActiveNone() { _active = ACTIVE_NONE; }
    /// Lets one press of that power-up through, and then none.
    void setActiveButton(int powerUpId) { _active = powerUpId; }

    /// The panel hears a tap before any listener that is added to the button.
    GamePowerUpButton& getPowerUpButton(int powerUpId) const { return *_buttons.at(powerUpId); }

private:
    void createButtons();
    void listenToButtons();
    void powerUpButtonPressedHandler(ActionPtr action);
    void pulse(Scope& scope, DisplayObject& object, double from, double to);

    Gpu2dButton _mainButton;
    const double _mainButtonScale;
    std::vector<std::unique_ptr<GamePowerUpButton>> _buttons;
    std::unique_ptr<Gpu2dButton> _shopButton;
    std::optional<RepeatingTimer> _timer;
    std::optional<int> _nextButtonIdToHighlight;
    int _active = ACTIVE_ALL;
    Scope _mainPulse;
};

} // namespace zubble
