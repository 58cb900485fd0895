/*
 * Builds a playable level world for tests: assets, physics, entities and the systems that show and
 * move them. Tests add objects one by one or load a level file, then `start` adds the level's
 * systems, gives the player its body and display, and jumps to the front view; `clear` takes the
 * level down again. Each tick steps the physics and then updates the engine. Turns of the camera
 * finish at once, so a test can check the new view without waiting for an animation.
 */
#pragma once

#include "model/game_main_model.h"
#include "model/level_file.h"
#include "platform/physics/space.h"
#include "platform/scene/scene.h"
#include "play/animation_systems.h"
#include "play/bouncy_objects_system.h"
#include "play/follow_system.h"
#include "play/moving_platform_system.h"
#include "play/object_systems.h"
#include "play/player_anim_system.h"
#include "play/render_player_system.h"
#include "play/view_manager.h"
#include "play/view_projection.h"
#include "support/test_assets.h"
#include "world/game_object_factory.h"
#include "world/jorvel.h"

namespace zubble {

/// A level's world with its systems and the shipped pictures, but no rules: the dog hangs where it is put.
struct TestWorld : TestAssets {
    static constexpr const char* EVERY_OBJECT = ZUBBLE_SOURCE_DIR "/tests/fixtures/every_object.json";

    Scene scene;
    Space space{Settings::gravity, 0};
    Engine engine;
    GameMainModel game{settings};
    GameObjectFactory factory{settings, assets};
    ViewManager views{scene.camera};
    Standing standing;
    ViewProjection projection{settings, engine, views, standing};

    WorldPhysicsPositionSystem bodies;
    InitObjectSystem initialisation{settings, factory};
    GameObjectSystem objects{factory, scene};
    GameCubeSystem cubes{factory, scene};
    PlayerAnimSystem faces{runtime.timers};
    MovingPlatformSystem movers{views};
    RenderPlayerSystem dogMesh{views};
    FollowSystem follow{runtime.tweens, scene.camera};
    AnimationOnDemandSystem oneShots{factory.animations};
    AnimationInfinitySystem endless;
    BouncyObjectsSystem bobbing{runtime.tweens, views};

    // The dog's components serve every level.
    const std::shared_ptr<DisplayC> dogDisplay = std::make_shared<DisplayC>();
    const std::shared_ptr<PlayerPhysC> dog = std::make_shared<PlayerPhysC>();
    // Declared last and so destroyed first, before the systems that its listeners use.
    Scope scope;

    explicit TestWorld(glm::dvec2 stage = {1280, 720}) : TestAssets(stage) {
        settings.space = &space;
        settings.gameModel = &game;
        // Needs the stage size and data folder that the base class has put into the settings, and
        // runs frames of its own, before the tick listener below exists.
        loadAll();
        views.init();
        dog->body = GameObjectFactory::getPhysicsBody(ObjectType::Player);
        for (System* system :
             std::initializer_list<System*>{&bodies, &initialisation, &objects, &cubes, &faces, &movers}) {
            // These systems stay for the life of the world. Those of a level are added with
            // priority 1 in `start` and removed in `clear`.
            engine.addSystem(*system, 0);
        }
        views.cameraAngleChangedSignal.add(scope, this, &TestWorld::turnAtOnce);
        runtime.ticks.add(scope, [this](double seconds) {
            // Physics goes first, so the systems work with the positions of this tick and not of
            // the one before.
            space.step(seconds);
            engine.update(seconds);
        });
    }

    /// Adds an object as a level file would, with all four faces.
    template <typename... Components>
    Entity& add(const std::string& name, SubType subType, glm::dvec3 position, Components... extras) {
        // Reads the type off the order of the `SubType` values, so the tests must stay in this
        // order. `PlatformBasic` is not below itself and falls to the next test, which makes it a
        // platform; `SpecialStar` and what follows it are special.
        const ObjectType type = subType == SubType::None           ? ObjectType::Player
                                : subType < SubType::PlatformBasic ? ObjectType::Wall
                                : subType < SubType::SpecialStar   ? ObjectType::Platform
                                                                   : ObjectType::Special;
        const auto entity = std::make_shared<Entity>(name);
        entity->add(std::make_shared<TypeC>(TypeC{type, subType, name}));
        entity->add(std::make_shared<PosC>(PosC{{position.x, position.y, position.z}}));
        if (type == ObjectType::Wall || type == ObjectType::Platform) {
            // One bit for each of the four faces.
            entity->add(std::make_shared<CubeC>(CubeC{0b1111}));
        }
        (entity->add(std::make_shared<Components>(extras)), ...);
        // Comes after the components, so the engine meets a complete entity.
        engine.addEntity(entity);
        return *entity;
    }

    void load(const std::filesystem::path& levelFile = EVERY_OBJECT) {
        for (const EntityPtr& entity : readLevelFile(levelFile)) {
            engine.addEntity(entity);
        }
        start();
    }

