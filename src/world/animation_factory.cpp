/*
 * Turns an entity's kind into frame animations on its materials. `animateMesh` attaches endless
 * runs or the dog's faces, one mesh at a time, while `getAnimationOnDemand` binds a one-shot
 * component to a cube's faces and `putBackToPool` takes it back after use. Both build on frame
 * lists cached by key, so later runs share the texture offsets that the first one looked up. For a
 * bottle, the one-shot path also parks the endless component, and the end of the refill brings it
 * back.
 */
#include "world/animation_factory.h"

#include "model/game_main_model.h"
#include "world/assets_const.h"
#include "world/display_components.h"
#include "world/face_tables.h"
#include "world/game_assets_manager.h"
#include "world/state_components.h"

#include <fmt/format.h>

#include <ranges>
#include <utility>

namespace zubble {
namespace {

constexpr int ONE_PASS = 1;
constexpr int IDLE_FPS = 12;
constexpr int ONE_SHOT_FPS = 24;
/// Each face of a prohibited platform flickers at its own rate, up to this much faster than the idle one.
constexpr int FLICKER_EXTRA_FPS = 12;
/// A cactus rests for this long and up to a second more.
constexpr double CACTUS_MIN_REST_SECONDS = 1;

// Meshes of one entity share this component, so their runs of the same id gather in one group.
AnimInfinityC& endlessAnimationOf(Entity& entity) {
    if (!entity.has<AnimInfinityC>()) {
        entity.add(std::make_shared<AnimInfinityC>());
    }
    return entity.require<AnimInfinityC>();
}

/// What was parked first stays parked: a bottle can be emptied again before it has refilled.
void parkIdleAnimation(Entity& bottle) {
    // After the first call the bottle has no endless component left, so a second call skips the
    // `add` and leaves the existing `PayloadC` alone.
    if (auto idle = bottle.remove<AnimInfinityC>()) {
        bottle.add(std::make_shared<PayloadC>(PayloadC{std::move(idle)}));
    }
}

} // namespace

/// Consecutive frames of the current world, from `first` up or down to `last`.
struct AnimationFactory::FrameRange {
    std::string_view part;
    int variant = 0;
    int first = 0;
    int last = 0;
    /// Frame 0 follows the last, to leave the object at rest.
    bool endOnFrameZero = false;
};

void AnimationFactory::animateMesh(Entity& entity, const MaterialPtr& material) {
    using namespace AssetsConst;
    const TypeC& type = entity.require<TypeC>();
    if (type.type == ObjectType::Player) {
        addPlayerFaces(entity, material);
        return;
    }
    switch (type.subType) {
    case SubType::PlatformProhibited:
        // `below` stops short of its bound, so the rates run from 12 to 23 frames a second.
        addLoop(entity, material, {.part = PROHIBITED, .last = PROHIBITED_ANIM_LEN - 1},
                IDLE_FPS + _settings.runtime.random.below(FLICKER_EXTRA_FPS));
        break;
    case SubType::PlatformCactus:
        addCactusSway(entity, material);
        break;
    case SubType::PlatformFrenzy:
        addLoop(entity, material, {.part = FRENZY, .last = FRENZY_IDLE_ANIM_LEN - 1}, IDLE_FPS);
        break;
    case SubType::SpecialStarFly:
        addLoop(entity, material, {.part = SHEEP, .variant = SHEEP_FLY_VARIANT, .last = SHEEP_FLY_ANIM_LEN - 1},
                IDLE_FPS);
        break;
    case SubType::SpecialStar:
        addLooks(entity, material, WHITE_SHEEP_LOOKS);
        break;
    case SubType::SpecialStarBlack:
        addLooks(entity, material, BLACK_SHEEP_LOOKS);
        break;
    default:
        break;
    }
}

std::shared_ptr<AnimOnDemandC> AnimationFactory::getAnimationOnDemand(Entity& entity, AnimationParams params) {
    const std::optional<FrameRange> range = oneShotRangeOf(entity, params);
    if (!range) {
        return nullptr;
    }
    auto animation = getCubeAnimation(entity, *range);
    if (entity.require<TypeC>().subType == SubType::PlatformFrenzy) {
        parkIdleAnimation(entity);
        if (params.back) {
            // Only a refill restores the idle animation, so only a refill carries the bottle. The
            // reference is weak, so the animation does not keep a removed bottle alive.
            animation->payloadOnComplete = entity.weak_from_this();
            animation->completed.addOnce(_scope, this, &AnimationFactory::refillCompleteHandler);
        }
    }
    return animation;
}

bool AnimationFactory::isAnimationOf(const Entity& entity, AnimationParams params,
                                     const AnimOnDemandC& animation) const {
    const std::optional<FrameRange> range = oneShotRangeOf(entity, params);
    // Compares keys without touching the pool. The key holds the world, the variant and both end
    // frames, so draining differs from refilling, and one count of lives from another.
    return range && poolKeyOf(*range) == animation.id;
}

void AnimationFactory::putBackToPool(const std::shared_ptr<AnimOnDemandC>& animation) {
    // The dog's faces have an empty id: their runs stay bound to one material and must keep it.
    if (animation->id.empty()) {
        return;
    }
    for (AnimationData& run : animation->animations) {
        // `getCubeAnimation` sets only the faces that the next cube has, so a material left here
        // would go on being animated for the old one.
        run.material.reset();
    }
    // There is one place for each key. A second component put back under it replaces the first.
    _onDemandPool[animation->id] = animation;
}

void AnimationFactory::addLoop(Entity& entity, const MaterialPtr& material, const FrameRange& range, int fps) {
    const Frames frames = framesOfRange(range);
    AnimInfinityC& endless = endlessAnimationOf(entity);
    endless.add({frames, material, ONE_PASS, fps});
    // The sequence must name the id that `add` has just filed the run under, because
    // `setController` looks it up at once.
    endless.setController(std::make_unique<InfinityAnimationSequence>(std::vector{frames->id}));
}

void AnimationFactory::addCactusSway(Entity& entity, const MaterialPtr& material) {
    const Frames frames = framesOfRange({.part = AssetsConst::CACTUS, .last = AssetsConst::CACTUS_ANIM_LEN - 1});
    AnimationData sway(frames, material, ONE_PASS, IDLE_FPS);
    // Every reset of the run turns it round, so successive passes cross the frames in opposite
    // directions.
    sway.reversed = true;
    AnimInfinityC& endless = endlessAnimationOf(entity);
    endless.add(std::move(sway));
    // A further mesh of the same entity replaces the controller, so the gap drawn last governs the
    // whole group.
    endless.setController(std::make_unique<InfinityGapAnimationSequence>(
        std::vector{frames->id}, CACTUS_MIN_REST_SECONDS + _settings.runtime.random.next()));
}

void AnimationFactory::addLooks(Entity& entity, const MaterialPtr& material, const SheepLooks& looks) {
    AnimInfinityC& endless = endlessAnimationOf(entity);
    // Each look becomes a group under its own id, the name by which the transitions below refer to
    // it.
    for (const FaceRun& run : looks.runs) {
        endless.add({framesOfList(looks.framePrefix, run), material, ONE_PASS, IDLE_FPS});
    }
    AnimationTransformMap map;
    for (const auto& [source, target, minGap, gapSpread, weight] : looks.transitions) {
        map.add(source, {std::string(target), minGap, gapSpread, weight});
    }
    endless.setController(std::make_unique<TransformMapAnimationController>(
        std::move(map), std::string(looks.runs.front().id), _settings.runtime.random));
}

void AnimationFactory::addPlayerFaces(Entity& entity, const MaterialPtr& material) {
    auto faces = std::make_shared<PlayerFacesC>();
    // Slots are filled by position, so `PLAYER_RUNS` must keep the order of `PlayerFaceSlot`. The
    // assertion compares the counts, not the order.
    static_assert(std::size(PLAYER_RUNS) == std::tuple_size_v<decltype(faces->slots)>);
    for (std::size_t slot = 0; slot < faces->slots.size(); ++slot) {
        faces->slots[slot] = std::make_shared<AnimOnDemandC>();
        faces->slots[slot]->animations.emplace_back(framesOfList(PLAYER_FRAME_PREFIX, PLAYER_RUNS[slot]), material,
                                                    ONE_PASS, ONE_SHOT_FPS);
    }
    faces->material = material;
    // Read before these runs move the offset, so that the plain face can be shown again later.
    faces->plainFace = material->uvOffset;
    entity.add(std::move(faces));
}

std::optional<AnimationFactory::FrameRange> AnimationFactory::oneShotRangeOf(const Entity& entity,
                                                                             AnimationParams params) {
    using namespace AssetsConst;
    constexpr int FULL_BOTTLE = 0;
    constexpr int EMPTY_BOTTLE = FRENZY_DRAIN_ANIM_LEN - 1;

    switch (entity.require<TypeC>().subType) {
    case SubType::PlatformBounce:
        return FrameRange{.part = SPRING, .last = PROHIBITED_SPRING_LEN - 1, .endOnFrameZero = true};
    case SubType::PlatformBounceLow:
        return FrameRange{.part = SPRING_LOW, .last = PROHIBITED_SPRING_LEN - 1, .endOnFrameZero = true};
    case SubType::PlatformLifeLimit:
        // A single frame, as `first` and `last` both stay 0. The lives pick the picture: 3 lives
        // give variant 2, and 1 life gives variant 0.
        return FrameRange{.part = LIFE_LIMIT, .variant = entity.require<CurrentLifeC>().currentLives - 1};
    case SubType::PlatformFrenzy:
        // One series of frames serves both ways: a refill plays the draining from its last frame
        // back to 0.
        return params.back ? FrameRange{FRENZY, FRENZY_DRAIN_VARIANT, EMPTY_BOTTLE, FULL_BOTTLE}
                           : FrameRange{FRENZY, FRENZY_DRAIN_VARIANT, FULL_BOTTLE, EMPTY_BOTTLE};
    default:
        return std::nullopt;
    }
}

std::shared_ptr<AnimOnDemandC> AnimationFactory::getCubeAnimation(const Entity& entity, const FrameRange& range) {
    const Frames frames = framesOfRange(range);
    // Moving out leaves null under the key, so a component in use is not handed out twice. Another
    // platform that asks meanwhile gets a new one.
    std::shared_ptr<AnimOnDemandC> animation = std::move(_onDemandPool[frames->id]);
    if (!animation) {
        animation = std::make_shared<AnimOnDemandC>();
        animation->id = frames->id;
        // One run for every side, at first without a material. A side that the cube lacks keeps
        // null, and its run still steps and counts passes, so all of them stay level.
        animation->animations.assign(ALL_SIDES.size(), {frames, nullptr, ONE_PASS, ONE_SHOT_FPS});
    }
    entity.require<GameCubeDisplayC>().forEachFace(
        [&](Side side, const Mesh& face) { animation->animations[numberOf(side)].material = face.material; });
    // A pooled component still stands where its last use ended. A new one stands on its first
    // frame, which the first step would skip.
    animation->rewind();
    return animation;
}

void AnimationFactory::refillCompleteHandler(AnimOnDemandC& animation) {
    // Emptied as it is read, so the component takes no old bottle into its next use. The lock
    // keeps the bottle alive until the handler returns.
    const EntityPtr bottle = std::exchange(animation.payloadOnComplete, {}).lock();
    if (!bottle) {
        return;
    }
    if (const auto payload = bottle->remove<PayloadC>()) {
        bottle->add(payload->animInfinity);
    }
    // Sent last, so that listeners find the idle animation already back in place.
    bottleRefilled.dispatch(*bottle);
}

// World 2, part "p", variant 0 and frames 0 to 7 give "2p0_0_7". The key serves frame lists and
// one-shot components alike. It leaves out `endOnFrameZero`, so ranges that differ only in that
// would share one list.
std::string AnimationFactory::poolKeyOf(const FrameRange& range) const {
    return fmt::format("{}{}{}_{}_{}", _settings.gameModel->currentWorldTexture(), range.part, range.variant,
                       range.first, range.last);
}

AnimationFactory::Frames AnimationFactory::framesOfRange(const FrameRange& range) {
    const std::string key = poolKeyOf(range);
    // A reference into the map: a new key gets an empty entry here, which the return at the end
    // fills.
    Frames& pooled = _textureDataPool[key];
    if (pooled) {
        return pooled;
    }

    auto data = std::make_shared<AnimationTextureData>(AnimationTextureData{key});
    const auto append = [&](int frame) {
        const int world = _settings.gameModel->currentWorldTexture();
        data->frames.push_back(
            _assets.getFrameMaterial(worldFrameName(world, range.part, range.variant, frame)).uvOffset);
    };
    // The loop stops one step beyond `last`, which is therefore included: 3 to 0 gives 3, 2, 1, 0,
    // and 0 to 0 gives a single frame.
    const int step = range.last < range.first ? -1 : 1;
    for (int frame = range.first; frame != range.last + step; frame += step) {
        append(frame);
    }
    if (range.endOnFrameZero) {
        append(0);
    }
    return pooled = std::move(data);
}

AnimationFactory::Frames AnimationFactory::framesOfList(std::string_view prefix, const FaceRun& run) {
    // The id alone is the key, without prefix or world, so it must differ from that of every other
    // list in the pool.
    const std::string key(run.id);
    Frames& pooled = _textureDataPool[key];
    if (pooled) {
        return pooled;
    }

    auto data = std::make_shared<AnimationTextureData>(AnimationTextureData{key});
    // Splits at spaces. With "1 2", the first round takes "1" and drops two characters; the second
    // finds no space, so `min` limits both the name and the cut to what is left.
    for (std::string_view rest = run.frames; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        const std::string name = std::string(prefix).append(rest.substr(0, end));
        data->frames.push_back(_assets.getFrameMaterial(name).uvOffset);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return pooled = std::move(data);
}

} // namespace zubble
