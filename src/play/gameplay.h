#pragma once

#include "play/checkpoint.h"
#include "play/collision_controller.h"
#include "play/frenzy_controller.h"
#include "play/mobile_game_control.h"
#include "play/play_flow.h"
#include "play/play_world.h"
#include "play/player_control_system.h"
#include "play/view_turns.h"
#include "play/zoom.h"

namespace zubble {

/// The rules of play, wired to each other. One serves every level of a run.
struct Gameplay {
    /// The touch controls are built into `controlLayer`.
    Gameplay(PlayWorld& playWorld, SoundManager& sounds, Sprite& controlLayer, FrameClipPtr frenzyIndicator)
        : world(playWorld), flow(world), zoom(world.settings, world.viewManager),
          gameControlProxy(controlLayer, world.settings), playerControlSystem(world, gameControlProxy, zoom),
          frenzyController(world, playerControlSystem, sounds, std::move(frenzyIndicator)),
          collisionController(world, flow, zoom, frenzyController), turns(world, flow),
          checkpoint(world, frenzyController) {
        flow.paused.add(_scope, &frenzyController, &FrenzyController::pause);
        flow.played.add(_scope, &frenzyController, &FrenzyController::resume);
    }

    /// Calls off whatever the present try has begun.
    void endTry() {
        playerControlSystem.resetMovement();
        collisionController.endTry();
        turns.cleanUp();
    }

    PlayWorld& world;
    PlayFlow flow;
    Zoom zoom;
    MobileGameControl gameControlProxy;
    PlayerControlSystem playerControlSystem;
    FrenzyController frenzyController;
    CollisionController collisionController;
    ViewTurns turns;
    Checkpoint checkpoint;

private:
    Scope _scope;
};

} // namespace zubble
