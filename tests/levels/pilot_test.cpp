#include "levels/course.h"
#include "levels/statement.h"
#include "playtest/level_trial.h"
#include "shipped_data.h"

#include <gmock/gmock.h>

namespace zubble {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(Pilot, MastersEveryKindOfPlatformHintAndPowerUp) {
    for (const char* name : {"hazards", "frenzy", "behind", "lifts", "power_ups", "07_gus"}) {
        const auto file = (PROJECT_FOLDER / "tests/levels/proving_ground" / name).concat(".level");
        const Route route = loadRoute(loadLevelSource(file).source);
        for (const int framesPerSecond : TRIAL_FRAME_RATES) {
            SCOPED_TRACE(testing::Message() << name << " at " << framesPerSecond);
            LevelTrial trial(route.level, shippedGameAt(framesPerSecond));
            for (int powerUp = 0; powerUp < PowerUpModel::COINS; ++powerUp) {
                trial.driver.game().levelModel.powerUpModel.addPowerUp(powerUp, 1, 0);
            }

            const FlightRecord flight = Pilot(trial.driver, route).fly();

            EXPECT_EQ(flight.result.whiteSheepGathered, 3);
            EXPECT_EQ(flight.result.blackSheepGathered, 1);
            EXPECT_GT(flight.shortestInputGapMilliseconds, 99.99);
            // More would mean that the pilot's picture of the rules is no longer the game's.
            EXPECT_LE(flight.replans, 2);
        }
    }
}

TEST(Pilot, SaysWhichIntentionFailsAndWhy) {
    const LevelSource level = parseLevel(R"(# A tuft among things that cannot be done.
        dog 0 3 0, ground 0 0 0, house 0 9 0
        ground 0 0 4 as hidden
        ground -12 0 0 as far
        ground 5 0 0 as brink)",
                                         "a.level");
    const std::pair<const char*, const char*> cases[] = {
        {"land hidden", "is not there in the front view: it is hidden by ground at 0 0 0 (line 2)"},
        {"land 0 0 0\nland far", "a.route:2: \"land far\": no way found to x -12.0"},
        {"land brink", "too hard for a person: the only way found lands on the very edge"},
    };
    for (const auto& [text, message] : cases) {
        const Route route = parseRoute(std::string(text) + "\nhouse", "a.route", level);
        LevelTrial trial(level, shippedGameAt(30));
        EXPECT_THAT([&] { Pilot(trial.driver, route).fly(); }, ThrowsMessage<SourceError>(HasSubstr(message)));
    }
}

} // namespace
} // namespace zubble
