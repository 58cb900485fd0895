#pragma once

#include "platform/ecs/engine.h"
#include "play/animation_systems.h"
#include "play/bouncy_objects_system.h"
#include "play/follow_system.h"
#include "play/hint_model.h"
#include "play/life_limit_system.h"
#include "play/moving_platform_system.h"
#include "play/object_systems.h"
#include "play/player.h"
#include "play/player_anim_system.h"
#include "play/player_collision_system.h"
#include "play/render_player_system.h"
#include "play/view_manager.h"
#include "play/view_projection.h"

#include <array>

namespace zubble {

class GameObjectFactory;

/// The dog, the views and the engine's systems: what the rules of play act on. It serves every level of a run.
class PlayWorld {
public:
    /// Adds the permanent systems to the engine. The hub's scene, space and game model must be set:
    /// `ContractError` otherwise.
    PlayWorld(Settings& hub, Engine& entityEngine, GameObjectFactory& objectFactory);

    /// Brings the entities that were just loaded to life: projects them, adds the level's systems and gives the
    /// player entity the dog's components.
    void beginLevel();
    /// Removes the level's systems, entities and bodies. Does no harm without a level.
    void endLevel();

    Settings& settings;
    Engine& engine;
    GameObjectFactory& factory;
    ViewManager viewManager;
    /// How the dog stands after the last turn.
    Standing standing;
    ViewProjection projection;
    Player player;

    // Always in the engine.
    WorldPhysicsPositionSystem worldPhysicsSystem;
    InitObjectSystem initObjectSystem;
    GameObjectSystem gameObjectSystem;
    GameCubeSystem gameCubeSystem;
    PlayerAnimSystem playerAnimSystem;
    MovingPlatformSystem movingPlatformSystem;

    // In the engine while a level is loaded.
    RenderPlayerSystem renderPlayerSystem;
    FollowSystem cameraSystem;
    PLayerCollisionSystem playerCollisionSystem;
    AnimationOnDemandSystem animationOnDemandSystem;
    AnimationInfinitySystem animationInfinitySystem;
    BouncyObjectsSystem bouncyObjectsSystem;
    HintSystem hintSystem;
    LifeLimitSystem lifeLimitSystem;

private:
    std::array<System*, 8> levelSystems();
    void setUpPlayer();

    Scope _scope;
};

} // namespace zubble
