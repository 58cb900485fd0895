/*
 * Shows a message popup over the play screens, taps at it in virtual time and checks which
 * requests come out. `show` fills the variables and enters the popup, `run` advances its
 * animations frame by frame, and the fixture notes each request without acting on it. A request in
 * the list therefore comes straight from a tap.
 */
#include "support/play_screens.h"

#include <gmock/gmock.h>

namespace zubble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point PAUSE_BUTTON{60, 60};

struct MessagePopup : testing::Test, PlayScreens {
    void show(std::string message, bool hideBack = false, DisplayObjectPtr icon = nullptr) {
        const auto vars = std::make_shared<PopupVars>();
        vars->msg = std::move(message);
        vars->hideBack = hideBack;
        vars->icon = std::move(icon);
        popup.setOKButtonTarget(makeAction({.id = Actions::POWERUP_PACK_BUY}));
        popup.enter(vars);
    }

    Popup& popup = *screens.POPUP;
};

TEST_F(MessagePopup, GivesOneAnswerHoweverOftenItIsTapped) {
    for (const double firstTap : {0.3, 1.0}) {
        show("+3");
        run(firstTap);
        for (int frame = 0; frame < 20; ++frame) {
            tap(*popup.okButton);
            tap(*popup.backButton);
            // Zero seconds still runs one frame, so the 20 rounds tap both buttons in 20
            // successive frames, a third of a second.
            run(0);
        }
        run(1.5);
        EXPECT_THAT(takeRequests(), ElementsAre(Actions::POWERUP_PACK_BUY));
        EXPECT_TRUE(popup.isExited());
    }
}

TEST_F(MessagePopup, BlocksTheScreenBeneathUntilItsHideHasEnded) {
    show("+3");
    tap(PAUSE_BUTTON);
    run(1);
    popup.exit();
    // At 60 frames per second this is 45 frames and the next run is 3, so the hide must end
    // between 0.75 and 0.8 seconds after `exit`.
    run(0.75);
    tap(PAUSE_BUTTON);
    EXPECT_THAT(requests, IsEmpty());

    run(0.05);
    tap(PAUSE_BUTTON);
    EXPECT_THAT(requests, ElementsAre(Actions::PAUSE));
}

TEST_F(MessagePopup, ShowingThatBeginsDuringAHideKeepsItsOwnLayoutAndAnswers) {
    const auto wideIcon = std::make_shared<Quad>(400, 100);
    show("FIRST", false, wideIcon);
    EXPECT_DOUBLE_EQ(wideIcon->width(), settings.h(0.45));
    run(1);
    popup.exit();
    run(0.05);

    show("", true);
    tap(*popup.okButton);
    EXPECT_THAT(requests, IsEmpty()) << "the old box is still on its way out";
    // Long enough for the rest of the first hide and the whole second showing.
    run(1.6);
    EXPECT_EQ(popup.message(), "FIRST");
    EXPECT_EQ(wideIcon->parent(), nullptr);
    EXPECT_FALSE(popup.isBackButtonVisible());
    EXPECT_NEAR(popup.okButton->clickArea().globalBounds().center().x, settings.w(0.5), 1e-6);

    tap(*popup.okButton);
    EXPECT_THAT(requests, ElementsAre(Actions::POWERUP_PACK_BUY));
}

} // namespace
} // namespace zubble
