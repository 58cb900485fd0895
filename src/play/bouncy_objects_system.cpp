/*
 * Bobs the sheep by a sine table and turns them about the vertical axis, two motions that do not
 * touch each other's values. Turns add steps to the stored yaw, while `resetObjects` sets it
 * outright. Both go through `face`, which keeps the stored yaw and the shown rotation equal.
 */
#include "play/bouncy_objects_system.h"

#include "platform/core/tweens.h"
#include "play/view_manager.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace zubble {
namespace {

constexpr int SINE_DIGITS = 2;
constexpr int PHASE_STEP = 6;
constexpr double TURN_SECONDS = 1;
constexpr double QUARTER_TURN = std::numbers::pi / 2;

void face(const BouncyObjectsNode& sheep, double yaw) {
    sheep.bouncyC->baseRotY = yaw;
    sheep.displayC->displayableContainer->setRotation(0, yaw, 0);
}

} // namespace

BouncyObjectsSystem::BouncyObjectsSystem(Tweens& tweens, const ViewManager& viewManager)
    : _tweens(tweens), _viewManager(viewManager), _sine(SINE_DIGITS, [](double angle) { return std::sin(angle); }) {}

void BouncyObjectsSystem::update(double /*seconds*/) {
    forEachNode([this](const BouncyObjectsNode& sheep) {
        BouncyC& bob = *sheep.bouncyC;
        const int nextPhase = bob.currentDySpeed + PHASE_STEP;
        // `currentDySpeed` is an index into the table, not a speed. With 629 entries, 624 is
        // followed by 0, as 630 lies past the end.
        bob.currentDySpeed = nextPhase < std::ssize(_sine.table) ? nextPhase : 0;
        // The sine is added to the height, so it acts as the speed of the bob.
        bob.y += _sine.table[bob.currentDySpeed] * bob.yFactor;
        sheep.displayC->displayableContainer->position.y = bob.y;
    });
}

std::shared_ptr<BouncyObjectsSystem::TurnCounter> BouncyObjectsSystem::rotateObjectsToFront(double delayInSeconds) {
    if (_viewManager.currentRotationType() == RotationType::TYPE_RESET) {
        return nullptr;
    }
    auto counter = std::make_shared<TurnCounter>();
    const auto turnSheep = [this, counter] {
        // Only the change since the last call is applied, against the view's angle: from 0.2 to
        // 0.5 gives -0.3. The captured counter stays alive while the tween writes to it.
        const double step = std::exchange(counter->previousAngle, counter->angle) - counter->angle;
        forEachNode([=](const BouncyObjectsNode& sheep) { face(sheep, sheep.bouncyC->baseRotY + step); });
    };
    _tweens.to(_turns, {{&counter->angle, _viewManager.lastStepAngleInRad()}},
               {.seconds = TURN_SECONDS, .delay = delayInSeconds, .ease = Ease::SineOut, .onUpdate = turnSheep});
    return counter;
}

void BouncyObjectsSystem::resetObjects(int viewNumber) {
    // Must come first, or a running turn would go on adding to the yaw set below.
    _turns.reset();
    // An unturned sphere looks at the left view's camera.
    const double yaw = (numberOf(ViewId::Left) - viewNumber) * QUARTER_TURN;
    forEachNode([=](const BouncyObjectsNode& sheep) {
        face(sheep, yaw);
        sheep.displayC->displayableContainer->position.y = sheep.bouncyC->y;
    });
}

void BouncyObjectsSystem::removedFromEngine(Engine& engine) {
    _turns.reset();
    ListIteratingSystem::removedFromEngine(engine);
}

} // namespace zubble
