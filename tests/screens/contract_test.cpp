/*
 * Checks that a screen or button state entered without its requirements throws a ContractError,
 * with a message that names what is lacking.
 */
#include "platform/display/sprite.h"
#include "screens/width_phase_state.h"
#include "support/broken_contract.h"
#include "support/play_screens.h"

namespace zubble {
namespace {

struct Contracts : testing::Test, PlayScreens {};

TEST_F(Contracts, AScreenEnteredWithoutWhatItNeedsSaysSo) {
    TeleportInfoPopUp& spiral = *screens.TELEPORT_INFO;
    EXPECT_THAT([&] { spiral.enter(); },
                brokenContract("the teleport popup was entered before its dog and camera were set"));
    // With the body set and the camera still unset, the second throw shows that each is required
    // by itself.
    spiral.playerBody = dog->body;
    EXPECT_THROW(spiral.enter(), ContractError) << "without the camera";

    WidthPhaseState pressed(runtime.tweens, std::make_shared<Sprite>(), {10, 10}, {20, 20});
    EXPECT_THAT([&] { pressed.enter(); }, brokenContract("a WidthPhaseState was entered with an empty visual"));
}

} // namespace
} // namespace zubble
