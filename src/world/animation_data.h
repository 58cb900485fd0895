#pragma once

#include "platform/scene/mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace zubble {

/// The frames of one animation, shared by all of its runs. Never empty.
struct AnimationTextureData {
    std::string id;
    /// Each frame's top-left corner in the world atlas. A mesh's frames are all of one size.
    std::vector<glm::dvec2> frames;
};

/// One run through an animation's frames on one material.
class AnimationData {
public:
    /// A `repeatCount` of 0 never finishes. A run that was never reset stands on its first frame.
    AnimationData(std::shared_ptr<const AnimationTextureData> textureData, MaterialPtr target, int repeatCount,
                  int fps);

    const std::string& id() const { return _textureData->id; }

    /// Steps to the next frame, in the present direction, and shows it. It stays on the last one until a reset.
    void setNextFrame();
    bool isFinished() const { return _repeatCount > 0 && _passes >= _repeatCount; }
    /// Goes to just before the first frame; a ping-pong run turns round first.
    void reset();

    /// Null for a face that the cube lacks.
    MaterialPtr material;
    /// Ping-pong: every reset changes the direction.
    bool reversed = false;
    /// Seconds for one frame.
    double frequency;
    /// Seconds gathered towards the next frame.
    double currentTimer = 0;

private:
    int lastIndex() const { return static_cast<int>(_textureData->frames.size()) - 1; }

    std::shared_ptr<const AnimationTextureData> _textureData;
    int _repeatCount;
    int _passes = 0;
    int _index = 0;
    bool _forward = true;
};

} // namespace zubble
