/*
 * Turns a drag on the stage into the physics point where the dog is to land. Entering starts the
 * spin, and the touches follow once the entrance has finished. One finger then moves the spiral,
 * and its lift goes to drop, which refuses an occupied place, exits, or glides to the tutorial's
 * target and then exits. Exiting clears the whole drag scope before the vanishing plays, and the
 * point is sent only after it, if the popup is still armed.
 */
#include "screens/teleport_info_pop_up.h"

#include "model/game_main_model.h"
#include "platform/audio/audio_registry.h"
#include "platform/core/contract.h"
#include "platform/physics/space.h"
#include "play/follow_system.h"
#include "screens/game_screen.h"
#include "screens/pop_effect.h"
#include "services/sound_consts.h"
#include "toolkit/screen/transitions.h"
#include "world/jorvel.h"

#include <glm/geometric.hpp>

#include <numbers>
#include <utility>

namespace zubble {
namespace {

constexpr double SHOW_SECONDS = 0.3;
constexpr double SWELL_SECONDS = 0.2;
constexpr double SWELL_SCALE = 1.5;
constexpr double VANISH_SECONDS = 0.2;

/// Radians in every frame, however long it is.
constexpr double SPIN_STEP = 0.1;
constexpr double HELD_ALPHA = 0.5;
constexpr double LANDING_VOLUME = 0.5;

/// World units from the tutorial's target within which a drop stands as it is.
constexpr double DROP_TOLERANCE = 0.5;
/// Stage widths a second.
constexpr double GLIDE_SPEED = 0.5;
/// Physics units round the drop that must be free: a little less than the dog, so that it fits a tight gap.
constexpr double FREE_RADIUS = Settings::playerRadius - 1;

/// Swells and vanishes where it was dropped.
class TeleportInfoOutState final : public ATransition {
public:
    TeleportInfoOutState(Tweens& tweens, DisplayObjectPtr spiral)
        : ATransition(tweens, std::move(spiral), SWELL_SECONDS + VANISH_SECONDS) {}

private:
    void animate() override {
        tween(alphaAndScale(*_visual, 1, SWELL_SCALE), {.seconds = SWELL_SECONDS, .ease = Ease::ExpoOut});
        tween({{&_visual->rotation, _visual->rotation + std::numbers::pi}}, Ease::ExpoOut);
        // Aims at the same alpha and scale as the swell, so it waits out those 0.2 seconds and
        // must not replace it; otherwise the swell would be cut off.
        tween(alphaAndScale(*_visual, 0, 0), {.seconds = VANISH_SECONDS, .delay = SWELL_SECONDS, .replace = false});
    }

    void setEndValues() override { hideFully(*_visual); }
};

} // namespace

/// Grows while it flies out of the bolt.
class TeleportInfoPopUp::TeleportInfoInState final : public ATransition {
public:
    explicit TeleportInfoInState(const TeleportInfoPopUp& popup)
        : ATransition(popup._tweens, popup.visual(), SHOW_SECONDS), _shownX(popup._settings.w(SHOWN_X)) {}

private:
    void animate() override {
        // Opaque from the first frame, so that only the growth and the flight are seen.
        _visual->alpha = 1;
        _visual->visible = true;
        tween(alphaAndScale(*_visual, 1, 1));
        tween({{&_visual->x, _shownX}}, {.seconds = FLIGHT_SECONDS});
    }

    void setEndValues() override { showFully(*_visual); }

