#pragma once

#include "platform/core/scope.h"
#include "platform/physics/body.h"
#include "play/standing.h"

#include <vector>

namespace zubble {

class PlayWorld;
class ViewModel;

/// After a turn the dog may overlap objects of the new view, or stand behind them. This decides which, and lets it
/// carry on from there: behind things it moves among the opposite view's objects, and the platforms that it overlaps
/// are not solid. Each frame then checks whether it has got free. The verdict is the world's `Standing`, which only
/// this writes.
class MakeDecisionPlayerIsIntersectingObjectCommand {
public:
    explicit MakeDecisionPlayerIsIntersectingObjectCommand(PlayWorld& world);

    /// Call it when a turn ends, with the new view's objects in the space.
    void execute();
    /// Stops waiting for the dog to get free, leaving the space as it is. It no longer stands behind anything.
    void cleanUp();

    /// The walls and platforms that overlap the dog, the nearest to the camera first.
    std::vector<BodyPtr> cubesIntersectingPlayer() const;
    /// Brings the dog in front of everything that this view's camera sees, unless it is there already.
    void setPlayerDepthPositionCommand(const ViewModel& view) const;

private:
    std::vector<BodyPtr> getBodiesIntersectingWithPlayer() const;
    void clearData();
    void checkPlayerIntersectionWithWorldObjects();
    bool checkIfPlayerIsBehindWorldObjectByCurrentView(const Body& cube) const;
    bool checkIfPlayerIsBetween(double heightOffset) const;

    void passOverlappedPlatforms();
    void pushInFrontOf(const Body& platform);
    void temporarilyExcludeBodyFromWorld(const BodyPtr& body);
    /// The direction is -1 for the platforms below the overlapped ones and +1 for those above.
    void excludeColumn(int direction, double limit);

    void playerIntersectingBoxTicker(double seconds);
    void playerBehindWallTickerHandler(double seconds);
    void watchBehindWall();
    void switchTo(const ViewModel& view);

    PlayWorld& _world;
    Standing& _standing;
    /// The view that the dog's depth is judged in while it gets free: the current one or, once the dog was found
    /// behind something, its opposite. The checks below may switch the space back before this changes.
    const ViewModel* _physicsView = nullptr;
    /// Hold the checks that run every frame while the dog is behind a wall, or stands in a column left out.
    Scope _behindWallTicker;
    Scope _onBoxTicker;
};

using DepthResolution = MakeDecisionPlayerIsIntersectingObjectCommand;

} // namespace zubble
