/*
 * Checks that progress reaches the database file, comes back in a later run, and that files which
 * cannot be used are refused without being changed. Tests write through a ModelRun and read the
 * same file with the separate `sqlite3` program, so a mistake shared by the store's reading and
 * writing still shows. A run must end before the next one opens the folder, which is why many
 * tests put the first run in a block. Tests of sudden death do their work in a forked child and
 * tell the parent through its exit code or a pipe.
 */
#include "model_fixture.h"
#include "platform/storage/files.h"
#include "platform/storage/temp_folder.h"
#include "support/full_disk.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace zubble {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

constexpr int JUMP = PowerUpModel::POWERUP_JUMP;

// Gives each test a folder of its own. The members depend on their order: `folder` is taken from
// `temporary`, and `device` from `folder`.
struct StoreTest : testing::Test {
    TempFolder temporary;
    const std::string folder = temporary.path();
    const std::string device = folder + "/device";

    /// Runs statements through the `sqlite3` program and gives what it printed.
    std::string sqlite(const std::string& statements) const {
        // The shell sees the statements inside double quotes, so they may hold single quotes but
        // no double ones. A NULL is printed as nothing, which is why expected rows can end in a
        // run of bars.
        FILE* program = popen(("sqlite3 '" + device + "' \"" + statements + "\"").c_str(), "r");
        std::string output;
        // An int holds EOF apart from every byte value; a char could not.
        for (int character = 0; (character = std::fgetc(program)) != EOF;) {
            output += static_cast<char>(character);
        }
        EXPECT_EQ(pclose(program), 0) << statements;
        return output;
    }

    static std::string failureOfOpening(const std::filesystem::path& storageFolder) {
        CaptureStderr();
        // The run is a temporary that is gone at the end of this statement, so anything it prints
        // while closing is captured too, and the file is free again for the next attempt.
        EXPECT_FALSE(ModelRun().open(storageFolder));
        return GetCapturedStderr();
    }
};

TEST_F(StoreTest, ProgressSurvivesARestart) {
    {
        ModelRun first;
        ASSERT_TRUE(first.open(folder));
        // Three wins on one level: late, early with a black sheep, then very late. The second is
        // the best and must outlast the third.
        first.finish(first.level(0, 0), 30000);
        first.finish(first.level(0, 0), -1000, 1);
        first.finish(first.level(0, 0), 60000);
        first.finish(first.level(1, 5), 0);
        first.finish(first.level(0, 0, true), -100000);
        first.inventory.addPowerUp(JUMP, 3, 100);
        first.game.IS_SOUND_MUTED.value = 1;
        first.game.saveSingleGameData(first.game.IS_SOUND_MUTED);
    }

    ModelRun second;
    ASSERT_TRUE(second.open(folder));
    const LevelResults best = second.level(0, 0).levelResult.value();
    EXPECT_EQ(best.score, 27000);
    EXPECT_EQ(best.blackSheepQuantity, 1);
    EXPECT_EQ(best.completeQuantity, 0);
    EXPECT_EQ(second.levels.getTotalStarsInGame(), 9);
    EXPECT_TRUE(second.levels.isLevelActive(0, 1));
    // The terms follow the calls above: five wins, in order, and then the price of the three
    // jumps. The sum is 40, which is also the second column of gameData below.
    EXPECT_EQ(second.coins(), 7 + 9 + 0 + 12 + 112 - 100);
    EXPECT_EQ(second.inventory.getCurrentQuantity(JUMP), 3);
    EXPECT_TRUE(second.game.IS_SOUND_MUTED.isSet());
    EXPECT_FALSE(second.game.IS_MUSIC_MUTED.isSet());

    // The key is the world times 1000 plus the index, so world 1, index 5 becomes 1005. The fourth
    // column is the time of the best win, 19000, not that of the last.
    EXPECT_EQ(sqlite("SELECT * FROM levels"), "0|3|1|19000|0|||||\n1005|3|0|31000|0|||||\n");
    EXPECT_EQ(sqlite("SELECT * FROM blacklevels"), "0|3|0|4000|0|||||\n");
    EXPECT_EQ(sqlite("SELECT * FROM gameData"), "1|40|0|0|0|0|0|0|0|0|0|0|3|0|0|0|1|0|0\n");
}