    double _shownX;
};

TeleportInfoPopUp::TeleportInfoPopUp(const ScreenContext& context) : InfoPopUp(context) {
    root().blocksGestures = true;
    replaceTransitions(std::make_unique<TeleportInfoInState>(*this),
                       std::make_unique<TeleportInfoOutState>(_tweens, visual()));
}

void TeleportInfoPopUp::enter(VarsPtr vars) {
    expects(playerBody && cameraSystem, "the teleport popup was entered before its dog and camera were set");
    if (const auto* given = varsAs<InfoVars>(vars); given && given->audio) {
        _teleportSound = given->audio;
    }
    // Added before the base class starts the entrance, so the spiral already turns as it flies in.
    _settings.runtime.ticks.add(_dragScope, this, &TeleportInfoPopUp::spin);
    InfoPopUp::enter(std::move(vars));
}

void TeleportInfoPopUp::exit(VarsPtr vars) {
    // Must come before the base exit: a finger or a running glide would otherwise go on moving the
    // spiral while it vanishes.
    stopDrag();
    InfoPopUp::exit(std::move(vars));
}

void TeleportInfoPopUp::finalizeEnter() {
    // Touches are taken only from here on, so a drag cannot compete with the entrance's tween of
    // x.
    prepareToDrag();
    InfoPopUp::finalizeEnter();
}

void TeleportInfoPopUp::finalizeExit() {
    InfoPopUp::finalizeExit();
    // Read again after the vanishing, so disarming the popup during that transition still calls
    // the teleport off.
    if (_isActive) {
        _settings.requestAction({.id = Actions::TELEPORT_DONE, .point = _teleportPoint});
    }
}

void TeleportInfoPopUp::prepareToDrag() {
    root().touched.add(_dragScope, this, &TeleportInfoPopUp::touchHandler);
}

void TeleportInfoPopUp::stopDrag() {
    if (Sound* sound = std::exchange(_teleportSound, nullptr)) {
        sound->stop();
    }
    if (_isActive) {
        _settings.requestSound(SoundConsts::POWERUP_TELEPORT_END, LANDING_VOLUME);
    }
    _dragScope.reset();
    _finger.reset();
    _dropPoint.reset();
    // The exit may come while a finger still holds the spiral at half alpha.
    root().alpha = 1;
    _screens.GAME_SCREEN->stopDragAnimation();
}

void TeleportInfoPopUp::spin(double) {
    root().rotation += SPIN_STEP;
}

void TeleportInfoPopUp::touchHandler(const Touch& touch) {
    // The first finger to land owns the spiral until it lifts; a second one landing meanwhile
    // changes nothing.
    if (touch.phase == TouchPhase::Began && !_finger) {
        _finger = touch.id;
        root().alpha = HELD_ALPHA;
    }
    // An empty _finger differs from any id, so moves and lifts of a finger whose start was not
    // seen here are dropped too.
    if (_finger != touch.id) {
        return;
    }

    if (touch.phase == TouchPhase::Moved) {
        root().setPosition(touch.position.x, touch.position.y);
    } else if (touch.lifted()) {
        // Released before the drop, so that after a refusal the spiral can be picked up again. A
        // lift in a phase other than Ended leaves it lying where it is.
        _finger.reset();
        root().alpha = 1;
        if (touch.phase == TouchPhase::Ended) {
            drop(touch.position);
        }
    }
}

void TeleportInfoPopUp::drop(Point position) {
    _teleportPoint = toPhysics(position);
    if (!capableToTeleport(_teleportPoint)) {
        _settings.requestSound(SoundConsts::BUTTON_PROHIB);
        return;
    }

    // The zoom counts the world units across the stage: with a stage of 1000 pixels and a zoom of
    // 20 a unit is 50 pixels, and the tolerance 25. Without a tutorial target the miss is 0, so
    // the popup exits at once.
    const double pixelsPerUnit = _settings.stageWidth / _settings.gameModel->currentZoom;
    const double miss = _dropPoint ? glm::distance(*_dropPoint, position) : 0;
    if (miss > DROP_TOLERANCE * pixelsPerUnit) {
        glideToDropPoint(miss);
    } else {
        exit();
    }
}

void TeleportInfoPopUp::glideToDropPoint(double distance) {
    // The speed is constant: a miss of a quarter of the stage's width takes 0.5 seconds.
    const double seconds = distance / _settings.w(GLIDE_SPEED);
    _teleportPoint = toPhysics(*_dropPoint);
    // Only the touches go, so the player cannot seize the spiral on its way, while the spin in the
    // same scope continues.
    root().touched.remove(this, &TeleportInfoPopUp::touchHandler);
    _screens.GAME_SCREEN->startDragAnimation({root().x, root().y}, *_dropPoint, seconds);
    // Tied to the drag scope, so an exit from elsewhere drops the glide and its onComplete does
    // not exit a second time.
    _tweens.to(_dragScope, {{&root().x, _dropPoint->x}, {&root().y, _dropPoint->y}},
               {.seconds = seconds, .onComplete = [this] { exit(); }});
}

glm::dvec2 TeleportInfoPopUp::toPhysics(Point position) const {
    return Jorvel::foregroundLayerToPhysics(_settings, cameraSystem->cameraHeight(), *playerBody, position);
}

bool TeleportInfoPopUp::capableToTeleport(glm::dvec2 point) const {
    // Walls, special objects and bodies without a type component do not block. One body of another
    // type within the circle is enough to refuse the place.
    return std::ranges::none_of(_settings.space->bodiesInCircle(point, FREE_RADIUS), [](const BodyPtr& body) {
        const TypeC* kind = Jorvel::getTypeComponentFromBody(*body);
        return kind && kind->type != ObjectType::Wall && kind->type != ObjectType::Special;
    });
}

} // namespace zubble
