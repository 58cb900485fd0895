/*
 * Logs hits through the analytics wrapper and reads back the file of JSON lines that the log
 * writes. Hits wait in the log until its timer fires or it is destroyed, so the tests steer
 * writing with virtual time and with the scope of the log. Cases that could block for ever run in
 * a child process.
 */
#include "platform/analytics/analytics_log.h"
#include "platform/storage/temp_folder.h"
#include "services/google_analytics_wrapper.h"
#include "support/child_process.h"
#include "support/test_runtime.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

namespace zubble {
namespace {

struct AnalyticsTest : testing::Test, TestRuntime {
    // A file that does not exist gives an empty list, just as an empty file does.
    std::vector<std::string> lines() const {
        std::vector<std::string> read;
        std::ifstream stream(file);
        for (std::string line; std::getline(stream, line);) {
            read.push_back(line);
        }
        return read;
    }

    TempFolder folder;
    std::filesystem::path file = folder.path() / "storage" / "analytics.jsonl";
};

TEST_F(AnalyticsTest, HitsAreWrittenAtTheIntervalAndAtExit) {
    {
        AnalyticsLog log(runtime.timers, "T-1", file);
        GoogleAnalyticsWrapper analytics(log);
        analytics.logEvent("Level Start", "jump quantity", "a \"level\"", 2);
        // Nothing may be written after 19 seconds and one line must be there after 21, which
        // places the interval between the two.
        run(19);
        EXPECT_EQ(lines().size(), 0u);
        run(2);
        EXPECT_EQ(lines().size(), 1u);
        // No time passes after this hit, so only the end of the scope can write it.
        analytics.logTime("Level complete Time", 1234, "level", "3_1");
    }
    EXPECT_THAT(lines(),
                testing::ElementsAre(R"({"tracking_id":"T-1","type":"event","category":"Level Start",)"
                                     R"("action":"jump quantity","label":"a \"level\"","value":2})",
                                     R"({"tracking_id":"T-1","type":"timing","category":"Level complete Time",)"
                                     R"("interval":1234,"name":"level","label":"3_1"})"));
}

TEST_F(AnalyticsTest, WithoutAnIdentifierNothingIsWritten) {
    AnalyticsLog log(runtime.timers, "", file);
    GoogleAnalyticsWrapper(log).logEvent("Level Start", "jump quantity", "level", 2);
    run(21);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenIsReportedOnceAndNeverWaitedFor) {
    const auto logTwiceAndEnd = [this] {
        AnalyticsLog log(runtime.timers, "T-1", file);
        GoogleAnalyticsWrapper analytics(log);
        for (int hit = 0; hit < 2; ++hit) {
            analytics.logEvent("Level Start", "jump quantity", "level", hit);
            // Each run passes one interval, so the log tries to write twice here and a third time
            // when it is destroyed with the last hit; the three attempts may print just one line.
            run(21);
        }
        analytics.logEvent("Level Start", "jump quantity", "level", 2);
    };
    const std::function<void()> obstacles[] = {
        [this] { std::filesystem::create_directories(file); },
        // A pipe that no one reads would hold the writer up for ever.
        [this] { ASSERT_EQ(::mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); },
    };
    std::filesystem::create_directories(file.parent_path());
    for (const auto& putInTheWay : obstacles) {
        // Clears the obstacle of the round before: `mkfifo` fails where a directory already
        // stands.
        std::filesystem::remove_all(file);
        putInTheWay();
        EXPECT_ENDS_PRINTING(logTwiceAndEnd(), "^zubble: [^\n]*analytics.jsonl: not a regular file\n$");
    }
}

} // namespace
} // namespace zubble
