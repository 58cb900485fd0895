/*
 * Flies the automatic pilot through small levels made to test it. A route is parsed against a
 * level, a `LevelTrial` starts a game on that level, and `Pilot::fly` plays the route and returns
 * a record of the flight or throws a `SourceError` that names the step that failed. The tests also
 * cover the search for turns that a route can do without. Most flights are repeated at each trial
 * frame rate, since the outcome must not depend on it.
 */
#include "levels/course.h"
#include "levels/statement.h"
#include "playtest/level_trial.h"
#include "playtest/needed_turns.h"
#include "shipped_data.h"

#include <gmock/gmock.h>

namespace zubble {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(Pilot, MastersEveryKindOfPlatformHintAndPowerUp) {
    for (const char* name : {"hazards", "frenzy", "behind", "lifts", "power_ups", "07_gus"}) {
        // `concat` joins the ending straight to the name, where `/` would make it a folder entry
        // of its own.
        const auto file = (PROJECT_FOLDER / "tests/levels/proving_ground" / name).concat(".level");
        const Route route = loadRoute(loadLevelSource(file).source);
        for (const int framesPerSecond : TRIAL_FRAME_RATES) {
            SCOPED_TRACE(testing::Message() << name << " at " << framesPerSecond);
            LevelTrial trial(route.level, shippedGameAt(framesPerSecond));
            // The power-ups are numbered below `COINS`, so the loop gives the dog one of each at a
            // price of 0.
            for (int powerUp = 0; powerUp < PowerUpModel::COINS; ++powerUp) {
                trial.driver.game().levelModel.powerUpModel.addPowerUp(powerUp, 1, 0);
            }

            const FlightRecord flight = Pilot(trial.driver, route).fly();

            EXPECT_EQ(flight.result.whiteSheepGathered, 3);
            EXPECT_EQ(flight.result.blackSheepGathered, 1);
            // Two inputs must lie a tenth of a second apart. The limit is a little under 100 so
            // that rounding cannot fail it.
            EXPECT_GT(flight.shortestInputGapMilliseconds, 99.99);
            // More would mean that the pilot's picture of the rules is no longer the game's.
            EXPECT_LE(flight.replans, 2);
        }
    }
}

// The bottles give 2 and 12 seconds of frenzy, and the first drink is always from the short one.
// The second must follow within 2 + 0.3 + 0.9 + 0.1 = 3.3 seconds. A pilot that let a landing go
// by, or waited as long as the other bottle's 12 seconds, would be later than that.
TEST(Pilot, DrinksAgainAtTheFirstLandingAfterTheBottleHasRefilled) {
    const LevelSource level = parseLevel(R"(# Two bottles side by side: a short frenzy, and a long one.
        dog -2 3 0, ground -2 0 0, house 4 1 0
        bottle 0 0 0 seconds 2 as first, bottle 1 0 0 seconds 12 as second, ground 2..4 0 0)",
                                         "a.level");
    // The first frenzy, the refill of its bottle, a full bounce and a step of the pilot's.
    constexpr double LATEST_SECONDS = 2 + 0.3 + 0.9 + 0.1;
    // The dog waits for the first frenzy on the other bottle, or on the same one.
    for (const char* drinks : {"drink first, drink second", "drink first, drink first"}) {
        const Route route = parseRoute(std::string(drinks) + ", house", "a.route", level);
        for (const int framesPerSecond : TRIAL_FRAME_RATES) {
            SCOPED_TRACE(testing::Message() << drinks << " at " << framesPerSecond);
            LevelTrial trial(level, shippedGameAt(framesPerSecond));
            const Clock& clock = trial.driver.game().settings.runtime.clock;
            Pilot pilot(trial.driver, route);
            std::vector<double> drunkAt;
            Scope scope;
            // Connected before `fly`, which plays the whole route in one call.
            pilot.fulfilled.add(scope, [&](const Intention& intention) {
                if (intention.kind == Intention::Kind::Drink) {
                    // The clock counts in milliseconds, the limit in seconds.
                    drunkAt.push_back(clock.now() / 1000);
                }
            });

            const FlightRecord flight = pilot.fly();

            // Must stop the test on failure, as the next line reads both entries.
            ASSERT_EQ(drunkAt.size(), 2U);
            EXPECT_LT(drunkAt[1] - drunkAt[0], LATEST_SECONDS);
            // The pilot foresaw when the bottle would be full again.
            EXPECT_EQ(flight.replans, 0);
        }
    }
}

