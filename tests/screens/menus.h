/*
 * Builds the menu screens on one stage, so that tests can enter them, touch them and read what is
 * shown. The constructor wires the models, the stage and the creator into the settings, listens
 * for requests and sounds, and only then creates the screens. Touches go in as shares of the stage
 * and come back as the request they caused; what is visible is found by walking the display tree.
 * Time passes only when a test runs it, or while a helper does.
 */
#pragma once

#include "model/game_main_model.h"
#include "model/level_model.h"
#include "model/level_rating.h"
#include "platform/display/stage.h"
#include "platform/ecs/engine.h"
#include "screens/level_complete_screen.h"
#include "screens/level_selection_screen.h"
#include "screens/loading_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/menu_background.h"
#include "screens/shop_screen.h"
#include "screens/sounds_buttons.h"
#include "screens/world_selection_screen.h"
#include "support/test_assets.h"
#include "world/game_object_factory.h"
#include "world/gpu2d_creator.h"

#include <utility>

namespace zubble {

/// The menu screens on a stage with the shipped pictures. Their requests are noted, and nobody carries them out.
struct Menus : TestAssets {
    Stage stage;
    Engine engine;
    GameMainModel game{settings};
    LevelModel levels{engine, settings};
    Gpu2dCreator creator{assets};
    GameObjectFactory factory{settings, assets};
    ScreenConsts screens;
    std::unique_ptr<SoundsButtons> switches;
    std::vector<ActionPtr> actions;
    std::vector<std::string> sounds;
    // Declared last and so destroyed first, before the lists and the stage that the handlers tied
    // to it write to.
    Scope scope;

    explicit Menus(Point size = {1280, 720}) : TestAssets(size), stage(size.x, size.y) {
        // The settings hold the addresses of this object's own members, so a Menus has to stay
        // where it was built. They are set before the screens are created from these settings.
        settings.stage = &stage;
        settings.gameModel = &game;
        settings.levelModel = &levels;
        settings.creator = &creator;
        settings.actionRequestedSignal.add(scope, [this](ActionPtr action) { actions.push_back(std::move(action)); });
        settings.soundRequestedSignal.add(scope, [this](std::string_view name, double) { sounds.emplace_back(name); });
        runtime.ticks.add(scope, [this](double seconds) { stage.frameClock.advance(seconds); });
        assets.initializeBasicAssets();
        run(0.1);
        levels.doLevelActivation();
        levels.setCurrentLevelData(level(0, 0));
        // Set before the switches are built and entered, so they start with the sound off and the
        // music as stored.
        game.IS_SOUND_MUTED.value = 1;

        const ScreenContext context{settings, screens, factory};
        switches = std::make_unique<SoundsButtons>(context);
        switches->enter();
        // The order of adding is the order of drawing: the background lies lowest, and the
        // searches below find later screens last.
        stage.addChild(screens.MENU_BACKGROUND.create(context).visual());
        stage.addChild(screens.MAIN_MENU_SCREEN.create(context, *switches).visual());
        stage.addChild(screens.WORLD_SELECTION_SCREEN.create(context).visual());
        stage.addChild(screens.LEVEL_SELECTION_SCREEN.create(context).visual());
        stage.addChild(screens.LEVEL_COMPLETE_SCREEN.create(context).visual());
        stage.addChild(screens.LOADING_SCREEN.create(context).visual());
        stage.addChild(screens.SHOP_SCREEN.create(context).visual());
    }

    SingleLevelData& level(int world, int index, bool bonus = false) {
        // The level has to exist, as the result is dereferenced at once.
        return *levels.levelsDataCollection.findLevel(world, index, bonus);
    }

    /// Gives the first normal levels of a world three stars and a black sheep each.
    void win(int world, int count) {
        for (int index = 0; index < count; ++index) {
            level(world, index).levelResult = LevelResults{.stars = 3, .blackSheepQuantity = 1};
        }
        // The activations work from the stored results, so they come after all of them are set.
        // For example, win(0, 9) leaves world 0 with 27 stars and 9 black sheep.
        levels.doLevelBlackActivation();
        levels.doLevelActivation();
    }

    void show(AScreen& screen, VarsPtr vars = nullptr) {
        screen.enter(std::move(vars));
        // Steps single frames until the entry is over, however long that screen takes.
        while (!screen.isEntered()) {
            run(0);
        }
    }

    void hide(AScreen& screen) {
        screen.exit();
        run(0.6);
    }

    /// In shares of the stage. Gives the request that the touch caused, or one without an id.
    Action drag(Point from, Point to) {
        constexpr int STEPS = 10;
        stage.beginTouch(0, from * stage.size);
        for (int step = 1; step <= STEPS; ++step) {
            // A frame passes before each move, so the screens see a gradual drag and not one jump.
            // From 0.6 to 0.4, step 5 of 10 is at 0.5.
            run(0);
            stage.moveTouch(0, (from + (to - from) * (1.0 * step / STEPS)) * stage.size);
        }
        stage.endTouch(0, to * stage.size);
        // Empties the list, including requests noted before this touch, and gives a copy of the
        // latest one.
        const auto caused = std::exchange(actions, {});
        return caused.empty() ? Action{} : *caused.back();
    }

    Action tap(Point at) { return drag(at, at); }

    /// Everything of that class that can be seen, in the order of drawing.
    template <typename Object>
    std::vector<const Object*> seen() const {
        std::vector<const Object*> found;
        collect(stage, found);
        return found;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const TextField* field : seen<TextField>()) {
            found.push_back(field->text);
        }
        return found;
    }

    int pictures(std::string_view name) const {
        return static_cast<int>(std::ranges::count(seen<Image>(), creator.getTexture(name), &Image::texture));
    }

    /// The middle of the topmost such text, in shares of the stage.
    Point whereIs(const std::string& text) const {
        // Later matches overwrite earlier ones, which leaves the topmost. If the text is not
        // shown, value() throws and the test fails there.
        std::optional<Point> middle;
        for (const TextField* field : seen<TextField>()) {
            if (field->text == text) {
                middle = field->globalBounds().center() / stage.size;
            }
        }
        return middle.value();
    }

private:
    template <typename Object>
    static void collect(const DisplayObject& object, std::vector<const Object*>& found) {
        // Opacity is judged object by object and not multiplied: a child at 0.6 within a parent at
        // 0.6 is still seen, though less than half opaque in effect. A parent below 0.5 hides its
        // whole subtree.
        if (!object.visible || object.alpha < 0.5) {
            return;
        }
        if (const auto* wanted = dynamic_cast<const Object*>(&object)) {
            found.push_back(wanted);
        }
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            for (const DisplayObjectPtr& child : sprite->children()) {
                collect(*child, found);
            }
        }
    }
};

} // namespace zubble
