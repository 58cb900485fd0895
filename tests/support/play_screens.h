/*
 * Puts the game screen and the message popup on a stage over a test world, and turns touches into
 * a list of requests. The constructor first links stage, creator and level model to the settings
 * and listens to the request and sound signals, then creates the screens from a context that
 * carries those settings. Tests drag or tap and read `requests`.
 */
#pragma once

#include "model/level_model.h"
#include "platform/display/stage.h"
#include "screens/game_screen.h"
#include "screens/popup.h"
#include "screens/teleport_info_pop_up.h"
#include "support/test_world.h"
#include "world/gpu2d_creator.h"

#include <utility>

namespace zubble {

/// The game screen and its popups over a level's world. No controller answers: requests are only noted.
struct PlayScreens : TestWorld {
    StagePtr stage;
    Gpu2dCreator creator{assets};
    LevelModel level{engine, settings};
    ScreenConsts screens;
    const ScreenContext context{settings, screens, factory};

    std::vector<std::string_view> requests;
    ActionPtr lastRequest;
    std::vector<std::string> sounds;

    explicit PlayScreens(Point size = {1280, 720}) : TestWorld(size), stage(std::make_shared<Stage>(size.x, size.y)) {
        settings.stage = stage.get();
        settings.creator = &creator;
        settings.levelModel = &level;
        settings.actionRequestedSignal.add(scope, [this](const ActionPtr& action) {
            requests.push_back(action->id);
            lastRequest = action;
        });
        settings.soundRequestedSignal.add(scope, [this](std::string_view name, double) { sounds.emplace_back(name); });

        screens.INFO.create(context);
        screens.TELEPORT_INFO.create(context);
        stage->addChild(screens.GAME_SCREEN.create(context).visual());
        // Added after the game screen, so the popup lies above it and can keep touches from it.
        stage->addChild(screens.POPUP.create(context).visual());
        screens.GAME_SCREEN->forceImmediateEnter();
    }

    void drag(Point from, Point to) {
        stage->beginTouch(0, from);
        stage->moveTouch(0, to);
        stage->endTouch(0, to);
    }

    // A drag of no length: the touch begins, moves and ends at one point.
    void tap(Point position) { drag(position, position); }
    void tap(const ATouchButton& button) { tap(button.clickArea().globalBounds().center()); }

    // Returns the requests so far and leaves the list empty for the next check.
    std::vector<std::string_view> takeRequests() { return std::exchange(requests, {}); }
};

} // namespace zubble
