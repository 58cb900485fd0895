/*
 * Keeps the camera angle and derives the current view from it in steps of 90 degrees. A turn first
 * sets the angle and sends the signal, and the view changes later, in setCurrentView; between the
 * two, values can be carried over from the old view. Landings are remembered by shared position,
 * so that a turn can tell whether the object under the dog has moved.
 */
#include "play/view_manager.h"

#include "model/level_components.h"
#include "model/settings.h"
#include "platform/scene/camera.h"

#include <utility>

namespace zubble {
namespace {

constexpr int STEP_DEGREES = static_cast<int>(Settings::cameraAngleChangeStepInDegrees);
/// The yaw is measured from +x, and the camera of angle 0 stands on +z.
constexpr int YAW_AT_ANGLE_ZERO_DEGREES = 90;

bool turnsLeft(RotationType type) {
    return type == RotationType::TYPE_LEFT || type == RotationType::TYPE_LEFT_BACK;
}

bool turnsRight(RotationType type) {
    return type == RotationType::TYPE_RIGHT || type == RotationType::TYPE_RIGHT_BACK;
}

} // namespace

// The view pointers and the opposites point into this object's own array, so the manager must stay
// where it was built.
ViewManager::ViewManager(Camera& camera)
    : _camera(camera), _views{ViewModel(BackViewModel), ViewModel(LeftViewModel), ViewModel(FrontViewModel),
                              ViewModel(RightViewModel)},
      _currentView(&getView(ViewId::Back)), _previousView(_currentView) {
    for (ViewModel& view : _views) {
        // Two steps on is the far side: number 3 gives 5, which sideOfNumber has to bring back to
        // 1.
        view.opposite = &getView(sideOfNumber(numberOf(view.id) + 2));
    }
}

// Sets the angle directly, so no signal is sent and no turn starts.
void ViewManager::init() {
    _angle = 0;
    performZoom(Settings::zoomInFactor);
    setCurrentView();
}

void ViewManager::rotateCameraByType(RotationType type) {
    setAngle(_angle + (turnsLeft(type) ? -STEP_DEGREES : STEP_DEGREES), type);
}

void ViewManager::resetToInitialView(int viewNumber) {
    // The angle is absolute, so a reset can step by more than a quarter turn: from 450 to view 0
    // the last step is -450 degrees.
    setAngle(viewNumber * STEP_DEGREES, RotationType::TYPE_RESET);
}

void ViewManager::setCurrentView() {
    // Call it once a turn: a second call at the same angle would make the previous view equal to
    // the current one.
    _previousView = std::exchange(_currentView, &getView(sideOfNumber(_angle / STEP_DEGREES)));
    _currentView->playerMoved = false;
}

std::array<ViewModel*, 4> ViewManager::viewsVector() {
    return {&getView(ViewId::Front), &getView(ViewId::Right), &getView(ViewId::Back), &getView(ViewId::Left)};
}

double ViewManager::currentAngleInRad() const {
    // Angle 0 gives a yaw of 90 degrees, and angle 90 gives 180.
    return (_angle + YAW_AT_ANGLE_ZERO_DEGREES) * Settings::radFactor;
}

double ViewManager::lastStepAngleInRad() const {
    return (_angle - _previousAngle) * Settings::radFactor;
}

void ViewManager::setCurrentDepthAsFutureSideInUnit(double depth) {
    if (turnsLeft(_rotationType)) {
        _futureSide = _currentView->calculateCurrentDepthAsFutureSideFromLeft(depth);
    } else if (turnsRight(_rotationType)) {
        _futureSide = _currentView->calculateCurrentDepthAsFutureSideFromRight(depth);
    } else {
        _futureSide = depth;
    }
}

void ViewManager::setCurrentCollisionObjIdAsFutureLast(std::shared_ptr<const PosC> position) {
    // Only the height counts. Another object at the same height raises no flag, nor does the same
    // object after moving up or down, as both pointers then read one position.
    if (!_landedPosition || _landedPosition->y != position->y) {
        collisionObjHeightHasChanged = true;
    }
    _landedPosition = std::move(position);
}

void ViewManager::noteLandingAtTurn() {
    collisionObjHeightHasChanged = false;
    // The place is copied by value, because the shared position changes as the object moves.
    _landingAtTurn = _landedPosition
                         ? Landing{_landedPosition, {_landedPosition->x, _landedPosition->y, _landedPosition->z}}
                         : Landing{};
}

bool ViewManager::landedObjectHasMovedInDepth(const ViewModel& view) const {
    // Exact comparison works here, since the place holds the very values read at the turn. An
    // object noted at depth 2 and now at 3 has moved; a landing on a different object gives false.
    return _landedPosition && _landedPosition == _landingAtTurn.object &&
           view.getValueByDepthAxis(*_landedPosition) != view.getValueByDepthAxis(_landingAtTurn.place);
}

void ViewManager::performZoom(double pixelsPerUnit) {
    _camera.zoom = pixelsPerUnit;
}

// The angle, the current view and the running turn's type stay as they are.
void ViewManager::cleanUp() {
    for (ViewModel& view : _views) {
        view.cleanUp();
    }
    _landedPosition.reset();
    _landingAtTurn = {};
    nextRotationType = RotationType::NO_ROTATION;
    _futureSide = 0;
    _futureDepth = 0;
}

void ViewManager::setAngle(int degrees, RotationType type) {
    _rotationType = type;
    _previousAngle = std::exchange(_angle, degrees);
    // Sent last, since listeners read the new angle, the step and the type.
    cameraAngleChangedSignal.dispatch();
}

} // namespace zubble
