/*
 * Completes a level's entities as they enter the engine and takes their scene nodes and bodies
 * away as they leave. `InitObjectSystem` attaches components according to type, and these let the
 * entities match the nodes of the display systems, which build or adopt the visuals and add them
 * to the scene. Another system links each body to its entity, so that a body can be traced back to
 * what it stands for.
 */
#include "play/object_systems.h"

#include "play/bouncy_objects_system.h"
#include "world/game_object_factory.h"

#include <numbers>

namespace zubble {
namespace {

constexpr double QUARTER_TURN = std::numbers::pi / 2;

// World units a frame at the fastest.
constexpr double SITTING_SHEEP_BOB = 0.002;
constexpr double FLYING_SHEEP_BOB = 0.007;
/// Flying sheep bob in step.
constexpr int FLYING_SHEEP_PHASE = 500;

} // namespace

void InitObjectSystem::nodeAdded(InitNode& node) {
    Entity& entity = *node.entity;
    const TypeC& type = *node.typeComponent;
    if (type.subType == SubType::PlatformMoving) {
        const glm::dvec3 start = toVector(*node.positionComponent);
        // The place from the level file is both the start of the run and the first checkpoint, so
        // a reset before any save returns the platform there.
        entity.add(std::make_shared<MovingDataC>(MovingDataC{.start = start, .savedPosition = start}));
    } else if (type.subType == SubType::PlatformLifeLimit) {
        entity.add(std::make_shared<CurrentLifeC>());
    }

    if (type.type == ObjectType::Wall || type.type == ObjectType::Platform) {
        entity.add(std::make_shared<GameCubeDisplayC>());
    } else if (isSheep(type.subType)) {
        initSheep(node);
    } else if (type.subType == SubType::SpecialHouse) {
        initHouse(entity);
    }
}

void InitObjectSystem::initSheep(const InitNode& node) {
    auto display = std::make_shared<DisplayC>();
    // The container is filled before the component joins the entity, so `GameObjectSystem` finds
    // it there and does not build a second one.
    display->displayableContainer = _factory.getDisplayObject(*node.entity);
    node.entity->add(std::move(display));

    // A sitting sheep starts at a random phase below `PHASE_COUNT`, so a group of them does not
    // move as one. Flying sheep share one fixed phase and bob further.
    const bool flies = node.typeComponent->subType == SubType::SpecialStarFly;
    node.entity->add(std::make_shared<BouncyC>(BouncyC{
        .y = node.positionComponent->y,
        .currentDySpeed = flies ? FLYING_SHEEP_PHASE : _settings.runtime.random.below(BouncyObjectsSystem::PHASE_COUNT),
        .yFactor = flies ? FLYING_SHEEP_BOB : SITTING_SHEEP_BOB,
    }));
}

void InitObjectSystem::initHouse(Entity& house) {
    auto display = std::make_shared<DisplayC>();
    display->displayableContainer = _factory.get3DModelObject(house);
    // `dir` counts quarter turns: a value of 3 gives -3 * pi / 2, which is -270 degrees about the
    // vertical axis.
    display->displayableContainer->setRotation(0, -QUARTER_TURN * house.require<DirC>().dir, 0);
    house.add(std::move(display));
}

void GameObjectSystem::nodeAdded(GameObjectNode& node) {
    // This is a reference, so a node built below is stored in the component, where `nodeRemoved`
    // later finds it.
    SceneNodePtr& container = node.displayComponent->displayableContainer;
    if (!container) {
        container = _factory.getDisplayObject(*node.entity);
    }
    container->name = node.entity->name();
    container->position = toVector(*node.positionComponent);
    _parent.addChild(container);
}

void GameObjectSystem::nodeRemoved(GameObjectNode& node) {
    // Moving the pointer out empties the component, which makes `nodeAdded` build a new node if
    // the component is used again. The local pointer keeps the old node alive until it has left
    // its parent.
    const SceneNodePtr container = std::move(node.displayComponent->displayableContainer);
    container->scope.reset();
    container->removeFromParent();
}

void GameCubeSystem::nodeAdded(GameCubeNode& node) {
    _factory.setFaces(*node.entity);
    node.cubeDisplayComponent->addFacesToParent(_parent);
}

void GameCubeSystem::nodeRemoved(GameCubeNode& node) {
    for (const Side side : ALL_SIDES) {
        node.cubeDisplayComponent->removeFace(side);
    }
}

void WorldPhysicsPositionSystem::nodeAdded(WorldPhysicsNode& node) {
    WorldBodyData::of(*node.worldPhysC->body).entity = node.entity;
    if (isSheep(node.typeC->subType)) {
        // The sensor is a second body, so it needs its own link to the entity.
        auto proximity = std::make_shared<ExtraWorldPhysC>();
        proximity->body = GameObjectFactory::getProximityBody();
        WorldBodyData::of(*proximity->body).entity = node.entity;
        node.entity->add(std::move(proximity));
    }
}

void WorldPhysicsPositionSystem::nodeRemoved(WorldPhysicsNode& node) {
    // `nodeAdded` gives this component to sheep alone, so for other entities there is nothing to
    // take out. The sensor must leave the space as well as the entity, or it would go on being
    // touched after its sheep is gone.
    if (const auto proximity = node.entity->remove<ExtraWorldPhysC>()) {
        proximity->setSpace(nullptr);
    }
    node.worldPhysC->setSpace(nullptr);
}

} // namespace zubble
