/*
 * Steps a run through shared frames by moving its material's texture offset, and counts a pass on
 * reaching the end in the present direction.
 */
#include "world/animation_data.h"

#include <algorithm>

namespace zubble {

AnimationData::AnimationData(std::shared_ptr<const AnimationTextureData> textureData, MaterialPtr target,
                             int repeatCount, int fps)
    : material(std::move(target)), frequency(1.0 / fps), _textureData(std::move(textureData)),
      _repeatCount(repeatCount) {}

void AnimationData::setNextFrame() {
    _index = std::clamp(_index + (_forward ? 1 : -1), 0, lastIndex());
    if (_index == (_forward ? lastIndex() : 0)) {
        ++_passes;
    }
    if (material) {
        material->uvOffset = _textureData->frames[_index];
    }
}

void AnimationData::reset() {
    if (reversed) {
        _forward = !_forward;
    }
    // One place outside the frames, so that the next step shows the end one: with 4 frames, -1
    // steps to 0, or 4 to 3.
    _index = _forward ? -1 : lastIndex() + 1;
    _passes = 0;
    currentTimer = 0;
}

} // namespace zubble
