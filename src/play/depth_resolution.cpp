/*
 * Works out, when a turn ends, how the dog stands towards the bodies it now overlaps, and lets it
 * roll free of them. `execute` gathers the overlaps, records the verdict in the shared `Standing`,
 * and may fill the physics space with the opposite view's objects. Overlapped platforms are then
 * taken out of the space and the dog is pushed in front of them. Two tickers take over from there:
 * one waits until the dog has left the column of removed platforms, the other until it overlaps
 * nothing. Each then puts the space and the dog's depth back in step with a view.
 */
#include "play/depth_resolution.h"

#include "platform/physics/space.h"
#include "platform/scene/mesh.h"
#include "platform/scene/scene.h"
#include "play/play_world.h"
#include "world/jorvel.h"

#include <algorithm>
#include <cmath>

namespace zubble {

namespace {

/// A little under the dog's radius, so that the platform on which it rests does not count.
constexpr double QUERY_RADIUS = Settings::playerRadius - 1;
/// World units from the dog's centre to the rays that look for objects before and behind it.
constexpr double BETWEEN_RAY_OFFSET = Settings::playerRadiusUnit - 0.01;
/// Physics units from the dog's centre to the start of a column's ray.
constexpr double COLUMN_RAY_OFFSET = 14;
/// The dog is clear of a cube when their centres are this many physics units apart on one axis.
constexpr double CLEARANCE = Settings::playerRadius + Settings::unitWidthScaled / 2;

const TypeC& typeOf(const Body& body) {
    return Jorvel::componentOf<TypeC>(body);
}

// Gives the raw coordinate of the centre on the view's depth axis. Which direction is nearer
// depends on the view, so compare depths through `isNearer`, not with `<`.
double depthOf(const Body& body, const ViewModel& view) {
    return view.getValueByDepthAxis(Jorvel::componentOf<PosC>(body));
}

/// A platform that stays where it is.
bool isBox(const Body& body) {
    return typeOf(body).type == ObjectType::Platform && typeOf(body).subType != SubType::PlatformMoving;
}

/// The lowest and the highest of the bodies, of which there must be one.
auto verticalEnds(const std::vector<BodyPtr>& bodies) {
    const auto height = [](const BodyPtr& body) { return body->position().y; };
    return std::pair((*std::ranges::min_element(bodies, {}, height))->position(),
                     (*std::ranges::max_element(bodies, {}, height))->position());
}

} // namespace

DepthResolution::MakeDecisionPlayerIsIntersectingObjectCommand(PlayWorld& world)
    : _world(world), _standing(world.standing) {}

// The steps build on each other: the flags from the first check decide whether the space is
// switched, and the flags after the switch decide which platforms are left out and which tickers
// start.
void DepthResolution::execute() {
    clearData();
    _physicsView = &_world.viewManager.currentViewModel();
    checkPlayerIntersectionWithWorldObjects();

    if (_standing.isPlayerBehindSomething()) {
        _standing.isPlayerBetweenObjects =
            checkIfPlayerIsBetween(-BETWEEN_RAY_OFFSET) || checkIfPlayerIsBetween(BETWEEN_RAY_OFFSET);
        // The dog stays among the current view's objects only if it is hidden by a box alone and
        // has something on both sides. A wall in front forces the switch even then.
        if (!_standing.isPlayerBetweenObjects || _standing.isPlayerBehindWall) {
            _physicsView = _physicsView->opposite;
            _world.projection.updatePhysicsWorldObjectsCommand(*_physicsView);
            // The flags from the first check are kept on purpose. As the dog already counts as
            // behind something, each wall or box that it overlaps in the opposite view counts as
            // being in front of it too.
            checkPlayerIntersectionWithWorldObjects();
        }
    }
    // Skipped when a wall but no box hides the dog: nothing is pushed or left out then, and the
    // wall ticker alone waits for it to come free.
    if (!_standing.isPlayerBehindWall || _standing.isPlayerBehindBox) {
        passOverlappedPlatforms();
    }

    if (!_standing.excluded.empty()) {
        _world.settings.runtime.ticks.add(_onBoxTicker, this, &DepthResolution::playerIntersectingBoxTicker);
    }
    // With no box to leave, only this ticker can bring a dog that is behind something back to the current view.
    if (_standing.isPlayerBehindWall || (_standing.isPlayerBehindBox && _standing.excluded.empty())) {
        watchBehindWall();
    }
}

// The box ticker and the list of excluded bodies go together, because the ticker looks for the
// ends of that list and needs at least one body in it. The bodies are forgotten here, not put back
// into the space.
void DepthResolution::cleanUp() {
    _behindWallTicker.reset();
    _onBoxTicker.reset();
    _standing.isPlayerBehindWall = false;
    _standing.isPlayerBehindBox = false;
    _standing.excluded.clear();
}

std::vector<BodyPtr> DepthResolution::cubesIntersectingPlayer() const {
    std::vector<BodyPtr> cubes = getBodiesIntersectingWithPlayer();
    std::erase_if(cubes, [](const BodyPtr& body) {
        return typeOf(*body).type == ObjectType::Player || typeOf(*body).type == ObjectType::Special;
    });
    const ViewModel& view = _world.viewManager.currentViewModel();
    // `checkPlayerIntersectionWithWorldObjects` depends on this order, since being behind one cube
    // makes the dog count as behind those that follow.
    std::ranges::stable_sort(
        cubes, [&](const BodyPtr& a, const BodyPtr& b) { return view.isNearer(depthOf(*a, view), depthOf(*b, view)); });
    return cubes;
}

void DepthResolution::setPlayerDepthPositionCommand(const ViewModel& view) const {
    const Entity* closest = _world.engine.getEntityByName(view.closestWallId);
    if (!closest) {
        return;
    }
    // The margin is a cube wider towards +x and +z than the other way.
    const double margin = view.depthFactor > 0 ? 1.5 : 0.5;
    // Halved to a whole number, so an edge of 5 gives 2.
    const int halfEdge = getScale(closest->require<TypeC>().subType) / 2;
    // With a wall at depth 0 and an edge of 5, a depth factor of 1 gives 0 + (2 + 1.5) = 3.5, and
    // a factor of -1 gives 0 - (2 + 0.5) = -2.5.
    const double limit = view.getValueByDepthAxis(closest->require<PosC>()) + view.depthFactor * (halfEdge + margin);
    // Compares the limit with the dog's far side, not its centre, so a dog that is only partly
    // past the limit is still moved. One that is wholly past it keeps its depth.
    if (view.isNearer(limit, _world.player.depth() - view.depthFactor * Settings::playerRadiusUnit)) {
        _world.player.setDepth(limit + view.depthFactor);
    }
}

// The dog's own body is among the results. `cubesIntersectingPlayer` therefore filters it out, and
// the wall ticker takes a count of 1 to mean that nothing else is there.
std::vector<BodyPtr> DepthResolution::getBodiesIntersectingWithPlayer() const {
    return _world.settings.space->bodiesInCircle(_world.player.body().position(), QUERY_RADIUS);
}

void DepthResolution::clearData() {
    _standing.clear();
}

void DepthResolution::checkPlayerIntersectionWithWorldObjects() {
    for (const BodyPtr& cube : cubesIntersectingPlayer()) {
        const bool behind = checkIfPlayerIsBehindWorldObjectByCurrentView(*cube);
        // A moving platform sets no flag, and neither does a wall that the dog is in front of.
        if (isBox(*cube)) {
            (behind ? _standing.isPlayerBehindBox : _standing.isPlayerIntersectingBox) = true;
        } else if (behind && typeOf(*cube).type == ObjectType::Wall) {
            _standing.isPlayerBehindWall = true;
        }
    }
}

bool DepthResolution::checkIfPlayerIsBehindWorldObjectByCurrentView(const Body& cube) const {
    const ViewModel& view = _world.viewManager.currentViewModel();
    double depth = depthOf(cube, view);
    if (typeOf(cube).type == ObjectType::Wall) {
        // A wall is judged by its front face and other bodies by their centre.
        const auto& display = Jorvel::componentOf<GameCubeDisplayC>(cube);
        depth = view.getValueByDepthAxis(display.getPositionOfFace(view.id, Side::Front));
    }
    // Once a flag is set the answer is yes whatever the depths. If nearer means larger, a dog at 6
    // is behind a box at 10, and then also counts as behind one at 4.
    return _standing.isPlayerBehindSomething() || view.isNearer(depth, _world.player.depth());
}

bool DepthResolution::checkIfPlayerIsBetween(double heightOffset) const {
    const ViewModel& view = _world.viewManager.currentViewModel();
    const glm::dvec3 origin = _world.player.worldPosition(view) + heightOffset * Y_AXIS;
    const glm::dvec3 towardsCamera = view.toWorld({0, 0}, view.depthFactor);
    const auto meetsObject = [&](const glm::dvec3& direction) {
        return std::ranges::any_of(_world.settings.scene->castRay(origin, direction),
                                   [](const Mesh* mesh) { return mesh->geometry->kind != Geometry::Kind::Sphere; });
    };
    // One ray must meet something on both sides. An object before the dog on the upper ray and one
    // behind it on the lower do not add up to being between.
    return meetsObject(-towardsCamera) && meetsObject(towardsCamera);
}

void DepthResolution::passOverlappedPlatforms() {
    // The loop runs over a list of its own, so taking bodies out of the space on the way does not
    // disturb it.
    for (const BodyPtr& body : getBodiesIntersectingWithPlayer()) {
        // Moving platforms push the dog forward too, but they stay solid. Between objects there is
        // no push, as it could drive the dog into whatever is in front.
        if (typeOf(*body).type == ObjectType::Platform && !_standing.isPlayerBetweenObjects) {
            pushInFrontOf(*body);
        }
        if (isBox(*body)) {
            temporarilyExcludeBodyFromWorld(body);
        }
    }
    // `verticalEnds` must not be given an empty list.
    if (_standing.excluded.empty()) {
        return;
    }
    const auto [lowest, highest] = verticalEnds(_standing.excluded);
    excludeColumn(-1, lowest.y);
    // Platforms above matter only to a rising dog, which would otherwise hit its head on the rest
    // of the column.
    if (_world.player.body().velocity().y > 0) {
        excludeColumn(1, highest.y);
    }
}

void DepthResolution::pushInFrontOf(const Body& platform) {
    // The depth at which the dog just touches the platform's front. The dog is only ever moved
    // towards the camera, so after several platforms it stands at the nearest of their targets,
    // whatever their order.
    const double target =
        depthOf(platform, *_physicsView) + _physicsView->depthFactor * Settings::radiusPlusHalfWidthInUnit;
    if (_physicsView->isNearer(target, _world.player.depth())) {
        _world.player.setDepth(target);
        _world.viewManager.setCurrentSideAsFutureDepthInUnit(target);
        _standing.newPositionSetWhenInterecting = true;
    }
}

// The list keeps the body at hand while it is in no space, so that the box ticker can put it back.
void DepthResolution::temporarilyExcludeBodyFromWorld(const BodyPtr& body) {
    body->setSpace(nullptr);
    _standing.excluded.push_back(body);
}

void DepthResolution::excludeColumn(int direction, double limit) {
    const glm::dvec2 way(0, direction);
    const glm::dvec2 origin = _world.player.body().position() + way * COLUMN_RAY_OFFSET;
    // Follows the column outwards from the dog and stops at the first platform that does not
    // belong to it, which needs the hits in order of distance. Moving platforms in the column are
    // left out as well.
    for (const RayHit& hit : _world.settings.space->rayMultiCast(origin, origin + way)) {
        if (typeOf(*hit.body).type != ObjectType::Platform) {
            continue;
        }
        const double y = hit.body->position().y;
        const double face = depthOf(*hit.body, *_physicsView) + _physicsView->depthFactor * Settings::halfBaseUnit;
        // Stops at a gap of more than one cube height, measured from the last platform taken. If
        // that height were 30, going down from 100 would take a platform at 70 and then stop at
        // one at 30, 40 further on. A platform whose front face is not behind the dog's centre
        // ends the column too, and stays solid.
        if ((y - limit) * direction > Settings::unitHeightScaled ||
            !_physicsView->isNearer(_world.player.depth(), face)) {
            return;
        }
        limit = y;
        temporarilyExcludeBodyFromWorld(hit.body);
    }
}

void DepthResolution::playerIntersectingBoxTicker(double /*seconds*/) {
    const glm::dvec2 dog = _world.player.body().position();
    const auto [lowest, highest] = verticalEnds(_standing.excluded);
    // The excluded bodies count as one column at the x of the highest, reaching from the lowest to
    // the highest. While the dog is within the clearance on both axes, nothing is put back.
    if (std::abs(dog.x - highest.x) <= CLEARANCE && dog.y <= highest.y + CLEARANCE && dog.y >= lowest.y - CLEARANCE) {
        return;
    }

    for (const BodyPtr& body : std::exchange(_standing.excluded, {})) {
        body->setSpace(_world.settings.space);
    }
    _onBoxTicker.reset();
    if (!_standing.isPlayerBehindSomething()) {
        // The depth that the box pushed the dog to says nothing about where it stands from now on.
        _standing.newPositionSetWhenInterecting = false;
        return;
    }

    const ViewModel& currentView = _world.viewManager.currentViewModel();
    // The old flags must go first, or each wall and box that the dog overlaps in the current view
    // would count as being in front of it.
    clearData();
    _world.projection.updatePhysicsWorldObjectsCommand(currentView);
    checkPlayerIntersectionWithWorldObjects();
    if (_standing.isPlayerBehindSomething()) {
        // Still hidden in the current view, so the trial is undone: the space goes back to the
        // view in which the dog was getting free, and the other ticker takes over.
        switchTo(*_physicsView);
        watchBehindWall();
    } else {
        setPlayerDepthPositionCommand(currentView);
    }
}

void DepthResolution::playerBehindWallTickerHandler(double /*seconds*/) {
    const bool aloneThere = getBodiesIntersectingWithPlayer().size() == 1;
    if (aloneThere) {
        // The dog is about to be drawn in front of everything, which is no depth for the next turn to go by.
        clearData();
        cleanUp();
        switchTo(_world.viewManager.currentViewModel());
    }
}

void DepthResolution::watchBehindWall() {
    _world.settings.runtime.ticks.add(_behindWallTicker, this, &DepthResolution::playerBehindWallTickerHandler);
}

// Changes the space and the dog's depth together, so that both belong to the same view.
// `_physicsView` is left as it was.
void DepthResolution::switchTo(const ViewModel& view) {
    _world.projection.updatePhysicsWorldObjectsCommand(view);
    setPlayerDepthPositionCommand(view);
}

} // namespace zubble
