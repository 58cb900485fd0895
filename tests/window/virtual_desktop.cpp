/*
 * Runs a private X server as a child process and opens one client connection to it, over which it
 * reads pixels and fakes mouse and keyboard input. The constructor must keep its order: the
 * server's line on the pipe gives the display name, and the connection needs that name. Calls that
 * send input end with a sync, so the server has processed them on return, though the client under
 * test may not have reacted yet.
 */
#include "window/virtual_desktop.h"

#include <fmt/core.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <stdexcept>

namespace zubble {
namespace {

/// Empty when the writer has gone without a word.
std::string readLine(int descriptor) {
    std::string line;
    // End of file and a read error end the loop just as a newline does, with whatever has come so
    // far.
    for (char letter = 0; read(descriptor, &letter, 1) == 1 && letter != '\n';) {
        line += letter;
    }
    return line;
}

} // namespace

struct VirtualDesktop::Connection {
    explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str())) {
        if (!display) {
            throw std::runtime_error("Xvfb did not start");
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { XCloseDisplay(display); }

    Window root() const { return XDefaultRootWindow(display); }
    void sync() const { XSync(display, False); }

    Display* display;
};

VirtualDesktop::VirtualDesktop(glm::ivec2 size) {
    // The server picks a free display number, and writes it to the pipe once it takes clients.
    int ends[2];
    if (pipe(ends) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    _server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-nolisten", "tcp",
                                             "-screen", "0", fmt::format("{}x{}x24", size.x, size.y)});
    // This copy of the write end must go before the read: while it is open, a server that died
    // would leave the pipe without an end of file, and readLine would block for good.
    close(ends[1]);
    _name = ":" + readLine(ends[0]);
    close(ends[0]);
    _connection = std::make_unique<Connection>(_name);
}

// Defaulted here because Connection is complete only in this file. Members go in reverse order, so
// the connection closes before the server's handle is destroyed.
VirtualDesktop::~VirtualDesktop() = default;

Bitmap VirtualDesktop::look(const PixelRect& area) const {
    // The area must lie within the root window, or the X server answers with a BadMatch error
    // instead of an image.
    XImage* image = XGetImage(_connection->display, _connection->root(), area.x, area.y, area.width, area.height,
                              AllPlanes, ZPixmap);
    Bitmap picture{{area.width, area.height}};
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            picture.pixels.push_back(Rgba::opaque(static_cast<Rgb>(XGetPixel(image, x, y))));
        }
    }
    XDestroyImage(image);
    return picture;
}

void VirtualDesktop::click(glm::ivec2 pixel) {
    // The pointer has to move first, because a button event carries no position and goes to
    // whatever lies under the pointer.
    XTestFakeMotionEvent(_connection->display, 0, pixel.x, pixel.y, CurrentTime);
    for (const bool down : {true, false}) {
        XTestFakeButtonEvent(_connection->display, Button1, down, CurrentTime);
    }
    _connection->sync();
}

void VirtualDesktop::setKey(const std::string& key, bool down) {
    const KeyCode code = XKeysymToKeycode(_connection->display, XStringToKeysym(key.c_str()));
    XTestFakeKeyEvent(_connection->display, code, down, CurrentTime);
    _connection->sync();
}

void VirtualDesktop::minimiseAll() {
    // With no window manager to wrap them in frames, the program's top-level windows are direct
    // children of the root.
    XUnmapSubwindows(_connection->display, _connection->root());
    _connection->sync();
}

} // namespace zubble
