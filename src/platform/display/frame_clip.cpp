/*
 * Plays a list of textures by counting time in frames: the current index plus the elapsed share is
 * the position, and a step adds seconds times the frame rate to it.
 */
#include "platform/display/frame_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zubble {
namespace {

/// Steps do not add up exactly, so a frame has had its time when this share of it is left.
constexpr double FRAME_TOLERANCE = 1e-6;

} // namespace

FrameClip::FrameClip(std::vector<SubTexturePtr> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), _frames(std::move(frames)), _fps(fps) {
    // Written this way round, the test rejects NaN too.
    if (!(fps > 0)) {
        throw std::invalid_argument("A frame clip needs a positive frame rate.");
    }
}

void FrameClip::stop() {
    pause();
    setCurrentFrame(0);
}

void FrameClip::setCurrentFrame(int index) {
    _current = std::clamp(index, 0, numFrames() - 1);
    _elapsed = 0;
    setTexture(_frames[_current]);
}

void FrameClip::advanceTime(double seconds) {
    if (!_playing) {
        return;
    }
    const double position = _current + _elapsed + seconds * _fps;
    const double frame = std::floor(position + FRAME_TOLERANCE);
    const bool passedEnd = frame >= numFrames();
    if (passedEnd && !loop) {
        pause();
        setCurrentFrame(numFrames() - 1);
    } else {
        // With 4 frames, position 9.25 gives frame 9, which wraps to 1 with 0.25 elapsed. The
        // share is set afterwards because `setCurrentFrame` clears it.
        setCurrentFrame(static_cast<int>(std::fmod(frame, numFrames())));
        _elapsed = position - frame;
    }
    if (passedEnd) {
        // Comes last, so listeners find the clip on its new frame and their own changes to it
        // stand.
        completed.dispatch();
    }
}

} // namespace zubble
