#pragma once

#include "platform/display/frame_clip.h"
#include "screens/base_screen.h"
#include "screens/power_up_buttons.h"

namespace zubble {

class HintCloud;

/// What lies over the 3D scene during play: the sheep fence, the pause button, the power-ups and the tutorial's
/// cloud, hand and line of text. It follows the gathered sheep by itself; everything else is done to it.
class GameScreen final : public ABaseScreen {
public:
    static constexpr std::string_view THIS_IS_HINT_MODE_1 = "THIS IS TUTORIAL, GO TO YELLOW PLATFORM TO GET NEXT HINT";
    static constexpr std::string_view CANT_DO_IT = "CAN'T DO IT FREELY IN TUTORIAL SO FAR";
    static constexpr std::string_view THIS_IS_HINT_MODE_2_1 =
        "IN THIS WORLD YOU WILL LEARN SOMETHING SPECIAL...WOOF-WOOF!";

    /// Takes in the visuals of the registry's two power-up popups, which must exist.
    explicit GameScreen(const ScreenContext& context);

    /// The empty layer for the steering buttons and the gesture area.
    const SpritePtr controlContainer = std::make_shared<Sprite>();
    PowerUpButtons powerUpButtons;
    /// The frenzy's bottle: hidden, and on no frame clock.
    const FrameClipPtr frenzyIndicator;

    void enter(VarsPtr vars = nullptr) override;

    // The hint cloud, over the dimmed level.

    void showHint(int hintId);
    /// Also stops the hand.
    void hideHint(double seconds = 0.5);

    // The hand. Positions are those of its top left corner, on the stage.

    /// Nudges to the right, again and again.
    void startHintIndicator(Point position);
    /// Glides from the source to the target, again and again.
    void startDragAnimation(Point source, Point target, double seconds = 2);
    void stopHintIndicator();
    void stopDragAnimation() { stopHintIndicator(); }

    // The tutorial's line of text. After every fade-out it holds `CANT_DO_IT` again.

    void setHintModeInfoText(std::string_view text) { _hintModeInfo->text = text; }
    /// Fades in over `seconds`, stays as long, and fades out over twice that.
    void showHintModeInfo(double seconds = 0.5);
    void hideHintModeInfo(double seconds = 0.2);

    // The power-up panel.

    void update() { powerUpButtons.update(); }
    /// Make the panel and the bolt untouchable, and touchable again.
    void deactivatePowerupButtons() { setPowerUpsTouchable(false); }
    void activatePowerupButtons() { setPowerUpsTouchable(true); }
    void removePowerUpTimer() { powerUpButtons.resetTimer(); }
    /// Asks the controller to close an open panel, closes it if that was refused, and ends its highlights.
    void resetPowerUpButtons();

private:
    void addHintModeInfo();
    /// Gives the button's area.
    Rect addPauseButton();
    void addPowerUps(const Rect& pauseButton);
    void addIndicators(const Rect& pauseButton);
    void moveHand(Point from, Point to, TweenOptions options);
    void fadeOutHintModeInfo(TweenOptions options);
    void setPowerUpsTouchable(bool touchable);

    QuadPtr _bkgDark;
    std::shared_ptr<HintCloud> _hint;
    TextFieldPtr _hintModeInfo;
    ImagePtr _hintIndicator;
};

} // namespace zubble
