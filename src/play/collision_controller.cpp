/*
 * Turns the dog's contacts into what happens in the game. Solid contacts lead to `land` or `die`;
 * sensor contacts lead to a bark, a gathered sheep or the house. Most delayed effects belong to
 * `_try`, so `endTry` drops them before they can reach into the next try. The outcome leaves
 * through the signals `collisionOccured` and `died`, or through the level model.
 */
#include "play/collision_controller.h"

#include "model/game_main_model.h"
#include "model/level_model.h"
#include "play/frenzy_controller.h"
#include "play/motion_rules.h"
#include "play/play_flow.h"
#include "play/play_world.h"
#include "play/zoom.h"
#include "services/analytics_consts.h"
#include "services/sound_consts.h"
#include "world/jorvel.h"

namespace zubble {

namespace {

// Upward speeds, in physics units a second, above which a bounce sounds stronger or at all.
constexpr double STRONG_SPRING_SPEED = 480;
constexpr double STRONG_SMALL_SPRING_SPEED = 320;
constexpr double AUDIBLE_BOUNCE_SPEED = 120;

constexpr double SPRING_VOLUME = 0.3;
constexpr double STONE_VOLUME = 0.5;
constexpr double BARK_VOLUME = 0.3;
constexpr double SHEEP_VOLUME = 0.5;

constexpr double SPRING_SMILE_SECONDS = 0.3;
/// World units that the camera looks above the dog after a spring.
constexpr double SPRING_CAMERA_MARGIN = 1.5;
constexpr double NEXT_OF_STACK_MILLISECONDS = 10;
constexpr double SHEEP_SHRINK_SECONDS = 1;
constexpr double DYING_DELAY_SECONDS = 0.5;
constexpr double DYING_SECONDS = 0.5;

constexpr double HOUSE_FACE_MILLISECONDS = 200;
constexpr double HOUSE_DELAY_SECONDS = 0.4;
constexpr double HOUSE_SECONDS = 0.2;
/// World units below the house's centre.
constexpr double HOUSE_DOOR_DROP = 0.3;
constexpr double HOUSE_ZOOM = 10;

// The goals point into the node itself, so the tween's scope must not outlast the node.
std::vector<TweenGoal> shrinkingAway(SceneNode& node) {
    return {{&node.scale.x, 0}, {&node.scale.y, 0}, {&node.scale.z, 0}};
}

} // namespace

CollisionController::CollisionController(PlayWorld& world, PlayFlow& flow, Zoom& zoom, FrenzyController& frenzy)
    : _world(world), _settings(world.settings), _flow(flow), _zoom(zoom), _frenzy(frenzy) {
    _settings.space->began(InteractionKind::Collision, Settings::playerCollisionType, Settings::worldCollisionType)
        .add(_scope, this, &CollisionController::platformContactHandler);
    _settings.space->began(InteractionKind::Sensor, Settings::playerCollisionType, Settings::sensorType)
        .add(_scope, this, &CollisionController::sensorContactHandler);
}

void CollisionController::endTry() {
    _try.reset();
    // `enterHouse` pauses this system. Unless it is lifted here, the mesh would not follow the
    // body in the next try.
    _world.renderPlayerSystem.paused = false;
}

void CollisionController::platformContactHandler(const Contact& contact) {
    // Held, because what a landing sets off may take the platform out of the engine.
    const EntityPtr platform = Jorvel::entityOf(contact.other).shared_from_this();
    // Everything about a landing, a deadly one included, is left to `land`. Below are only the
    // sides and the underside, where a cactus kills as well.
    if (contact.face == BoxFace::Top) {
        land(*platform, contact.other);
        return;
    }
    if (platform->require<TypeC>().subType == SubType::PlatformCactus) {
        die();
    }
    if (contact.face == BoxFace::Bottom) {
        // Ends the rise at once, so the dog falls away from the underside.
        _world.player.setVerticalSpeed(0);
    }
}

void CollisionController::land(Entity& platform, Body& body) {
    // A turn of the view goes by this position, so every landing records it, whatever the
    // platform.
    _world.viewManager.setCurrentCollisionObjIdAsFutureLast(platform.share<PosC>());

    const SubType kind = platform.require<TypeC>().subType;
    // Read before `setVerticalSpeed` replaces it. Plain platforms sound by this raw speed, springs
    // by the corrected one.
    const double bounceSpeed = _world.player.body().velocity().y;
    const double speed = MotionRules::speedAfterLanding(kind, bounceSpeed);
    _world.player.setVerticalSpeed(speed);

    switch (kind) {
    case SubType::PlatformBounce:
    case SubType::PlatformBounceLow:
        // A strong spring bounce returns without `collisionOccured`, as the deadly platforms do. A
        // weak one is reported like any other landing.
        if (bounceOffSpring(platform, speed)) {
            return;
        }
        break;
    case SubType::PlatformBasic:
    case SubType::PlatformMoving:
        if (bounceSpeed > AUDIBLE_BOUNCE_SPEED) {
            _settings.requestSound(SoundConsts::variant(SoundConsts::NORMAL_BOUNCE, 0),
                                   bounceSpeed / MotionRules::BASIC_CAP);
        }
        _world.cameraSystem.setHeightMargin(0);
        break;
    case SubType::PlatformProhibited:
        _settings.requestSound(SoundConsts::ON_PROHIBITED);
        die();
        return;
    case SubType::PlatformCactus:
        die();
        return;
    case SubType::PlatformFrenzy:
        _frenzy.startFrenzy(platform);
        _world.cameraSystem.setHeightMargin(0);
        break;
    case SubType::PlatformLifeLimit:
        wearDown(platform, body);
        _world.cameraSystem.setHeightMargin(0);
        break;
    default:
        break;
    }
    collisionOccured.dispatch(platform);
}

bool CollisionController::bounceOffSpring(Entity& spring, double speed) {
    _world.playerAnimSystem.request(PlayerFace::SMILE_BIG, SPRING_SMILE_SECONDS);
    _world.cameraSystem.setHeightMargin(SPRING_CAMERA_MARGIN);
    _settings.requestAnimation(spring);

    const bool small = spring.require<TypeC>().subType == SubType::PlatformBounceLow;
    const bool strong = speed > (small ? STRONG_SMALL_SPRING_SPEED : STRONG_SPRING_SPEED);
    // Picks the sound: 2 from the cap upwards, otherwise 1 for a strong bounce and 0 for a weak
    // one. Below the cap, a speed of 400 gives 1 on a low spring but 0 on a high one.
    const int strength = speed >= MotionRules::SPRING_CAP ? 2 : static_cast<int>(strong);
    _settings.requestSound(SoundConsts::variant(SoundConsts::SPRING_BOUNCE, strength), SPRING_VOLUME);
    return strong;
}

void CollisionController::wearDown(Entity& platform, Body& body) {
    playRandomVariant(SoundConsts::LIFE_LIMIT_BOUNCE, SoundConsts::LIFE_LIMIT_BOUNCE_NUM, STONE_VOLUME);
    // With two lives left, the first landing leaves one and plays the animation; the second leaves
    // none and removes the platform.
    if (--platform.require<CurrentLifeC>().currentLives > 0) {
        _settings.requestAnimation(platform);
        return;
    }

    takeOutOfPlay(body);
    // `Checkpoint` brings back only bodies on this list, so a platform missing from it would stay
    // gone after a restore.
    _settings.levelModel->addToRemovedList(body.shared_from_this());
    GameCubeDisplayC& display = platform.require<GameCubeDisplayC>();
    display.setVisible(false);
    display.setVisualScale(0);

    // A body without a key has no stack to refresh. The key is copied into the timer, which makes
    // it independent of the body.
    if (const std::optional<CellKey> stack = WorldBodyData::of(body).key) {
        const ViewModel& view = _world.viewManager.currentViewModel();
        _settings.runtime.timers.after(_try, NEXT_OF_STACK_MILLISECONDS, [this, &view, stack] {
            // A turn in between has rebuilt every stack, and its cells are others. Behind something, the dog is among
            // the opposite view's objects, and the stack to refresh is the one that it bounces on.
            if (&view == &_world.viewManager.currentViewModel()) {
                _world.projection.updatePhysicsLifeLimitObjectsByKey(*_world.standing.solidView, *stack);
            }
        });
    }
}

// Sets the flag and ends all contacts, but records nothing: the caller has to tell the level
// model.
void CollisionController::takeOutOfPlay(Body& body) {
    Jorvel::displayOf(body).removed = true;
    body.setSpace(nullptr);
}

void CollisionController::die() {
    _world.playerAnimSystem.request(PlayerFace::ANGRY);
    _flow.disableControl();
    _flow.addOnlyEngineCommand();
    playRandomVariant(SoundConsts::DOG_ON_PROHIBITED, SoundConsts::DOG_ON_PROHIBITED_NUM);
    // `died` goes out a second after the contact, half of it delay and half shrinking, while
    // control is off from the start. If the try ends before that, the signal is never sent.
    _settings.runtime.tweens.to(
        _try, shrinkingAway(_world.player.mesh()),
        {.seconds = DYING_SECONDS, .delay = DYING_DELAY_SECONDS, .ease = Ease::BackIn, .onComplete = [this] {
             died.dispatch(AnalyticsConsts::RESET_REASON_PROHIBITED);
         }});
}

void CollisionController::sensorContactHandler(const Contact& contact) {
    const SubType kind = Jorvel::componentOf<TypeC>(contact.other).subType;
    // Tested before the kind, so that a zone whose entity is a sheep draws a bark instead of
    // gathering the sheep from a distance.
    if (WorldBodyData::of(contact.other).extra) {
        barkAt(contact.other);
    } else if (isSheep(kind)) {
        gatherSheep(contact.other, !isWhiteSheep(kind));
    } else if (kind == SubType::SpecialHouse) {
        enterHouse(contact.other);
    }
}

void CollisionController::barkAt(Body& proximityZone) {
    _world.playerAnimSystem.request(PlayerFace::SMILE_BIG);
    playRandomVariant(SoundConsts::DOG_CLOSE_SHEEP, SoundConsts::DOG_CLOSE_SHEEP_NUM, BARK_VOLUME);
    // Out of the space, the zone cannot set off another bark until something puts it back.
    proximityZone.setSpace(nullptr);
}

void CollisionController::gatherSheep(Body& sheep, bool black) {
    // Comes first, so that no further contact can count the same sheep twice. The mesh remains to
    // be shrunk.
    takeOutOfPlay(sheep);
    SceneNode& mesh = *Jorvel::componentOf<DisplayC>(sheep).displayableContainer;
    // Bound to the mesh and not to `_try`, so the shrinking goes on when the try ends. A restore
    // stops it by the mesh's scale.
    _settings.runtime.tweens.to(mesh.scope, shrinkingAway(mesh),
                                {.seconds = SHEEP_SHRINK_SECONDS, .ease = Ease::QuadOut});

    LevelModel& level = *_settings.levelModel;
    // Must precede the sound, whose variant follows the new count: the first white sheep makes it
    // 1 and plays variant 0.
    level.takeStar(sheep.shared_from_this(), black);
    _settings.requestSound(black ? SoundConsts::variant(SoundConsts::SHEEP_BLACK, 0)
                                 : SoundConsts::variant(SoundConsts::SHEEP, level.whiteSheepGathered() - 1),
                           SHEEP_VOLUME);
}

void CollisionController::enterHouse(const Body& house) {
    _flow.addOnlyEngineCommand();
    _settings.gameModel->isControlEnabled = false;
    _settings.gameModel->activateButtonsInGame(false);

    // Decides only the sound and the face. The level completes below either way.
    const bool won = _settings.levelModel->whiteSheepGathered() == Settings::TOTAL_WHITE_SHEEP;
    if (won) {
        playRandomVariant(SoundConsts::DOG_WIN, SoundConsts::DOG_WIN_NUM);
    } else {
        playRandomVariant(SoundConsts::DOG_ON_PROHIBITED, SoundConsts::DOG_ON_PROHIBITED_NUM);
    }
    // The face changes after 0.2 seconds, while the dog still waits out the 0.4 seconds before it
    // moves.
    _settings.runtime.timers.after(_try, HOUSE_FACE_MILLISECONDS, [this, won] {
        _world.playerAnimSystem.request(won ? PlayerFace::SMILE_BIG : PlayerFace::ZIGZAG_START);
    });

    // From here the tween places the mesh, not the body.
    _world.renderPlayerSystem.update(0);
    // Otherwise the system would keep putting the mesh back at the body, against the tween.
    _world.renderPlayerSystem.paused = true;
    SceneNode& mesh = _world.player.mesh();
    // The house's position is in the view's frame. Converted with the dog's own depth, it lets the
    // dog move without coming nearer or going farther in this view.
    const glm::dvec3 door = _world.viewManager.currentViewModel().toWorld(house.position(), _world.player.depth());
    std::vector<TweenGoal> goals = shrinkingAway(mesh);
    goals.insert(
        goals.end(),
        {{&mesh.position.x, door.x}, {&mesh.position.y, door.y - HOUSE_DOOR_DROP}, {&mesh.position.z, door.z}});
    // The level completes 0.6 seconds after the contact: 0.4 of delay and 0.2 of movement. Ending
    // the try earlier cancels it.
    _settings.runtime.tweens.to(
        _try, std::move(goals),
        {.seconds = HOUSE_SECONDS, .delay = HOUSE_DELAY_SECONDS, .ease = Ease::ExpoIn, .onComplete = [this] {
             _settings.levelModel->levelComplete();
         }});

    _world.cameraSystem.updateToPosition(door.y, HOUSE_SECONDS);
    _zoom.zoomAnimation(HOUSE_ZOOM, HOUSE_SECONDS, false);
}

// Draws on the runtime's random source, so repeated events need not sound alike.
void CollisionController::playRandomVariant(std::string_view stem, int count, double volume) {
    _settings.requestSound(SoundConsts::randomVariant(_settings.runtime.random, stem, count), volume);
}

} // namespace zubble
