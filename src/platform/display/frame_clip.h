#pragma once

#include "platform/display/quad.h"

namespace zubble {

/// An image that runs through a list of frames. It is made playing, but moves only while it is on a `FrameClock`.
class FrameClip : public Image {
public:
    static constexpr double DEFAULT_FPS = 12;

    /// Throws `std::invalid_argument` when there are no frames or `fps` is not positive.
    explicit FrameClip(std::vector<SubTexturePtr> frames, double fps = DEFAULT_FPS);

    /// When false, the clip pauses on its last frame.
    bool loop = true;

    /// The last frame has had its time. A looping clip is back on its first frame by then.
    Signal<> completed;

    void play() { _playing = true; }
    void pause() { _playing = false; }
    /// Pauses on the first frame.
    void stop();
    bool isPlaying() const { return _playing; }

    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return _current; }
    /// From 0; an index beyond the ends means that end.
    void setCurrentFrame(int index);

    /// However long the step, `completed` fires at most once.
    void advanceTime(double seconds);

private:
    friend class FrameClock;

    std::vector<SubTexturePtr> _frames;
    double _fps;
    int _current = 0;
    /// The share of the current frame's time that has passed.
    double _elapsed = 0;
    bool _playing = true;
    Scope _life;
};

using FrameClipPtr = std::shared_ptr<FrameClip>;

/// Moves the clips that are on it. It does not keep them alive, and they may be added and removed at any moment.
class FrameClock {
public:
    /// Adding a clip twice changes nothing.
    void add(const FrameClipPtr& clip) { _advanced.add(clip->_life, clip.get(), &FrameClip::advanceTime); }
    void remove(const FrameClipPtr& clip) { _advanced.remove(clip.get(), &FrameClip::advanceTime); }
    bool contains(const FrameClipPtr& clip) const { return _advanced.has(clip.get(), &FrameClip::advanceTime); }

    void advance(double seconds) { _advanced.dispatch(seconds); }

private:
    Signal<double> _advanced;
};

} // namespace zubble
