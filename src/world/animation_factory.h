#pragma once

#include "model/settings.h"
#include "platform/ecs/entity.h"
#include "world/animation_components.h"

#include <optional>
#include <unordered_map>

namespace zubble {

class GameAssetsManager;
struct FaceRun;
struct SheepLooks;

/// Builds the frame animations of the 3D world. Frame lists and idle one-shot components are kept for the whole run.
class AnimationFactory {
public:
    AnimationFactory(const Settings& settings, const GameAssetsManager& assets)
        : _settings(settings), _assets(assets) {}

    /// Gives one of an entity's meshes the animations of its kind: runs in an `AnimInfinityC`, or the dog's
    /// `PlayerFacesC`. A kind that has none gets no component.
    void animateMesh(Entity& entity, const MaterialPtr& material);

    /// The one-shot animation of a spring, a breaking platform or a bottle, bound to its faces and ready to be
    /// attached; null for anything else. A bottle's idle animation is parked from here until it has refilled.
    std::shared_ptr<AnimOnDemandC> getAnimationOnDemand(Entity& entity, AnimationParams params = {});
    /// Whether that is the animation which `getAnimationOnDemand` would give now.
    bool isAnimationOf(const Entity& entity, AnimationParams params, const AnimOnDemandC& animation) const;
    /// Takes back a component that has been detached.
    void putBackToPool(const std::shared_ptr<AnimOnDemandC>& animation);

    /// This bottle's refill has played to its end, and it has its idle animation back.
    Signal<Entity&> bottleRefilled;

private:
    struct FrameRange;
    using Frames = std::shared_ptr<const AnimationTextureData>;

    void addLoop(Entity& entity, const MaterialPtr& material, const FrameRange& range, int fps);
    void addCactusSway(Entity& entity, const MaterialPtr& material);
    void addLooks(Entity& entity, const MaterialPtr& material, const SheepLooks& looks);
    void addPlayerFaces(Entity& entity, const MaterialPtr& material);

    static std::optional<FrameRange> oneShotRangeOf(const Entity& entity, AnimationParams params);
    std::shared_ptr<AnimOnDemandC> getCubeAnimation(const Entity& entity, const FrameRange& range);
    void refillCompleteHandler(AnimOnDemandC& animation);

    std::string poolKeyOf(const FrameRange& range) const;
    Frames framesOfRange(const FrameRange& range);
    Frames framesOfList(std::string_view prefix, const FaceRun& run);

    const Settings& _settings;
    const GameAssetsManager& _assets;
    std::unordered_map<std::string, Frames> _textureDataPool;
    std::unordered_map<std::string, std::shared_ptr<AnimOnDemandC>> _onDemandPool;
    Scope _scope;
};

} // namespace zubble
