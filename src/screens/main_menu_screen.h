#pragma once

#include "screens/base_screen.h"
#include "screens/eye.h"

namespace zubble {

/// The title screen: a landscape with blinking sheep and a running dog, the logo, and the ways to play and to shop.
class MainMenuScreen final : public ABaseScreen {
public:
    /// `soundsButtons` are the switches that it shares with the pause screen; they must outlive it.
    MainMenuScreen(const ScreenContext& context, IVisual& soundsButtons);

    void enter(VarsPtr vars = nullptr) override;

private:
    void finalizeEnter() override;
    void finalizeExit() override;

    SpritePtr addLandscape();
    void addLogoAndButtons();

    IVisual& _soundsButtons;
    std::vector<EyePtr> _eyes;
    ImagePtr _logo;
};

} // namespace zubble
