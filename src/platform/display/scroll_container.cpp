#include "platform/display/scroll_container.h"

#include "platform/display/stage.h"

#include <algorithm>
#include <cmath>

namespace zubble {
namespace {

// Lengths are shares of the stage's width.
/// A finger may stray this far before the content follows it.
constexpr double DRAG_THRESHOLD = 0.01;
/// Beyond this a touch is no tap any more, and may be a flick.
constexpr double TAP_LIMIT = 0.05;
/// Per second.
constexpr double FLICK_SPEED = 0.25;

/// The finger's speed is taken over its last milliseconds, so one that has come to rest does not flick.
constexpr double SPEED_WINDOW = 100;
/// The share of the finger's way that the content covers just beyond an end. Farther out it covers ever less.
constexpr double RUBBER_GIVE = 0.55;
constexpr double SHORTEST_SNAP_SECONDS = 0.15;
constexpr double LONGEST_SNAP_SECONDS = 0.35;

} // namespace

ScrollContainer::ScrollContainer(Runtime& runtime, Point viewSize, double pageWidth, int pageCount)
    : _runtime(runtime), _viewWidth(viewSize.x), _pageWidth(pageWidth), _pageCount(std::max(1, pageCount)) {
    clipRect = Rect{0, 0, viewSize.x, viewSize.y};
    const auto touchArea = add<Quad>(viewSize.x, viewSize.y);
    touchArea->alpha = 0;
    addChild(content);
    touched.add(_life, this, &ScrollContainer::touchHandler);
}

void ScrollContainer::scrollToPage(int page, double seconds) {
    const auto keepAlive = shared_from_this();
    _drag.reset();
    beginScroll();
    glideTo(page, seconds);
}

void ScrollContainer::touchHandler(const Touch& touch) {
    const double fingerX = globalToLocal(touch.position).x;
    const bool usable = std::isfinite(fingerX);
    if (!_drag) {
        if (touch.phase == TouchPhase::Began && usable && stage()) {
            press(touch.id, fingerX);
        }
    } else if (touch.id == _drag->finger) {
        if (usable) {
            recordSample(fingerX);
        }
        if (touch.lifted()) {
            release(touch.phase == TouchPhase::Cancelled);
        } else if (usable) {
            drag(fingerX);
        }
    }
}

void ScrollContainer::press(int finger, double fingerX) {
    _drag = Drag{.finger = finger, .stageWidth = stage()->size.x, .pressX = fingerX};
    recordSample(fingerX);
    if (_scrolling) {
        _glide.reset();
        _drag->grip = fingerX + unresisted(_position);
    }
}

// The listeners that run in here may end the drag by calling `scrollToPage`.
void ScrollContainer::drag(double fingerX) {
    const double travel = (fingerX - _drag->pressX) / _drag->stageWidth;
    if (!_drag->grip && std::abs(travel) > DRAG_THRESHOLD) {
        _drag->grip = _drag->pressX + std::copysign(DRAG_THRESHOLD * _drag->stageWidth, travel) + _position;
        beginScroll();
    }
    if (_drag && !_drag->captured && std::abs(travel) > TAP_LIMIT && stage()) {
        _drag->captured = true;
        stage()->captureTouch(_drag->finger, *this);
    }
    if (_drag && _drag->grip) {
        _position = resisted(*_drag->grip - fingerX);
        moveContent();
    }
}

void ScrollContainer::release(bool cancelled) {
    if (_drag->grip) {
        const double speed = _drag->captured && !cancelled ? fingerSpeed() : 0;
        const int page = std::clamp(pageAfterRelease(speed), 0, _pageCount - 1);
        // A quadratic ease-out starts at twice its mean speed, so this glide carries on at the finger's.
        const double seconds = 2 * std::abs(page * _pageWidth - _position) / std::max(1.0, std::abs(speed));
        glideTo(page, std::clamp(seconds, SHORTEST_SNAP_SECONDS, LONGEST_SNAP_SECONDS));
    }
    _drag.reset();
}

void ScrollContainer::recordSample(double fingerX) {
    const double now = _runtime.clock.now();
    _drag->samples.push_back({now, fingerX});
    while (_drag->samples.front().milliseconds < now - SPEED_WINDOW) {
        _drag->samples.pop_front();
    }
}

double ScrollContainer::fingerSpeed() const {
    const Sample& first = _drag->samples.front();
    const Sample& last = _drag->samples.back();
    return 1000 * (last.x - first.x) / std::max(1.0, last.milliseconds - first.milliseconds);
}

int ScrollContainer::pageAfterRelease(double speed) const {
    const double page = _position / _pageWidth;
    if (std::abs(speed) < FLICK_SPEED * _drag->stageWidth) {
        return static_cast<int>(std::round(page));
    }
    return static_cast<int>(speed < 0 ? std::ceil(page) : std::floor(page));
}

double ScrollContainer::resisted(double position) const {
    const double inside = std::clamp(position, 0.0, lastPosition());
    const double pull = (position - inside) * RUBBER_GIVE;
    return inside + pull / (1 + std::abs(pull) / _viewWidth);
}

double ScrollContainer::unresisted(double position) const {
    const double inside = std::clamp(position, 0.0, lastPosition());
    const double stretch = position - inside;
    return inside + stretch / (1 - std::abs(stretch) / _viewWidth) / RUBBER_GIVE;
}

void ScrollContainer::glideTo(int page, double seconds) {
    page = std::clamp(page, 0, _pageCount - 1);
    const auto arrive = [this, page] {
        _page = page;
        _scrolling = false;
        scrollCompleted.dispatch();
    };
    _glide.reset();
    _runtime.tweens.to(
        _glide, {{&_position, page * _pageWidth}},
        {.seconds = seconds, .ease = Ease::QuadOut, .onUpdate = [this] { moveContent(); }, .onComplete = arrive});
}

void ScrollContainer::beginScroll() {
    if (!_scrolling) {
        _scrolling = true;
        scrollStarted.dispatch();
    }
}

void ScrollContainer::moveContent() {
    if (content->x != -_position) {
        content->x = -_position;
        scrolled.dispatch();
    }
}

} // namespace zubble
