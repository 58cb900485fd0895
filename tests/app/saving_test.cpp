/*
 * Wins a level while the disk is full, then checks that one warning appears after the level is
 * over and that the progress is written once there is room. The error output is captured meanwhile
 * to count the failed saves.
 */
#include "app/game_fixture.h"
#include "app/save_warning.h"
#include "support/full_disk.h"

namespace zubble {
namespace {

using namespace AssetsConst;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

int linesWith(const std::string& text, std::string_view part) {
    int count = 0;
    // Goes on one character after each hit, so it counts occurrences; that equals lines as long as
    // the part stands once in a line.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(WholeGame, AWinThatCannotBeSavedIsToldOnceItsLevelIsOverAndSavedWhenThereIsRoom) {
    const std::string full(SaveWarning::messageFor(DatabaseFault::NoRoom));
    launch();
    CaptureStderr();
    {
        // The disk stays full until the closing brace, which covers the win and the music switch
        // but not the sound switch further down.
        const FullDisk disk;
        game->play(0, 1);
        steerUntil(ScreenSide::Right, [&] { return game->screen() == "LEVEL_COMPLETE_SCREEN"; });
        EXPECT_FALSE(game->popup());
        game->wait(SETTLE);
        EXPECT_EQ(game->popup(), full);

        press(S_PLAY_BTN);
        EXPECT_FALSE(game->popup());
        EXPECT_EQ(game->screen(), "LEVEL_COMPLETE_SCREEN");
        press(S_MENU_BTN);
        pressBack();
        pressBack();
        ASSERT_EQ(game->screen(), "MAIN_MENU_SCREEN");
        press(S_MUSIC_ON_BTN);
        EXPECT_FALSE(game->popup());
    }
    const std::string said = GetCapturedStderr();
    // The win saves its result, then the inventory its coins; the music switch saves once more.
    EXPECT_EQ(linesWith(said, "cannot save the progress"), 3) << said;
    EXPECT_EQ(linesWith(said, "\n"), 3) << said;

    const int coins = held(PowerUpModel::COINS);
    EXPECT_GT(coins, 0);
    // The first save with room has to leave the win, the coins and both switches in storage, not
    // just its own change.
    press(S_SOUND_ON_BTN);
    launch();
    const auto& won = level().levelsDataCollection.findLevel(0, 1, false)->levelResult;
    ASSERT_TRUE(won);
    EXPECT_EQ(won->stars, 3);
    EXPECT_EQ(held(PowerUpModel::COINS), coins);
    EXPECT_TRUE(model().IS_MUSIC_MUTED.isSet());
    EXPECT_TRUE(model().IS_SOUND_MUTED.isSet());
}

} // namespace
} // namespace zubble
