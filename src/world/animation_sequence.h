#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zubble {

class Random;

/// Chooses which group of an endless animation plays next, and how long it pauses before.
class SequenceAnimationController {
public:
    virtual ~SequenceAnimationController() = default;

    /// The id of the group to play. Ask once for each group: asking may be what chooses it.
    virtual const std::string& getCurrentAnimationIndex() = 0;
    /// Seconds to wait before the group that was last asked for.
    virtual double calculateGapFunction() const { return 0; }
    /// The group has been played.
    virtual void reset() {}
};

/// Plays a queue of groups round and round without a pause.
class InfinityAnimationSequence : public SequenceAnimationController {
public:
    explicit InfinityAnimationSequence(std::vector<std::string> queue) : _queue(std::move(queue)) {}

    const std::string& getCurrentAnimationIndex() override { return _queue[_position]; }
    void reset() override { _position = (_position + 1) % _queue.size(); }

private:
    std::vector<std::string> _queue;
    std::size_t _position = 0;
};

/// The same, with one fixed pause before every group.
class InfinityGapAnimationSequence final : public InfinityAnimationSequence {
public:
    InfinityGapAnimationSequence(std::vector<std::string> queue, double gapInSeconds)
        : InfinityAnimationSequence(std::move(queue)), _gapInSeconds(gapInSeconds) {}

    double calculateGapFunction() const override { return _gapInSeconds; }

private:
    double _gapInSeconds;
};

/// One way on from an animation.
struct AnimationTransformData {
    std::string target;
    /// The pause before the target is `minGapInSeconds` plus a random share of `gapSpreadInSeconds`.
    double minGapInSeconds = 0;
    double gapSpreadInSeconds = 0;
    double weight = 1;
};

/// Which animations may follow which, and how likely each is.
class AnimationTransformMap {
public:
    void add(std::string_view source, AnimationTransformData transition);

    /// Draws a transition by weight, and its pause. Throws `std::out_of_range` for a source without any.
    const std::string& getTargetId(const std::string& source, Random& random);
    /// The pause drawn with the last choice, in seconds.
    double getCurrentGap() const { return _currentGap; }

private:
    std::map<std::string, std::vector<AnimationTransformData>> _transitions;
    double _currentGap = 0;
};

/// Wanders through a transition map.
class TransformMapAnimationController final : public SequenceAnimationController {
public:
    TransformMapAnimationController(AnimationTransformMap map, std::string beginId, Random& random)
        : _map(std::move(map)), _currentId(std::move(beginId)), _random(random) {}

    const std::string& getCurrentAnimationIndex() override;
    double calculateGapFunction() const override { return _map.getCurrentGap(); }

private:
    AnimationTransformMap _map;
    std::string _currentId;
    Random& _random;
};

} // namespace zubble
