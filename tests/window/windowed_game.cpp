/*
 * Plays the real program by sight: it compares the virtual desktop with rehearsed pictures and
 * clicks or presses Escape according to what it recognises. Each journey is a table of habits that
 * follow runs inside waitUntil, which polls until the goal is reached, the process has ended or
 * the time is up. Sights are measured from the stage's corner, so _corner is added both to look
 * and to click.
 */
#include "window/windowed_game.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace zubble {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

constexpr auto PATIENCE = 180s;
constexpr auto GLANCE_INTERVAL = 5ms;
constexpr auto RETRY_INTERVAL = 1s;
constexpr double RECOGNISED_LIKENESS = 0.95;

std::vector<std::string> onDesktop(const VirtualDesktop& desktop, std::vector<std::string> environment) {
    environment.insert(environment.end(), {"DISPLAY=" + desktop.name(), "SDL_VIDEODRIVER=x11"});
    return environment;
}

} // namespace

// A 1280x360 window with an 800x360 stage puts the corner at (240, 0); without a window size it is
// (0, 0). The storage folder is declared before the process, so it exists when the process is
// given its path and is destroyed only after the process object.
WindowedGame::WindowedGame(VirtualDesktop& desktop, const Rehearsal& sights, const std::filesystem::path& dataFolder,
                           std::vector<std::string> environment, std::optional<glm::ivec2> windowSize)
    : _desktop(desktop), _sights(sights),
      _corner((windowSize.value_or(sights.mainMenu.picture.size) - sights.mainMenu.picture.size) / 2),
      _process({ZUBBLE_PROGRAM, "--data", dataFolder, "--storage", _storage.path(), "--size",
                fmt::format("{}x{}", windowSize.value_or(sights.mainMenu.picture.size).x,
                            windowSize.value_or(sights.mainMenu.picture.size).y)},
               onDesktop(desktop, std::move(environment))) {}

void WindowedGame::waitUntil(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = steady_clock::now() + PATIENCE;
    while (true) {
        // The exit code is taken before the condition is tried. A process that ends between the
        // two is thus judged by one more look on the next round, and what it achieved just before
        // its end still counts.
        const std::optional<int> code = _process.exitCode();
        if (condition()) {
            return;
        }
        if (code) {
            throw std::runtime_error(fmt::format("the game ended with code {} before {}", *code, what));
        }
        if (steady_clock::now() > deadline) {
            throw std::runtime_error("waited in vain for " + what);
        }
        std::this_thread::sleep_for(GLANCE_INTERVAL);
    }
}

bool WindowedGame::shows(const Sight& sight) const {
    const PixelRect& landmark = sight.landmark;
    const PixelRect onScreen{landmark.x + _corner.x, landmark.y + _corner.y, landmark.width, landmark.height};
    // Only the look is shifted to the window's coordinates; the likeness is asked for the
    // landmark's place in the rehearsed picture.
    return sight.likeness(landmark, _desktop.look(onScreen)) >= RECOGNISED_LIKENESS;
}

void WindowedGame::enterFirstLevel() {
    using enum Input;
    // The table sets no order of play: whichever of these screens shows is acted on, so the
    // journey can begin at any of them.
    follow({{_sights.mainMenu, ClickButton}, {_sights.worlds, ClickButton}, {_sights.levels, ClickButton}},
           "the first level", [this] { return shows(_sights.level); });
}

int WindowedGame::quit() {
    using enum Input;
    follow({{_sights.level, Escape},
            {_sights.pause, ClickButton},
            {_sights.levels, Escape},
            {_sights.worlds, Escape},
            {_sights.mainMenu, Escape}},
           "the question whether to quit", [this] { return shows(_sights.quitQuestion); });
    // The main menu stays in this second table so that Escape is pressed again if that menu shows
    // instead of the question.
    follow({{_sights.quitQuestion, ClickButton}, {_sights.mainMenu, Escape}}, "its end",
           [this] { return _process.exitCode().has_value(); });
    // There is a code to read here, because follow returns only once its goal holds and throws
    // otherwise.
    return *_process.exitCode();
}

void WindowedGame::follow(const std::vector<Habit>& habits, const std::string& goal,
                          const std::function<bool()>& reached) {
    const Habit* last = nullptr;
    steady_clock::time_point retryTime;
    waitUntil(goal, [&] {
        if (reached()) {
            return true;
        }
        // If several sights match at once, the first in the table wins.
        const auto habit = std::ranges::find_if(habits, [this](const Habit& each) { return shows(each.on); });
        // A newly recognised screen is acted on at once, but the same one only after the retry
        // interval. A menu that stays for 2.5 seconds gets its input at about 0, 1 and 2 seconds,
        // not at every glance 5 ms apart.
        if (habit != habits.end() && (&*habit != last || steady_clock::now() >= retryTime)) {
            last = &*habit;
            retryTime = steady_clock::now() + RETRY_INTERVAL;
            if (habit->input == Input::ClickButton) {
                _desktop.click(habit->on.button() + _corner);
            } else {
                _desktop.setKey("Escape", true);
                _desktop.setKey("Escape", false);
            }
        }
        // Input never counts as success by itself; the goal is judged by a later look.
        return false;
    });
}

} // namespace zubble
