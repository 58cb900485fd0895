/*
 * Keeps the state from which a try begins and puts the world back to it. `beginLevel` must come
 * first, as it records the start that `setToLevelStart` goes back to; `save` replaces that state
 * with the present one. `restore` takes the same path for either. The frenzy, the moving platforms
 * and the breaking platforms keep their own share, so each operation here has to reach them too.
 */
#include "play/checkpoint.h"

#include "model/level_model.h"
#include "play/frenzy_controller.h"
#include "play/play_world.h"
#include "world/game_object_factory.h"
#include "world/jorvel.h"

#include <numbers>
#include <unordered_set>

namespace zubble {

// `_data` refers to the level model's own `startData`, so the model must exist by now and outlive
// this object.
Checkpoint::Checkpoint(PlayWorld& world, FrenzyController& frenzy)
    : _world(world), _frenzy(frenzy), _data(world.settings.levelModel->startData) {}

void Checkpoint::beginLevel() {
    // In the front view a world position is also a position in the view's own frame.
    _data.initalLevelPos = _world.engine.entityNamed(PLAYER_ENTITY_NAME).require<PosC>();
    _data.initialLevelViewId = numberOf(ViewId::Front);
    setToLevelStart();
}

void Checkpoint::setToLevelStart() {
    _data.setInitialData();
    _data.saveDone = false;
    _world.lifeLimitSystem.setInitialData();
    _world.movingPlatformSystem.setInitialData();
    _frenzy.forgetSaved();
}

void Checkpoint::save() {
    const LevelModel& level = *_world.settings.levelModel;
    const Body& body = _world.player.body();
    const glm::dvec2 position = body.position() * Settings::scaleFactorToUnit;

    // The place is in the frame of the current view, in world units, so it means something only
    // together with `currentViewId`.
    _data.currentPos = {{position.x, position.y, _world.player.depth()}};
    _data.velX = body.velocity().x;
    _data.velY = body.velocity().y;
    _data.currentViewId = _world.viewManager.getCurrentViewNum();
    _data.rotation = body.rotation * -_world.viewManager.currentViewModel().rotationFactor;
    _data.removedBodies = level.removedBodies;
    _data.whiteSheepGathered = level.whiteSheepGathered();
    _data.blackSheepGathered = level.blackSheepGathered();
    _data.totalTime = level.totalTime();
    _data.currentHelpertId = _world.hintSystem.hintModel.currentHelperIndex();
    _data.saveDone = true;

    _frenzy.save();
    _world.movingPlatformSystem.save();
    _world.lifeLimitSystem.save();
}

void Checkpoint::restore() {
    _world.playerAnimSystem.reset();
    _world.animationOnDemandSystem.reset();
    placePlayer();
    // Needs the removals of the try that has ended, so it comes before `resetCurrentLevel`.
    bringBackRemovedObjects();
    _frenzy.reset();
    _world.movingPlatformSystem.reset();
    _world.lifeLimitSystem.reset();
    _world.bouncyObjectsSystem.resetObjects(_data.currentViewId);
    _world.settings.levelModel->resetCurrentLevel();

    _world.viewManager.resetToInitialView(_data.currentViewId);
    // Zero seconds place the mesh by the restored body without moving anything on; the camera
    // jumps afterwards.
    _world.renderPlayerSystem.update(0);
    _world.cameraSystem.immediateUpdate();
    _world.playerCollisionSystem.reset();
    forgetLastLanding();
}

void Checkpoint::placePlayer() const {
    const Player& player = _world.player;
    Body& body = player.body();
    // The body starts unturned. The saved rotation goes to the mesh below instead.
    body.rotation = 0;
    body.angularVelocity = 0;
    body.setPosition(glm::dvec2(_data.currentPos.x, _data.currentPos.y) * Settings::scaleFactorToPhys);
    body.setVelocity({_data.velX, _data.velY});
    body.setSpace(_world.settings.space);
    player.setDepth(_data.currentPos.z);
    *player.rotation = {};

    constexpr double QUARTER_TURN = std::numbers::pi / 2;
    // Dying and entering the house shrink the mesh to nothing, so its full size, the diameter, is
    // set again.
    player.mesh().scale = glm::dvec3(2 * Settings::playerRadiusUnit);
    // The yaw follows from the view's number: 1 gives none, 2 a quarter turn back.
    player.mesh().setRotation(_data.rotation, QUARTER_TURN * (1 - _data.currentViewId), 0);
}

void Checkpoint::bringBackRemovedObjects() const {
    // What was gone at the checkpoint stays gone: with A and B removed before the save and C after
    // it, only C comes back.
    const std::unordered_set<BodyPtr> goneAtCheckpoint(_data.removedBodies.begin(), _data.removedBodies.end());
    for (const BodyPtr& body : _world.settings.levelModel->removedBodies) {
        if (goneAtCheckpoint.contains(body)) {
            continue;
        }
        IDisplayC& display = Jorvel::displayOf(*body);
        display.removed = false;
        if (const DisplayC* sheep = Jorvel::getComponentFromBody<DisplayC>(*body)) {
            // A sheep gathered less than a second ago is still shrinking, and that tween would
            // overwrite the scale set next.
            _world.settings.runtime.tweens.stop(sheep->displayableContainer->scale);
            display.setVisualScale(GameObjectFactory::SHEEP_SCALE);
        } else {
            display.setVisualScale(1);
        }
    }
}

void Checkpoint::forgetLastLanding() const {
    // A turn before the first landing goes by these two, so they must not be left over from the last try.
    ViewManager& views = _world.viewManager;
    // Uses the current view model, so the view must have been reset already. The dog's restored
    // place then stands in for a platform landed on.
    const glm::dvec3 place = views.currentViewModel().toWorld(_world.player.body().position(), _data.currentPos.z);
    views.setCurrentCollisionObjIdAsFutureLast(std::make_shared<PosC>(PosC{{place.x, place.y, place.z}}));
    views.setCurrentSideAsFutureDepthInUnit(_data.currentPos.z);
}

} // namespace zubble
