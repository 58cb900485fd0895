#pragma once

#include "platform/core/scope.h"
#include "platform/physics/body.h"

#include <vector>

namespace zubble {

class GameMainModel;
class PlayWorld;
class ViewModel;

/// After a turn the dog may overlap objects of the new view, or stand behind them. This decides which, and lets it
/// carry on from there: behind things it moves among the opposite view's objects, and the platforms that it overlaps
/// are not solid. Each frame then checks whether it has got free. The verdict is in the game model's flags.
class MakeDecisionPlayerIsIntersectingObjectCommand {
public:
    explicit MakeDecisionPlayerIsIntersectingObjectCommand(PlayWorld& world);

    /// Call it when a turn ends, with the new view's objects in the space.
    void execute();
    /// Stops waiting for the dog to get free, leaving the space as it is.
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
    bool isPlayerBehindSomething() const;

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
    GameMainModel& _game;
    /// The view whose objects the dog moves among: the current one or its opposite.
    const ViewModel* _physicsView = nullptr;
    std::vector<BodyPtr> _excluded;
};

using DepthResolution = MakeDecisionPlayerIsIntersectingObjectCommand;

} // namespace zubble
