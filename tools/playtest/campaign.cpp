/*
 * Plays the levels of the course in order through the game's own screens and reports each as a
 * line of JSON. Only the first is chosen from the menus; later ones are reached by the button of
 * the result screen. Each round therefore has to end on that screen, and the game has to follow
 * the same order as `courseLevels`, which `waitForStart` checks.
 */
#include "playtest/campaign.h"

#include "levels/course.h"
#include "playtest/game_driver.h"
#include "playtest/pilot/pilot.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <ostream>

namespace zubble {

namespace {

/// The first world's tile is in the middle of its screen.
constexpr Point FIRST_WORLD_TILE{0.5, 0.5};

void tapButton(GameDriver& driver, const ScreenSlot& screen, std::string_view buttonName) {
    // The button is looked up only once its screen has been entered; before that the stage may not
    // hold it.
    driver.waitForScreen(screen.name);
    const DisplayObjectPtr button = driver.host().stage().findByName(buttonName);
    if (!button) {
        throw PlaytestError(fmt::format("{} has no button \"{}\"", screen.name, buttonName));
    }
    driver.tap(driver.placeOf(*button));
}

void chooseFirstLevel(GameDriver& driver, const SingleLevelData& level) {
    const ScreenConsts& screens = driver.game().screens;
    tapButton(driver, screens.MAIN_MENU_SCREEN, Actions::GOTO_WORLD_SELECTION);
    // `tap` touches a bare place and waits for nothing, so the screen has to be there first.
    driver.waitForScreen(screens.WORLD_SELECTION_SCREEN.name);
    driver.tap(FIRST_WORLD_TILE);
    tapButton(driver, screens.LEVEL_SELECTION_SCREEN, level.levelName);
}

void waitForStart(GameDriver& driver, const SingleLevelData& level) {
    const GameController& game = driver.game();
    driver.waitUntil(fmt::format("the start of {}", level.levelName),
                     [&] { return game.lifeCycle().phase() == LevelLifeCycle::Phase::Playing; });
    // The phase alone does not tell which level is being played, so the name is compared as well.
    if (const std::string& started = game.levelModel.getCurrentSingleLevelData()->levelName;
        started != level.levelName) {
        throw PlaytestError(fmt::format("the game went on to {}, not to {}", started, level.levelName));
    }
}

// The ordered kind of JSON keeps the keys as listed here, so every line has the same layout.
nlohmann::ordered_json reportOf(const SingleLevelData& level, const FlightRecord& flight) {
    return {{"name", level.levelName},
            {"world", level.worldId},
            {"level", level.levelId},
            {"bonus", level.isBlack},
            {"white", flight.result.whiteSheepGathered},
            {"black", flight.result.blackSheepGathered},
            {"time_ms", flight.result.totalTime},
            {"target_ms", level.levelTime},
            {"stars", flight.result.totalGatheredStarsInLevel},
            {"turns", flight.turns},
            {"resets", flight.resets}};
}

} // namespace

void playCampaign(GameDriver& driver, std::ostream& output) {
    const std::vector<SingleLevelData> levels = courseLevels();
    const ScreenSlot& resultScreen = driver.game().screens.LEVEL_COMPLETE_SCREEN;
    for (const SingleLevelData& level : levels) {
        // Loaded before any button is touched, so a mistake in the source or the route shows up
        // before the game enters the level.
        const Route route = loadRoute(loadLevelSource(ZUBBLE_LEVEL_SOURCES / sourcePathOf(level)).source);
        // Comparing addresses works because the loop takes references into `levels`; with copies
        // no level would count as the first.
        if (&level == &levels.front()) {
            chooseFirstLevel(driver, level);
        } else {
            tapButton(driver, resultScreen, Actions::NEXT_LEVEL);
        }
        waitForStart(driver, level);

        const FlightRecord flight = Pilot(driver, route).fly();
        // Written before the stars are checked, so a lost level leaves its line too. `endl`
        // flushes, which gets the line out before a possible throw.
        output << reportOf(level, flight).dump() << std::endl;
        // No stars at all means that the level was lost; one is enough to go on.
        if (flight.result.totalGatheredStarsInLevel == 0) {
            throw PlaytestError(fmt::format("{} was not won", level.levelName));
        }
        driver.waitForScreen(resultScreen.name);
    }
}

} // namespace zubble