TEST_F(StoreTest, AFileMadeByHandLoadsWhateverNumbersItsRowsHold) {
    // These tables have fewer columns than the store's own. Level 0 appears twice, and some keys
    // fit no level; 4294967298 is 2^32 + 2, which would pass for level 2 if it were cut to 32
    // bits.
    sqlite("CREATE TABLE levels (l, s, bs, t, cq); CREATE TABLE gameData (c, s, t, j, m, n);"
           "INSERT INTO levels VALUES (0, 3, 1, 45000, 0), (0, 3, 0, 1, 0), (1, 3, 9e18, -9e18, -4), (27, 3, 0, 1, 0),"
           "  (3000, 3, 0, 1, 0), (-1, 3, 0, 1, 0), (4294967298, 3, 0, 1, 0);"
           "INSERT INTO gameData VALUES (9e18, -7, 2.5, 12, 0, 5)");
    ModelRun run;
    ASSERT_TRUE(run.open(folder));
    // Both rows of level 0 claim 3 stars, so the 2 is worked out and not read from the column.
    EXPECT_EQ(run.level(0, 0).levelResult->stars, 2);
    // Level 0 gives 2, which leaves 3 for all the other rows together: a stray key that counted as
    // a level would raise the sum.
    EXPECT_EQ(run.levels.getTotalStarsInGame(), 5);
    EXPECT_GT(run.level(0, 1).levelResult->score, 0);
    // Numbers out of range are bent to fit: -7 becomes 0, 2.5 becomes 2, and a flag of 5 counts as
    // set.
    EXPECT_EQ(run.inventory.getCurrentQuantity(JUMP), 12);
    EXPECT_EQ(run.inventory.getCurrentQuantity(PowerUpModel::POWERUP_SAVE), 0);
    EXPECT_EQ(run.inventory.getCurrentQuantity(PowerUpModel::POWERUP_TELEPORT), 2);
    EXPECT_FALSE(run.game.IS_MUSIC_MUTED.isSet());
    EXPECT_TRUE(run.game.IS_SOUND_MUTED.isSet());

    run.finish(run.level(0, 1), 0);
    // The stored 9e18 is far beyond an int, so a win on top of it must end at the cap and not wrap
    // round.
    EXPECT_EQ(run.coins(), PowerUpModel::MAX_QUANTITY);
    // Seven rows were inserted. The win on level 1 adds no second row for it, and the rows with
    // stray keys are not deleted.
    EXPECT_EQ(sqlite("SELECT count(*) FROM levels"), "7\n");
}

TEST_F(StoreTest, TextBlobsOrNullWhereTheGameReadsANumberAreRefusedUntouched) {
    {
        ModelRun first;
        ASSERT_TRUE(first.open(folder));
        first.finish(first.level(0, 0), 0);
        first.finish(first.level(0, 0, true), 0);
    }
    const std::string sound = readFile(device);
    for (const char* change :
         {"UPDATE gameData SET c = 'many'", "UPDATE gameData SET j = NULL", "UPDATE gameData SET n = x'01'",
          "UPDATE levels SET t = 'slow'", "UPDATE blacklevels SET bs = NULL",
          "INSERT INTO levels (l, s, bs, t, cq) VALUES ('x', 3, 0, 1, 0)"}) {
        // Each change starts again from the good bytes, so one case cannot hide behind the damage
        // of the one before.
        temporary.write("device", sound);
        sqlite(change);
        // Read after the change and before the opening, so the comparison below shows only what
        // the opening did.
        const std::string odd = readFile(device);
        EXPECT_THAT(failureOfOpening(folder), isOneLineWith(device, "other than a number")) << change;
        EXPECT_TRUE(readFile(device) == odd) << change;
    }
}

