/*
 * Owns the systems of play and the dog's components across levels, and sets up and clears what
 * belongs to a single level. The constructor registers the systems that stay for good.
 * `beginLevel` adds the rest, equips the dog's entity and brings the bodies into line with the
 * current view; `endLevel` removes those systems, the entities and the dog's body. The two must be
 * called in pairs.
 */
#include "play/play_world.h"

#include "model/game_main_model.h"
#include "platform/core/contract.h"
#include "platform/scene/scene.h"
#include "world/game_object_factory.h"

namespace zubble {

namespace {

// `InitObjectSystem` ranks ahead of the others because the components it attaches are the ones
// that the display systems look for.
constexpr int INIT_PRIORITY = 1;
constexpr int PLACEMENT_PRIORITY = 2;
constexpr int PLAY_PRIORITY = 3;

// Hands the hub back so that the check can sit in the initialiser list, which already dereferences
// `hub.scene`. A check in the constructor's body would come too late.
Settings& wired(Settings& hub) {
    expects(hub.scene && hub.space && hub.gameModel, "PlayWorld was made before the hub's scene, space and game model");
    return hub;
}

} // namespace

PlayWorld::PlayWorld(Settings& hub, Engine& entityEngine, GameObjectFactory& objectFactory)
    : settings(wired(hub)), engine(entityEngine), factory(objectFactory), viewManager(hub.scene->camera),
      projection(hub, engine, viewManager, standing), initObjectSystem(hub, factory),
      gameObjectSystem(factory, *hub.scene), gameCubeSystem(factory, *hub.scene), playerAnimSystem(hub.runtime.timers),
      movingPlatformSystem(viewManager), renderPlayerSystem(viewManager),
      cameraSystem(hub.runtime.tweens, hub.scene->camera), playerCollisionSystem(hub, player),
      animationOnDemandSystem(factory.animations), bouncyObjectsSystem(hub.runtime.tweens, viewManager),
      hintSystem(engine), lifeLimitSystem(hub, factory) {
    viewManager.init();
    // The one body of the dog for all levels. `setUpPlayer` ties it to each new entity.
    player.physics->body = GameObjectFactory::getPhysicsBody(ObjectType::Player);
    settings.playerAnimSystem = &playerAnimSystem;
    settings.animationRequestedSignal.add(_scope, &animationOnDemandSystem, &AnimationOnDemandSystem::request);

    engine.addSystem(worldPhysicsSystem, PLACEMENT_PRIORITY);
    engine.addSystem(initObjectSystem, INIT_PRIORITY);
    engine.addSystem(gameObjectSystem, PLACEMENT_PRIORITY);
    engine.addSystem(gameCubeSystem, PLAY_PRIORITY);
    engine.addSystem(playerAnimSystem, PLAY_PRIORITY);
    engine.addSystem(movingPlatformSystem, PLAY_PRIORITY);
}

void PlayWorld::beginLevel() {
    projection.setupClosestObjectsMap();
    for (System* system : levelSystems()) {
        engine.addSystem(*system, PLAY_PRIORITY);
    }
    setUpPlayer();
    projection.updatePhysicsWorldObjectsCommand(viewManager.currentViewModel());
}

void PlayWorld::endLevel() {
    settings.gameModel->lowestY = GameMainModel::NO_LOWEST_Y;
    hintSystem.hintModel.destroy();
    viewManager.cleanUp();
    for (System* system : levelSystems()) {
        engine.removeSystem(*system);
    }
    // The systems registered in the constructor are still in the engine, so their `nodeRemoved`
    // clears faces, scene nodes and bodies as the entities go.
    engine.removeAllEntities();
    // `player` keeps the dog's body beyond the life of its entity, so the body is taken out of the
    // space by name.
    player.physics->setSpace(nullptr);
    factory.reset();
}

// Adding and removing share this list, so the two cannot drift apart. Change the array's size
// along with the entries: a size too large would leave null pointers, which both loops
// dereference.
std::array<System*, 8> PlayWorld::levelSystems() {
    return {
        &renderPlayerSystem,  &cameraSystem, &playerCollisionSystem, &animationOnDemandSystem, &animationInfinitySystem,
        &bouncyObjectsSystem, &hintSystem,   &lifeLimitSystem};
}

void PlayWorld::setUpPlayer() {
    Entity& entity = engine.entityNamed(PLAYER_ENTITY_NAME);
    entity.add(player.display);
    entity.add(player.rotation);
    entity.add(player.physics);
    // The link is a weak pointer, so the lasting body does not keep the entity of a finished level
    // alive.
    WorldBodyData::of(player.body()).entity = entity.weak_from_this();

    // This comes after the display component has joined the entity, because that is when
    // `GameObjectSystem` fills an empty `displayableContainer`. Earlier, the camera could be
    // handed a null node or the one from the level before.
    cameraSystem.init(player.display->displayableContainer);
    renderPlayerSystem.init(*player.display, player.physics, player.rotation);
}

} // namespace zubble
