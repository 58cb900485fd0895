/*
 * Holds the campaign's levels to their sources. Each level that has a source file becomes a test
 * parameter, and the fixture loads that source afresh for each test. The shipped file must equal
 * the packed source, a pilot must fly the route within the rules, and no turn of the route may be
 * superfluous.
 */
#include "levels/course.h"
#include "levels/level_writer.h"
#include "platform/storage/files.h"
#include "playtest/level_trial.h"
#include "playtest/needed_turns.h"
#include "shipped_data.h"

#include <gmock/gmock.h>

namespace zubble {

// GoogleTest finds this by the namespace of its argument, so it must stay outside the unnamed
// namespace.
void PrintTo(const SingleLevelData& level, std::ostream* stream) {
    *stream << level.levelName;
}

namespace {

std::filesystem::path sourceOf(const SingleLevelData& level) {
    return PROJECT_FOLDER / "content/levels" / sourcePathOf(level);
}

// A level without a source file is left out silently and gets no tests.
std::vector<SingleLevelData> levelsWithSources() {
    std::vector<SingleLevelData> levels = courseLevels();
    std::erase_if(levels, [](const SingleLevelData& level) { return !std::filesystem::exists(sourceOf(level)); });
    return levels;
}

class CourseLevel : public testing::TestWithParam<SingleLevelData> {
protected:
    const LevelSource source = loadLevelSource(sourceOf(GetParam())).source;
};

TEST_P(CourseLevel, IsShippedAsItsSourceSays) {
    // Compared inside `EXPECT_TRUE`, so that a mismatch does not print two whole packed files.
    EXPECT_TRUE(readFile(PROJECT_FOLDER / "data" / levelFilePath(GetParam().levelName)) == packLevel(source))
        << "run ./build-content.sh levels";
}

TEST_P(CourseLevel, IsProvenByItsRoute) {
    const Route route = loadRoute(source);
    for (const int framesPerSecond : TRIAL_FRAME_RATES) {
        // A new game for each frame rate, so nothing carries over from the last flight.
        LevelTrial trial(source, shippedGameAt(framesPerSecond));
        EXPECT_THAT(brokenRules(GetParam(), Pilot(trial.driver, route).fly()), testing::IsEmpty())
            << "at " << framesPerSecond << " frames a second";
    }
}

// The twist of a level is what it asks of the player: a route that wins without one of its turns shows a twist that
// is not needed.
TEST_P(CourseLevel, NeedsEveryTurnOfItsRoute) {
    EXPECT_THAT(turnsNotNeeded(loadRoute(source), shippedGameAt(TRIAL_FRAME_RATES[0])), testing::IsEmpty())
        << "the level is won without these";
}

INSTANTIATE_TEST_SUITE_P(Course, CourseLevel, testing::ValuesIn(levelsWithSources()));

} // namespace
} // namespace zubble
