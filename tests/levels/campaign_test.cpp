#include "levels/course.h"
#include "platform/storage/temp_folder.h"
#include "playtest/campaign.h"
#include "playtest/game_driver.h"
#include "shipped_data.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace zubble {
namespace {

std::vector<nlohmann::json> linesOf(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

// A new player who plays every level perfectly, going on from each result screen, must find the whole game open to
// them: each bonus level and the second world are opened by what was gathered before, never by a short cut.
TEST(Campaign, FromAnEmptyStorePlayAloneWinsAndOpensEveryLevel) {
    const TempFolder storage;
    DriverOptions options{.headless = shippedGameAt(60)};
    options.headless.host.storageFolder = storage.path();
    std::ostringstream report;
    {
        GameDriver driver(options);
        playCampaign(driver, report);
    }

    const std::vector<SingleLevelData> course = courseLevels();
    const std::vector<nlohmann::json> lines = linesOf(report.str());
    ASSERT_EQ(lines.size(), course.size());
    for (std::size_t index = 0; index < course.size(); ++index) {
        const nlohmann::json& line = lines[index];
        SCOPED_TRACE(line.dump());
        EXPECT_EQ(line["name"], course[index].levelName);
        EXPECT_EQ(line["white"], 3);
        EXPECT_EQ(line["black"], 1);
        EXPECT_EQ(line["stars"], 3);
        EXPECT_EQ(line["resets"], 0);
        EXPECT_LT(line["time_ms"].get<int>(), line["target_ms"].get<int>());
    }

    GameDriver restarted(options);
    for (const SingleLevelData& level : course) {
        const SingleLevelData* stored =
            restarted.game().levelModel.levelsDataCollection.findLevel(level.worldId, level.levelId, level.isBlack);
        ASSERT_NE(stored, nullptr);
        ASSERT_TRUE(stored->levelResult) << level.levelName << " is locked after a restart";
        EXPECT_EQ(stored->levelResult->stars, 3) << level.levelName;
        EXPECT_EQ(stored->levelResult->blackSheepQuantity, 1) << level.levelName;
    }
}

} // namespace
} // namespace zubble
