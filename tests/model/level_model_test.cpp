/*
 * Tests the rules for progress: how a level is rated, what a win pays, which levels and worlds it
 * opens, how play is timed, what a reset restores and how power-ups are counted. The fixture is a
 * set of wired models. `finish` plays a level to its end with a given lateness in milliseconds and
 * gives the result, and later wins build on the earlier ones of the same test.
 */
#include "model/level_rating.h"
#include "model_fixture.h"

#include <algorithm>
#include <set>

namespace zubble {
namespace {

using testing::ElementsAre;

constexpr int JUMP = PowerUpModel::POWERUP_JUMP;
constexpr int SAVE = PowerUpModel::POWERUP_SAVE;
// The least lateness, in milliseconds, at which a perfect gathering gets two stars and not three.
constexpr int TWO_STARS_LATE = 25000;

struct LevelModelTest : testing::Test, ModelRun {};

// Stars drop at 25000 and 50000 milliseconds past the target, and the margin itself already
// belongs to the lower rating. The bonus is the milliseconds saved, and the total is time score
// plus bonus, times one more than the black sheep: (12500 + 5000) * 2 = 35000. Any number of white
// sheep other than 3 gives no stars, no bonus and the lowest time score, however fast the run.
TEST(Rating, StarsAndScoresChangeAtTheTimeMargins) {
    constexpr int TARGET = 20000;
    const struct {
        int white, black, late, stars, timeScore, bonus, total;
        std::string_view verdict;
    } cases[] = {
        {3, 0, -1, 3, 12500, 1, 12501, "PERFECT! +TIME BONUS"},
        {3, 1, -5000, 3, 12500, 5000, 35000, "PERFECT! +TIME BONUS"},
        {3, 0, 0, 3, 12500, 0, 12500, "EXCELLENT!"},
        {3, 0, 24999, 3, 8666, 0, 8666, "EXCELLENT!"},
        {3, 0, 25000, 2, 8666, 0, 8666, "VERY GOOD, BUT TRY FASTER"},
        {3, 0, 49999, 2, 4832, 0, 4832, "VERY GOOD, BUT TRY FASTER"},
        {3, 0, 50000, 1, 4832, 0, 4832, "GOOD, BUT TRY FASTER"},
        {3, 2, 900000, 1, 999, 0, 2997, "GOOD, BUT TRY FASTER"},
        {2, 1, -5000, 0, 999, 0, 1998, "COLLECT ALL WHITE SHEEP, TRY AGAIN..."},
        {4, 0, -5000, 0, 999, 0, 999, "COLLECT ALL WHITE SHEEP, TRY AGAIN..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.late);
        const auto result = calculateLevelResult(c.white, c.black, TARGET + c.late, TARGET);
        EXPECT_EQ(result.totalGatheredStarsInLevel, c.stars);
        EXPECT_EQ(result.timeScore, c.timeScore);
        EXPECT_EQ(result.bonusTimeScore, c.bonus);
        EXPECT_EQ(result.totalScoreInLevel, c.total);
        EXPECT_EQ(result.levelCompleteDescription, c.verdict);
    }
}

// On a file system that ignores case, two names that differ only in case would be one file.
TEST_F(LevelModelTest, PlayableLevelsHaveFileNamesThatDifferEvenIgnoringCase) {
    std::set<std::string> names;
    for (int world = 0; world < LevelsDataCollection::NUM_PLAYABLE_WORLDS; ++world) {
        for (int index = 0; index < 30; ++index) {
            // Of the 30 indices, 0 to 26 are the ordinary levels and 27 to 29 become the bonus
            // levels 0 to 2.
            std::string name = level(world, index % 27, index >= 27).levelName;
            // The parameter is unsigned because `std::tolower` is undefined for negative values
            // other than EOF.
            std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
            names.insert(name);
        }
    }
    EXPECT_EQ(names.size(), 60U);
    EXPECT_EQ(level(0, 26).levelTime, 110000);
    EXPECT_EQ(level(0, 0, true).levelTime, 104000);
    // World 2 lies beyond the playable ones. Its level 6 shares a file with level 6 of world 0 but
    // has a time of its own.
    EXPECT_EQ(level(2, 6).levelName, level(0, 6).levelName);
    EXPECT_EQ(level(2, 6).levelTime, 20000);
}

// Four equal wins pay 25, 8, 6 and then nothing. The fifth is 2500 milliseconds faster, so it is a
// high score and pays 5 again: 44 in all.
TEST_F(LevelModelTest, RepeatedWinsPayLessAndThenOnlyForAHighScore) {
    std::vector<int> paid;
    std::vector<bool> highScores;
    for (const int late : {0, 0, 0, 0, -2500}) {
        const auto result = finish(level(0, 0), late, 1);
        paid.push_back(result.currentCoinsInLevel);
        highScores.push_back(result.showHighScore);
    }
    EXPECT_THAT(paid, ElementsAre(25, 8, 6, 0, 5));
    EXPECT_THAT(highScores, ElementsAre(true, false, false, false, true));
    EXPECT_EQ(coins(), 44);
}

TEST_F(LevelModelTest, MissingAWhiteSheepEarnsAndOpensNothing) {
    EXPECT_TRUE(levels.doLevelActivation());
    // Two white sheep instead of three. Neither the good time nor the black sheep may count, so
    // the first level stays the next one to win.
    const auto result = finish(level(0, 0), -100, 1, 2);
    EXPECT_FALSE(result.showHighScore);
    EXPECT_FALSE(result.newWorldRevealed);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(levels.getTotalBlackSheepInWorld(0), 0);
    EXPECT_FALSE(levels.isLevelActive(0, 1));
    EXPECT_EQ(levels.getFirstFreeLevelByWorld(0), &level(0, 0));
}

TEST_F(LevelModelTest, TheSecondWorldOpensWithTheSeventyNinthStar) {
    for (int index = 0; index < 27; ++index) {
        // Three wins with two stars and 24 with three make 6 + 72 = 78, one short of what the
        // second world needs.
        EXPECT_FALSE(finish(level(0, index), index < 3 ? TWO_STARS_LATE : 0).newWorldRevealed);
    }
    EXPECT_EQ(levels.getTotalStarsInGame(), 78);
    EXPECT_FALSE(levels.isWorldActive(1));
    EXPECT_EQ(levels.getFirstFreeLevelByWorld(0), nullptr);

    // Winning the first level again raises it from two stars to three, which brings the 79th. Only
    // the gain counts, not the whole win.
    EXPECT_TRUE(finish(level(0, 0), 0).newWorldRevealed);
    EXPECT_TRUE(levels.isWorldActive(1));
    // The world opens with its first level, and the others have still to be earned.
    EXPECT_FALSE(levels.isLevelActive(1, 1));
    EXPECT_FALSE(levels.isWorldActive(3));
}

TEST_F(LevelModelTest, OnlyAWorldWithAnOpenLevelStillToWinHasAFreeLevel) {
    levels.doLevelActivation();
    finish(level(0, 0), 0);
    const struct {
        int world;
        const SingleLevelData* free;
    } cases[] = {{0, &level(0, 1)}, {1, nullptr}, {2, nullptr}, {3, nullptr}, {-1, nullptr}};
    // Worlds that are closed or do not exist, -1 among them, give null and no failure.
    for (const auto& c : cases) {
        EXPECT_EQ(levels.getFirstFreeLevelByWorld(c.world), c.free) << c.world;
    }
}

// 28 wins with three stars make 84, more than the 79 needed, yet the level at index 25 is open and
// not won. Winning it opens the next world, and index 26 along with it.
TEST_F(LevelModelTest, AnOpenLevelThatIsNotWonHoldsTheNextWorldBack) {
    for (int index = 0; index < 25; ++index) {
        finish(level(0, index), 0);
    }
    for (int index = 0; index < 3; ++index) {
        finish(level(0, index, true), 0);
    }
    EXPECT_EQ(levels.getTotalStarsInGame(), 84);
    EXPECT_FALSE(levels.isWorldActive(1));

    EXPECT_TRUE(finish(level(0, 25), 0).newWorldRevealed);
    EXPECT_TRUE(levels.isLevelActive(0, 26));
}

TEST_F(LevelModelTest, EveryNinthBlackSheepOfAWorldOpensABonusLevel) {
    // Each win brings one black sheep from a level not won before, so the bonus levels open at 9,
    // 18 and 27.
    for (int sheep = 1; sheep <= 27; ++sheep) {
        finish(level(0, sheep - 1), 0, 1);
        for (int bonus = 0; bonus < 3; ++bonus) {
            EXPECT_EQ(levels.isBlackSheepLevelActive(0, bonus), sheep >= 9 * (bonus + 1)) << sheep;
        }
    }
    EXPECT_FALSE(levels.isBlackSheepLevelActive(1, 0));
}

// The clock already runs from the reset. Starting it again must not lose the first second, and a
// second pause must not add the 4 seconds spent paused: 1 + 2 = 3 seconds, and half a second more
// at the end.
TEST_F(LevelModelTest, TheLevelTimeIsTheTimePlayedHoweverOftenTheTimerIsTold) {
    // Moves the clock off 0, so a start time wrongly taken as 0 would show in the result.
    clock.advance(5000);
    levels.setCurrentLevelData(level(0, 0));
    levels.resetCurrentLevel();
    run(1);
    levels.startTimer();
    run(2);
    levels.pauseTimer();
    run(4);
    levels.pauseTimer();
    EXPECT_EQ(levels.totalTime(), 3000);

    levels.startTimer();
    run(0.5);
    levels.levelComplete();
    EXPECT_EQ(lastResult.totalTime, 3500);
}

// White sheep fill the slots from 0, and the black one has slot 3, after the three white. The
// checkpoint is taken after two white and one black, so the sheep gathered later is lost by the
// reset.
TEST_F(LevelModelTest, AResetBringsBackTheCheckpointAndAnnouncesItsSheep) {
    std::vector<int> slots;
    levels.sheepGatheredSignal.add(scope, [&](int slot) { slots.push_back(slot); });
    levels.setTotalStars(3);
    for (const bool black : {false, true, false}) {
        levels.takeStar(std::make_shared<Body>(BodyKind::Kinematic, BodyShape::disc(6)), black);
    }
    levels.startData = {
        .removedBodies = levels.removedBodies, .blackSheepGathered = 1, .whiteSheepGathered = 2, .totalTime = 700};
    levels.takeStar(nullptr, false);
    EXPECT_THAT(slots, ElementsAre(0, 3, 1, 2));

    slots.clear();
    levels.resetCurrentLevel();
    // The signal with -1 comes first, and then one for each sheep the checkpoint holds.
    EXPECT_THAT(slots, ElementsAre(-1, 0, 1, 3));
    EXPECT_EQ(levels.removedBodies.size(), 3U);
    EXPECT_EQ(levels.totalTime(), 700);
}

// The same inventory is used throughout, so the rows with 0 after a row with 1 also show that the
// loan ends when another level is made current.
TEST_F(LevelModelTest, OnlyThePowerUpTutorialLendsPowerUps) {
    const struct {
        int world, index;
        bool bonus, tutorial;
        int jumps;
    } cases[] = {{0, 6, false, true, 1}, {0, 0, false, true, 0}, {1, 0, false, true, 0},
                 {0, 0, true, false, 0}, {2, 6, false, true, 1}, {1, 6, false, false, 0}};
    for (const auto& c : cases) {
        levels.setCurrentLevelData(level(c.world, c.index, c.bonus));
        EXPECT_EQ(levels.isHintLevel(), c.tutorial) << c.world << ' ' << c.index;
        EXPECT_EQ(inventory.getCurrentQuantity(JUMP), c.jumps) << c.world << ' ' << c.index;
    }
}

TEST_F(LevelModelTest, UnderTheOverlayUseIsFreeAndPurchasesAreReal) {
    inventory.setCurrentPowerUpData({{"j", 4}, {"s", 2}, {"c", 299}});
    // From here the counts shown are those of the overlay, which lends one of each power-up tested
    // here.
    inventory.setFakeData();
    inventory.usePowerUp(SAVE);
    inventory.usePowerUp(SAVE);
    // Two uses, and still one to show: under the overlay nothing is used up.
    EXPECT_EQ(inventory.getCurrentQuantity(SAVE), 1);

    int changes = 0;
    inventory.changed.add(scope, [&] { ++changes; });
    for (int attempt = 0; attempt < 3; ++attempt) {
        inventory.addPowerUp(JUMP, 3, 100);
    }
    // 299 coins pay for two purchases at 100. The third is refused and sends no signal.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(coins(), 99);
    // The real count is 4 + 2 * 3 = 10, and the overlay shows one more.
    EXPECT_EQ(inventory.getCurrentQuantity(JUMP), 11);

    inventory.removeFakeData();
    EXPECT_EQ(inventory.getCurrentQuantity(JUMP), 10);
    EXPECT_EQ(inventory.getCurrentQuantity(SAVE), 2);
}

// Counts stay between 0 and `MAX_QUANTITY`. Using what is not there or taking coins from none
// leaves 0, and adding to a full purse leaves it full.
TEST_F(LevelModelTest, CountsNeitherGoBelowZeroNorOverflow) {
    inventory.usePowerUp(JUMP);
    EXPECT_EQ(inventory.getCurrentQuantity(JUMP), 0);
    inventory.addCoins(-5);
    EXPECT_EQ(coins(), 0);
    inventory.addCoins(PowerUpModel::MAX_QUANTITY);
    inventory.addCoins(PowerUpModel::MAX_QUANTITY);
    EXPECT_EQ(coins(), PowerUpModel::MAX_QUANTITY);
}

} // namespace
} // namespace zubble