TEST(Pilot, LetsATurnSetTheDogDownInTheHouseOnlyWhenTheHouseIsNext) {
    const LevelSource level =
        parseLevel(R"(# In the right view the house's platform is before the mat, on which the dog rolls.
        dog 0 3 0, ground -2..0 0 0, sheep -2 2 0, nobounce 1 0 0 as mat
        ground 5 0 0, house 5 1 0)",
                   "a.level");
    for (const int framesPerSecond : TRIAL_FRAME_RATES) {
        SCOPED_TRACE(testing::Message() << "at " << framesPerSecond);
        {
            const Route route = parseRoute("take white1, land mat, turn right, house", "a.route", level);
            LevelTrial trial(level, shippedGameAt(framesPerSecond));

            const FlightRecord flight = Pilot(trial.driver, route).fly();

            // The tally of the level's end, not an empty one from before it.
            EXPECT_EQ(flight.result.whiteSheepGathered, 1);
            // A record taken before the level had ended would still have a time of 0.
            EXPECT_GT(flight.result.totalTime, 0);
            EXPECT_EQ(flight.turns, 1);
        }
        const Route route = parseRoute("land mat, turn right\ntake white1, house", "a.route", level);
        LevelTrial trial(level, shippedGameAt(framesPerSecond));
        EXPECT_THAT(
            [&] { Pilot(trial.driver, route).fly(); },
            ThrowsMessage<SourceError>(HasSubstr("a.route:2: \"take white1\": the dog ran into the house first")));
    }
}

// The flock is won only from a side view: from the lawn's edge at x 2 the meadow at x 9 is six
// cubes away, but from z 0 to z 3 there are only two between. The candidates are the route without
// one run of neighbouring turns, and those that still win show turns that were not needed.
TEST(Pilot, FindsTheTurnsThatARouteCanDoWithout) {
    const LevelSource level = parseLevel(R"(# The flock's meadow is six cubes off in front, but two side-on.
        dog 0 3 0, ground -2..2 0 0
        ground 9 0 3..8, sheep 9 2 4, sheep 9 2 5, sheep 9 2 6, black 9 2 7, house 9 1 8)",
                                         "a.level");
    const char* const TAKE_ALL = "\ntake white1, take white2, take white3, take black, house";
    {
        const Route needed = parseRoute(std::string("land 2 0 0, turn right") + TAKE_ALL, "a.route", level);
        // One turn gives one candidate. It fails from the front, so the turn is needed.
        ASSERT_EQ(routesWithoutTurns(needed).size(), 1U);
        EXPECT_THAT(turnsNotNeeded(needed, shippedGameAt(60)), testing::IsEmpty());
    }
    // Turning back and forth on the spot is a detour, and the meadow is as near from the left as from the right.
    const Route detour =
        parseRoute(std::string("land 2 0 0, turn left, turn right, turn right") + TAKE_ALL, "a.route", level);
    // Three turns in a row hold three runs of one, two of two and one of three.
    EXPECT_EQ(routesWithoutTurns(detour).size(), 3 + 2 + 1U);
    // Without the first two turns a turn right remains, and without the last two a turn left, and
    // either reaches the meadow. Dropping a single turn or all three leaves the dog looking from
    // the front or the back, where it is too far.
    EXPECT_THAT(turnsNotNeeded(detour, shippedGameAt(60)),
                testing::ElementsAre("the turn left on line 1 and the turn right on line 1", "the half turn on line 1"));
}

TEST(Pilot, SaysWhichIntentionFailsAndWhy) {
    const LevelSource level = parseLevel(R"(# A tuft among things that cannot be done.
        dog 0 3 0, ground 0 0 0, house 0 9 0
        ground 0 0 4 as hidden
        ground -12 0 0 as far
        ground 5 0 0 as brink)",
                                         "a.level");
    // The platform at z 4 lies right behind the one at z 0. The one at x -12 is out of reach, and
    // the one at x 5 can be reached only at its edge, which the pilot refuses even though a way
    // exists.
    const std::pair<const char*, const char*> cases[] = {
        {"land hidden", "is not there in the front view: it is hidden by ground at 0 0 0 (line 2)"},
        {"land 0 0 0\nland far", "a.route:2: \"land far\": no way found to x -12.0"},
        {"land brink", "too hard for a person: the only way found lands on the very edge"},
    };
    for (const auto& [text, message] : cases) {
        // A route must end with the house, so it is added to each. The flight fails before it gets
        // there.
        const Route route = parseRoute(std::string(text) + "\nhouse", "a.route", level);
        LevelTrial trial(level, shippedGameAt(30));
        EXPECT_THAT([&] { Pilot(trial.driver, route).fly(); }, ThrowsMessage<SourceError>(HasSubstr(message)));
    }
}

} // namespace
} // namespace zubble
