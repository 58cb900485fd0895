#pragma once

#include "platform/core/runtime.h"
#include "platform/display/sprite.h"

#include <deque>

namespace zubble {

/// A window on a row of pages that a finger drags sideways. It resists beyond the ends and always comes to rest on
/// a page: the nearest, or the next one after a flick. The children hear the finger too, until it has travelled a
/// twentieth of the stage's width: then it is cancelled for them. Every `scrollStarted` is followed by one
/// `scrollCompleted`.
class ScrollContainer final : public Sprite {
public:
    static constexpr double PAGE_SECONDS = 0.5;

    /// The window is the rectangle from (0, 0) to `viewSize`; it clips, and takes touches all over. Page n is shown
    /// when the content has moved n times `pageWidth` to the left.
    ScrollContainer(Runtime& runtime, Point viewSize, double pageWidth, int pageCount);

    /// What scrolls. Add the items to it and place them as they stand on page 0.
    const SpritePtr content = std::make_shared<Sprite>();

    /// The content begins to move, by a drag or by `scrollToPage`.
    Signal<> scrollStarted;
    /// The position has changed.
    Signal<> scrolled;
    /// The content is at rest on `currentPage`. Never fires during the touch event that lifts the finger.
    Signal<> scrollCompleted;

    /// How far the content has moved to the left.
    double scrollPosition() const { return -content->x; }
    /// The page on which the content last came to rest.
    int currentPage() const { return _page; }

    /// Takes over from a drag or an earlier scroll. It completes after `seconds` even when the page is already
    /// shown; with 0, inside this call. A page beyond the ends means that end.
    void scrollToPage(int page, double seconds = PAGE_SECONDS);

private:
    struct Sample {
        double milliseconds;
        double x;
    };

    struct Drag {
        int finger;
        double stageWidth;
        double pressX;
        /// The finger's x plus the unresisted position, which a drag keeps constant. None until the finger has taken
        /// hold of the content.
        std::optional<double> grip;
        /// The finger has gone too far for a tap.
        bool captured = false;
        std::deque<Sample> samples;
    };

    void touchHandler(const Touch& touch);
    void press(int finger, double fingerX);
    void drag(double fingerX);
    void release(bool cancelled);
    void recordSample(double fingerX);
    double fingerSpeed() const;
    int pageAfterRelease(double speed) const;
    double resisted(double position) const;
    double unresisted(double position) const;
    double lastPosition() const { return (_pageCount - 1) * _pageWidth; }
    void glideTo(int page, double seconds);
    void beginScroll();
    void moveContent();

    Runtime& _runtime;
    double _viewWidth;
    double _pageWidth;
    int _pageCount;
    int _page = 0;
    double _position = 0;
    bool _scrolling = false;
    std::optional<Drag> _drag;
    Scope _glide;
    Scope _life;
};

using ScrollContainerPtr = std::shared_ptr<ScrollContainer>;

} // namespace zubble
