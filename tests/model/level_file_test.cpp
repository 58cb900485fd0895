/*
 * Tests how a level gets from its text into the engine: the packer that shortens the text, the
 * names given to entities, and the reader that turns components and entities into game objects.
 * The fixture writes a text where the current level's file is expected, loads it through the level
 * model, and counts the signals for success and failure. A bad file must leave one line of report
 * and no entities. Most bad files are `LEVEL` with a single value changed.
 */
#include "model/level_components.h"
#include "model/packer.h"
#include "model_fixture.h"
#include "platform/storage/temp_folder.h"

#include <nlohmann/json.hpp>

namespace zubble {
namespace {

using Json = nlohmann::json;

// Small but full of permitted oddities. Numbers come as int, Number and String, "colour" is no
// known property, component 2 is shared by all three entities, component 6 is used by none, and
// "lift" refers to a component 99 that does not exist.
const Json LEVEL = Json::parse(R"({
  "components": [
    {"id": 1, "type": "c::TypeC", "properties": {"type": {"type": "String", "value": "player"}}},
    {"id": 2, "type": "c::PosC", "properties": {"x": {"type": "int", "value": -2}, "y": {"type": "Number", "value": 3.5},
                                                "z": {"type": "String", "value": "4"}, "colour": [1, 2]}},
    {"id": 3, "type": "c::TypeC", "properties": {"type": {"type": "String", "value": "p"},
                                                 "subType": {"type": "String", "value": "p_moving"}}},
    {"id": 4, "type": "c::CubeC", "properties": {"walls": {"type": "uint", "value": 5}}},
    {"id": 5, "type": "c::MovingC", "properties": {"x": {"type": "int", "value": 6}}},
    {"id": 6, "type": "c::LifeC", "properties": {}},
    {"id": 7, "type": "c::TypeC", "properties": {"type": {"type": "String", "value": "wall"},
                                                 "subType": {"type": "String", "value": "wall_7"}}}
  ],
  "entities": [
    {"name": "player", "components": [1, 2]},
    {"name": "lift", "components": [3, 2, 4, 5, 99]},
    {"name": "wall", "components": [7, 2, 4]}
  ]})");

// Sets the value at a JSON pointer and creates the keys that are missing on the way, so a case can
// also add a property such as "time". Array places count from 0: /components/5 is the component
// with id 6.
std::string levelWith(const char* pointer, const Json& value) {
    Json level = LEVEL;
    level[Json::json_pointer(pointer)] = value;
    return level.dump();
}

struct LevelFileTest : testing::Test, ModelRun {
    TempFolder folder;
    int completions = 0;
    int failures = 0;

    LevelFileTest() {
        settings.dataFolder = folder.path();
        // The level at world 0, index 1 is read from level/_Ben.json, the name that `load` writes
        // and the error reports must contain.
        levels.setCurrentLevelData(level(0, 1));
        levels.loadingComplete.add(scope, [this] { ++completions; });
        levels.loadingFailed.add(scope, [this] { ++failures; });
    }

    /// Gives what was reported.
    std::string load() {
        // Clears what an earlier load left, so the counts that follow belong to this load alone.
        engine.removeAllEntities();
        completions = failures = 0;
        testing::internal::CaptureStderr();
        levels.loadCurrentLevel();
        return testing::internal::GetCapturedStderr();
    }

