#pragma once

#include "platform/core/signal.h"
#include "play/depth_resolution.h"

#include <optional>

namespace zubble {

class GameMainModel;
class PlayFlow;
enum class RotationType;

/// Carries out the turns that the view manager announces: swings the camera, carries the dog into the new view's
/// plane (its depth becomes its side, its side its depth) and switches the physics. Play waits meanwhile.
/// A reset turn takes no time and ends inside the call that starts it.
class ViewTurns {
public:
    ViewTurns(PlayWorld& world, PlayFlow& flow);

    /// Ends what is left of earlier turns, for a level that is reset or left.
    void cleanUp();

    /// In a tutorial a back turn comes with a notice, and the player cannot ask for one.
    bool inTutorial = false;

    /// The backdrop is to sweep in a direction (+1 for a left turn, -1 for a right one, or 0) over that many seconds.
    Signal<int, double> sweepRequested;

private:
    void doCameraRotation();
    void changeCameraAngleCommand();
    void doPlayerFaceRotation();
    void finishRotation();
    void resumeOrTurnBack();

    void setDepthPosition(const ViewModel& view);
    /// The depth in `view` at which the dog really stands, whatever depth it is drawn at. None when it is unknown.
    std::optional<double> standingDepth(const ViewModel& view) const;
    bool landedBehindFrontOf(const Body& wall, const ViewModel& view) const;
    double castRays(const Body& wall, const ViewModel& view) const;

    PlayWorld& _world;
    PlayFlow& _flow;
    GameMainModel& _game;
    DepthResolution _depthResolution;
    Scope _turns;
    Scope _scope;
};

} // namespace zubble
