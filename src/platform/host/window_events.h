#pragma once

#include "platform/host/host.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace zubble {

/// Turns SDL's input and life-cycle events into calls on a host.
class WindowEvents {
public:
    WindowEvents(Host& host, const Surface& surface) : _host(host), _surface(surface) {}

    void handle(const SDL_Event& event);

    /// On the stage; none until the mouse has moved.
    std::optional<Point> pointer() const { return _pointer; }

private:
    /// A touch screen and one of its fingers.
    using FingerKey = std::pair<std::int64_t, std::int64_t>;

    void handleWindow(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    Point windowSize() const;
    Point toStage(Point inWindow) const;

    Host& _host;
    const Surface& _surface;
    std::optional<Point> _pointer;
    std::map<FingerKey, int> _fingerIds;
    int _nextFingerId = 1;
};

} // namespace zubble
