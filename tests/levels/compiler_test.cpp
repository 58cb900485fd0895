/*
 * Parses small level sources and checks what the level compiler makes of them: the entities the
 * game reads back, the faces left out, the walls made from rock, and the mistakes and warnings
 * reported. Most cases add a statement to one sound level, or replace a word in it, so that a
 * single thing is wrong at a known line. A mistake is thrown as a `SourceError`, while a warning
 * is returned in a list. Routes are parsed against the same level.
 */
#include "levels/level_checks.h"
#include "levels/level_writer.h"
#include "levels/statement.h"
#include "model/level_file.h"
#include "platform/storage/temp_folder.h"
#include "playtest/pilot/route.h"

#include <gmock/gmock.h>

#include <map>

namespace zubble {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

/// Eight lines, so that what a test adds begins at line 9.
const std::string SOUND_LEVEL = R"(# A lawn.
dog 0 2 0
ground 0..9 0 0 as lawn
sheep 2 1 0
flying 3 2 0
sheep 4 3 0
black 5 4 0
house 9 5 0
)";

// Gives the warnings. A mistake leaves as a `SourceError` instead, from the parser or from the
// checks.
std::vector<std::string> check(const std::string& text) {
    return checkLevel(parseLevel(text, "a.level"));
}

// Changes the first occurrence only. `from` must occur in the text: otherwise `find` gives `npos`
// and `replace` throws `std::out_of_range`.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

/// By name, as the game reads them back.
std::map<std::string, EntityPtr> compile(const std::string& additions) {
    // Makes the round trip through a real file, without `checkLevel`, so a piece may be compiled
    // here that the checks would refuse or warn about.
    const TempFolder folder;
    writeLevelFile(parseLevel(SOUND_LEVEL + additions, "a.level"), folder.path() / "a.json");
    std::map<std::string, EntityPtr> entities;
    for (const EntityPtr& entity : readLevelFile(folder.path() / "a.json")) {
        entities[entity->name()] = entity;
    }
    return entities;
}

TEST(LevelCompiler, TheGameReadsBackWhatTheSourceSays) {
    // The origin is added to the coordinates that follow it, and entities are named by the result:
    // the bottle at 8 0 0 becomes "18_20_30". The range 2..6/4 means x 2 and 6, so there is a
    // platform at 16 but none at 14.
    const auto level = compile(R"(origin 10 20 30
        moving 0 0 0 by 0 0 -4 seconds 1.5
        breaking 2..6/4 0 0 lives 3, bottle 8 0 0 seconds 7
        ground 10 0 0 hint swipe_right, ground 12 0 0 hint mystery)");

    EXPECT_EQ(level.at("player")->get<PosC>()->y, 2);
    EXPECT_EQ(level.at("3_2_0")->get<TypeC>()->subType, SubType::SpecialStarFly);
    // A moving platform stores where it goes, not how far: 30 - 4 = 26.
    EXPECT_EQ(level.at("10_20_30")->get<MovingC>()->z, 26);
    EXPECT_EQ(level.at("10_20_30")->get<MovingC>()->time, 1.5);
    EXPECT_EQ(level.at("16_20_30")->get<LifeC>()->lifes, 3);
    EXPECT_FALSE(level.contains("14_20_30"));
    EXPECT_EQ(level.at("18_20_30")->get<TimerC>()->time, 7);
    EXPECT_EQ(level.at("22_20_30")->get<HelperC>()->type, 13);
    // Hints are numbered from 0 in the order of the source, so the second one has order 1.
    EXPECT_EQ(level.at("22_20_30")->get<HelperC>()->order, 1);
}

// A face may go only if a neighbour covers it whole and for good. A wall3 at x 2 spans 1 to 3 and
// so touches the cube at 0, but one set a cube higher leaves part of the face open. Breaking and
// moving neighbours uncover it later, and a cactus does not cover it. Two cubes of one moving
// platform travel together, so the face between them can go.
TEST(LevelCompiler, LeavesOutOnlyFacesThatCanNeverBeSeen) {
    constexpr int ALL = 0b1111;
    // Bit 3 stands for the face towards larger x.
    constexpr int NO_RIGHT = 0b0111;
    const std::pair<const char*, int> cases[] = {
        {"ground 0..1 9 9", NO_RIGHT},
        {"ground 0 9 9, wall3 2 9 9", NO_RIGHT},
        {"wall3 0 9 9, wall3 3 9 9", NO_RIGHT},
        {"wall3 0 9 9, wall3 3 10 9", ALL},
        {"ground 0 9 9, breaking 1 9 9", ALL},
        {"ground 0 9 9, cactus 1 9 9", ALL},
        {"ground 0 9 9, moving 1 9 9 by 0 2 0", ALL},
        {"moving 0 9 9 by 0 2 0, ground 1 9 9", ALL},
        {"moving 0..1 9 9 by 0 2 0", NO_RIGHT},
    };
    for (const auto& [cubes, mask] : cases) {
        EXPECT_EQ(compile(cubes).at("0_9_9")->get<CubeC>()->walls, mask) << cubes;
    }
}

