#pragma once

#include "platform/gpu/bitmap.h"
#include "platform/gpu/draw_call.h"
#include "window/child_process.h"

#include <memory>

namespace zubble {

/// An X server of its own (Xvfb) with no window manager, and a user's eyes and hands on it.
class VirtualDesktop {
public:
    /// Throws `std::runtime_error` when the server does not start.
    explicit VirtualDesktop(glm::ivec2 size);
    ~VirtualDesktop();

    /// The value for DISPLAY.
    const std::string& name() const { return _name; }

    Bitmap look(const PixelRect& area) const;
    void click(glm::ivec2 pixel);
    /// The key goes by its X name, such as "Escape" or "Right".
    void setKey(const std::string& key, bool down);
    /// Takes every window off the screen, as a window manager does to minimise one.
    void minimiseAll();

private:
    struct Connection;

    std::optional<ChildProcess> _server;
    std::string _name;
    std::unique_ptr<Connection> _connection;
};

} // namespace zubble
