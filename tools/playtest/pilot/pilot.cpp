/*
 * Flies a route leg by leg: it plans the steering with a simulator, plays it in the running game
 * one step at a time and compares the two after each step. When they differ, the rest of the plan
 * is tried from the observed state and replaced if it no longer works. Between legs it carries out
 * the touches that are not steering and answers hints. Signal handlers set the flags for landings,
 * hints, the house and completion while frames run, and the flight code reads them afterwards.
 * `_next` is the place in the route that progress and error messages count from.
 */
#include "playtest/pilot/pilot.h"

#include "app/game_controller.h"
#include "levels/statement.h"
#include "play/hint_consts.h"
#include "playtest/game_driver.h"
#include "playtest/pilot/diagnosis.h"
#include "screens/game_screen.h"
#include "screens/teleport_info_pop_up.h"
#include "world/jorvel.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

namespace zubble {

namespace {

using Kind = Intention::Kind;

constexpr double READING_SECONDS = 1;
/// For anything that the game does by itself, such as a turn.
constexpr double LONGEST_WAIT_SECONDS = 5;
/// In physics units, and in physics units a second.
constexpr double PREDICTION_TOLERANCE = 0.01;
// Counted over the whole flight, not for each leg.
constexpr int MOST_REPLANS = 200;
/// Enough to go from one end of the zoom to the other.
constexpr double PINCH_IN = 0.2;
constexpr double PINCH_OUT = 2.4;
/// World units above the next hint's platform.
constexpr double TELEPORT_HINT_HEIGHT = 2;

/// From its start to the next hint, house or touch that is not steering.
Leg legOf(std::span<const Intention> rest) {
    // The result is used without a check for the end, so `rest` must hold a hint, a house or a
    // touch. A route that ends with the house guarantees it.
    const auto end = std::ranges::find_if(rest, [](const Intention& intention) {
        return !intention.isFlown() || intention.kind == Kind::Hint || intention.kind == Kind::House;
    });
    if (end->isFlown()) {
        return {.intentions = {rest.begin(), end + 1}};
    }
    // The touch itself stays out of the leg. `perform` lets go of the steering before it, so the
    // leg has to end with no button held, and steady unless the touch may come in midair.
    return {.intentions = {rest.begin(), end}, .endsHandsFree = true, .endsSteady = !end->midair};
}

bool isVeiled(const GameController& game) {
    return game.gameplay().world.standing.isPlayerBehindSomething();
}

} // namespace

// A step is the least input gap rounded up to whole frames, so that the steering can change at
// every step without a wait in `Hands`. With 60 frames a second that is 6 frames, with 64 it is
// 6.4 and so 7. The small subtraction keeps a rounding error from turning 6 into 7.
Pilot::Pilot(GameDriver& driver, const Route& route)
    : _driver(driver), _game(driver.game()), _world(_game.gameplay().world), _route(route),
      _frameSeconds(driver.headless().frameSeconds()),
      _framesPerStep(static_cast<int>(std::ceil(Hands::LEAST_GAP_MILLISECONDS / 1000 / _frameSeconds - 1e-6))),
      _hands(driver) {
    _game.space.began(InteractionKind::Collision, Settings::playerCollisionType, Settings::worldCollisionType)
        .add(_scope, this, &Pilot::notePlatform);
    _game.space.began(InteractionKind::Sensor, Settings::playerCollisionType, Settings::sensorType)
        .add(_scope, [this](const Contact& contact) {
            // Once set, this stays set for the rest of the flight.
            _atHouse |= Jorvel::getTypeComponentFromBody(contact.other)->subType == SubType::SpecialHouse;
        });
    _game.settings.animationRequestedSignal.add(_scope, [this](const Entity& entity, AnimationParams params) {
        // A frenzy has run out, and its bottle begins to refill.
        if (params.back && entity.get<TypeC>()->subType == SubType::PlatformFrenzy) {
            _refillStartMilliseconds = _game.settings.runtime.clock.now();
        }
    });
    _game.settings.actionRequestedSignal.add(_scope, [this](const ActionPtr& action) {
        if (action->id == Actions::LEVEL_COMPLETE) {
            _record.result = *action->viewVars;
            _complete = true;
        }
    });
}

// Each round flies a leg and then performs the intention that ended it. For land, turn, hint,
// house, the legs are {land}, {hint} and {house}; the turn is performed after the first, the hint
// answered after the second, and the third waits for the level to complete.
FlightRecord Pilot::fly() {
    const int resetsBefore = _game.levelModel.levelResetCounter();
    for (bool ended = false; !ended;) {
        // A turn, a zoom or a power-up can carry the dog into the house as well as a hop can, and the level then ends
        // only after the dog has gone in.
        if (_atHouse && _route.intentions[_next].kind != Kind::House) {
            fail("the dog ran into the house first");
        }
        Leg leg = legOf(std::span(_route.intentions).subspan(_next));
        // A press that a hint waits for concerns only the very next leg. That leg is flown even if
        // it has no intentions, since the press must still be made.
        leg.beginsWithPress = std::exchange(_pressAwaited, false);
        if (!_atHouse && (!leg.intentions.empty() || leg.beginsWithPress)) {
            flyLeg(leg);
        }
        ended = _route.intentions[_next].kind == Kind::House;
        perform(_route.intentions[_next]);
        markFulfilled(1);
    }
    _record.resets = _game.levelModel.levelResetCounter() - resetsBefore;
    _record.shortestInputGapMilliseconds = _hands.shortestGapMilliseconds();
    return _record;
}

std::string Pilot::whereabouts() const {
    return describeDog(_world.viewManager.currentViewModel(), observe()) +
           (isVeiled(_game) ? ", behind a wall or a platform" : "");
}

/// A hint or the house at the leg's end is left unfulfilled, since there is more to do about it.
void Pilot::flyLeg(Leg leg) {
    // The gap after an earlier touch has to be over before the first step. Otherwise `steer` would
    // run frames within the step that the simulator knows nothing of.
    _hands.waitUntilReady();
    Plan plan;
    do {
        Simulator simulator(_world, leg, _frameSeconds, _framesPerStep);
        DogState dog = observe();
        simulator.place(dog, _landedOn, _game.space.touchesOf(_world.player.body()));
        // What is left of the plan is kept if it still finishes the leg from the state just
        // observed. The first plan of a leg replaces an empty one and is not counted as a replan.
        if (!stillWorks(simulator, dog, plan)) {
            _record.replans += plan.empty() ? 0 : 1;
            plan = makePlan(simulator, dog);
        }

        int progress = 0;
        // The step just flown is removed even when it went off course, so the next round tries
        // only the steps that are still to come.
        for (bool onCourse = true; onCourse && !plan.empty(); plan.pop_front()) {
            const bool wasVeiled = isVeiled(_game);
            simulator.step(dog, plan.front());
            flyStep(plan.front());
            const int confirmed = confirmedProgress(leg, progress, dog.progress);
            // Only the newly confirmed intentions are passed on. If progress goes from 1 to 3, two
            // are marked.
            markFulfilled(confirmed - std::exchange(progress, confirmed));
            if (_atHint || _atHouse) {
                // A hint or the house may be reached only as the leg's last intention, with
                // everything before it fulfilled. In a leg of three, progress must be 2 by now. A
                // leg that ends hands-free leads to a touch, so neither may be reached in it at
                // all.
                if (leg.endsHandsFree || progress + 1 < std::ssize(leg.intentions)) {
                    fail(_atHouse ? "the dog ran into the house first" : "the dog landed on a hint first");
                }
                return;
            }
            // Staying on course also needs the same sight as before the step: coming into view or
            // going out of it ends the round, and so does being hidden when the prediction says
            // otherwise.
            onCourse = progress == dog.progress && isAsPredicted(dog) && wasVeiled == isVeiled(_game) &&
                       (dog.veiled || !wasVeiled);
        }
        // `_next` has moved on by the same count, so index 0 of the shortened leg is again the
        // intention at `_next`. `fail` relies on this for its offsets.
        leg.intentions = leg.intentions.subspan(progress);
        leg.beginsWithPress = false;
    } while (!plan.empty() || !leg.intentions.empty());
}

Plan Pilot::makePlan(Simulator& simulator, const DogState& dog) {
    const ViewModel& view = _world.viewManager.currentViewModel();
    if (_record.replans > MOST_REPLANS) {
        fail("the dog keeps leaving its predicted path");
    }
    // Checked before the search, so that an absent target is reported with its own intention and
    // cause and not as a dead end.
    for (int index = 0; index < std::ssize(simulator.leg.intentions); ++index) {
        if (!simulator.hasTarget(index)) {
            fail(explainAbsence(_route.level, view, simulator.leg.intentions[index]), index);
        }
    }
    SearchResult found = findPlan(simulator, dog);
    if (!found.plan) {
        const Diagnosis diagnosis = explainDeadEnd(simulator, view, dog, found.last);
        fail(diagnosis.cause, diagnosis.intention);
    }
    return std::move(*found.plan);
}

void Pilot::flyStep(int steering) {
    const FrenzyController& frenzy = _game.gameplay().frenzyController;
    steer(steering);
    // Cleared before the frames run, since the contact handler sets it during them.
    _landedInStep = false;
    _drankInStep = nullptr;
    // The step is cut short as soon as a hint or the house is reached.
    for (int count = 0; count < _framesPerStep && !_atHint && !_atHouse; ++count) {
        // Read before the frame, so that the change from idle to busy shows which frame began the
        // frenzy. `_landedOn` then still names the bottle.
        const bool couldDrink = frenzy.isIdle();
        _driver.headless().frame();
        // Only a landing on a bottle starts a frenzy.
        if (couldDrink && !frenzy.isIdle()) {
            _drankInStep = _landedOn;
        }
        // Losing control counts as death unless the house has been reached.
        if (!_game.gameModel.isControlEnabled && !_atHouse) {
            fail("the dog died");
        }
    }
    ++_record.steps;
    _record.stepsOutOfSight += isVeiled(_game) ? 1 : 0;
    stepped.dispatch(steering);
}

/// Believes the prediction only as far as the game bears it out.
int Pilot::confirmedProgress(const Leg& leg, int before, int predicted) const {
    int progress = before;
    bool drinkLeft = true;
    for (; progress < std::ssize(leg.intentions); ++progress) {
        const Intention& intention = leg.intentions[progress];
        // Hints and houses are not confirmed here, which stops the count before them; `fly` marks
        // them once they have been dealt with.
        bool confirmed = progress < predicted && intention.kind != Kind::Hint && intention.kind != Kind::House;
        // The game must have removed the sheep. The prediction must agree too, except in a step
        // that ended at a hint or the house.
        if (intention.kind == Kind::Take) {
            confirmed = (confirmed || _atHint || _atHouse) &&
                        _game.engine.getEntityByName(intention.targets.front().id())->get<DisplayC>()->removed;
        } else if (intention.kind == Kind::Drink) {
            // Only the game knows whether the bottle was full, and only the prediction the height of the bounce. One
            // frenzy is one drink.
            confirmed =
                std::exchange(drinkLeft, false) && hasDrunkFrom(intention) && (confirmed || intention.height == 0);
        }
        // Intentions are fulfilled in order, so the first unconfirmed one ends the count, whatever
        // holds for those after it.
        if (!confirmed || (intention.isLanding() && !_landedInStep)) {
            break;
        }
    }
    return progress;
}

bool Pilot::hasDrunkFrom(const Intention& drink) const {
    return std::ranges::any_of(
        drink.targets, [&](const Piece& piece) { return _game.engine.getEntityByName(piece.id()) == _drankInStep; });
}

// Compares the end of a step with the simulator's. Spin is not compared, but whether the dog is in
// a frenzy is.
bool Pilot::isAsPredicted(const DogState& predicted) const {
    const Body& body = _world.player.body();
    return glm::distance(body.position(), predicted.position) < PREDICTION_TOLERANCE &&
           glm::distance(body.velocity(), predicted.velocity) < PREDICTION_TOLERANCE &&
           predicted.inFrenzy() == observe().inFrenzy();
}

// Builds the simulator's starting state from the running game. Times are turned from the clock's
// milliseconds into seconds.
DogState Pilot::observe() const {
    const Body& body = _world.player.body();
    const ViewManager& views = _world.viewManager;
    SlowDown slowDown = _slowDown;
    slowDown.elapsed = (_game.settings.runtime.clock.now() - _slowDownStartMilliseconds) / 1000;
    // The noted slow-down applies only while the game has the player moving and no button is held;
    // otherwise an empty one is passed on.
    const bool slowsDown = _game.gameModel.isPlayerMoving && _hands.steering() == 0;
    return {.position = body.position(),
            .velocity = body.velocity(),
            .spin = body.angularVelocity,
            .steering = _hands.steering(),
            .slowDown = slowsDown ? slowDown : SlowDown{},
            .frenzyLeft = frenzyLeft(),
            .landedAt = views.currentViewModel().toPhysics(toVector(*views.currentCollidedObjectPos()))};
}

double Pilot::frenzyLeft() const {
    const FrenzyController& frenzy = _game.gameplay().frenzyController;
    if (frenzy.isIdle()) {
        return -INFINITY;
    }
    if (frenzy.secondsLeft() > 0) {
        return frenzy.secondsLeft();
    }
    // A pause (a hint, a power-up) holds the refill back, and the bottle may then be full later than this says. Only a
    // frenzy that the game has started counts as a drink, though.
    return (_refillStartMilliseconds - _game.settings.runtime.clock.now()) / 1000;
}

void Pilot::perform(const Intention& intention) {
    // The touches below are made with no steering button held, which is also how the leg before
    // them was planned to end.
    steer(0);
    switch (intention.kind) {
    case Kind::House:
        waitUntil("the level does not end", [this] { return _complete; });
        break;
    case Kind::Hint:
        answerHint(intention.targets.front().hint->type);
        break;
    case Kind::Turn:
        turn(intention.direction);
        break;
    case Kind::Zoom:
        zoom(intention.direction);
        break;
    case Kind::Jump:
        usePowerUp(PowerUpModel::POWERUP_JUMP);
        break;
    case Kind::Save:
        usePowerUp(PowerUpModel::POWERUP_SAVE);
        break;
    case Kind::Teleport:
        teleport(intention.point);
        break;
    // The other kinds are fulfilled in flight and need no touch.
    default:
        break;
    }
}

void Pilot::answerHint(int hintId) {
    using namespace HintConsts;
    const HintModel& hints = _world.hintSystem.hintModel;
    // Nothing else clears this flag. Left set, it would cut the first step of the next leg short.
    _atHint = false;
    _driver.wait(READING_SECONDS);
    switch (hintId) {
    case SWIPE_LEFT.id:
    case SWIPE_RIGHT.id:
        // `turn` takes the camera's direction and the hint names the finger's: for a swipe to the
        // left, `turn(1)` calls `swipe(-1)`.
        turn(hintId == SWIPE_LEFT.id ? 1 : -1);
        break;
    case ZOOM_IN.id:
    case ZOOM_OUT.id:
        zoom(hintId == ZOOM_IN.id ? 1 : -1);
        break;
    case USE_POWERUP_JUMP.id:
        usePowerUp(PowerUpModel::POWERUP_JUMP);
        break;
    case USE_POWERUP_SAVE.id:
        usePowerUp(PowerUpModel::POWERUP_SAVE);
        break;
    case USE_POWERUP_TELEPORT.id:
        teleport(placeAboveHint(hints.currentHelperIndex() + 1));
        break;
    default:
        // Any other hint is answered by steering, so the next leg has to begin with a press.
        _pressAwaited = true;
        break;
    }
}

glm::dvec3 Pilot::placeAboveHint(int order) const {
    for (const Piece& piece : _route.level.pieces) {
        if (piece.hint && piece.hint->order == order) {
            return glm::dvec3(piece.centre) + TELEPORT_HINT_HEIGHT * Y_AXIS;
        }
    }
    fail("the teleport leads to the next hint's platform, but there is none");
}

void Pilot::turn(int direction) {
    const ViewManager& views = _world.viewManager;
    // Must be read before the swipe, since the check below tells a real turn from a refused or
    // reversed one by the changed number.
    const int before = views.getCurrentViewNum();
    // The finger pushes the world round, so it goes against the camera.
    _hands.swipe(-direction);
    // Notes the dog's velocity at the swipe as the start of a new slow-down, as letting go of a
    // button does.
    noteSlowDown();
    waitUntil("the turn does not end", [&] { return views.currentRotationType() == RotationType::NO_ROTATION; });
    if (views.getCurrentViewNum() == before) {
        fail("the view did not turn, or the tutorial turned it back");
    }
    ++_record.turns;
}

void Pilot::zoom(int direction) {
    // Nothing waits for the zoom or checks that it took place.
    _hands.pinch(direction > 0 ? PINCH_OUT : PINCH_IN);
}

void Pilot::usePowerUp(int powerUpId) {
    const PowerUpButtons& panel = _game.screens.GAME_SCREEN->powerUpButtons;
    const int held = _game.levelModel.powerUpModel.getCurrentQuantity(powerUpId);
    // The panel must be fully closed and its button touchable before the first tap, and fully open
    // before the second.
    waitUntil("the bolt takes no touches", [&] { return panel.mainButtonBkg->touchable && panel.isExited(); });
    _hands.tap(_driver.placeOf(*panel.mainButtonBkg));
    waitUntil("the power-up panel does not open", [&] { return panel.isEntered(); });
    _hands.tap(_driver.placeOf(*panel.getPowerUpButton(powerUpId).bkg));
    // The quantity held is the only sign of success: if it is unchanged right after the tap, the
    // power-up was not used.
    if (_game.levelModel.powerUpModel.getCurrentQuantity(powerUpId) == held) {
        fail("the power-up was refused: none is held, or the tutorial does not allow it");
    }
    ++_record.powerUps;
}

void Pilot::teleport(const glm::dvec3& place) {
    usePowerUp(PowerUpModel::POWERUP_TELEPORT);
    const TeleportInfoPopUp& spiral = *_game.screens.TELEPORT_INFO;
    waitUntil("the spiral does not appear", [&] { return spiral.isEntered(); });

    // Takes the goal through the current view into stage coordinates, then divides by the stage's
    // size, because touches are given as fractions. On a stage 800 wide, 600 across becomes 0.75.
    const Point drop =
        Jorvel::physicsToForegroundLayer(_game.settings, _world.cameraSystem.cameraHeight(), _world.player.body(),
                                         _world.viewManager.currentViewModel().toPhysics(place)) /
        _driver.host().stage().size;
    // Clamping changes only what lies outside the stage: 1.2 becomes 1 and no longer equals
    // itself.
    if (drop != glm::clamp(drop, 0.0, 1.0)) {
        fail("the teleport's goal is off the screen");
    }
    _hands.drag(_driver.placeOf(*spiral.visual()), drop);
    waitUntil("the teleport's goal is not free", [&] { return spiral.isExited(); });
}

void Pilot::steer(int direction) {
    // Has to be worked out before `_hands.steer` overwrites the old steering. Only letting go of a
    // held button starts a slow-down; changing sides does not.
    const bool releases = direction == 0 && _hands.steering() != 0;
    _hands.steer(direction);
    if (releases) {
        noteSlowDown();
    }
}

// Keeps the velocity, the spin and the stopping time of this moment, with the time itself, from
// which `observe` later works out how much of the slow-down has passed.
void Pilot::noteSlowDown() {
    const Body& body = _world.player.body();
    _slowDown = {body.velocity().x, body.angularVelocity, _game.settings.currentStopMovePlayerTime};
    _slowDownStartMilliseconds = _game.settings.runtime.clock.now();
}

void Pilot::notePlatform(const Contact& contact) {
    // Touching a side or the underside is not a landing.
    if (contact.face != BoxFace::Top) {
        return;
    }
    _landedOn = Jorvel::getEntityFromBody(contact.other).get();
    _landedInStep = true;
    // Added to the flag, so that a second landing in the same step cannot hide that the hint was
    // reached.
    _atHint |= _landedOn == _world.hintSystem.hintModel.currentHelper();
}

// The condition is tested before any frame runs, so one that already holds costs no time. The
// limit counts the game's frames, not real time.
void Pilot::waitUntil(std::string_view otherwise, const std::function<bool()>& condition) {
    for (double waited = 0; !condition(); waited += _frameSeconds) {
        if (waited > LONGEST_WAIT_SECONDS) {
            fail(otherwise);
        }
        _driver.headless().frame();
    }
}

// Sends one signal for each intention, in the route's order. After the house, `_next` is past the
// end, so `fail` must not be called any more.
void Pilot::markFulfilled(std::size_t count) {
    for (; count > 0; --count) {
        fulfilled.dispatch(_route.intentions[_next++]);
    }
}

// `ahead` counts from the first unfulfilled intention, so 0 blames the one in hand.
void Pilot::fail(std::string_view cause, std::size_t ahead) const {
    const Intention& intention = _route.intentions[_next + ahead];
    throw SourceError(
        remarkAt(_route.file, intention.line,
                 fmt::format("\"{}\": {}\n  the dog is in the {}", intention.text, cause, whereabouts())));
}

} // namespace zubble
