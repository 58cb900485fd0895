/*
 * Starts SDL's video service, offscreen or on a display, and then opens the single OpenGL ES 2
 * window that the surface owns. The GL attributes are set between those two steps, since SDL reads
 * them when it creates the window. A constructor that throws leaves no video service running,
 * because the destructor never runs for an unfinished object. The picture's frame is worked out
 * afresh on each call from the window's present drawable size.
 */
#include "platform/gpu/surface.h"

#include "platform/core/quiet_errors.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace zubble {
namespace {

constexpr std::string_view OFFSCREEN_DRIVER = "offscreen";

/// Nobody reads events for an offscreen surface, so SDL must not turn SIGTERM into one.
int startOffscreenVideo() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER.data(), SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The hints hold for the whole process, so they are put back before a visible surface could
    // start under them.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    return result;
}

/// Where there is no display SDL settles for drawing offscreen, and the game would run with nobody to see or end it.
int startVisibleVideo() {
    const QuietErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return -1;
    }
    const char* const asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // An offscreen driver that was named on purpose, by hint or environment variable, is accepted.
    if (SDL_GetCurrentVideoDriver() == OFFSCREEN_DRIVER && !(asked && *asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Set after the shutdown so that nothing replaces the message; it returns -1, which the
        // constructor takes as failure.
        return SDL_SetError("none was found (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    return 0;
}

void requestGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
}

Uint32 windowFlags(const std::optional<WindowOptions>& window) {
    if (!window) {
        return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    }
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (window->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

} // namespace

Surface::Surface(glm::ivec2 size, const std::optional<WindowOptions>& window) : _fullSize(size) {
    if ((window ? startVisibleVideo() : startOffscreenVideo()) != 0) {
        throw std::runtime_error(std::string("Cannot use the display: ") + SDL_GetError());
    }
    requestGles2();
    _window = SDL_CreateWindow(window ? window->title.c_str() : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.x, size.y, windowFlags(window));
    if (!_window) {
        // Copied first, since shutting down may change SDL's error text.
        const std::string cause = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open a window: " + cause);
    }
    // The window itself may reach the screen's size only some frames from now.
    SDL_Rect screen;
    if (window && window->fullscreen && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(_window), &screen) == 0) {
        _fullSize = {screen.w, screen.h};
    }
}

Surface::~Surface() {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelRect Surface::frame() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    const glm::ivec2 shape = _pictureSize.value_or(_fullSize);
    // Each side is derived from the other and capped by the window. A 1280x720 picture in
    // 1000x1000 pixels gets width min(1777, 1000) = 1000 and height 562, placed at (0, 219). The
    // inner max keeps the clamp's bounds in order when the window has no pixels.
    const int width = std::clamp(pixels.y * shape.x / shape.y, 1, std::max(pixels.x, 1));
    const int height = std::clamp(pixels.x * shape.y / shape.x, 1, std::max(pixels.y, 1));
    return {(pixels.x - width) / 2, (pixels.y - height) / 2, width, height};
}

} // namespace zubble
