#pragma once

#include "model/settings.h"
#include "screens/layout.h"
#include "screens/screen_consts.h"
#include "toolkit/button/gpu2d_button.h"
#include "toolkit/screen/screen.h"

#include <vector>

namespace zubble {

class GameObjectFactory;

/// What every screen is built with. All three outlive the screens.
struct ScreenContext {
    Settings& settings;
    ScreenConsts& screens;
    GameObjectFactory& factory;
};

/// The base of the game's screens: the hub, the registry, and buttons that send their actions to the game.
class ABaseScreen : public AScreen {
protected:
    explicit ABaseScreen(const ScreenContext& context);

    /// Adds this picture, this wide and centred there, as a button that shrinks while pressed and sends its action
    /// when tapped. Its picture is the button's `clickArea`.
    Gpu2dButton& addButton(std::string_view picture, double width, Point centre, ActionPtr action);
    /// Adds a picture that is sized and placed already, its pivot centred, as such a button. It is named after the
    /// action.
    Gpu2dButton& addButton(const DisplayObjectPtr& picture, ActionPtr action);

    /// Send to the advert service, which does not exist yet while the screens are built.
    void showMenuBanner() const;
    void showPauseBanner() const;
    void hideAllBanner() const;

    Settings& _settings;
    ScreenConsts& _screens;
    Tweens& _tweens;

private:
    std::vector<std::unique_ptr<Gpu2dButton>> _standardButtons;
};

} // namespace zubble
