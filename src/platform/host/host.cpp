/*
 * Builds the services, lends them to the application in one record, and passes frames, keys,
 * activity and context changes on to it. The members are built in the order of their declaration,
 * which matters: the record refers to the services before it, and the application borrows the
 * record.
 */
#include "platform/host/host.h"

#include "platform/display/stage.h"
#include "platform/gpu/gpu_device.h"

namespace zubble {

Host::Host(const HostOptions& options, const Clock& clock, std::uint32_t seed, std::unique_ptr<AudioOutput> audioOutput,
           const ApplicationFactory& makeApplication)
    : _runtime(clock, seed), _audio(std::move(audioOutput)), _adverts(_runtime.timers, options.size, options.adverts),
      _analytics(_runtime.timers, options.analyticsId, options.storageFolder / "analytics.jsonl"),
      _services{.runtime = _runtime,
                .stageSize = options.size,
                .dataFolder = options.dataFolder,
                .storageFolder = options.storageFolder,
                .audio = _audio,
                .adverts = _adverts,
                .analytics = _analytics,
                .quit = [this](int code) { _exitCode = _exitCode.value_or(code); }},
      _application(makeApplication(_services)), _standIns(*_application) {}

void Host::frame() {
    _standIns.update();
    _runtime.frame();
}

void Host::pressBackKey() {
    if (!_adverts.takeBackKey()) {
        _application->backKeyPressed();
    }
}

void Host::liftFingers() {
    _standIns.forget();
    stage().cancelTouches();
}

void Host::setActive(bool active) {
    if (active == _active) {
        return;
    }
    // Changed before the calls below, so that whatever they run already sees the new state.
    _active = active;
    _audio.setActive(active);
    if (active) {
        _application->activated();
    } else {
        liftFingers();
        _application->deactivated();
    }
}

void Host::replaceContext(std::unique_ptr<GpuDevice>& device, Surface* surface) {
    // The application hears of the loss while the old device still exists, and that device is gone
    // before another is made on the same surface.
    _application->contextLost();
    device.reset();
    if (surface) {
        device = std::make_unique<GpuDevice>(*surface);
    }
    _application->contextRestored(device.get());
}

} // namespace zubble
