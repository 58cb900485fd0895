/*
 * Runs the game headless and plays it through touches. Places come in as fractions of the stage
 * and are turned into stage points on the way to it. `waitUntil` runs frames until a condition
 * holds, and the waits for a screen or a level's start rest on it. `_fingers` remembers where each
 * finger is, so that a finger can be lifted without naming its place.
 */
#include "playtest/game_driver.h"

#include "app/main.h"
#include "platform/display/quad.h"
#include "screens/layout.h"
#include "screens/popup.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zubble {

namespace {

/// Out of the way of the fingers that a script numbers itself.
constexpr int TAPPING_FINGER = 1'000'000;
// A number of its own lets a script tap while the thumb holds a side.
constexpr int STEERING_THUMB = 1'000'001;
constexpr double LEVEL_START_SECONDS = 30;

// Parents come before their children. An invisible sprite is still visited itself, only its
// children are skipped, so a visitor that cares has to test `visible` on its own.
void forEachDescendant(const DisplayObject& object, const std::function<void(const DisplayObject&)>& visit) {
    visit(object);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object); sprite && sprite->visible) {
        for (const DisplayObjectPtr& child : sprite->children()) {
            forEachDescendant(*child, visit);
        }
    }
}

bool shows(const DisplayObject& object, const SubTexturePtr& picture) {
    bool found = false;
    forEachDescendant(object, [&](const DisplayObject& part) {
        const auto* image = dynamic_cast<const Image*>(&part);
        found = found || (image && image->visible && image->texture() == picture);
    });
    return found;
}

// Replaces whatever stage limits the caller set, so that places fit the game's own layout.
HeadlessOptions onTheGamesStage(HeadlessOptions options) {
    options.stage = Layout::STAGE_LIMITS;
    return options;
}

} // namespace

GameDriver::GameDriver(const DriverOptions& options)
    : _host(onTheGamesStage(options.headless), [&](const HostServices& services) {
          auto application = std::make_unique<Main>(services, options.levelFile);
          // The host receives the application, and `_main` merely points to it. It is set here
          // because the wait below already needs it.
          _main = application.get();
          return application;
      }) {
    // Connected before the first wait, so that sounds during the splash are recorded as well.
    host().services().audio.played.add(_scope, [this](const std::string& key) { _sounds.push_back(key); });
    waitUntil("the main menu", [this] { return !_main->showsSplash(); });
}

// The condition is tested before the first frame, so one that already holds costs no time, and one
// that comes true in the game's last frame still counts.
void GameDriver::waitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    const Clock& clock = host().services().runtime.clock;
    // The clock counts milliseconds: a wait of 30 seconds ends 30000 after now.
    const double deadline = clock.now() + seconds * 1000;
    while (!condition()) {
        if (host().exitCode()) {
            throw PlaytestError(fmt::format("the game ended before {}", what));
        }
        if (clock.now() >= deadline) {
            throw PlaytestError(fmt::format("waited {} s in vain for {}", seconds, what));
        }
        _host.frame();
    }
}

void GameDriver::waitForScreen(std::string_view slotName, double seconds) {
    waitUntil(
        slotName, [&] { return screen() == slotName && game().navigator().currentScreen().isEntered(); }, seconds);
}

void GameDriver::down(int finger, Point place) {
    _fingers[finger] = toStage(place);
    host().stage().beginTouch(finger, toStage(place));
}

void GameDriver::move(int finger, Point place) {
    // Without this test, the assignment below would quietly add a finger that never touched the
    // stage.
    if (!_fingers.contains(finger)) {
        throw PlaytestError(fmt::format("finger {} is not down", finger));
    }
    _fingers[finger] = toStage(place);
    host().stage().moveTouch(finger, toStage(place));
}

void GameDriver::up(int finger) {
    // `extract` takes the finger out and hands back its last place in one step; for an unknown
    // finger the result is empty.
    const auto lifted = _fingers.extract(finger);
    if (!lifted) {
        throw PlaytestError(fmt::format("finger {} is not down", finger));
    }
    host().stage().endTouch(finger, lifted.mapped());
}

// Both touches happen without a frame in between, so the effect may show only after a later wait.
void GameDriver::tap(Point place) {
    down(TAPPING_FINGER, place);
    up(TAPPING_FINGER);
}

// The inverse of the way in: a centre at 200 300 on a stage of 800 by 600 gives 0.25 0.5, ready
// for `tap`.
Point GameDriver::placeOf(const DisplayObject& object) {
    return object.globalBounds().center() / host().stage().size;
}

