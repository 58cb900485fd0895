/*
 * Runs the built program as a separate process and judges it from outside, by its pixels on an X
 * display, the raw sound that SDL writes to a file, its exit code and its standard error. Two
 * tests drive it through WindowedGame on a VirtualDesktop, with a Rehearsal as the source of the
 * pictures to look for. The last one starts it from a shell without a display.
 */
#include "platform/storage/files.h"
#include "window/windowed_game.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdint>

namespace zubble {
namespace {

/// The greatest 16-bit sample from that byte on, as a share of full scale.
double loudness(const std::filesystem::path& recording, std::uintmax_t from = 0) {
    // A recording that does not exist yet gives 0, because the first read fails, so a caller can
    // poll from the very start.
    std::ifstream stream(recording, std::ios::binary);
    // An odd offset is rounded down to keep the byte pairs aligned: 1001 starts at byte 1000.
    stream.seekg(static_cast<std::streamoff>(from - from % 2));
    int peak = 0;
    for (std::int16_t sample = 0; stream.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        // The absolute value is taken as an int, so a sample of -32768 gives 32768 and does not
        // overflow.
        peak = std::max(peak, std::abs(sample));
    }
    return static_cast<double>(peak) / INT16_MAX;
}

TEST(RealProgramTest, IsSeenAndHeardFromTheMenuIntoTheFirstLevelAndQuitsWhenConfirmed) {
    constexpr PixelRect SCREEN{0, 0, 640, 360};
    constexpr double AUDIBLE = 0.02;
    /// Clouds drift and the dog bounces.
    constexpr double LEVEL_LIKENESS = 0.8;
    const std::filesystem::path data = ZUBBLE_SOURCE_DIR "/data";
    const TempFolder scratch;
    const auto recording = scratch.path() / "sound.raw";
    const Rehearsal sights(data, {SCREEN.width, SCREEN.height});
    VirtualDesktop desktop({SCREEN.width, SCREEN.height});
    WindowedGame game(desktop, sights, data, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + recording.string()});

    game.waitUntil("the menu's music", [&] { return loudness(recording) > AUDIBLE; });
    game.enterFirstLevel();
    // Sound up to this size was written before the level was recognised, so the menu's music in it
    // cannot satisfy the wait for the level's sound.
    const auto levelStart = std::filesystem::file_size(recording);
    game.waitUntil("the level's picture",
                   [&] { return sights.level.likeness(SCREEN, desktop.look(SCREEN)) > LEVEL_LIKENESS; });
    game.waitUntil("the level's sound", [&] { return loudness(recording, levelStart) > AUDIBLE; });
    EXPECT_EQ(game.quit(), 0);
}

TEST(RealProgramTest, OnAScreenWiderThanTheMenusFitShowsTheWidestStageBetweenBlackBarsAndTakesClicksOnIt) {
    constexpr glm::ivec2 SCREEN{1280, 360};
    constexpr glm::ivec2 STAGE{800, 360};
    const std::filesystem::path data = ZUBBLE_SOURCE_DIR "/data";
    const Rehearsal sights(data, STAGE);
    VirtualDesktop desktop(SCREEN);
    WindowedGame game(desktop, sights, data, {"SDL_AUDIODRIVER=dummy"}, SCREEN);

    game.enterFirstLevel();
    // (1280 - 800) / 2 gives bars 240 pixels wide, which start at 0 and at 1040.
    const int barWidth = (SCREEN.x - STAGE.x) / 2;
    for (const int left : {0, SCREEN.x - barWidth}) {
        const Bitmap bar = desktop.look({left, 0, barWidth, SCREEN.y});
        EXPECT_TRUE(std::ranges::all_of(bar.pixels, [](Rgba pixel) { return pixel.r + pixel.g + pixel.b == 0; }))
            << "the bar from " << left;
    }
}

TEST(RealProgramTest, WithoutADisplayItSaysSoInOneLine) {
    const TempFolder scratch;
    const auto errors = scratch.path() / "errors";
    // With env -i only HOME reaches the program, so it finds no DISPLAY even when the tests run on
    // a desktop. A program that hangs is ended by timeout, whose code 124 differs from
    // EXIT_FAILURE.
    const std::string command = fmt::format("env -i HOME='{}' timeout 60 '{}' 2>'{}'", scratch.path().string(),
                                            ZUBBLE_PROGRAM, errors.string());
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE);
    // The expression must match the whole text, so a second line or a missing final newline fails
    // the test.
    EXPECT_THAT(readFile(errors), testing::MatchesRegex("[^\n]*display[^\n]*\n"));
}

} // namespace
} // namespace zubble
