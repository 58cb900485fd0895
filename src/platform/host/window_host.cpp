/*
 * Opens the window, runs the game loop in it and turns the outcome into an exit code. Each turn of
 * the loop handles the waiting events, advances the host by one frame, draws or, while the host is
 * inactive, waits, and then sleeps until the pacer's next time. An exit code set by an event or by
 * the frame ends the loop before anything more is drawn. Standard exceptions from set-up or from
 * the loop end up in runInWindow().
 */
#include "platform/host/window_host.h"

#include "platform/core/failure.h"
#include "platform/display/stage.h"
#include "platform/gpu/gpu_device.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/window_events.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

namespace zubble {
namespace {

constexpr double FRAME_MILLISECONDS = 1000.0 / 60;
/// While nobody sees the game, it runs only often enough to keep its timers honest.
constexpr int INACTIVE_FRAME_MILLISECONDS = 100;

class RealClock final : public Clock {
public:
    // Counts from the clock's construction and does not jump when the system time is changed.
    double now() const override { return Milliseconds(std::chrono::steady_clock::now() - _start).count(); }
    // Returns at once for a time already past, since the wait is then negative.
    void sleepUntil(double time) const { std::this_thread::sleep_for(Milliseconds(time - now())); }

private:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// The host has to work with the size of the stage, which can differ from the size asked for, as in
// fullscreen.
HostOptions withSize(HostOptions options, glm::ivec2 size) {
    options.size = size;
    return options;
}

/// The stage that the surface shows, scaled to fit: the full size itself where its shape is one that the stage can
/// have.
glm::ivec2 showStage(Surface& surface, const StageLimits& limits) {
    const glm::ivec2 stage = stageOn(surface.fullSize(), limits);
    surface.setPictureSize(stage);
    return stage;
}

class WindowHost {
public:
    WindowHost(const HostOptions& options, const ProgramInfo& program, const ApplicationFactory& makeApplication)
        : _surface(options.size, WindowOptions{program.title, options.fullscreen}),
          _stageSize(showStage(_surface, program.stage)), _device(std::make_unique<GpuDevice>(_surface)),
          _host(withSize(options, _stageSize), _clock, std::random_device()(), openSoundCard(), makeApplication),
          _events(_host, _surface) {
        setIcon(options.dataFolder / "assets" / "icon.png");
        // Text input would let an input method swallow the letter keys.
        SDL_StopTextInput();
    }

    int run() {
        FramePacer pacer(FRAME_MILLISECONDS);
        while (true) {
            handleEvents();
            if (!_host.exitCode()) {
                _host.frame();
            }
            if (const auto code = _host.exitCode()) {
                return *code;
            }
            if (_host.active()) {
                draw();
            } else {
                // Given no event to fill in, SDL leaves the one that ends the wait in the queue,
                // where handleEvents() finds it on the next turn.
                SDL_WaitEventTimeout(nullptr, INACTIVE_FRAME_MILLISECONDS);
            }
            _clock.sleepUntil(pacer.nextFrameTime(_clock.now()));
        }
    }

private:
    void setIcon(const std::filesystem::path& file) {
        try {
            // The SDL surface uses these pixels in place, so the bitmap must outlive it; freeing
            // the surface does not free them.
            Bitmap icon = Bitmap::load(file);
            SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                                   icon.size.x * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32);
            SDL_SetWindowIcon(_surface.window(), view);
            SDL_FreeSurface(view);
        } catch (const FileError&) {
            // The game can do without its icon.
        }
    }

    void handleEvents() {
        SDL_Event event;
        while (!_host.exitCode() && SDL_PollEvent(&event)) {
            if (event.type == SDL_RENDER_DEVICE_RESET) {
                _host.replaceContext(_device, &_surface);
            } else {
                _events.handle(event);
            }
        }
    }

    void draw() {
        _host.application().draw(*_device);
        _device->present();
        updateCursor();
    }

    void updateCursor() {
        const bool hand = _events.pointer() && _host.stage().showsHandCursorAt(*_events.pointer());
        SDL_Cursor* wanted = hand ? _handCursor.get() : SDL_GetDefaultCursor();
        // The wanted cursor is null when SDL could not make the hand; the current one then stays.
        if (wanted && wanted != SDL_GetCursor()) {
            SDL_SetCursor(wanted);
        }
    }

    // Members are built in this order, and the constructor relies on it: the surface yields the
    // stage size and carries the device, the host takes the stage size and the clock, and the
    // events refer to the finished host.
    Surface _surface;
    glm::ivec2 _stageSize;
    std::unique_ptr<GpuDevice> _device;
    std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> _handCursor{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND),
                                                                       SDL_FreeCursor};
    RealClock _clock;
    Host _host;
    WindowEvents _events;
};

} // namespace

int runInWindow(int argc, const char* const* argv, const ProgramInfo& program,
                const ApplicationFactory& makeApplication) {
    try {
        const auto parsed = parseCommandLine(argc, argv, program);
        if (const int* exitCode = std::get_if<int>(&parsed)) {
            return *exitCode;
        }
        // The window host is a temporary inside the try block, so failures while it is being built
        // are caught too, and it is gone before the error is reported.
        return WindowHost(std::get<HostOptions>(parsed), program, makeApplication).run();
    } catch (const std::exception& error) {
        reportFailure(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace zubble
