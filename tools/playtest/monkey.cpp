/*
 * Drives the game with weighted random input and watches it in every frame that passes. A round
 * makes one move after another, letting at least one frame run after each, and then has to find
 * its way back to the main menu. Moves reach the game through the driver, and all waiting goes
 * through one method, which checks the rules and counts newly seen situations around each frame. A
 * broken rule or a failed return throws with the game's state in the message; otherwise the counts
 * come back as JSON.
 */
#include "playtest/monkey.h"

#include "playtest/game_driver.h"
#include "screens/game_screen.h"
#include "screens/popup.h"
#include "screens/teleport_info_pop_up.h"
#include "world/assets_const.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

namespace zubble {

namespace {

/// It finds its way back to the main menu this often, so that a dead end is noticed near its cause.
constexpr double ROAMING_SECONDS = 240;
// Game time, not real time; past it, a return that has not reached the main menu counts as a
// failure.
constexpr double WAY_HOME_SECONDS = 60;
constexpr int FINGERS = 3;

class Monkey {
public:
    // A single draw from the game's generator seeds the monkey's own. The run thus follows from
    // the game's seed, while the monkey's later choices take no numbers away from the game.
    // _random must stay declared after _runtime, which its initialiser reads.
    explicit Monkey(GameDriver& driver)
        : _driver(driver), _game(driver.game()), _runtime(_game.settings.runtime),
          _random(_runtime.random.below(1 << 30)) {}

    std::string run(double seconds) {
        const double end = now() + seconds;
        // The last round is cut short at the end, but its way home may still run past it. With 600
        // seconds asked for, a round roams for 240 at most before it heads home.
        while (now() < end) {
            const double homeTime = std::min(now() + ROAMING_SECONDS, end);
            while (now() < homeTime) {
                // Even a wait of 0 runs one frame. That keeps the clock moving when a move turns
                // out to do nothing, so the loop ends.
                act();
                // Mostly at a player's pace, but often within a frame or two.
                pass(chance(0.3) ? 0 : _random.next() * 0.6);
            }
            goHome();
        }
        return nlohmann::json(_reached).dump();
    }

private:
    // Weights are shares of their column's sum, not percentages. In play the sum is 76.4, so
    // steering comes up about 65 times in 100; elsewhere it is 59.7, and tapping a button takes
    // about half.
    struct Move {
        double weightInPlay;
        double weightElsewhere;
        void (Monkey::*make)();
    };

    void act() {
        static constexpr Move MOVES[] = {
            {50, 1, &Monkey::steer},       {7, 1, &Monkey::swipe},           {2, 1, &Monkey::pinch},
            {6, 30, &Monkey::tapAButton},  {1, 4, &Monkey::tapTwoButtons},   {2, 3, &Monkey::tapAnywhere},
            {4, 6, &Monkey::fumble},       {2, 2, &Monkey::dragSpiral},      {1, 4, &Monkey::pressBack},
            {0.3, 0.5, &Monkey::minimise}, {0.1, 0.2, &Monkey::loseContext}, {0, 3, &Monkey::openAnyLevel},
            {1, 4, &Monkey::drag},
        };
        // An open message or power-up panel counts as elsewhere, since there buttons matter more
        // than steering.
        const bool inPlay = _driver.screen() == _game.screens.GAME_SCREEN.name && !_driver.popup() &&
                            _game.screens.GAME_SCREEN->powerUpButtons.isExited();
        // Picks the column once, as a pointer to member, so that the sum and the draw below use
        // the same weights.
        const auto weight = inPlay ? &Move::weightInPlay : &Move::weightElsewhere;
        double total = 0;
        for (const Move& move : MOVES) {
            total += move.*weight;
        }
        double drawn = _random.next() * total;
        for (const Move& move : MOVES) {
            // Walks down the table until the drawn amount is used up. In play a draw of 0.7 gives
            // 53.48; steering takes 50, swiping takes 7 and brings it below 0, so it swipes. A
            // weight of 0 can never be the one that crosses.
            if ((drawn -= move.*weight) < 0) {
                (this->*move.make)();
                return;
            }
        }
    }

    void steer() {
        if (chance(0.3)) {
            _driver.release();
        } else {
            // Right is favoured, so that the dog gets somewhere instead of wavering on the spot.
            // The button stays held across later moves until a release or a change of side.
            _driver.hold(chance(0.65) ? ScreenSide::Right : ScreenSide::Left);
        }
    }

    void swipe() {
        const ScreenSide towards = chance(0.5) ? ScreenSide::Left : ScreenSide::Right;
        _driver.swipe(towards);
        if (chance(0.3)) {
            pass(_random.next() * 0.8);
            _driver.swipe(towards);
        }
    }

    void pinch() { _driver.pinch(0.3 + _random.next() * 1.7); }