TEST_F(StoreTest, ADamagedFileIsRefusedUntouched) {
    {
        ModelRun first;
        ASSERT_TRUE(first.open(folder));
        first.finish(first.level(0, 0), 0);
        first.inventory.addCoins(500);
    }
    const std::string sound = readFile(device);
    const int pageSize = std::stoi(sqlite("PRAGMA page_size"));
    // The low byte of a table's count of rows, in the head of its first page.
    const auto rowCountOf = [&](const std::string& table) {
        // SQLite numbers its pages from 1, and the count of cells is a two-byte number at offsets
        // 3 and 4 of a table page. With pages of 4096 bytes, a root page of 2 gives 4096 + 4 =
        // 4100.
        return (std::stoi(sqlite("SELECT rootpage FROM sqlite_master WHERE name = '" + table + "'")) - 1) * pageSize +
               4;
    };
    struct Damage {
        std::string name;
        std::string content;
    };
    // The file's own header still counts the page that is cut off here.
    std::vector<Damage> damages{{"cut by a page", sound.substr(0, sound.size() - pageSize)}};
    for (const std::string table : {"levels", "gameData"}) {
        std::string garbled = sound;
        // Each table holds a single row, so clearing the low byte turns the count from 1 into 0.
        // The page then looks like that of an empty table, which must not be taken for a player
        // without progress.
        garbled[rowCountOf(table)] = 0;
        damages.push_back({"no rows in " + table, garbled});
    }

    for (const auto& [name, content] : damages) {
        temporary.write("device", content);
        EXPECT_THAT(failureOfOpening(folder), isOneLineWith(device, "damaged")) << name;
        EXPECT_TRUE(readFile(device) == content) << name;
    }
}

TEST_F(StoreTest, AWinUnderTheTutorialOverlayStoresItsCoinsAndNoLentPowerUp) {
    ModelRun run;
    ASSERT_TRUE(run.open(folder));
    run.inventory.addCoins(50);
    run.inventory.setFakeData();
    run.finish(run.level(0, 6), 0);
    // 50 coins and the 12 paid for a win right on the target time make 62. The zeros show that
    // what setFakeData() lent was not saved as owned.
    EXPECT_EQ(sqlite("SELECT c, j, s, t FROM gameData"), "62|0|0|0\n");
}

TEST_F(StoreTest, WhatIsNotOurDatabaseIsReportedAndLeftAlone) {
    sqlite("CREATE TABLE gameData (c)");
    // Three kinds of stranger: a real database whose table lacks columns, a file shorter than any
    // database header, and a longer one that is no database.
    for (const std::string& content : {readFile(device), std::string("x"), std::string(5000, 'x')}) {
        temporary.write("device", content);
        EXPECT_THAT(failureOfOpening(folder), isOneLineWith(device, "cannot load"));
        EXPECT_EQ(readFile(device), content);
    }
    // `device` is a regular file here, so no folder can be made beneath it.
    EXPECT_THAT(failureOfOpening(device + "/below"), isOneLineWith(device, "cannot be made"));

    // A pipe would hold the program up for ever if anything waited to open it.
    std::filesystem::remove(device);
    ASSERT_EQ(mkfifo(device.c_str(), 0600), 0);
    EXPECT_THAT(failureOfOpening(folder), isOneLineWith(device, "not a regular file"));
}

TEST_F(StoreTest, AFileThatWouldBeReadForEverIsRefused) {
    // The recursion counts up from 1 without end, and no row passes `i < 0`, so a reader gets
    // neither a first row nor an end. Only a limit set from outside the query can stop it.
    sqlite("CREATE VIEW levels (l, s, bs, t, cq) AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
           "SELECT i, i, i, i, i FROM n WHERE i < 0");
    EXPECT_THAT(failureOfOpening(folder), isOneLineWith(device, "interrupted"));
}

