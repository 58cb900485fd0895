/*
 * Walks a weighted graph of animations: a request for the next id draws a transition out of the
 * current one, keeps its pause in the map and makes its target current.
 */
#include "world/animation_sequence.h"

#include "platform/core/random.h"

namespace zubble {

void AnimationTransformMap::add(std::string_view source, AnimationTransformData transition) {
    _transitions[std::string(source)].push_back(std::move(transition));
}

const std::string& AnimationTransformMap::getTargetId(const std::string& source, Random& random) {
    const std::vector<AnimationTransformData>& transitions = _transitions.at(source);
    double totalWeight = 0;
    for (const AnimationTransformData& transition : transitions) {
        totalWeight += transition.weight;
    }

    double draw = random.next() * totalWeight;
    auto chosen = transitions.begin();
    // With weights 1, 2 and 2, a draw of 2.5 passes the first, drops to 1.5 and stops at the
    // second. The last entry is taken untested, so rounding cannot run past the end.
    for (; chosen + 1 != transitions.end() && draw >= chosen->weight; ++chosen) {
        draw -= chosen->weight;
    }
    _currentGap = chosen->minGapInSeconds + random.next() * chosen->gapSpreadInSeconds;
    return chosen->target;
}

const std::string& TransformMapAnimationController::getCurrentAnimationIndex() {
    _currentId = _map.getTargetId(_currentId, _random);
    return _currentId;
}

} // namespace zubble
