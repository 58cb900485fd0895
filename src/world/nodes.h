#pragma once

#include "model/level_components.h"
#include "platform/ecs/entity.h"
#include "world/animation_components.h"
#include "world/display_components.h"
#include "world/physics_components.h"
#include "world/state_components.h"

#include <tuple>

namespace zubble {

/// Every object of a level.
struct InitNode {
    EntityPtr entity;
    std::shared_ptr<TypeC> typeComponent;
    std::shared_ptr<PosC> positionComponent;
    static constexpr std::tuple FIELDS{&InitNode::typeComponent, &InitNode::positionComponent};
};

/// The dog, the sheep and the dog house.
struct GameObjectNode {
    EntityPtr entity;
    std::shared_ptr<TypeC> typeComponent;
    std::shared_ptr<PosC> positionComponent;
    std::shared_ptr<DisplayC> displayComponent;
    static constexpr std::tuple FIELDS{&GameObjectNode::typeComponent, &GameObjectNode::positionComponent,
                                       &GameObjectNode::displayComponent};
};

/// Walls and platforms.
struct GameCubeNode {
    EntityPtr entity;
    std::shared_ptr<TypeC> typeComponent;
    std::shared_ptr<PosC> positionComponent;
    std::shared_ptr<GameCubeDisplayC> cubeDisplayComponent;
    std::shared_ptr<CubeC> cubeComponent;
    static constexpr std::tuple FIELDS{&GameCubeNode::typeComponent, &GameCubeNode::positionComponent,
                                       &GameCubeNode::cubeDisplayComponent, &GameCubeNode::cubeComponent};
};

/// Whatever takes part in the physics of some view, apart from the dog.
struct WorldPhysicsNode {
    EntityPtr entity;
    std::shared_ptr<TypeC> typeC;
    std::shared_ptr<PosC> posC;
    std::shared_ptr<WorldPhysC> worldPhysC;
    static constexpr std::tuple FIELDS{&WorldPhysicsNode::typeC, &WorldPhysicsNode::posC,
                                       &WorldPhysicsNode::worldPhysC};
};

/// Moving platforms, once the projection has given them bodies.
struct MovingObjectsNode {
    EntityPtr entity;
    std::shared_ptr<PosC> positionComponent;
    std::shared_ptr<GameCubeDisplayC> cubeDisplayComponent;
    std::shared_ptr<MovingC> movingEndComponent;
    std::shared_ptr<MovingDataC> movingDataComponent;
    std::shared_ptr<WorldPhysC> physicsComponent;
    static constexpr std::tuple FIELDS{&MovingObjectsNode::positionComponent, &MovingObjectsNode::cubeDisplayComponent,
                                       &MovingObjectsNode::movingEndComponent, &MovingObjectsNode::movingDataComponent,
                                       &MovingObjectsNode::physicsComponent};
};

/// The platforms on which a tutorial shows its hints.
struct HelperNode {
    EntityPtr entity;
    std::shared_ptr<HelperC> helperComponent;
    std::shared_ptr<TypeC> typeComponent;
    static constexpr std::tuple FIELDS{&HelperNode::helperComponent, &HelperNode::typeComponent};
};

/// The sheep.
struct BouncyObjectsNode {
    EntityPtr entity;
    std::shared_ptr<BouncyC> bouncyC;
    std::shared_ptr<DisplayC> displayC;
    static constexpr std::tuple FIELDS{&BouncyObjectsNode::bouncyC, &BouncyObjectsNode::displayC};
};

/// The dog, from the moment that its mesh is built.
struct PlayerFacesNode {
    EntityPtr entity;
    std::shared_ptr<PlayerFacesC> facesC;
    static constexpr std::tuple FIELDS{&PlayerFacesNode::facesC};
};

/// The dog, only while one of its face animations is attached.
struct PlayerNode {
    EntityPtr entity;
    std::shared_ptr<PlayerPhysC> playerPhysC;
    std::shared_ptr<AnimOnDemandC> animOnDemandC;
    static constexpr std::tuple FIELDS{&PlayerNode::playerPhysC, &PlayerNode::animOnDemandC};
};

/// Whatever is playing a one-shot animation.
struct AnimationOnDemandNode {
    EntityPtr entity;
    std::shared_ptr<AnimOnDemandC> animC;
    static constexpr std::tuple FIELDS{&AnimationOnDemandNode::animC};
};

/// Whatever has an endless animation.
struct AnimationInfinityNode {
    EntityPtr entity;
    std::shared_ptr<AnimInfinityC> animInfinityC;
    static constexpr std::tuple FIELDS{&AnimationInfinityNode::animInfinityC};
};

/// Breaking platforms.
struct LifeLimitNode {
    EntityPtr entity;
    std::shared_ptr<LifeC> lifeC;
    std::shared_ptr<CurrentLifeC> currentLifeC;
    static constexpr std::tuple FIELDS{&LifeLimitNode::lifeC, &LifeLimitNode::currentLifeC};
};

} // namespace zubble