TEST_F(StoreTest, ASecondCopyIsTurnedAwayUntilTheFirstHasEnded) {
    {
        ModelRun first;
        ASSERT_TRUE(first.open(folder));
        EXPECT_THAT(failureOfOpening(folder), isOneLineWith(folder, "another running copy"));
        // The refused second copy must not have disturbed the first, which can still save.
        first.inventory.addCoins(8);
    }
    ModelRun later;
    ASSERT_TRUE(later.open(folder));
    EXPECT_EQ(later.coins(), 8);
}

TEST_F(StoreTest, WhatAFullDiskRefusedIsWrittenWithTheNextSave) {
    ModelRun run;
    ASSERT_TRUE(run.open(folder));
    CaptureStderr();
    {
        const FullDisk full;
        // Goes straight to the store, past the level model, so the 23 coins and the time belong to
        // one save.
        run.store.updateLevelData(run.level(0, 0), {.whiteSheepGathered = 3, .totalTime = 9000}, 23);
    }
    EXPECT_THAT(GetCapturedStderr(), isOneLineWith(device, "cannot save"));
    EXPECT_THAT(run.failedSaves, testing::ElementsAre(DatabaseFault::NoRoom));
    // Neither half of the refused save is there: the coins are still 0 and there is no row in
    // levels.
    EXPECT_EQ(sqlite("SELECT c FROM gameData; SELECT t FROM levels"), "0\n");

    // This save concerns only `m`, yet the coins and the level that were refused before must be
    // written along with it.
    run.store.updateGameData("m", 1);
    EXPECT_EQ(sqlite("SELECT c, m FROM gameData; SELECT t FROM levels"), "23|1\n9000\n");
}