    /// Starts a level of the objects added so far, in the front view.
    void start() {
        // A level without a player gets one at the origin, since the steps below look it up by
        // name and would throw.
        if (!engine.getEntityByName(PLAYER_ENTITY_NAME)) {
            add(PLAYER_ENTITY_NAME, SubType::None, {0, 0, 0});
        }
        projection.setupClosestObjectsMap();
        for (System* system : levelSystems()) {
            engine.addSystem(*system, 1);
        }
        // Objects with limited lives start with their full number.
        engine.getNodeList<LifeLimitNode>().forEach(
            [](const LifeLimitNode& node) { node.currentLifeC->currentLives = node.lifeC->lifes; });

        Entity& player = entity(PLAYER_ENTITY_NAME);
        // Display and body belong to this world and are attached to the player entity of each
        // level, so they survive `clear`.
        player.add(dogDisplay);
        player.add(dog);
        // The scale is the dog's diameter, twice its radius.
        dogDisplay->setVisualScale(2 * Settings::playerRadiusUnit);
        follow.init(dogDisplay->displayableContainer);
        dogMesh.init(*dogDisplay, dog, std::make_shared<RotC>());
        look(ViewId::Front);
    }

    void clear() {
        views.cleanUp();
        // The level's systems go before the entities; after this `start` can be called again for
        // another level.
        for (System* system : levelSystems()) {
            engine.removeSystem(*system);
        }
        engine.removeAllEntities();
        factory.reset();
    }

    /// Jumps to a view, with the dog at its start and facing the camera.
    void look(ViewId id) {
        // Has to come first: the lines below read the view that it makes current.
        views.resetToInitialView(numberOf(id));
        const ViewModel& view = views.currentViewModel();
        const glm::dvec3 start = toVector(get<PosC>(PLAYER_ENTITY_NAME));
        dog->body->setPosition(view.toPhysics(start));
        // The body is flat and holds only the two axes of the view, so the depth is kept beside
        // it, scaled to physics units.
        dog->z = view.getValueByDepthAxis(start) * Settings::scaleFactorToPhys;
        // A quarter turn per view: number 1 gives no rotation, number 2 gives -90 degrees.
        dogDisplay->displayableContainer->setRotation(0, (1 - numberOf(id)) * std::numbers::pi / 2, 0);
        bobbing.resetObjects(numberOf(id));
        // An update of zero seconds brings the mesh to the new position without letting time pass,
        // and the camera then follows it.
        dogMesh.update(0);
        follow.immediateUpdate();
    }

    void zoom(double unitsAcross) {
        game.currentZoom = unitsAcross;
        // Turns a width in units into pixels per unit: 16 units across a stage of 1280 give 80.
        views.performZoom(settings.stageWidth / unitsAcross);
    }

    // Throws with the name when there is no such entity, so a misspelt name ends the test with a
    // clear message instead of a null pointer.
    Entity& entity(const std::string& name) const {
        Entity* found = engine.getEntityByName(name);
        return found ? *found : throw std::out_of_range("no entity " + name);
    }

    template <typename Component>
    Component& get(const std::string& name) const {
        Component* found = entity(name).get<Component>();
        return found ? *found : throw std::out_of_range(name + " lacks that component");
    }

    Body& body(const std::string& name) const { return *get<WorldPhysC>(name).body; }

    /// A sphere, or a cube's face on that side.
    Mesh& mesh(const std::string& name, Side side = Side::Front) const {
        // For anything but a cube `side` is ignored, and the cast throws if the displayed object
        // is not a mesh.
        const auto* cube = entity(name).get<GameCubeDisplayC>();
        return cube ? *cube->getFaceByViewId(side) : dynamic_cast<Mesh&>(*get<DisplayC>(name).displayableContainer);
    }

    /// Whether the mesh shows that frame of the world atlas.
    bool shows(const Mesh& shown, std::string_view frame) const {
        const Rect region = assets.getRectangle(frame).value();
        // Compares only the corner of the frame in the atlas, not its size.
        return shown.material->uvOffset == glm::dvec2(region.x, region.y);
    }

private:
    std::array<System*, 5> levelSystems() { return {&dogMesh, &follow, &oneShots, &endless, &bobbing}; }

    // Does a whole turn in one call. The old view's faces must be hidden before `setCurrentView`,
    // because `currentViewModel` names the new view from then on; faces, physics, camera and
    // moving platforms are then set up for that one.
    void turnAtOnce() {
        movers.updateView();
        projection.setVisibilityOfFaces(views.currentViewModel().id, false);
        views.setCurrentView();
        projection.setVisibilityOfFaces(views.currentViewModel().id, true);
        projection.updatePhysicsWorldObjectsCommand(views.currentViewModel());
        // Zero duration, so the camera does not swing there over time.
        follow.rotateTo(0, views.currentAngleInRad());
        movers.adaptMovingSystemToNewView();
    }
};

} // namespace zubble
