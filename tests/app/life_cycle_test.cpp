/*
 * Follows the program through its whole life: start-up and its failures, loading, deaths, pauses,
 * adverts, reports, the choice of the next level and deactivation. Most tests play a small
 * `Sketch` and then check that something still pending, such as a death or a loading wait, does
 * not act at the wrong time. Options such as the data folder, the adverts or the frame rate are
 * set before the launch that is to use them. What the program leaves behind, its store and its
 * analytics log, is read after the game has been closed.
 */
#include "app/game_fixture.h"

#include "app/advert_break.h"
#include "app/main.h"
#include "model/next_level.h"
#include "playtest/monkey.h"
#include "playtest/script.h"

#include <fstream>

namespace zubble {
namespace {

using enum ScreenSide;
using namespace AssetsConst;

// The dog bounces on a single platform, which lets `playRuns` see movement, and steering right
// takes it to the cacti from x = 2 on.
Sketch deathTrap() {
    return Sketch({0, 3, 0}).add("p_b", {0, 0, 0}).add("p_cactus", {2, 0, 0}).add("p_cactus", {3, 0, 0});
}

/// The shipped data, copied into a folder from which one file is missing.
std::filesystem::path dataWithout(const TempFolder& folder, const std::filesystem::path& file) {
    std::filesystem::path data = folder.path() / "data";
    // Tests call this repeatedly with one folder, and copying onto files left from the last call
    // would fail.
    std::filesystem::remove_all(data);
    std::filesystem::copy(ZUBBLE_SOURCE_DIR "/data", data, std::filesystem::copy_options::recursive);
    // `remove` gives false for a file that was not there, so a misspelt name shows up here and not
    // as a puzzling start-up.
    EXPECT_TRUE(std::filesystem::remove(data / file));
    return data;
}

TEST_F(WholeGame, AFailedStartUpEndsTheProgramWithOneLine) {
    // Reads `options` when called, so each call starts with the folder set just before it. The
    // pattern covers all of standard error: one line, with the file's name in it.
    const auto expectFailure = [&](const std::string& file) {
        testing::internal::CaptureStderr();
        HeadlessHost run(options.headless, [](const HostServices& host) { return std::make_unique<Main>(host); });
        run.run(2);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*" + file + "[^\n]*\n"));
        EXPECT_EQ(run.host.exitCode(), 1);
    };
    for (const char* file : {"assets/splash.png", "sounds/NoWin.mp3", "assets/survivant.fnt"}) {
        options.headless.host.dataFolder = dataWithout(folder, file);
        expectFailure(file);
    }
    // The data is whole again, so that the damaged store is the only thing left to fail on.
    options.headless.host.dataFolder = ZUBBLE_SOURCE_DIR "/data";
    folder.write("storage/device", "This is not a database, and it is long enough to be looked at as one.");
    expectFailure("device");
}

TEST_F(WholeGame, ALevelThatCannotLoadLeadsBackToTheSelection) {
    options.headless.host.dataFolder = dataWithout(folder, "assets/dogHouse6.DAE");
    EXPECT_THROW(play(meadow()), PlaytestError);
    game->waitForScreen("LEVEL_SELECTION_SCREEN");

    // The file comes back while the same game runs on, so an earlier failure to load must not be
    // remembered. The unknown sub-type then makes loading fail for a second reason.
    std::filesystem::copy(ZUBBLE_SOURCE_DIR "/data/assets/dogHouse6.DAE", options.headless.host.dataFolder / "assets");
    EXPECT_THROW(play(meadow().add("p_unheard_of", {0, 5, 0})), PlaytestError);
    game->waitForScreen("LEVEL_SELECTION_SCREEN");

    // After two failures the same game still has to load and finish a level.
    play(meadow());
    runToTheHouse();
    EXPECT_EQ(level().whiteSheepGathered(), 3);
}

TEST_F(WholeGame, ADeathNeverActsBehindThePauseScreenOrAfterItsTry) {
    // Stops in the gap between losing control and the reset that follows, with the pause screen
    // open. Each part below leaves that gap in another way.
    const auto pauseWhileDying = [&] {
        play(deathTrap());
        steerUntil(Right, [&] { return !game->hasControl(); });
        game->back();
        game->waitForScreen("PAUSE_SCREEN");
    };

    pauseWhileDying();
    // The reset comes while the pause screen is open, but the new try must not start to move until
    // the player goes back.
    waitForResets(2);
    EXPECT_FALSE(playRuns());
    pressBack();
    EXPECT_TRUE(playRuns() && game->hasControl());

    pauseWhileDying();
    // Goes back before the reset has come: the dying carries on, without movement or control, and
    // the reset then gives both back.
    game->back();
    EXPECT_FALSE(playRuns() || game->hasControl());
    waitForResets(2);
    EXPECT_TRUE(playRuns() && game->hasControl());

    pauseWhileDying();
    press(S_AGAIN_BTN);
    // The restart is reset number 2. A third would mean that the old death had still struck the
    // new try.
    EXPECT_EQ(resets(), 2);
    EXPECT_EQ(game->world().player.mesh().scale.x, 0.8);

    pauseWhileDying();
    press(S_MENU_BTN);
    EXPECT_EQ(game->screen(), "LEVEL_SELECTION_SCREEN");
    // With the level gone, the pending death has nothing left to act on.
    EXPECT_FALSE(game->inLevel());
}

TEST_F(WholeGame, ALevelsTimeIsTheTimePlayed) {
    play(meadow());
    game->wait(2);
    pressBack();
    // `pressBack` waits for `SETTLE` after opening the pause screen, and that time must not count.
    // The next press resumes play, so its 1.1 seconds do count, giving 3100 milliseconds at the
    // second pause. A restart begins again from 0 and has 1100 at the next one.
    EXPECT_NEAR(level().totalTime(), 2000, 1);
    pressBack();
    pressBack();
    EXPECT_NEAR(level().totalTime(), 2000 + SETTLE * 1000, 1);
    press(S_AGAIN_BTN);
    pressBack();
    EXPECT_NEAR(level().totalTime(), SETTLE * 1000, 1);
}

TEST_F(WholeGame, ASlowMachineGetsIntoTheLevelAfterAShortWaitAndIsTimedForItsPlayAlone) {
    const std::filesystem::path store = options.headless.host.storageFolder / "device";
    // Wins the meadow at that frame rate on an empty store, checks the time stored for the level
    // against the time played, and returns the milliseconds from asking for the level to being in
    // it.
    const auto startAndWin = [&](double framesPerSecond) {
        options.headless.framesPerSecond = framesPerSecond;
        // Without the old store, the time read below can only come from this run.
        std::filesystem::remove(store);
        launch();
        const Clock& clock = game->game().settings.runtime.clock;
        const double asked = clock.now();
        play(meadow());
        const double start = clock.now();
        steerUntil(Right, [&] { return game->screen() == "LEVEL_COMPLETE_SCREEN"; });
        const double played = clock.now() - start;
        // Closes the store before the test opens it. This also ends the life of `clock`, so
        // `played` is worked out above.
        game.reset();
        EXPECT_NEAR(*Database(store).execute("SELECT t FROM levels WHERE l = 1").at(0).at(0), played, 1)
            << framesPerSecond;
        return start - asked;
    };
    // The start at 60 frames a second is the yardstick: slower machines may take about two seconds
    // longer, which is the wait for a steady rate being given up.
    const double settledStart = startAndWin(60);
    for (const double framesPerSecond : {20.0, 12.0}) {
        // The level waits behind the loading screen for a steady frame rate, but not for ever.
        EXPECT_NEAR(startAndWin(framesPerSecond) - settledStart, 2000, 200) << framesPerSecond;
    }
}

TEST_F(WholeGame, ALevelWithNothingToLandOnCanStillBePausedAndLeft) {
    // The dog alone, and the dog far below every platform: each try ends in a fall.
    for (const Sketch& level : {Sketch({0, 1, 0}), Sketch({0, -50, 0}).row({0, 0, 0}, 3)}) {
        play(level);
        // The eighth reset brings the offer of help, so the pause is tried where a popup has just
        // been in the way.
        waitForResets(8);
        game->wait(SETTLE);
        EXPECT_EQ(game->popup(), "NEED HELP?\nUSE HELPERS!");
        pressBack();
        EXPECT_EQ(game->popup(), std::nullopt);

        // Back pauses and the next back resumes; the pause button then has to do the same as the
        // key.
        pressBack();
        EXPECT_EQ(game->screen(), "PAUSE_SCREEN");
        pressBack();
        press(S_PAUSE_BTN);
        EXPECT_EQ(game->screen(), "PAUSE_SCREEN");
        press(S_MENU_BTN);
        EXPECT_EQ(game->screen(), "LEVEL_SELECTION_SCREEN");
        EXPECT_FALSE(game->inLevel());
    }
}

TEST_F(WholeGame, RepeatedResetsBringAnAdvertAndThenAnOfferOfHelp) {
    options.headless.host.adverts = true;
    play(Sketch({0, 3, 0}).add("p_b", {5, 0, 0}));
    // Entering the level is reset 1, so the advert follows the fourth fall and the offer of help
    // the seventh.
    waitForResets(4);
    EXPECT_TRUE(playRuns());

    waitForResets(5);
    // Long enough to show that the advert waits for its close button and does not run out by
    // itself.
    game->wait(10);
    EXPECT_FALSE(playRuns());
    game->tap(game->placeOf(*game->host().stage().findByName(LocalAdverts::CLOSE_BUTTON)));
    // Play resumes a moment after the tap, not at once: this look covers the first 0.1 seconds,
    // and the one that finds movement comes 0.1 seconds later.
    EXPECT_FALSE(playRuns());
    game->wait(0.1);
    EXPECT_TRUE(playRuns());

    waitForResets(8);
    game->wait(SETTLE);
    EXPECT_EQ(game->popup(), "NEED HELP?\nUSE HELPERS!");
    EXPECT_FALSE(playRuns());
    game->back();
    EXPECT_TRUE(playRuns() && game->hasControl());
}

TEST_F(WholeGame, AnAdvertThatNeverOpensIsGivenUpAfterFiveSeconds) {
    launch();
    // Adverts are not switched on here, so this one never opens and only the time limit can end
    // it.
    AdvertBreak advertBreak(*game->game().settings.adsManager, game->game().settings.runtime.timers);
    // A count, not a flag, so that going on twice would fail as well.
    int goneOn = 0;
    advertBreak.show([&] { ++goneOn; });
    game->wait(4.9);
    EXPECT_EQ(goneOn, 0);
    // Takes the total to 5.3 seconds, just past the limit.
    game->wait(0.4);
    EXPECT_EQ(goneOn, 1);
}

struct Reported : WholeGame {
    // Set in the constructor, ahead of any launch, because the game is built from these options.
    Reported() { options.headless.host.analyticsId = "test"; }