    void tapAButton() {
        const Point place = someButton();
        tap(place);
        // The second tap goes to the same place without another look, so it may meet whatever the
        // first one brought up.
        if (chance(0.25)) {
            pass(_random.next() * 0.2);
            tap(place);
        }
    }

    void tapTwoButtons() {
        // No frame passes between the two presses, so both fingers go down in the same one. The
        // picks are independent and may fall on the same button.
        put(0, someButton());
        put(1, someButton());
        lift(0);
        if (chance(0.5)) {
            pass(_random.next() * 0.5);
        }
        lift(1);
    }

    void tapAnywhere() { tap(somewhere()); }

    /// One step of a finger that stays down across the other moves.
    void fumble() {
        const int finger = _random.below(FINGERS);
        if (!_down.contains(finger)) {
            put(finger, chance(0.5) ? someButton() : somewhere());
        } else if (chance(0.4)) {
            _driver.move(finger, somewhere());
        } else {
            lift(finger);
        }
    }

    /// Mostly to the right, which brings the worlds that are open back into view.
    void drag() {
        const Point from{0.2 + _random.next() * 0.3, 0.4 + _random.next() * 0.3};
        const Point step{chance(0.8) ? 0.1 : -0.1, 0};
        put(0, from);
        // put may have refused the finger because of the question about quitting; then there is
        // nothing to move. Otherwise each step of a tenth of the stage gets a frame of its own, so
        // the game sees a drag and not one jump.
        for (int steps = 1; steps <= 3 && _down.contains(0); ++steps) {
            pass(0);
            _driver.move(0, from + step * static_cast<double>(steps));
        }
        lift(0);
    }

    void dragSpiral() {
        if (_game.screens.TELEPORT_INFO->isEntered()) {
            put(0, _driver.placeOf(*_game.screens.TELEPORT_INFO->visual()));
            if (_down.contains(0)) {
                _driver.move(0, somewhere());
            }
            lift(0);
        }
    }

    void pressBack() { _driver.back(); }

    void minimise() {
        // The frames that run while the game is inactive are checked like all others.
        _driver.host().setActive(false);
        pass(_random.next() * 2);
        _driver.host().setActive(true);
    }

    void loseContext() { _driver.headless().loseContext(); }

    /// It would seldom win its way to the later levels, so it opens them as a tap on their buttons would.
    void openAnyLevel() {
        // The request is made only where a player could tap a level: the selection screen has
        // fully entered and no message is left on it.
        if (_driver.screen() != _game.screens.LEVEL_SELECTION_SCREEN.name ||
            !_game.navigator().currentScreen().isEntered() || !_game.screens.POPUP->isExited()) {
            return;
        }
        constexpr std::array TUTORIALS{std::pair{0, 0}, std::pair{0, 6}, std::pair{1, 0}};
        auto [world, level] = TUTORIALS.at(_random.below(TUTORIALS.size()));
        // In 4 of 10 cases the tutorial drawn above stands; otherwise world and level are drawn
        // afresh from the whole range. The pair is a copy, so the table stays as it is.
        if (chance(0.6)) {
            world = _random.below(LevelsDataCollection::NUM_PLAYABLE_WORLDS);
            level = _random.below(Settings::NUM_LEVELS_IN_WORLD);
        }
        _game.settings.requestAction({.id = Actions::PLAY_GAME, .singleLevelData = &_driver.unlock(world, level)});
    }

    void goHome() {
        _driver.release();
        // lift takes the finger out of _down in every case, so this ends. It takes the number by
        // value, since the set's element is gone by then.
        while (!_down.empty()) {
            lift(*_down.begin());
        }
        const double deadline = now() + WAY_HOME_SECONDS;
        while (_driver.screen() != _game.screens.MAIN_MENU_SCREEN.name || !_game.screens.POPUP->isExited() ||
               _driver.buttons(AssetsConst::S_PLAY_BTN).empty()) {
            if (now() > deadline) {
                throw PlaytestError("no way back to the main menu from " + _driver.state());
            }
            // The menu button is the direct way; where it cannot be reached, or an advert is on
            // show, the back key is pressed instead. A second passes before the next look.
            if (!_driver.buttons(AssetsConst::S_MENU_BTN).empty() && !_game.lifeCycle().showsAdvert()) {
                _driver.tapButton(AssetsConst::S_MENU_BTN);
            } else {
                _driver.back();
            }
            pass(1);
        }
    }

    // Fingers. None ever taps a button while the game asks whether to quit.

    bool asksToQuit() const {
        // The action is read only while a message is there. One that is still on its way in or out
        // counts too.
        return !_game.screens.POPUP->isExited() && _game.screens.POPUP->okButton->action->id == Actions::EXIT_GAME;
    }

    void tap(Point place) {
        if (!asksToQuit()) {
            _driver.tap(place);
        }
    }

    // A refused finger is not recorded either, so the lift that follows in a move does nothing.
    void put(int finger, Point place) {
        if (!asksToQuit()) {
            _driver.down(finger, place);
            _down.insert(finger);
        }
    }

