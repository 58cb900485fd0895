#include "platform/host/window_events.h"

#include "platform/display/stage.h"
#include "platform/gpu/surface.h"

#include <SDL.h>

#include <cmath>

namespace zubble {
namespace {

constexpr int MOUSE_FINGER = 0;
/// One notch of the wheel away from the player spreads the fingers by this factor.
constexpr double PINCH_PER_NOTCH = 1.1;

} // namespace

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        _host.services().quit(0);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        _host.setActive(event.type == SDL_APP_DIDENTERFOREGROUND);
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event);
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleMouse(event);
        break;
    case SDL_MOUSEWHEEL:
        // Notches multiply: 2 give 1.21, -1 gives about 0.91, and a purely sideways turn gives 1,
        // which leaves the distance as it is.
        _host.standIns().pinch(std::pow(PINCH_PER_NOTCH, event.wheel.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event);
        break;
    }
}

void WindowEvents::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _host.setActive(false);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        _host.setActive(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The window may still be in view, so losing focus leaves the host's active state alone.
        _host.liftFingers();
        break;
    }
}

void WindowEvents::handleKey(const SDL_Event& event) {
    // A key held down repeats its key-down event, which would otherwise swipe or go back again and
    // again.
    if (event.key.repeat) {
        return;
    }
    const SDL_Keycode key = event.key.keysym.sym;
    const bool pressed = event.type == SDL_KEYDOWN;
    if (key == SDLK_LEFT || key == SDLK_RIGHT) {
        _host.standIns().steer(key == SDLK_LEFT ? ScreenSide::Left : ScreenSide::Right, pressed);
    } else if (pressed && (key == SDLK_a || key == SDLK_d)) {
        _host.standIns().swipe(key == SDLK_a ? ScreenSide::Left : ScreenSide::Right);
    } else if (pressed && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) {
        _host.pressBackKey();
    }
}

void WindowEvents::handleMouse(const SDL_Event& event) {
    const bool moved = event.type == SDL_MOUSEMOTION;
    // SDL echoes the first finger as a mouse.
    if ((moved ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) {
        return;
    }
    // Set before the button is checked, so a press of any other button updates pointer() too.
    _pointer = toStage(moved ? Point(event.motion.x, event.motion.y) : Point(event.button.x, event.button.y));
    if (moved) {
        _host.stage().moveTouch(MOUSE_FINGER, *_pointer);
    } else if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        _host.stage().beginTouch(MOUSE_FINGER, *_pointer);
    } else {
        _host.stage().endTouch(MOUSE_FINGER, *_pointer);
    }
}

void WindowEvents::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // The fingers on a touch pad are nowhere on the screen; they work the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    // SDL can also echo the mouse as a finger, which would make each click count twice.
    if (finger.touchId == SDL_MOUSE_TOUCHID || device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
        device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return;
    }

    // An id lasts for one touch: if fingers 1 and 2 are down and the first lifts and returns, it
    // comes back as 3.
    const auto [entry, isNew] = _fingerIds.try_emplace({finger.touchId, finger.fingerId}, _nextFingerId);
    _nextFingerId += isNew;
    const int id = entry->second;
    const Point position = toStage(Point(finger.x, finger.y) * windowSize());
    if (event.type == SDL_FINGERDOWN) {
        _host.stage().beginTouch(id, position);
    } else if (event.type == SDL_FINGERMOTION) {
        _host.stage().moveTouch(id, position);
    } else {
        _fingerIds.erase(entry);
        _host.stage().endTouch(id, position);
    }
}

Point WindowEvents::windowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_surface.window(), &size.x, &size.y);
    return size;
}

// With a frame of 960 by 720 at x = 160 and a stage of 1920 by 1440, (640, 360) becomes (960,
// 720). A point in the left bar at x = 100 becomes x = -120, outside the stage.
Point WindowEvents::toStage(Point inWindow) const {
    const PixelRect frame = _surface.frame();
    return (inWindow - Point(frame.x, frame.y)) * Point(_host.services().stageSize) / Point(frame.width, frame.height);
}

} // namespace zubble
