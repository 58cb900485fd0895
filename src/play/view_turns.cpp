/*
 * Runs a camera turn from the view manager's signal to the camera's completion signal. Before the
 * view changes, the dog's side and depth are stored in the view manager; after the change they are
 * read back swapped, and the new view's bodies enter the space. When the camera arrives, the depth
 * resolution runs and the old view's faces are hidden. Then play resumes, unless a queued turn
 * sends everything down the same path again or the level is only starting.
 */
#include "play/view_turns.h"

#include "model/game_main_model.h"
#include "model/level_model.h"
#include "platform/physics/space.h"
#include "play/play_flow.h"
#include "play/play_world.h"
#include "world/jorvel.h"

#include <cmath>

namespace zubble {

namespace {

constexpr double BACK_TURN_SECONDS = 0.3;
/// A second swipe takes a turn back only this early, before the dog and the sheep begin to follow it.
constexpr double TAKE_BACK_MILLISECONDS = 400;
// Longer than the 400 ms in which a turn can be taken back, so that the tweens can be stopped
// before they move anything.
constexpr double FACE_TURN_DELAY_SECONDS = 0.5;
constexpr double FACE_TURN_SECONDS = 0.25;
/// Physics units down to the point that the probe for the dog's floor aims at.
constexpr double PROBE_LENGTH = 4000;
/// The resets that a level goes through before play begins leave the counter at this.
constexpr int RESETS_BEFORE_PLAY = 1;

struct TurnTiming {
    double seconds;
    int sweepDirection;
};

constexpr TurnTiming timingOf(RotationType type) {
    switch (type) {
    case RotationType::TYPE_LEFT:
        return {Settings::changeCameraAngleTimeInSeconds, 1};
    case RotationType::TYPE_RIGHT:
        return {Settings::changeCameraAngleTimeInSeconds, -1};
    case RotationType::TYPE_LEFT_BACK:
        return {BACK_TURN_SECONDS, 1};
    case RotationType::TYPE_RIGHT_BACK:
        return {BACK_TURN_SECONDS, -1};
    default:
        return {0, 0};
    }
}

glm::dvec3 faceOf(const Body& wall, const ViewModel& view, Side face) {
    return Jorvel::componentOf<GameCubeDisplayC>(wall).getPositionOfFace(view.id, face);
}

bool isOfType(const Body& body, ObjectType type) {
    return Jorvel::componentOf<TypeC>(body).type == type;
}

} // namespace

ViewTurns::ViewTurns(PlayWorld& world, PlayFlow& flow)
    : _world(world), _flow(flow), _game(*world.settings.gameModel), _depthResolution(world) {
    world.viewManager.cameraAngleChangedSignal.add(_scope, this, &ViewTurns::doCameraRotation);
    world.cameraSystem.rotationCompletedSignal.add(_scope, this, &ViewTurns::finishRotation);
}

void ViewTurns::cleanUp() {
    // `_scope` is left alone: it holds the signal connections, without which no later turn would
    // be carried out.
    _turns.reset();
    _depthResolution.cleanUp();
    _world.viewManager.nextRotationType = RotationType::NO_ROTATION;
}

void ViewTurns::doCameraRotation() {
    const ViewModel& view = _world.viewManager.currentViewModel();
    // Must come before `setCurrentView`, as it measures the dog in the view being left. For a dog
    // behind something, the opposite view makes every test of what is nearer run from the other
    // end.
    setDepthPosition(_world.standing.isPlayerBehindSomething() ? *view.opposite : view);
    _world.movingPlatformSystem.updateView();

    _flow.disableControl();
    _world.viewManager.noteLandingAtTurn();
    _depthResolution.cleanUp();
    _flow.addOnlyEngineCommand();
    changeCameraAngleCommand();
}

void ViewTurns::changeCameraAngleCommand() {
    ViewManager& views = _world.viewManager;
    const RotationType type = views.currentRotationType();
    const TurnTiming timing = timingOf(type);
    sweepRequested.dispatch(timing.sweepDirection, timing.seconds);

    views.setCurrentView();
    // The faces of the view being left stay visible until `finishRotation`, since the camera can
    // see both sets during the swing.
    _world.projection.setVisibilityOfFaces(views.currentViewModel().id, true);
    if (type != RotationType::TYPE_RESET) {
        _world.player.physics->setX(views.getCurrentSideFromPreviousDepthInUnit() * Settings::scaleFactorToPhys);
        _world.player.setDepth(views.getCurrentDepthFromPreviousSideInUnit());
    }
    // Bodies are placed by the current view's axes, so this has to follow `setCurrentView`.
    _world.projection.updatePhysicsWorldObjectsCommand(views.currentViewModel());

    _world.cameraSystem.rotateTo(timing.seconds, views.currentAngleInRad());
    if (type == RotationType::TYPE_LEFT || type == RotationType::TYPE_RIGHT) {
        doPlayerFaceRotation();
    }
}

void ViewTurns::doPlayerFaceRotation() {
    Runtime& runtime = _world.settings.runtime;
    const auto sheepTurn = _world.bouncyObjectsSystem.rotateObjectsToFront(FACE_TURN_DELAY_SECONDS);

    // Each turn has a counter of its own, since the next turn can begin before the dog has finished this one.
    const auto dogTurn = std::make_shared<BouncyObjectsSystem::TurnCounter>();
    const auto turnDog = [this, dogTurn] {
        // The mesh is turned by steps, not to a total: when the angle goes from 0.2 to 0.5,
        // `exchange` yields 0.2 and stores 0.5, and the mesh turns by -0.3.
        _world.player.mesh().rotate(Y_AXIS, std::exchange(dogTurn->previousAngle, dogTurn->angle) - dogTurn->angle);
    };
    runtime.tweens.to(
        _turns, {{&dogTurn->angle, _world.viewManager.lastStepAngleInRad()}},
        {.seconds = FACE_TURN_SECONDS, .delay = FACE_TURN_DELAY_SECONDS, .ease = Ease::SineOut, .onUpdate = turnDog});

    runtime.timers.after(_turns, TAKE_BACK_MILLISECONDS, [this, &runtime, dogTurn, sheepTurn] {
        _game.isRotationBackPossible = false;
        if (_world.viewManager.nextRotationType != RotationType::NO_ROTATION) {
            runtime.tweens.stop(*dogTurn);
            runtime.tweens.stop(*sheepTurn);
        }
    });
}

void ViewTurns::finishRotation() {
    const ViewManager& views = _world.viewManager;
    _depthResolution.execute();
    if (!_world.standing.isPlayerBehindSomething()) {
        _depthResolution.setPlayerDepthPositionCommand(views.currentViewModel());
    }
    // If the turn stayed in one view, hiding would remove the faces that were just shown.
    if (&views.previousViewModel() != &views.currentViewModel()) {
        _world.projection.setVisibilityOfFaces(views.previousViewModel().id, false);
    }
    _world.movingPlatformSystem.adaptMovingSystemToNewView();

    _flow.endSequence();
    const bool levelIsStarting = views.currentRotationType() == RotationType::TYPE_RESET &&
                                 _world.settings.levelModel->levelResetCounter() <= RESETS_BEFORE_PLAY;
    if (!levelIsStarting) {
        resumeOrTurnBack();
    }
}

void ViewTurns::resumeOrTurnBack() {
    ViewManager& views = _world.viewManager;
    // Emptied before the queued turn starts; otherwise the end of that turn would find it here and
    // turn once more.
    const RotationType queued = std::exchange(views.nextRotationType, RotationType::NO_ROTATION);
    if (queued == RotationType::NO_ROTATION) {
        _flow.resume();
        _game.isRotationBackPossible = !inTutorial;
        views.resetRotation();
        return;
    }
    views.rotateCameraByType(queued);
    if (inTutorial) {
        _world.settings.requestAction({.id = Actions::CANT_DO_IT_IN_TUTORIAL_MODE});
    }
}

void ViewTurns::setDepthPosition(const ViewModel& view) {
    ViewManager& views = _world.viewManager;
    // With no known depth, the value stored earlier stays and is the one carried over.
    if (const std::optional<double> depth = standingDepth(view)) {
        views.setCurrentDepthAsFutureSideInUnit(*depth);
    }
    views.setCurrentSideAsFutureDepthInUnit(
        view.getValueBySideAxis(_world.player.worldPosition(views.currentViewModel())));
}

std::optional<double> ViewTurns::standingDepth(const ViewModel& view) const {
    if (_world.standing.isPlayerBetweenObjects) {
        // Rounds to a whole unit, halves upward: 2.5 gives 3 and -2.5 gives -2.
        return std::floor(_world.player.depth() + 0.5);
    }

    const ViewManager& views = _world.viewManager;
    const PosC* landed = views.currentCollidedObjectPos();
    const bool moved = views.hasPlayerInCurrentViewMoved();
    const bool leftItsPlace = moved || views.collisionObjHeightHasChanged || views.landedObjectHasMovedInDepth(view);
    const double carriedDepth = views.getCurrentDepthFromPreviousSideInUnit();

    const std::vector<BodyPtr> cubes = _depthResolution.cubesIntersectingPlayer();
    const auto wall =
        std::ranges::find_if(cubes, [](const BodyPtr& body) { return isOfType(*body, ObjectType::Wall); });
    const bool atWall = wall != cubes.end();

    // A landing behind the front of the wall that the dog meets cannot give its depth, so a probe
    // looks for a platform before the wall. Otherwise the landing's depth applies if something has
    // changed, and the carried depth if nothing has or if `newPositionSetWhenInterecting` is set.
    if (landed && (moved || atWall)) {
        if (atWall && landedBehindFrontOf(**wall, view)) {
            return castRays(**wall, view);
        }
        return leftItsPlace && !_world.standing.newPositionSetWhenInterecting ? view.getValueByDepthAxis(*landed)
                                                                              : carriedDepth;
    }
    // Here either there is no landing, or the dog has not moved and meets no wall. A change
    // without a landing leaves no depth to name.
    if (leftItsPlace && !_world.standing.isPlayerIntersectingBox) {
        return landed ? std::optional(view.getValueByDepthAxis(*landed)) : std::nullopt;
    }
    return carriedDepth;
}

bool ViewTurns::landedBehindFrontOf(const Body& wall, const ViewModel& view) const {
    const double landedDepth = view.getValueByDepthAxis(*_world.viewManager.currentCollidedObjectPos());
    // A landing level with the front counts as behind it, because `isNearer` is strict. The
    // landing must exist; `standingDepth` checks that first.
    if (view.isNearer(landedDepth, view.getValueByDepthAxis(faceOf(wall, view, Side::Front)))) {
        return false;
    }
    const double side = view.getValueBySideAxis(_world.player.worldPosition(_world.viewManager.currentViewModel()));
    const double left = view.getValueBySideAxis(faceOf(wall, view, Side::Left));
    const double right = view.getValueBySideAxis(faceOf(wall, view, Side::Right));
    // Left and right may come in either order along the axis, hence the min and max: faces at 3
    // and 1 span 1 to 3. A dog that just touches an edge does not overlap.
    return side + Settings::playerRadiusUnit > std::min(left, right) &&
           side - Settings::playerRadiusUnit < std::max(left, right);
}

double ViewTurns::castRays(const Body& wall, const ViewModel& view) const {
    const double front = view.getValueByDepthAxis(faceOf(wall, view, Side::Front));
    const glm::dvec2 dog = _world.player.body().position();
    // The ray starts one radius to the right of the dog's centre and ends straight below that
    // centre, so it slants: halfway down it is half a radius off. Walls, and platforms no nearer
    // than the front, are passed over.
    for (const RayHit& hit : _world.settings.space->rayMultiCast(dog + glm::dvec2(Settings::playerRadius, 0),
                                                                 dog - glm::dvec2(0, PROBE_LENGTH))) {
        const double depth = view.getValueByDepthAxis(Jorvel::componentOf<PosC>(*hit.body));
        if (isOfType(*hit.body, ObjectType::Platform) && view.isNearer(depth, front)) {
            return depth;
        }
    }
    // Without such a platform the dog's centre goes one radius before the wall, towards the
    // camera: for a front at 5 and a `depthFactor` of -1, 5 minus the radius.
    return front + view.depthFactor * Settings::playerRadiusUnit;
}

} // namespace zubble