TEST_F(StoreTest, AReadOnlyFileLoadsAndEverySaveTellsWhyItFailed) {
    {
        ModelRun first;
        ASSERT_TRUE(first.open(folder));
        first.finish(first.level(0, 0), 0);
    }
    // Read permission for others lets the child below load the file once it has become another
    // user.
    std::filesystem::permissions(device, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    const std::string before = readFile(device);

    // Root may write whatever it likes, so the store is opened by another user, who owns only the folder.
    const pid_t player = fork();
    ASSERT_GE(player, 0);
    if (player == 0) {
        constexpr uid_t NOBODY = 65534;
        // The order matters: once setuid has given up root, neither the chown nor the setgid would
        // be allowed.
        if (geteuid() == 0 &&
            (chown(folder.c_str(), NOBODY, NOBODY) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) {
            _exit(2);
        }
        ModelRun run;
        const bool loaded = run.open(folder) && run.levels.isLevelActive(0, 1);
        run.inventory.addCoins(5);
        run.game.IS_MUSIC_MUTED.value = 1;
        run.game.saveSingleGameData(run.game.IS_MUSIC_MUTED);
        // One failure from the coins, which are saved by the listener that open() added, and one
        // from the muted music.
        const std::vector<DatabaseFault> expected(2, DatabaseFault::ReadOnly);
        // _exit leaves without running destructors or the rest of the test program. Exit code 2
        // means that the change of user failed, 1 that the store behaved otherwise than expected.
        _exit(loaded && run.failedSaves == expected ? 0 : 1);
    }
    int status = 0;
    waitpid(player, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(readFile(device) == before);
}

TEST_F(StoreTest, AKillJustAfterAWinKeepsItsResultWithItsCoins) {
    const pid_t winner = fork();
    ASSERT_GE(winner, 0);
    if (winner == 0) {
        ModelRun run;
        run.open(folder);
        // The inventory tells of the coins that the win paid; it was here that a save of the coins alone stood.
        run.inventory.changed.add(run.scope, [] { _exit(0); });
        run.finish(run.level(0, 0), 0);
        // Reached only if the win never changed the inventory, which must not pass for success.
        _exit(1);
    }
    int status = 0;
    waitpid(winner, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    ModelRun after;
    ASSERT_TRUE(after.open(folder));
    EXPECT_GT(after.coins(), 0);
    EXPECT_TRUE(after.levels.isLevelActive(0, 1));
}

TEST_F(StoreTest, ALinkInPlaceOfTheFileMustLeadToAFileWithinTheFolder) {
    const TempFolder elsewhere;
    // The first pass has a link that leads to nothing, where opening could create a file outside;
    // the second leads to an empty file, which opening could fill.
    for (const std::string target : {"", "device"}) {
        const std::filesystem::path outside = elsewhere.path() / "device";
        if (!target.empty()) {
            elsewhere.write(target, "");
        }
        std::filesystem::remove(device);
        std::filesystem::create_symlink(outside, device);
        EXPECT_THAT(failureOfOpening(folder), isOneLineWith(device, "out of the folder"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.path()), {}), target.empty() ? 0 : 1);
        EXPECT_TRUE(target.empty() || readFile(outside).empty());
    }

    std::filesystem::remove(device);
    // A relative target is resolved from the folder that holds the link, so this one stays inside.
    // The file does not exist yet, and the store has to create it through the link.
    std::filesystem::create_symlink("kept/progress", device);
    std::filesystem::create_directory(folder + "/kept");
    {
        ModelRun run;
        ASSERT_TRUE(run.open(folder));
        run.inventory.addCoins(9);
    }
    // Saving must write through the link and not put a regular file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(device));
    ModelRun again;
    ASSERT_TRUE(again.open(folder));
    EXPECT_EQ(again.coins(), 9);
    EXPECT_EQ(sqlite("SELECT c FROM gameData"), "9\n");
}

TEST_F(StoreTest, TwoNamesOfOneFileCannotBeOpenedAtOnce) {
    ModelRun first;
    ASSERT_TRUE(first.open(folder));
    const TempFolder other;
    // A hard link in another folder shares neither path nor folder with the first name, so only
    // the identity of the file itself can give it away.
    std::filesystem::create_hard_link(device, other.path() / "device");
    EXPECT_THAT(failureOfOpening(other.path()), isOneLineWith(other.path() / "device", "another running copy"));
    std::filesystem::create_directory_symlink(folder, other.path() / "storage");
    // Through a linked folder the message names the real path of the file.
    EXPECT_THAT(failureOfOpening(other.path() / "storage"), isOneLineWith(device, "another running copy"));
}

TEST_F(StoreTest, AKillWhileSavingLeavesWholeSavesOnly) {
    for (int round = 0; round < 12; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            ModelRun run;
            run.open(folder);
            // Starts above what earlier rounds stored, so the numbers keep growing from round to
            // round.
            for (int number = run.coins() + 1;; ++number) {
                // The same number goes in as time and as coins. A save that was only half written
                // would leave the two unequal.
                run.store.updateLevelData(run.level(0, 0), {.whiteSheepGathered = 3, .totalTime = number}, number);
                // Sent only after the save has returned, so a number in the pipe stands for a
                // finished save.
                std::ignore = write(saved[1], &number, sizeof number);
            }
        }
        // Without this the parent would itself keep the pipe open, and the read below would wait
        // for ever if the child died early.
        close(saved[1]);
        int confirmed = 0;
        EXPECT_GT(read(saved[0], &confirmed, sizeof confirmed), 0);
        // Moves the kill from 0 to 1870 microseconds after the first confirmed save, to strike at
        // different points of a save.
        usleep(round * 170);
        kill(saver, SIGKILL);
        // The child must be gone before the folder is opened again, or it could still count as
        // another running copy.
        waitpid(saver, nullptr, 0);
        close(saved[0]);

        ModelRun after;
        ASSERT_TRUE(after.open(folder));
        // More saves may have ended after the first number was read, so the coins can be higher
        // but never lower.
        EXPECT_GE(after.coins(), confirmed);
        EXPECT_EQ(sqlite("PRAGMA integrity_check; SELECT t FROM levels"),
                  "ok\n" + std::to_string(after.coins()) + "\n");
    }
}

} // namespace
} // namespace zubble
