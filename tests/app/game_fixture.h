/*
 * Lets a test write a level in code and play it in the real game without a window. A `Sketch`
 * gathers entities and components as JSON; `play` writes its text over the level file in a
 * temporary folder, launches the game if none runs, and enters the level. From then on the helpers
 * steer by touches and let game time pass, and the accessors read the world directly. Those that
 * read the dog or the world need a level in play.
 */
#pragma once

#include "platform/storage/database.h"
#include "platform/storage/temp_folder.h"
#include "playtest/game_driver.h"
#include "screens/game_screen.h"
#include "screens/popup.h"
#include "world/assets_const.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zubble {

/// A small level, written as its file would be.
class Sketch {
public:
    using Fields = std::map<std::string, nlohmann::json>;

    explicit Sketch(glm::dvec3 dog) { addEntity("player", "player", "", dog); }

    /// The type follows from the sub-type's name. What the kind needs gets its defaults until `with` replaces them.
    Sketch& add(const std::string& subType, glm::dvec3 at) {
        // Up to the first underscore: `special_s_f` is a `special`, `wall_3` a `wall`.
        const std::string type = subType.substr(0, subType.find('_'));
        // Named after its place, so a test finds it again through `createEntityId` with the same
        // coordinates. Two objects in one place would share a name.
        addEntity(createEntityId(at.x, at.y, at.z), type, subType, at);
        if (type != "special") {
            with("CubeC", {{"walls", 15}});
        }
        return subType == "special_house" ? with("DirC", {}) : *this;
    }

    /// Plain platforms from `at` to `lastX`.
    Sketch& row(glm::dvec3 at, int lastX) {
        // `lastX` is included: from -3 to 10 makes 14 platforms. A start beyond it adds none.
        for (; at.x <= lastX; ++at.x) {
            add("p_b", at);
        }
        return *this;
    }

    /// Gives the last object a component.
    Sketch& with(const std::string& component, const Fields& fields) {
        // An object from the start, because without fields an untouched value would be written as
        // null.
        nlohmann::json properties = nlohmann::json::object();
        for (const auto& [name, value] : fields) {
            properties[name] = {{"type", value.is_string() ? "String" : "Number"}, {"value", value}};
        }
        // Ids count from 1 through the whole file, not for each entity, and the entity refers to
        // its component by this number.
        const std::size_t id = _file["components"].size() + 1;
        _file["components"].push_back({{"id", id}, {"type", "c::" + component}, {"properties", properties}});
        _file["entities"].back()["components"].push_back(id);
        return *this;
    }

    // Hints are numbered from 0 in the order of these calls, wherever they lie.
    Sketch& hint(int hintId, glm::dvec3 at) {
        return add("p_b", at).with("HelperC", {{"type", hintId}, {"order", _hints++}});
    }

    std::string text() const { return _file.dump(); }

private:
    void addEntity(const std::string& name, const std::string& type, const std::string& subType, glm::dvec3 at) {
        // The entity has to go in first, because `with` attaches to the last one.
        _file["entities"].push_back({{"name", name}});
        with("TypeC", {{"id", name}, {"type", type}, {"subType", subType}});
        with("PosC", {{"x", at.x}, {"y", at.y}, {"z", at.z}});
    }

    nlohmann::json _file;
    int _hints = 0;
};

/// A floor along which a rolling dog gathers every sheep and reaches the house.
inline Sketch meadow() {
    // The dog starts at x = 0 with all pick-ups and the house to its right, so holding right is
    // enough to win. Tests count on three white sheep here.
    return Sketch({0, 1, 0})
        .row({-3, 0, 0}, 10)
        .add("special_star", {2, 1, 0})
        .add("special_s_f", {3, 1, 0})
        .add("special_s_b", {4, 1, 0})
        .add("special_star", {5, 1, 0})
        .add("special_house", {8, 1, 0});
}

/// The whole game, on a fresh store, played by touches.
struct WholeGame : testing::Test {
    /// Longer than any transition of a screen or popup.
    static constexpr double SETTLE = 1.1;
    // Seconds that `turn` waits after its swipe, before tests read the new view.
    static constexpr double TURN = 0.75;

    // Declared before `options`, whose initialisers write into it, and before `game`, so that it
    // outlives both.
    TempFolder folder;
    DriverOptions options{
        .headless = {.host = {.dataFolder = ZUBBLE_SOURCE_DIR "/data", .storageFolder = folder.path() / "storage"}},
        .levelFile = folder.write("level.json", meadow().text())};
    std::unique_ptr<GameDriver> game;