// A block of 6 by 6 by 6 cubes becomes eight walls of 3 by 3 by 3, which is 27 cells each. In the
// second case the platform sweeps 3 cells and the hollow takes 9, so that no large wall fits and
// the 15 cells left become 15 walls.
TEST(LevelCompiler, RockIsAFewLargeWallsThatFlowRoundEverythingElse) {
    const auto wallCells = [](const std::string& additions) {
        const LevelSource level = parseLevel(SOUND_LEVEL + additions, "a.level");
        // Called for its exceptions: a rock that overlapped something would throw here. The
        // warnings are dropped.
        checkLevel(level);
        std::vector<std::size_t> sizes;
        for (const Piece& piece : level.pieces) {
            if (piece.kind->type == ObjectType::Wall) {
                sizes.push_back(piece.cells().size());
            }
        }
        return sizes;
    };
    EXPECT_EQ(wallCells("rock 0..5 0..5 10..15"), std::vector<std::size_t>(8, 27));
    EXPECT_EQ(wallCells("rock 0..2 0..2 10..12, moving 0 0 10 by 2 0 0, hollow 0..2 2 10..12").size(), 27 - 3 - 9);
}

TEST(LevelCompiler, NamesTheLineOfEachMistake) {
    // Removing the idea leaves its line empty, so the later line numbers still hold. The wall3 at
    // 7 -1 1 reaches up to y 0 and over z 0 to 2, and so cuts into the lawn. In the front view a
    // smaller z is nearer, which is why things at z -3 cover the dog's start. The last rock leaves
    // the house its own cell but closes it in on four sides.
    const std::pair<std::string, const char*> cases[] = {
        {replaced(SOUND_LEVEL, "# A lawn.", ""), "a.level:1: a level begins with its idea"},
        {SOUND_LEVEL + "grass 0 0 5", "a.level:9: \"grass\" is none of"},
        {SOUND_LEVEL + "ground 0 0.5 5", "a.level:9: \"0.5\" is no whole number"},
        {SOUND_LEVEL + "ground 0..5/2 0 5", "a.level:9: the steps"},
        {SOUND_LEVEL + "ground 0 0 5 lives 2", "a.level:9: \"lives\" has no meaning"},
        {SOUND_LEVEL + "ground 0 0 5 as lawn", "a.level:9: line 3 has the label"},
        {SOUND_LEVEL + "moving 0 0 5 by 1 1 0", "a.level:9: a moving platform needs"},
        {SOUND_LEVEL + "wall3 7 -1 1", "a.level:9: wall3 at 7 -1 1 (line 9) overlaps ground"},
        {SOUND_LEVEL + "moving 7 0 5 by 0 0 -9", "a.level:9: moving at 7 0 5 (line 9) runs into ground"},
        {SOUND_LEVEL + "sheep 7 7 7", "3 white sheep, this one has 4"},
        {replaced(SOUND_LEVEL, "house", "ground"), "1 house, this one has 0"},
        {SOUND_LEVEL + "prohibited 0 0 -3", "a.level:2: the dog must start in the open"},
        {SOUND_LEVEL + "wall3 0 2 -3", "a.level:2: the dog must start in the open"},
        {replaced(SOUND_LEVEL, "dog 0", "dog -1"), "a.level:2: in the front view there is no platform"},
        {SOUND_LEVEL + "rock 8..10 5 -1..1", "a.level:8: house at 9 5 0 (line 8) is hidden in all four views"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&source = text] { check(source); }, ThrowsMessage<SourceError>(HasSubstr(message)));
    }
}

TEST(LevelCompiler, WarnsWhereThePictureAndThePhysicsDisagree) {
    // A platform that moves with nothing before or behind it gives no warning.
    EXPECT_THAT(check(SOUND_LEVEL + "moving 0..2 9 9 by 0 3 0"), IsEmpty());

    // The walls at z 5 stand before the platform at z 9: at x 0 over its start, at x 2 over the
    // middle of its way. The black sheep is moved to the same x and y as the white one at 4 3 0,
    // but farther back.
    const std::pair<std::string, const char*> cases[] = {
        {SOUND_LEVEL + "moving 0 9 9 by 4 0 0, wall1 0 9 5", "drawn but not solid"},
        {SOUND_LEVEL + "moving 0 9 9 by 4 0 0, wall1 2 9 5", "stays solid while it passes behind"},
        {SOUND_LEVEL + "moving 7 0 -9 by 0 3 0, wall11 7 0 9", "uncovers something"},
        {SOUND_LEVEL + "breaking 0 9 5, prohibited 0 9 9", "the dog lands on what is behind it"},
        {replaced(SOUND_LEVEL, "black 5 4 0", "black 4 3 5"), "cannot be touched"},
    };
    for (const auto& [text, message] : cases) {
        // `ElementsAre` with one matcher also demands that there is no second warning.
        EXPECT_THAT(check(text), ElementsAre(HasSubstr(message)));
    }
}

TEST(RouteParser, NamesTheLineOfEachMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"take white1\nland moon\nhouse", "a.route:2: the level has no platform \"moon\""},
        {"take lawn, house", "a.route:1: the level has no sheep \"lawn\""},
        {"land 0 0 1, house", "a.route:1: the level has no platform at 0 0 1"},
        {"turn round, house", "a.route:1: \"round\" is none of left, right"},
        {"hint, house", "a.route:1: the level has only 0 hints"},
        {"take black", "a route ends with \"house\""},
        {"house, take black", "a route ends with \"house\""},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([route = text] { parseRoute(route, "a.route", parseLevel(SOUND_LEVEL, "a.level")); },
                    ThrowsMessage<SourceError>(HasSubstr(message)));
    }
}

} // namespace
} // namespace zubble
