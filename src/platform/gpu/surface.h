#pragma once

#include "platform/gpu/draw_call.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>

struct SDL_Window;

namespace zubble {

struct WindowOptions {
    std::string title;
    bool fullscreen = false;
};

/// What a `GpuDevice` draws on: a window, or pixels that nobody sees. It keeps SDL's video service running.
class Surface {
public:
    /// Opens a resizable window; without `window` the surface is offscreen and needs no display.
    /// Throws `std::runtime_error` when the system refuses, or a window is asked for where there is no display.
    explicit Surface(glm::ivec2 size, const std::optional<WindowOptions>& window = {});
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    /// The size that it was opened at: the one asked for, or the screen's when it fills that.
    glm::ivec2 fullSize() const { return _fullSize; }

    /// Of the picture, whose shape the frame keeps; by default the full size.
    void setPictureSize(glm::ivec2 size) { _pictureSize = size; }

    /// Where the picture goes: the largest rectangle of the picture's shape in the middle of the window as it is now.
    PixelRect frame() const;

    SDL_Window* window() const { return _window; }

private:
    SDL_Window* _window;
    glm::ivec2 _fullSize;
    std::optional<glm::ivec2> _pictureSize;
};

} // namespace zubble