    void lift(int finger) {
        if (_down.erase(finger) == 0) {
            return;
        }
        // The finger may have gone down before the question appeared. Moving it to the corner
        // first keeps its release from pressing a button.
        if (asksToQuit()) {
            _driver.move(finger, {0, 0});
        }
        _driver.up(finger);
    }

    Point somewhere() { return Point{_random.next(), _random.next()}; }

    Point someButton() {
        const std::vector<Point> places = _driver.buttons();
        // Without buttons any place will do, which also keeps below from being asked for a number
        // out of none.
        return places.empty() ? somewhere() : places[_random.below(static_cast<int>(places.size()))];
    }

    // Time, and what is watched in every frame.

    void pass(double seconds) {
        const double end = now() + seconds;
        // Catches what the move itself has just changed, before a frame can change it again.
        note();
        do {
            const bool held = isHeldByScreenOrMessage();
            const glm::dvec2 dog = _driver.world().player.body().position();
            const int resets = _game.levelModel.levelResetCounter();
            const bool teleporting = !_game.screens.TELEPORT_INFO->isExited();
            _driver.headless().frame();
            // The height must stay exactly equal only if play was held both before and after the
            // frame. A reset or a teleport may move the dog meanwhile, so those frames are left
            // out.
            if (held && isHeldByScreenOrMessage() && !teleporting && resets == _game.levelModel.levelResetCounter()) {
                require(dog.y == _driver.world().player.body().position().y, "play ran behind a screen or a message");
            }
            checkRules();
            note();
        } while (now() < end);
    }

    bool isHeldByScreenOrMessage() const {
        const std::string_view screen = _driver.screen();
        return _driver.popup() ||
               (screen != _game.screens.GAME_SCREEN.name && screen != _game.screens.LOADING_SCREEN.name);
    }

    void checkRules() {
        require(!_driver.host().exitCode(), "the game ended");
        const PowerUpModel& inventory = _game.levelModel.powerUpModel;
        for (int item = 0; item < PowerUpModel::ITEM_COUNT; ++item) {
            require(inventory.getCurrentQuantity(item) >= 0, "a count is below 0");
        }
        const glm::dvec2 dog = _driver.world().player.body().position();
        require(std::isfinite(dog.x) && std::isfinite(dog.y), "the dog is nowhere");
        require(_driver.inLevel() || _driver.screen() != _game.screens.GAME_SCREEN.name, "play without a level");
    }

    // The state is gathered only on a breach, because doing so takes the sounds.
    void require(bool rule, std::string_view breach) {
        if (!rule) {
            throw PlaytestError(fmt::format("{} after {:.2f} s: {}", breach, now(), _driver.state()));
        }
    }

    /// Counts what is the case now and was not a moment ago.
    void note() {
        std::set<std::string> present{std::string(_driver.screen())};
        const auto noteIf = [&](bool isTheCase, std::string what) {
            if (isTheCase) {
                present.insert(std::move(what));
            }
        };
        const int hint = _game.lifeCycle().awaitedHint();
        // The text is built even when there is no message, hence value_or.
        noteIf(_driver.popup().has_value(), "popup " + _driver.popup().value_or(""));
        noteIf(hint > 0, fmt::format("hint {}", hint));
        noteIf(_game.screens.GAME_SCREEN->powerUpButtons.isEntered(), "panel");
        noteIf(_game.screens.INFO->status() == StateStatusConsts::START_ENTER, "INFO");
        noteIf(_game.screens.TELEPORT_INFO->isEntered(), "TELEPORT_INFO");
        noteIf(_game.lifeCycle().showsAdvert(), "advert");
        noteIf(_game.gameplay().flow.inSequence(), "turn, death or house");
        noteIf(_game.gameplay().flow.inSequence() && present.contains("PAUSE_SCREEN"), "paused while dying");
        noteIf(_game.gameplay().world.standing.isPlayerBehindSomething(), "dog behind something");
        noteIf(_game.settings.maxAngularVelocity > Settings::MAX_ANGULAR_VELOCITY, "frenzy");
        for (const std::string& what : present) {
            // Only a change from absent to present adds 1: a message that stays for 90 frames
            // counts once, and once more if it closes and comes back.
            _reached[what] += _present.contains(what) ? 0 : 1;
        }
        _present = std::move(present);
        // Emptied in every note, so the sounds do not pile up over a long run.
        _driver.takeSounds();
    }

    bool chance(double share) { return _random.next() < share; }
    double now() const { return _runtime.clock.now() / 1000; }

    GameDriver& _driver;
    GameController& _game;
    Runtime& _runtime;
    Random _random;
    std::set<int> _down;
    std::set<std::string> _present;
    std::map<std::string, int> _reached;
};

} // namespace

std::string runMonkey(GameDriver& driver, double seconds) {
    return Monkey(driver).run(seconds);
}

} // namespace zubble
