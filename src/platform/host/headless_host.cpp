/*
 * Steps a host by hand: each frame moves the virtual clock on by a fixed amount and then updates
 * the game, with no waiting. Nothing is drawn until a screenshot is asked for, which is also when
 * the surface and device are made.
 */
#include "platform/host/headless_host.h"

#include "platform/gpu/gpu_device.h"

#include <algorithm>
#include <cmath>

namespace zubble {
namespace {

HostOptions onStage(HostOptions options, const StageLimits& limits) {
    options.size = stageOn(options.size, limits);
    return options;
}

} // namespace

HeadlessHost::HeadlessHost(const HeadlessOptions& options, const ApplicationFactory& makeApplication)
    : _frameMilliseconds(1000 / options.framesPerSecond),
      host(onStage(options.host, options.stage), _clock, options.seed, openSilence(), makeApplication) {}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::frame() {
    if (!host.exitCode()) {
        _clock.advance(_frameMilliseconds);
        host.frame();
    }
}

void HeadlessHost::run(double seconds) {
    // Half a second at 60 frames a second gives 500 / 16.67, so 30 frames.
    const long frames = std::max(1L, std::lround(seconds * 1000 / _frameMilliseconds));
    for (long count = 0; count < frames; ++count) {
        frame();
    }
}

void HeadlessHost::loseContext() {
    // Before the first screenshot there is no surface, so the application is handed a null device.
    host.replaceContext(_device, _surface.get());
}

Bitmap HeadlessHost::screenshot() {
    if (!_device) {
        _surface = std::make_unique<Surface>(host.services().stageSize);
        _device = std::make_unique<GpuDevice>(*_surface);
    }
    host.application().draw(*_device);
    return _device->readPixels();
}

int HeadlessHost::drawCalls() const {
    return _device ? _device->drawCalls() : 0;
}

} // namespace zubble
