/*
 * Plays the game without a window to collect reference pictures of its screens, each with a square
 * around one button. The constructor walks the screens in a fixed order, and each tap or step back
 * relies on the screen reached before it. The comparison then tells how much of such a square is
 * found in another picture.
 */
#include "window/rehearsal.h"

#include "platform/storage/temp_folder.h"
#include "playtest/game_driver.h"

#include <algorithm>
#include <cmath>

namespace zubble {
namespace {

// Fractions of a 16:9 stage.
constexpr Point PLAY_BUTTON{0.5, 0.7};
constexpr Point FIRST_WORLD_BUTTON{0.5, 0.5};
constexpr Point FIRST_LEVEL_BUTTON{0.117, 0.21};
constexpr Point PAUSE_BUTTON{0.05, 0.09};
constexpr Point LEAVE_LEVEL_BUTTON{0.066, 0.47};
constexpr Point CONFIRM_BUTTON{0.55, 0.745};

/// A share of the stage's height.
constexpr double LANDMARK_SIDE = 0.06;
/// Of 255, in each channel.
constexpr int COLOR_TOLERANCE = 16;
constexpr double SETTLING_SECONDS = 2;

// The channel that differs most decides, so 16 off in all three still matches and 17 off in one
// does not.
bool alike(Rgba one, Rgba other) {
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)}) <=
           COLOR_TOLERANCE;
}

} // namespace

double Sight::likeness(const PixelRect& area, const Bitmap& seen) const {
    double count = 0;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // `seen` starts at its own corner, while `picture` is the whole screen and needs the
            // offset.
            count += alike(picture.at(area.x + x, area.y + y), seen.at(x, y)) ? 1 : 0;
        }
    }
    return count / (area.width * area.height);
}

Rehearsal::Rehearsal(const std::filesystem::path& dataFolder, glm::ivec2 size) {
    // Fresh storage for each run, declared first so that it outlasts the driver using it.
    const TempFolder storage;
    GameDriver driver(
        {.headless = {.host = {.size = size, .dataFolder = dataFolder, .storageFolder = storage.path()}}});
    const auto arriveAt = [&](const std::string& screen, Point button) {
        driver.waitForScreen(screen);
        // The screen may be reached before its picture has come to rest.
        driver.wait(SETTLING_SECONDS);
        const int side = static_cast<int>(LANDMARK_SIDE * size.y);
        // At 1280 by 720 the side is 43, and a button at (0.5, 0.5) gives the corner (619, 339).
        const glm::ivec2 corner = glm::ivec2(button * Point(size)) - side / 2;
        return Sight{driver.headless().screenshot(), {corner.x, corner.y, side, side}};
    };

    mainMenu = arriveAt("MAIN_MENU_SCREEN", PLAY_BUTTON);
    driver.back();
    // The question opens over the main menu, so the screen name to wait for stays the same.
    quitQuestion = arriveAt("MAIN_MENU_SCREEN", CONFIRM_BUTTON);
    driver.back();
    // No picture is taken after closing the question, so the pause before the tap has to be made
    // here.
    driver.wait(SETTLING_SECONDS);
    driver.tap(PLAY_BUTTON);
    worlds = arriveAt("WORLD_SELECTION_SCREEN", FIRST_WORLD_BUTTON);
    driver.tap(FIRST_WORLD_BUTTON);
    levels = arriveAt("LEVEL_SELECTION_SCREEN", FIRST_LEVEL_BUTTON);
    driver.tap(FIRST_LEVEL_BUTTON);
    level = arriveAt("GAME_SCREEN", PAUSE_BUTTON);
    driver.back();
    pause = arriveAt("PAUSE_SCREEN", LEAVE_LEVEL_BUTTON);
}

} // namespace zubble
