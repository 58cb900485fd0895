#pragma once

#include "platform/core/signal.h"
#include "play/view_model.h"

#include <array>
#include <memory>

namespace zubble {

struct Camera;
struct PosC;

/// The kinds of view turn. A right turn adds 90 degrees to the camera angle and a left turn takes 90 away.
enum class RotationType {
    /// No turn is running or queued.
    NO_ROTATION = -2,
    TYPE_RIGHT = -1,
    /// The jump to the checkpoint's view.
    TYPE_RESET = 0,
    TYPE_LEFT = 1,
    /// The quick left turn that takes back a right one.
    TYPE_LEFT_BACK = 2,
    /// The quick right turn that takes back a left one.
    TYPE_RIGHT_BACK = 3,
};

/// Owns the four views, the camera angle and what a turn carries from one view into the next.
///
/// It turns nothing itself: setting the angle sends `cameraAngleChangedSignal`, whose listener runs the turn and
/// calls `setCurrentView` on the way. Until then the old view is still the current one.
class ViewManager {
public:
    explicit ViewManager(Camera& camera);

    /// Angle 0, the back view, and the camera's first zoom.
    void init();

    /// Starts a turn of 90 degrees; `type` is neither `NO_ROTATION` nor `TYPE_RESET`.
    void rotateCameraByType(RotationType type);
    /// Starts a reset turn to the view with that number, 0 to 3.
    void resetToInitialView(int viewNumber);
    /// Makes the view of the current angle current; the dog has not moved in it yet.
    void setCurrentView();

    ViewModel& currentViewModel() const { return *_currentView; }
    ViewModel& previousViewModel() const { return *_previousView; }
    ViewModel& getView(ViewId id) { return _views[numberOf(id)]; }
    /// Front, right, back, left.
    std::array<ViewModel*, 4> viewsVector();
    int getCurrentViewNum() const { return numberOf(_currentView->id); }
    bool hasPlayerInCurrentViewMoved() const { return _currentView->playerMoved; }

    /// The running turn. A new manager reports a right turn, so it is not at rest before a level has started.
    RotationType currentRotationType() const { return _rotationType; }
    void resetRotation() { _rotationType = RotationType::NO_ROTATION; }

    /// Degrees: a multiple of 90, unbounded in both directions.
    int currentAngle() const { return _angle; }
    /// The camera's yaw for the current angle.
    double currentAngleInRad() const;
    /// How far the last turn went.
    double lastStepAngleInRad() const;

    /// Keeps a depth of the view that the running turn leaves as a side value, side factor included, of the next.
    /// Call it while the old view is current. Outside a left or right turn the value is kept as it is.
    void setCurrentDepthAsFutureSideInUnit(double depth);
    void setCurrentSideAsFutureDepthInUnit(double side) { _futureDepth = side; }
    double getCurrentSideFromPreviousDepthInUnit() const { return _futureSide; }
    double getCurrentDepthFromPreviousSideInUnit() const { return _futureDepth; }

    /// Notes the object that the dog has landed on. The position is shared, so a moving platform is followed.
    void setCurrentCollisionObjIdAsFutureLast(std::shared_ptr<const PosC> position);
    /// Null before the first landing or reset.
    const PosC* currentCollidedObjectPos() const { return _landedPosition.get(); }

    /// Sets the camera's pixels for one world unit.
    void performZoom(double pixelsPerUnit);

    /// Forgets the level: the views' objects, the last landing, a queued turn and the carried values.
    void cleanUp();

    /// Sent whenever the angle is set, even to what it was.
    Signal<> cameraAngleChangedSignal;
    /// The back turn that is to follow the running turn.
    RotationType nextRotationType = RotationType::NO_ROTATION;
    /// The dog has landed at another height since the last turn began, which clears this.
    bool collisionObjHeightHasChanged = false;

    /// Remembers, as a turn begins, the object that the dog last landed on and where it stood.
    void noteLandingAtTurn();
    /// Whether the dog still rides the object of its last landing, and that has gone elsewhere along the depth of
    /// `view` since the last turn began. A dog that rides a platform moving in depth goes with it, unsteered.
    bool landedObjectHasMovedInDepth(const ViewModel& view) const;

private:
    void setAngle(int degrees, RotationType type);

    struct Landing {
        /// Held, so that no later landing can take its address for the same object.
        std::shared_ptr<const PosC> object;
        glm::dvec3 place;
    };

    Camera& _camera;
    std::array<ViewModel, 4> _views;
    ViewModel* _currentView;
    ViewModel* _previousView;
    int _angle = 0;
    int _previousAngle = 0;
    RotationType _rotationType = RotationType::TYPE_RIGHT;
    double _futureSide = 0;
    double _futureDepth = 0;
    std::shared_ptr<const PosC> _landedPosition;
    Landing _landingAtTurn;
};

} // namespace zubble
