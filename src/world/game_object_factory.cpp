/*
 * Builds what a level's entities look like and collide with, plus a background gradient and a
 * power-up icon. Bodies come from static functions that need no assets, while spheres and cube
 * faces take their frames from the atlas through `_assets`. Meshes share the geometries made in
 * the constructor, but each gets its own material, so animating or retexturing one leaves the
 * others alone. The platform variant and the wall tile move on with the faces that are made, so a
 * level's look depends on the order of the `setFaces` calls since the last `reset`.
 */
#include "world/game_object_factory.h"

#include "model/game_main_model.h"
#include "model/level_model.h"
#include "world/assets_const.h"
#include "world/game_assets_manager.h"
#include "world/gpu2d_creator.h"
#include "world/physics_components.h"

namespace zubble {
namespace {

constexpr int PLAYER_SPHERE_LINES = 9;
constexpr int SHEEP_SPHERE_LINES = 7;

// In physics units.
constexpr double SHEEP_SENSOR_RADIUS = Settings::specialRadiusUnit * Settings::scaleFactorToPhys / 3;
constexpr double HOUSE_SENSOR_RADIUS = 0.2 * Settings::scaleFactorToPhys;
constexpr double PROXIMITY_EDGE = 2 * Settings::scaleFactorToPhys;

/// So elastic that the dog bounces fully off platforms that are not elastic at all.
constexpr PhysicsMaterial PLAYER_MATERIAL{.elasticity = 10, .friction = 1};

constexpr double BACK_BRIGHTNESS = 0.7;
constexpr double FRONT_BRIGHTNESS = 1.4;
/// By world texture number, from 1.
constexpr double WALL_FRONT_BRIGHTNESS[] = {1.2, FRONT_BRIGHTNESS, 1.1};

/// A share of the stage's height.
constexpr double POWER_UP_ICON_HEIGHT = 0.13;

struct Gradient {
    Rgb top;
    Rgb bottom;
};

constexpr Gradient GRADIENT_OF_WORLD[] = {
    {0x3D101E, 0x3D101E},
    {0x2C8AC2, 0xF2FF7B},
    {0xD88829, 0xC25C9E},
    {0x96FEFF, 0x2155A1},
};
constexpr Gradient FALLBACK_GRADIENT{0xFF0000, 0x00FF00};
/// The share of the stage's height, at the top and again at the bottom, that is one flat colour.
constexpr double GRADIENT_FLAT_BAND = 0.2;

BodyPtr makeBody(BodyKind kind, BodyShape shape, CallbackType callbackType) {
    auto body = std::make_shared<Body>(kind, shape);
    body->callbackType = callbackType;
    // Attached here, with no entity yet, because `WorldBodyData::of` throws for a body without
    // this data.
    body->userData = std::make_unique<WorldBodyData>();
    return body;
}

BodyPtr makeSensor(BodyKind kind, BodyShape shape, CallbackType callbackType) {
    BodyPtr body = makeBody(kind, shape, callbackType);
    body->sensor = true;
    return body;
}

/// Each kind wears its own first frame, so that no sheep shows another's face before its animation first steps.
std::string sheepFrame(SubType subType, int world) {
    // Only the flying sheep has a first frame that depends on the world. The other kinds use one
    // skin everywhere, so `world` is ignored for them.
    if (subType == SubType::SpecialStarFly) {
        return worldFrameName(world, AssetsConst::SHEEP, AssetsConst::SHEEP_FLY_VARIANT);
    }
    return std::string(subType == SubType::SpecialStarBlack ? AssetsConst::SHEEP_BLACK_SKIN : AssetsConst::SHEEP_SKIN);
}

} // namespace

// `animations` is declared before `_settings` and `_assets` and so is built first. It must take
// the parameters, as the reference members are not bound yet. Both arguments are kept by reference
// and have to outlive the factory.
GameObjectFactory::GameObjectFactory(const Settings& settings, const GameAssetsManager& assets)
    : animations(settings, assets), _settings(settings), _assets(assets), _quad(Geometry::quad()),
      _playerSphere(Geometry::sphere(PLAYER_SPHERE_LINES, PLAYER_SPHERE_LINES)),
      _sheepSphere(Geometry::sphere(SHEEP_SPHERE_LINES, SHEEP_SPHERE_LINES)) {}

// Walls, platforms and the dog are told apart by type. What is left is judged by subtype alone,
// and anything that is neither a sheep nor the house falls through to null. The edge grows with
// the subtype's scale: scale 2 gives an edge of 2 world units, converted to physics units.
BodyPtr GameObjectFactory::getPhysicsBody(ObjectType type, SubType subType) {
    const double edge = getScale(subType) * Settings::scaleFactorToPhys;
    if (type == ObjectType::Wall) {
        return makeSensor(BodyKind::Static, BodyShape::box(edge, edge), CallbackType::None);
    }
    if (type == ObjectType::Platform) {
        return makeBody(BodyKind::Kinematic, BodyShape::box(edge, edge), Settings::worldCollisionType);
    }
    if (type == ObjectType::Player) {
        BodyPtr body =
            makeBody(BodyKind::Dynamic, BodyShape::disc(Settings::playerRadius), Settings::playerCollisionType);
        body->material = PLAYER_MATERIAL;
        return body;
    }
    if (isSheep(subType) || subType == SubType::SpecialHouse) {
        const double radius = isSheep(subType) ? SHEEP_SENSOR_RADIUS : HOUSE_SENSOR_RADIUS;
        return makeSensor(BodyKind::Kinematic, BodyShape::disc(radius), Settings::sensorType);
    }
    return nullptr;
}

BodyPtr GameObjectFactory::getProximityBody() {
    BodyPtr body =
        makeSensor(BodyKind::Kinematic, BodyShape::box(PROXIMITY_EDGE, PROXIMITY_EDGE), Settings::sensorType);
    // A sheep's own body is also a kinematic sensor with the same callback type, so this flag is
    // what tells the two apart in a contact.
    WorldBodyData::of(*body).extra = true;
    return body;
}

SceneNodePtr GameObjectFactory::getDisplayObject(Entity& entity) {
    const auto makeSphere = [&](const GeometryPtr& sphere, std::string_view frame) {
        auto mesh = std::make_shared<Mesh>(sphere, std::make_shared<Material>(_assets.getFrameMaterial(frame)));
        // The animations are handed the same material that the mesh holds, so what they change
        // shows on this mesh and on no other.
        animations.animateMesh(entity, mesh->material);
        return mesh;
    };

    const TypeC& type = entity.require<TypeC>();
    if (type.type == ObjectType::Player) {
        return makeSphere(_playerSphere, AssetsConst::PLAYER_SKIN);
    }
    if (isSheep(type.subType)) {
        auto sheep = makeSphere(_sheepSphere, sheepFrame(type.subType, _settings.gameModel->currentWorldTexture()));
        sheep->scale = glm::dvec3(SHEEP_SCALE);
        return sheep;
    }
    return nullptr;
}

SceneNodePtr GameObjectFactory::get3DModelObject(const Entity& entity) const {
    return entity.require<TypeC>().subType == SubType::SpecialHouse ? _assets.dogHouse() : nullptr;
}

// Needs `TypeC`, `PosC`, `CubeC` and `GameCubeDisplayC` on the entity. Only sides whose bit is set
// in `CubeC` get a face, and only those use up a variant or a wall window. The sides are visited
// in the fixed order of `ALL_SIDES`, which keeps the outcome repeatable.
void GameObjectFactory::setFaces(Entity& entity) {
    GameCubeDisplayC& display = entity.require<GameCubeDisplayC>();
    display.setPos(getScale(entity.require<TypeC>().subType), entity.require<PosC>());
    for (const Side side : ALL_SIDES) {
        if (entity.require<CubeC>().hasFace(numberOf(side))) {
            auto face = std::make_shared<Mesh>(_quad, getMaterial(entity, side));
            face->visible = false;
            // Has to come before the face is moved into the display, since the move leaves `face`
            // null.
            animations.animateMesh(entity, face->material);
            display.setFace(side, std::move(face));
        }
    }
}

double GameObjectFactory::getBrightnessBySide(ObjectType type, Side side) const {
    if (side != Side::Front) {
        return side == Side::Back ? BACK_BRIGHTNESS : 1;
    }
    const int world = _settings.gameModel->currentWorld;
    // The table is indexed by `currentWorld` and applies to walls only. In world 0 a wall's front
    // gets 1.2 and a platform's 1.4; in world 3, past the end of the table, a wall's front gets
    // 1.4 as well.
    const bool ownValue = type == ObjectType::Wall && world < std::ssize(WALL_FRONT_BRIGHTNESS);
    return ownValue ? WALL_FRONT_BRIGHTNESS[world] : FRONT_BRIGHTNESS;
}

// Only the offset is replaced, and the face keeps its scale. The new frame must therefore be as
// large as the one that the face was made with, or a part of it or its neighbours would show.
void GameObjectFactory::setTexture(const GameCubeDisplayC& cubeDisplay, std::string_view name) const {
    const glm::dvec2 frame = _assets.getFrameMaterial(name).uvOffset;
    cubeDisplay.forEachFace([&](Side, Mesh& face) { face.material->uvOffset = frame; });
}

void GameObjectFactory::reset() {
    _platformVariant = 0;
    _wallTile = {0, 0};
}

SpritePtr GameObjectFactory::createAllPowerUpsIcon(int powerUpId) const {
    const Gpu2dCreator creator(_assets);
    const std::string_view icon = _settings.levelModel->powerUpModel.powerUps().at(powerUpId).iconTextureName;
    SpritePtr pair = creator.getSprite();
    for (const std::string_view name : {AssetsConst::POWERUP_MAIN, icon}) {
        ImagePtr image = creator.getImage(name);
        image->scaleToHeight(_settings.h(POWER_UP_ICON_HEIGHT));
        // The width of the pair so far is the left edge of the next picture. Each image must be
        // scaled before it is added, or the one after it would be placed by the unscaled width.
        image->x = pair->width();
        pair->addChild(std::move(image));
    }
    return pair;
}

QuadBatchPtr GameObjectFactory::getBackgroundByWorldId(int worldId) const {
    // Negative numbers and those past the table take the fallback, so the lookup stays in range.
    const bool known = worldId >= 0 && worldId < std::ssize(GRADIENT_OF_WORLD);
    const Gradient& gradient = known ? GRADIENT_OF_WORLD[worldId] : FALLBACK_GRADIENT;

    auto batch = std::make_shared<QuadBatch>();
    // Takes the band's limits as shares of the stage's height. On a stage 1000 high the three
    // calls below give bands from 0 to 200, 200 to 800 and 800 to 1000. They meet without a gap,
    // and the colours agree where they meet.
    const auto addBand = [&](double from, double to, Rgb top, Rgb bottom) {
        Quad band(_settings.stageWidth, _settings.h(to - from));
        band.y = _settings.h(from);
        band.setCornerColors(top, top, bottom, bottom);
        batch->add(band);
    };
    addBand(0, GRADIENT_FLAT_BAND, gradient.top, gradient.top);
    addBand(GRADIENT_FLAT_BAND, 1 - GRADIENT_FLAT_BAND, gradient.top, gradient.bottom);
    addBand(1 - GRADIENT_FLAT_BAND, 1, gradient.bottom, gradient.bottom);
    return batch;
}

// Not const, because choosing a frame advances the wall tile or the platform variant. Whatever is
// not a wall is treated as a platform, and `nextPlatformFrame` throws if its subtype is not one.
MaterialPtr GameObjectFactory::getMaterial(const Entity& entity, Side side) {
    const TypeC& type = entity.require<TypeC>();
    auto material =
        std::make_shared<Material>(type.type == ObjectType::Wall ? nextWallWindow(getScale(type.subType), side)
                                                                 : _assets.getFrameMaterial(nextPlatformFrame(entity)));
    material->brightness = getBrightnessBySide(type.type, side);
    return material;
}

std::string GameObjectFactory::nextPlatformFrame(const Entity& entity) {
    using namespace AssetsConst;
    const int world = _settings.gameModel->currentWorldTexture();
    // Counts for every kind, also for those that have a single frame, so a spring with four faces
    // shifts the ground variants after it by four. Were `GROUND_NUM` 3, variants 0, 1, 2, 3 would
    // give frames 0, 1, 2, 0.
    const int variant = _platformVariant++;
    switch (entity.require<TypeC>().subType) {
    case SubType::PlatformBasic:
        // A ground platform with a `HelperC` shows variant 0 on all its faces.
        return worldFrameName(world, GROUND, entity.has<HelperC>() ? 0 : variant % GROUND_NUM);
    case SubType::PlatformMoving:
        return worldFrameName(world, GROUND, variant % GROUND_NUM);
    case SubType::PlatformBounce:
        return worldFrameName(world, SPRING);
    case SubType::PlatformBounceLow:
        return worldFrameName(world, SPRING_LOW);
    case SubType::PlatformProhibited:
        return worldFrameName(world, PROHIBITED);
    case SubType::PlatformLifeLimit:
        // Frames count from 0 and lives from 1: 3 lives show frame 2. The entity needs a `LifeC`
        // with at least one life.
        return worldFrameName(world, LIFE_LIMIT, entity.require<LifeC>().lifes - 1);
    case SubType::PlatformNoBounce:
        return worldFrameName(world, NO_BOUNCE, variant % NO_BOUNCE_NUM);
    case SubType::PlatformCactus:
        return worldFrameName(world, CACTUS);
    case SubType::PlatformFrenzy:
        return worldFrameName(world, FRENZY);
    default:
        throw std::invalid_argument("the platform \"" + entity.name() + "\" is of no known kind");
    }
}

/// The wall's frame is a grid of tiles. Each face shows a window of it further on, so that neighbours differ.
Material GameObjectFactory::nextWallWindow(int scale, Side side) {
    constexpr int TILES = Settings::NUM_PLATFORMS_IN_WALL_TEXTURE;
    // The side number moves the row as well as the column. With 4 tiles, scale 1 and a start at
    // {0, 0}, sides 0 to 3 give {1, 0}, {2, 1}, {3, 3} and then {4, 6}, which wraps to {0, 7} and
    // on to {0, 0}.
    _wallTile += glm::ivec2(scale, numberOf(side));
    // A window covers `scale` tiles from its corner, so `TILES - scale` is the last corner that
    // fits. The column is tested first because its wrap adds a row, which the second test may have
    // to wrap. A scale above `TILES` would reach past the frame even from {0, 0}.
    if (_wallTile.x > TILES - scale) {
        _wallTile = {0, _wallTile.y + 1};
    }
    if (_wallTile.y > TILES - scale) {
        _wallTile.y = 0;
    }

    Material material =
        _assets.getFrameMaterial(worldFrameName(_settings.gameModel->currentWorldTexture(), AssetsConst::WALL));
    // Must be read before `uvScale` is overwritten below. One tile size serves both axes, which
    // takes the frame to be square in the atlas. For a frame 0.5 wide with 4 tiles it is 0.125;
    // tile {2, 1} then shifts the offset by {0.25, 0.125}, and scale 2 shows a window 0.25 wide.
    const double tile = material.uvScale.x / TILES;
    material.uvOffset += glm::dvec2(_wallTile) * tile;
    material.uvScale = glm::dvec2(scale * tile);
    return material;
}

} // namespace zubble
