/*
 * Shows one icon that flies out of the power-up bolt and later shrinks back into it. `enter()`
 * puts the root at `initialPosition` and swaps in the new icon, the two transitions animate the
 * visual, and `finalizeExit()` drops the icon.
 */
#include "screens/info_pop_up.h"

#include "screens/pop_effect.h"
#include "toolkit/screen/transitions.h"

namespace zubble {
namespace {

/// A share of the stage's height.
constexpr double ICON_HEIGHT = 0.3;

constexpr double SHOW_SECONDS = 0.7;
constexpr double HIDE_SECONDS = 0.8;
constexpr double RETURN_SECONDS = 0.3;

} // namespace

/// Swells with a bounce while it flies out of the bolt.
class InfoPopUp::InfoInState final : public ATransition {
public:
    explicit InfoInState(const InfoPopUp& popup)
        : ATransition(popup._tweens, popup.visual(), SHOW_SECONDS), _shownX(popup._settings.w(SHOWN_X)) {}

private:
    void animate() override {
        _visual->alpha = 0;
        _visual->visible = true;
        tween(alphaAndScale(*_visual, 1, 1), Ease::ElasticOut);
        // Only x has a goal, so the flight is level, and it has its own duration beside the
        // swelling.
        tween({{&_visual->x, _shownX}}, {.seconds = FLIGHT_SECONDS});
    }

    void setEndValues() override { showFully(*_visual); }

    double _shownX;
};

/// Shrinks back into the bolt.
class InfoPopUp::InfoOutState final : public ATransition {
public:
    explicit InfoOutState(const InfoPopUp& popup)
        : ATransition(popup._tweens, popup.visual(), HIDE_SECONDS), _home(popup.initialPosition) {}

private:
    void animate() override {
        tween(alphaAndScale(*_visual, 0, 0), Ease::ExpoOut);
        tween({{&_visual->x, _home.x}}, {.seconds = RETURN_SECONDS});
    }

    void setEndValues() override { hideFully(*_visual); }

    // A reference, because the transition is built in the popup's constructor, before the game
    // screen sets `initialPosition`; a copy would keep the old point.
    const Point& _home;
};

InfoPopUp::InfoPopUp(const ScreenContext& context) : ABaseScreen(context) {
    replaceTransitions(std::make_unique<InfoInState>(*this), std::make_unique<InfoOutState>(*this));
}

void InfoPopUp::enter(VarsPtr vars) {
    root().setPosition(initialPosition.x, initialPosition.y);
    // Clears an icon left by an entry that did not finish its exit.
    root().removeChildren();
    if (const auto* given = varsAs<InfoVars>(vars); given && given->icon) {
        given->icon->scaleToHeight(_settings.h(ICON_HEIGHT));
        Layout::place(*given->icon, {});
        root().addChild(given->icon);
    }
    // `given` points into `vars`, so they are moved on only after its last use.
    ABaseScreen::enter(std::move(vars));
}

void InfoPopUp::finalizeEnter() {
    ABaseScreen::finalizeEnter();
    // Checked after the base has finished entering, so that the exit starts from a completed
    // entry.
    if (immediateExit) {
        exit();
    }
}

void InfoPopUp::finalizeExit() {
    root().removeChildren();
    ABaseScreen::finalizeExit();
}

} // namespace zubble
