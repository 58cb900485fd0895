#pragma once

#include "model/level_components.h"
#include "platform/display/quad.h"
#include "platform/display/sprite.h"
#include "world/animation_factory.h"
#include "world/display_components.h"

namespace zubble {

/// Makes what the physics and the scene need of a level's objects, and two pieces for the screens.
/// Meshes and faces need the world assets, and wear the frames of the current world.
class GameObjectFactory {
public:
    /// The scale of a sheep's mesh while it is in play.
    static constexpr double SHEEP_SCALE = 2 * Settings::specialRadiusUnit;

    GameObjectFactory(const Settings& settings, const GameAssetsManager& assets);

    /// A body at the origin, in no space, whose `WorldBodyData` names no entity yet. Null for a kind without one.
    static BodyPtr getPhysicsBody(ObjectType type, SubType subType = SubType::None);
    /// The same for the sensor round a sheep.
    static BodyPtr getProximityBody();

    /// A new sphere, with its animations attached to the entity, for the dog or a sheep; else null.
    SceneNodePtr getDisplayObject(Entity& entity);
    /// The dog house, which is the same node for every entity; else null.
    SceneNodePtr get3DModelObject(const Entity& entity) const;
    /// Builds the faces of a wall or a platform into its `GameCubeDisplayC`, all hidden and in no scene.
    void setFaces(Entity& entity);

    /// What the colours of a cube's side are multiplied by.
    double getBrightnessBySide(ObjectType type, Side side) const;
    /// Shows one frame of the world atlas on every face of a platform.
    void setTexture(const GameCubeDisplayC& cubeDisplay, std::string_view name) const;

    /// Starts the choice of variants and wall windows again, so that a level looks the same every time.
    void reset();

    /// The bolt with a power-up's icon to its right.
    SpritePtr createAllPowerUpsIcon(int powerUpId) const;
    /// The opaque, stage-sized gradient of a world's texture number; 0 is the gloom of a lost level.
    QuadBatchPtr getBackgroundByWorldId(int worldId) const;

    AnimationFactory animations;

private:
    MaterialPtr getMaterial(const Entity& entity, Side side);
    std::string nextPlatformFrame(const Entity& entity);
    Material nextWallWindow(int scale, Side side);

    const Settings& _settings;
    const GameAssetsManager& _assets;
    const GeometryPtr _quad;
    const GeometryPtr _playerSphere;
    const GeometryPtr _sheepSphere;
    int _platformVariant = 0;
    glm::ivec2 _wallTile{0};
};

} // namespace zubble
