/*
 * Carries each moving platform between its two ends and keeps its position, its body and its faces
 * in agreement. In a frame the place in the view's plane is read back from the body and the depth
 * is advanced here; on arrival the platform is set on the end point, reversed and launched again.
 * `save`, `setInitialData` and `reset` touch only the components, so after a `reset` the faces
 * need `updateView` and the bodies need `adaptMovingSystemToNewView`.
 */
#include "play/moving_platform_system.h"

#include "play/view_manager.h"

namespace zubble {
namespace {

void setPosition(PosC& position, const glm::dvec3& value) {
    position = {{value.x, value.y, value.z}};
}

} // namespace

void MovingPlatformSystem::update(double seconds) {
    forEachNode([&](const MovingObjectsNode& node) {
        // Equal ends leave no path to run, so such a platform stays where it is.
        if (node.movingDataComponent->start != node.movingDataComponent->end) {
            move(node, seconds);
        }
    });
}

void MovingPlatformSystem::adaptMovingSystemToNewView() {
    forEachNode([this](const MovingObjectsNode& node) { launchBody(node); });
}

void MovingPlatformSystem::updateView() {
    forEachNode(
        [](const MovingObjectsNode& node) { node.cubeDisplayComponent->setPositionInFaces(*node.positionComponent); });
}

void MovingPlatformSystem::save() {
    forEachNode([](const MovingObjectsNode& node) {
        MovingDataC& run = *node.movingDataComponent;
        run.savedPosition = toVector(*node.positionComponent);
        run.savedDirection = run.direction;
    });
}

void MovingPlatformSystem::setInitialData() {
    forEachNode([](const MovingObjectsNode& node) {
        MovingDataC& run = *node.movingDataComponent;
        run.savedPosition = run.start;
        run.savedDirection = 1;
    });
}

void MovingPlatformSystem::reset() {
    forEachNode([](const MovingObjectsNode& node) {
        MovingDataC& run = *node.movingDataComponent;
        setPosition(*node.positionComponent, run.savedPosition);
        run.direction = run.savedDirection;
    });
}

void MovingPlatformSystem::nodeAdded(MovingObjectsNode& node) {
    MovingDataC& run = *node.movingDataComponent;
    // `InitObjectSystem` has set `start` by now. `time` is the seconds for one way: ends 12 units
    // apart and a time of 4 give a step of 3 units a second.
    run.end = toVector(*node.movingEndComponent);
    run.forwardStep = (run.end - run.start) / node.movingEndComponent->time;
}

void MovingPlatformSystem::move(const MovingObjectsNode& node, double seconds) const {
    const ViewModel& view = _viewManager.currentViewModel();
    const Body& body = *node.physicsComponent->body;
    MovingDataC& run = *node.movingDataComponent;
    PosC& position = *node.positionComponent;

    // The body knows nothing of depth, so the old depth comes from the component. From depth 5, a
    // step of -3 along the depth axis and a frame of 0.02 seconds lead to 4.94.
    const double depth = view.getValueByDepthAxis(position) + view.getValueByDepthAxis(run.step()) * seconds;
    setPosition(position, view.toWorld(body.position(), depth));
    if (run.hasArrived(toVector(position))) {
        // The order matters. The platform is set on the point it was heading for before the
        // direction flips, which also drops any overshoot, and the body is launched last so that
        // it takes the corrected place and the new direction.
        setPosition(position, run.currentDirection());
        run.direction = -run.direction;
        launchBody(node);
    }
    if (!body.sensor) {
        node.cubeDisplayComponent->setPositionInFaces(position);
    }
}

void MovingPlatformSystem::launchBody(const MovingObjectsNode& node) const {
    const ViewModel& view = _viewManager.currentViewModel();
    Body& body = *node.physicsComponent->body;
    body.setPosition(view.toPhysics(toVector(*node.positionComponent)));
    body.setVelocity(view.toPhysics(node.movingDataComponent->step()));
}

} // namespace zubble