    std::string load(const std::string& text) {
        folder.write("level/_Ben.json", text);
        return load();
    }
};

// A token is a number between two ampersands. Here 1, 12 and 0 are replaced, while a number that
// is unknown, has a leading zero or a sign, is too long or is not closed stays in the text as it
// is.
TEST(Packer, UnpacksWholeTokensOnly) {
    EXPECT_EQ(Packer::unpack("&1&&12&&0&"), R"("entities":"c::PosC""components":)");
    for (const char* text : {"plain", "&45&", "&01&", "&1", "&&", "&-1&", "&99999999999999999999999&", "&"}) {
        EXPECT_EQ(Packer::unpack(text), text);
    }
}

// Packing must also shorten the text, so a packer that did nothing would fail.
TEST(Packer, UnpackingUndoesPacking) {
    for (const std::string& text : {LEVEL.dump(), std::string(R"("value":1"name":"time":)")}) {
        EXPECT_LT(Packer::pack(text).size(), text.size());
        EXPECT_EQ(Packer::unpack(Packer::pack(text)), text);
    }
}

TEST(EntityId, WritesEachCoordinateInItsShortestForm) {
    // Negative zero must be written as "0", or the same place could have two names.
    EXPECT_EQ(createEntityId(3, -2, -0.0), "3_-2_0");
    // 10000 must not turn into an exponent such as 1e+04.
    EXPECT_EQ(createEntityId(0.5, 0.1, 10000), "0.5_0.1_10000");
}

TEST_F(LevelFileTest, LoadsPackedAndPlainTextWithDefaultsAndStrayEntries) {
    // Here the entities come before the components they refer to, so the reader cannot resolve the
    // ids as it goes.
    const std::string reordered = "{\"entities\":" + LEVEL["entities"].dump() +
                                  ", \"notes\": [1, {}], \"components\":" + LEVEL["components"].dump() + "}";
    for (const std::string& text : {Packer::pack(LEVEL.dump()), LEVEL.dump(2), reordered}) {
        EXPECT_EQ(load(text), "");
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(levels.levelResetCounter(), -1);
        ASSERT_EQ(engine.entityCount(), 3U);

        const Entity& lift = *engine.getEntityByName("lift");
        const PosC& position = *lift.get<PosC>();
        // The string "4" was read as the number 4, and 3.5 kept its fraction.
        EXPECT_EQ(createEntityId(position.x, position.y, position.z), "-2_3.5_4");
        // Entities that share a component in the file each get their own object, so moving the
        // lift does not move the player.
        EXPECT_NE(&position, engine.getEntityByName("player")->get<PosC>());
        EXPECT_EQ(lift.get<TypeC>()->subType, SubType::PlatformMoving);
        EXPECT_EQ(lift.get<TypeC>()->id, "lift");
        EXPECT_EQ(lift.get<MovingC>()->x, 6);
        // The file gives no time for the lift, so 3 is the default.
        EXPECT_EQ(lift.get<MovingC>()->time, 3);
        // The walls value 5 is binary 0101: bits 0 and 2 are set, bit 3 is not.
        EXPECT_TRUE(lift.get<CubeC>()->hasFace(2));
        EXPECT_FALSE(lift.get<CubeC>()->hasFace(3));
        EXPECT_EQ(getScale(engine.getEntityByName("wall")->get<TypeC>()->subType), 7);
    }
}

TEST_F(LevelFileTest, AnotherFileCanStandIn) {
    // Nothing has been written to the folder yet, so the level's own file is missing.
    EXPECT_THAT(load(), isOneLineWith("_Ben.json", "No such file"));
    settings.levelFileOverride = folder.write("other.json", LEVEL.dump());
    EXPECT_EQ(load(), "");
    EXPECT_EQ(completions, 1);
}

TEST_F(LevelFileTest, ABadFileIsRefusedWholeWithItsCause) {
    // Nesting this deep would exhaust the stack of a reader that called itself for each bracket.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // Covers broken JSON, wrong shapes, unknown types, entities that lack a component their type
    // needs, and numbers out of range; `lifes` may be 1 to 3. The line break in the name of the
    // unknown component must be reported as a space. In the last case the lift goes from (-2, 3.5,
    // 4) to (6, 0, 0), a distance of the square root of 92.25, about 9.60469, in 0.001 seconds,
    // which gives 9604.69 cubes a second.
    const std::pair<std::string, std::string> cases[] = {
        {"", "JSON"},
        {LEVEL.dump().substr(0, 300), "JSON"},
        {"{\"components\": [1e999]}", "JSON"},
        {deep, "components"},
        {R"({"components": [{"id": 1, "type": "c::TypeC", "properties": {"type": {"value": )" + deep + "}}}]}",
         "value"},
        {levelWith("/entities", 7), "entities"},
        {levelWith("/components/5/type", "c::Ghost\nC"), "c::Ghost C"},
        {levelWith("/components/6/properties/type/value", "cloud"), "cloud"},
        {levelWith("/components/2/properties/subType/value", "wall_7"), "wall_7"},
        {levelWith("/entities/2/name", "lift"), "lift"},
        {levelWith("/entities/0/name", "dog"), "player"},
        {levelWith("/entities/0/components", {7, 2, 4}), "player"},
        {levelWith("/entities/0/components", {1}), "PosC"},
        {levelWith("/entities/2/components", {2, 4}), "TypeC"},
        {levelWith("/entities/2/components", {7, 2}), "CubeC"},
        {levelWith("/entities/1/components", {3, 2, 4}), "MovingC"},
        {levelWith("/components/2/properties/subType/value", "p_life_limit"), "LifeC"},
        {levelWith("/components/2/properties/subType/value", "p_frenzy"), "TimerC"},
        {levelWith("/components/1/properties/x/value", 1e30), "\"x\""},
        {levelWith("/components/1/properties/x/value", "nan"), "\"x\""},
        {levelWith("/components/3/properties/walls/value", nullptr), "walls"},
        {levelWith("/components/5/properties/lifes/value", 0), "lifes"},
        {levelWith("/components/5/properties/lifes/value", 4), "lifes"},
        {levelWith("/components/4/properties/time/value", 0), "time"},
        {levelWith("/components/4/properties/time/value", 0.001), "platform \"lift\" goes at 9604.69 cubes a second"},
    };
    for (const auto& [text, cause] : cases) {
        SCOPED_TRACE(cause);
        EXPECT_THAT(load(text), isOneLineWith("_Ben.json", cause));
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(completions, 0);
        // Refused whole: not even the entities that were sound may reach the engine.
        EXPECT_EQ(engine.entityCount(), 0U);
    }
}

} // namespace
} // namespace zubble