    /// Also restarts the program.
    void launch() {
        // The old game has to end first: the assignment alone would build the new one while the
        // old one still held the store.
        game.reset();
        game = std::make_unique<GameDriver>(options);
    }

    void launchWith(int coins, int ofEachPowerUp) {
        // The first launch creates the store and the row that the update changes. The game is then
        // closed while the store is edited, and the second launch reads the result.
        launch();
        game.reset();
        Database(options.headless.host.storageFolder / "device")
            .execute("UPDATE gameData SET c = ?1, j = ?2, s = ?2, t = ?2", {coins, ofEachPowerUp});
        launch();
    }

    /// The default is no tutorial level.
    void play(const Sketch& level, int worldId = 0, int levelId = 1) {
        // Written before any launch and always to the same path, so a game that is already running
        // finds the new level there too.
        folder.write("level.json", level.text());
        if (!game) {
            launch();
        }
        game->play(worldId, levelId);
        // Discards the sounds of getting into the level, so that a test hears what follows.
        game->takeSounds();
    }

    void press(std::string_view picture, std::size_t index = 0) {
        game->tapButton(picture, index);
        game->wait(SETTLE);
    }

    void pressBack() {
        game->back();
        game->wait(SETTLE);
    }

    void turn(ScreenSide swipe) {
        game->swipe(swipe);
        game->wait(TURN);
    }

    void usePowerUp(int id) {
        press(AssetsConst::POWERUP_MAIN);
        // Does not wait after the tap; the caller decides how much time the power-up gets.
        game->tapButton(level().powerUpModel.powerUps().at(id).iconTextureName);
    }

    void steerUntil(ScreenSide side, const std::function<bool()>& condition) {
        game->hold(side);
        game->waitUntil("the end of the run", condition);
        game->release();
    }

    void runToTheHouse() {
        steerUntil(ScreenSide::Right, [&] { return game->screen() == "LEVEL_COMPLETE_SCREEN"; });
        game->wait(SETTLE);
    }

    void waitForResets(int count) {
        // Entering a level counts as the first reset, so 2 means the first death or fall. The
        // count must not have been passed already, since it is compared for equality.
        game->waitUntil("a reset", [&] { return resets() == count; });
    }

    /// Gives the lowest and the greatest height of the dog in that time.
    std::pair<double, double> heightsWithin(double seconds) {
        std::pair<double, double> heights(dog().y, dog().y);
        // Looks at every frame, as a peak between two longer waits would be missed: at 60 frames a
        // second, 1.5 seconds are 90 looks.
        for (long frame = 0; frame < std::lround(seconds * options.headless.framesPerSecond); ++frame) {
            game->wait(0);
            heights = {std::min(heights.first, dog().y), std::max(heights.second, dog().y)};
        }
        return heights;
    }
    // Each call plays on for that time, so asking for the highest and then the lowest measures two
    // successive stretches.
    double highestWithin(double seconds) { return heightsWithin(seconds).second; }
    double lowestWithin(double seconds) { return heightsWithin(seconds).first; }

    bool playRuns() {
        // Tells by the dog's height, so the dog must be bouncing or falling; one at rest looks
        // like a stopped game. The question itself lets 0.1 seconds pass.
        const double before = dog().y;
        game->wait(0.1);
        return dog().y != before;
    }

    /// In world units, in the plane of the view.
    glm::dvec2 dog() const { return game->world().player.body().position() * Settings::scaleFactorToUnit; }
    std::string_view view() const { return game->world().viewManager.currentViewModel().name; }
    LevelModel& level() const { return game->game().levelModel; }
    GameMainModel& model() const { return game->game().gameModel; }
    const Standing& standing() const { return game->world().standing; }
    GameScreen& gameScreen() const { return *game->game().screens.GAME_SCREEN; }
    int resets() const { return level().levelResetCounter(); }
    int held(int item) const { return level().powerUpModel.getCurrentQuantity(item); }
    int hint() const { return game->game().lifeCycle().awaitedHint(); }
    // Judged by the raised limit on the dog's spin.
    bool inFrenzy() const { return game->game().settings.maxAngularVelocity > Settings::MAX_ANGULAR_VELOCITY; }
};

using testing::Contains;
using testing::Not;
using testing::StartsWith;

} // namespace zubble