// Finds the places of buttons that a touch at their middle would really reach. An empty picture
// asks for all of them. The order is that of the display tree, which `tapButton` counts its index
// by.
std::vector<Point> GameDriver::buttons(std::string_view picture) {
    Stage& stage = host().stage();
    const SubTexturePtr wanted = game().gameAssetManager.getTexture(picture);
    std::vector<Point> places;
    forEachDescendant(stage, [&](const DisplayObject& object) {
        if (!object.useHandCursor || (!picture.empty() && !shows(object, wanted))) {
            return;
        }
        const Point middle = object.globalBounds().center();
        const DisplayObjectPtr reached = stage.hitTest(middle);
        // A middle outside the stage cannot be touched, so whatever the hit test finds there does
        // not count.
        const DisplayObject* hit = Rect{0, 0, stage.size.x, stage.size.y}.contains(middle) ? reached.get() : nullptr;
        // The touch may land on a part of the button, so the climb goes through the parents. If
        // something else covers the button, the climb ends at the root without meeting it, and the
        // button is left out.
        while (hit && hit != &object) {
            hit = hit->parent();
        }
        if (hit) {
            places.push_back(middle / stage.size);
        }
    });
    return places;
}

void GameDriver::tapButton(std::string_view picture, std::size_t index) {
    const std::vector<Point> places = buttons(picture);
    if (index >= places.size()) {
        throw PlaytestError(fmt::format("no button \"{}\" can be reached on {}", picture, screen()));
    }
    tap(places[index]);
}

void GameDriver::hold(ScreenSide side) {
    // Holding the same side again keeps the thumb down without a new touch, so this can be called
    // every frame.
    if (_held == side) {
        return;
    }
    // Both sides use the same finger, so it must be lifted before it can go down on the other one.
    release();
    _held = side;
    const MobileGameControl& control = game().gameplay().gameControlProxy;
    down(STEERING_THUMB, placeOf(side == ScreenSide::Left ? *control.leftButton : *control.rightButton));
}

void GameDriver::release() {
    // Clears `_held` while reading it, so a second release does nothing instead of lifting a
    // finger that is not down.
    if (std::exchange(_held, std::nullopt)) {
        up(STEERING_THUMB);
    }
}

SingleLevelData& GameDriver::unlock(int worldId, int levelId, bool bonus) {
    SingleLevelData* level = game().levelModel.levelsDataCollection.findLevel(worldId, levelId, bonus);
    if (!level) {
        throw PlaytestError("there is no such level");
    }
    // A result that is already there stays untouched; only a level without one gets an empty one.
    if (!level->levelResult) {
        level->levelResult.emplace();
    }
    return *level;
}

void GameDriver::play(int worldId, int levelId, bool bonus) {
    // A thumb still down from the level before would otherwise reach into the new one.
    release();
    game().settings.requestAction({.id = Actions::PLAY_GAME, .singleLevelData = &unlock(worldId, levelId, bonus)});

    using Phase = LevelLifeCycle::Phase;
    const LevelLifeCycle& lifeCycle = game().lifeCycle();
    // Ending on `None` too reports a failed start at once instead of after the full 30 seconds.
    // The first check comes before any frame, so the request itself must already have left `None`.
    waitUntil(
        "the level's start", [&] { return lifeCycle.phase() == Phase::Playing || lifeCycle.phase() == Phase::None; },
        LEVEL_START_SECONDS);
    if (lifeCycle.phase() == Phase::None) {
        throw PlaytestError("the level did not start");
    }
}

std::string_view GameDriver::screen() const {
    return game().screens.nameOf(&game().navigator().currentScreen());
}

std::optional<std::string> GameDriver::popup() const {
    const Popup& popup = *game().screens.POPUP;
    // A popup counts from the moment it begins to enter, not just when it is fully there.
    const bool shown = popup.isEntered() || popup.status() == StateStatusConsts::START_ENTER;
    return shown ? std::optional(popup.message()) : std::nullopt;
}

// The dog's body belongs to a physics space only while a level is set up, which is what this
// relies on.
bool GameDriver::inLevel() const {
    return world().player.body().space() != nullptr;
}

std::string GameDriver::state() {
    using Json = nlohmann::ordered_json;
    const LevelModel& level = game().levelModel;
    const std::optional<std::string> message = popup();
    // Without a popup the value is null, which keeps it apart from a popup with an empty message.
    Json state{{"screen", screen()},
               {"popup", message ? Json(*message) : Json()},
               {"hint", game().lifeCycle().awaitedHint()},
               {"coins", level.powerUpModel.getCurrentQuantity(PowerUpModel::COINS)},
               {"sounds", takeSounds()}};
    // These keys are missing outside a level, so a reader has to look for "dog" before using it.
    if (inLevel()) {
        const Body& dog = world().player.body();
        state.update({{"view", world().viewManager.currentViewModel().name},
                      {"control", hasControl()},
                      {"zoom", game().gameModel.currentZoom},
                      {"white", level.whiteSheepGathered()},
                      {"black", level.blackSheepGathered()},
                      {"resets", level.levelResetCounter()},
                      {"dog",
                       {{"x", dog.position().x * Settings::scaleFactorToUnit},
                        {"y", dog.position().y * Settings::scaleFactorToUnit},
                        {"depth", world().player.depth()},
                        {"vx", dog.velocity().x},
                        {"vy", dog.velocity().y},
                        {"spin", dog.angularVelocity}}}});
    }
    return state.dump();
}

GameController& GameDriver::game() const {
    return *_main->gameController();
}

} // namespace zubble