    /// Ends the program, which sends what is still queued.
    std::vector<nlohmann::json> hits() {
        // Nothing may use the game after this call; clocks and counters have to be read before it.
        game.reset();
        std::ifstream log(options.headless.host.storageFolder / "analytics.jsonl");
        std::vector<nlohmann::json> sent;
        for (std::string line; std::getline(log, line);) {
            sent.push_back(nlohmann::json::parse(line));
        }
        return sent;
    }
};

TEST_F(Reported, ALevelIsReportedInOrder) {
    play(meadow());
    runToTheHouse();

    std::vector<std::string> hits;
    // `this->` is needed because the local list hides the method of the same name.
    for (const nlohmann::json& hit : this->hits()) {
        if (hit.contains("category")) {
            // A hit without an action is listed by its label.
            hits.push_back(hit.value("category", "") + "/" + hit.value("action", hit.value("label", "")));
        }
    }
    EXPECT_THAT(hits, testing::ElementsAre("Level Start/jump quantity", "Level Start/save quantity",
                                           "Level Start/teleport quantity", "Level Start/coins quantity",
                                           "Reset GamePlay/init level", "Reset GamePlay/0_0", "Level complete Time/3_1",
                                           "Level Complete/points", "Level Complete/jump quantity",
                                           "Level Complete/save quantity", "Level Complete/teleport quantity",
                                           "Level Complete/coins quantity"));
}

TEST_F(Reported, AResetReportsAllTheTimeOfTheTryThatItEnds) {
    play(Sketch({0, 3, 0}).add("p_b", {5, 0, 0}));
    const Clock& clock = game->game().settings.runtime.clock;
    const double start = clock.now();
    waitForResets(2);
    // Read before `hits` closes the game that owns the clock.
    const double played = clock.now() - start;

    const nlohmann::json fall = hits().back();
    ASSERT_EQ(fall.value("type", ""), "timing");
    // With a tolerance of 50, this rules out that an interval of 0 could pass.
    EXPECT_GT(played, 500);
    EXPECT_NEAR(fall.value("interval", 0), played, 50);
}

TEST_F(Reported, AFallBehindTheLoadingScreenIsNoTry) {
    // The level waits long enough behind the loading screen for the dog to fall out of it.
    options.headless.framesPerSecond = 12;
    // The dog starts far below the platforms and would fall out at once, yet the count has to stay
    // at the 1 of entering the level.
    play(Sketch({0, -50, 0}).row({0, 0, 0}, 3));
    EXPECT_EQ(resets(), 1);

    std::vector<std::string> reasons;
    for (const nlohmann::json& hit : hits()) {
        // Timings share the category, so they are left out to list each reset once.
        if (hit.value("category", "") == "Reset GamePlay" && hit.value("type", "") == "event") {
            reasons.push_back(hit.value("action", ""));
        }
    }
    EXPECT_THAT(reasons, testing::ElementsAre("init level"));
}

TEST_F(WholeGame, TheSplashCoversDeactivationAndALostContextChangesNoPixel) {
    play(meadow());
    const Bitmap before = game->headless().screenshot();
    game->headless().loseContext();
    // No time passes between the two pictures, so any difference comes from the lost context.
    EXPECT_EQ(game->headless().screenshot().pixels, before.pixels);

    game->host().setActive(false);
    // A pixel near the corner stands for the splash. Beneath it the game goes on, as the next
    // check shows.
    EXPECT_EQ(game->headless().screenshot().at(5, 5).rgb(), 0x317EB4U);
    EXPECT_TRUE(playRuns());
    game->host().setActive(true);
    // The splash stays a moment after the return: still there after 0.05 seconds, gone after 0.1.
    game->wait(0.05);
    EXPECT_TRUE(game->application().showsSplash());
    game->wait(0.05);
    EXPECT_FALSE(game->application().showsSplash());
}

TEST_F(WholeGame, TheNextLevelIsTheFirstOpenOneOfItsCandidates) {
    struct Level {
        int world;
        int index;
        bool bonus = false;
    };
    struct Case {
        Level current;
        std::vector<Level> open;
        Level next;
    };
    // After level 3 comes level 4, although a bonus level is open. After {0, 26} an open bonus
    // level goes before world 1, which follows only without it. After {1, 26} the choice is {0,
    // 0}, although {2, 0} is open. A bonus level leads to the next bonus level if that is open,
    // otherwise to an open ordinary level of its world.
    const Case cases[] = {
        {{0, 3}, {{0, 4}, {0, 0, true}}, {0, 4}},
        {{0, 26}, {{0, 1, true}, {1, 0}}, {0, 1, true}},
        {{0, 26}, {{1, 0}}, {1, 0}},
        {{1, 26}, {{2, 0}}, {0, 0}},
        {{0, 0, true}, {{0, 1, true}}, {0, 1, true}},
        {{1, 2, true}, {{1, 7}, {2, 0}}, {1, 7}},
    };
    for (const Case& test : cases) {
        launch();
        for (const Level& open : test.open) {
            game->unlock(open.world, open.index, open.bonus);
        }
        LevelsDataCollection& catalogue = level().levelsDataCollection;
        // The pointer is followed unchecked, so the current level of each case has to exist in the
        // catalogue.
        level().setCurrentLevelData(*catalogue.findLevel(test.current.world, test.current.index, test.current.bonus));
        // Compares addresses: the choice has to be the catalogue's own entry, not an equal copy.
        EXPECT_EQ(&chooseNextLevel(level()), catalogue.findLevel(test.next.world, test.next.index, test.next.bonus));
    }
}

TEST_F(WholeGame, AScriptPrintsTheStateAndStopsAtItsFirstMistake) {
    launch();
    std::istringstream script("play 0 1 # a comment\n\nhold right\nwait 1\nstate\nwait soon\nstate\n");
    std::ostringstream output;
    EXPECT_THAT([&] { runScript(*game, script, output); }, testing::ThrowsMessage<PlaytestError>(StartsWith("line 6")));
    const auto state = nlohmann::json::parse(output.str());
    EXPECT_EQ(state["view"], "FrontView");
    EXPECT_GT(state["dog"]["x"], 2);
}

TEST_F(WholeGame, AMonkeyGetsAboutAndBreaksNothing) {
    options.headless.host.adverts = true;
    launchWith(3000, 5);
    const auto reached = nlohmann::json::parse(runMonkey(*game, 900));
    for (const char* screen : {"WORLD_SELECTION_SCREEN", "SHOP_SCREEN", "PAUSE_SCREEN", "LEVEL_COMPLETE_SCREEN"}) {
        // A screen that was never reached is missing from the result and counts as 0, so the
        // failure names it.
        EXPECT_GT(reached.value(screen, 0), 0) << screen;
    }
}

} // namespace
} // namespace zubble
