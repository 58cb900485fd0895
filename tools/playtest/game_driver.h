#pragma once

#include "app/game_controller.h"
#include "platform/display/stage.h"
#include "platform/host/headless_host.h"
#include "platform/host/touch_stand_ins.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zubble {

class Main;

/// The game did not do what it was driven to.
struct PlaytestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    HeadlessOptions headless;
    /// Unless empty, this file stands in for whichever level is loaded.
    std::string levelFile;
};

/// The real game on a virtual clock, and a player's fingers on it. Places are fractions of the stage.
/// Only `wait`, `waitUntil` and `play` let time pass.
class GameDriver {
public:
    /// Runs the game up to its main menu. Throws `PlaytestError` when it does not get there.
    explicit GameDriver(const DriverOptions& options);

    /// At least one frame.
    void wait(double seconds) { _host.run(seconds); }
    /// Runs frames until the condition holds, and throws `PlaytestError` naming `what` if that takes too long.
    void waitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 10);
    /// Until that registry slot's screen is current and takes touches.
    void waitForScreen(std::string_view slotName, double seconds = 10);

    void down(int finger, Point place);
    void move(int finger, Point place);
    void up(int finger);
    void tap(Point place);
    /// The middle of a display object.
    Point placeOf(const DisplayObject& object);
    /// The buttons that a finger can reach just now, in drawing order; only those showing that picture if it is named.
    std::vector<Point> buttons(std::string_view picture = {});
    /// Throws `PlaytestError` when fewer buttons than that can be reached.
    void tapButton(std::string_view picture, std::size_t index = 0);

    /// Puts the thumb on a steering button, taking it off the other one.
    void hold(ScreenSide side);
    void release();
    /// Named by the finger's way: a swipe to the left turns the view to the right.
    void swipe(ScreenSide towards) { host().standIns().swipe(towards); }
    void pinch(double scale) { host().standIns().pinch(scale); }
    void back() { host().pressBackKey(); }

    /// The one short cut: opens a level that may be locked.
    SingleLevelData& unlock(int worldId, int levelId, bool bonus = false);
    /// Unlocks the level, asks for it as its button would and waits until the player has control.
    void play(int worldId, int levelId, bool bonus = false);
    void screenshot(const std::string& file) { _host.screenshot().savePng(file); }

    /// The registry slot of the current main screen.
    std::string_view screen() const;
    /// The message on show.
    std::optional<std::string> popup() const;
    bool hasControl() const { return game().gameModel.isControlEnabled; }
    /// There is a level, and a dog in it.
    bool inLevel() const;
    /// The keys of the sounds played since the last call.
    std::vector<std::string> takeSounds() { return std::exchange(_sounds, {}); }
    /// One line of JSON. It takes the sounds.
    std::string state();

    GameController& game() const;
    const PlayWorld& world() const { return game().gameplay().world; }
    HeadlessHost& headless() { return _host; }
    Host& host() { return _host.host; }
    Main& application() const { return *_main; }

private:
    Point toStage(Point place) { return place * host().stage().size; }

    Main* _main = nullptr;
    HeadlessHost _host;
    std::map<int, Point> _fingers;
    std::optional<ScreenSide> _held;
    std::vector<std::string> _sounds;
    Scope _scope;
};

} // namespace zubble
