#pragma once

#include "platform/adverts/local_adverts.h"
#include "platform/analytics/analytics_log.h"
#include "platform/audio/audio_registry.h"
#include "platform/core/runtime.h"
#include "platform/host/application.h"
#include "platform/host/host_options.h"
#include "platform/host/touch_stand_ins.h"

namespace zubble {

class Surface;

/// One run of an application, with the services that it borrows: all that the window and the headless host share.
class Host {
public:
    /// `options.size` is the stage's. The clock must outlive the host.
    Host(const HostOptions& options, const Clock& clock, std::uint32_t seed, std::unique_ptr<AudioOutput> audioOutput,
         const ApplicationFactory& makeApplication);

    /// Updates the game to the clock's present time. It draws nothing.
    void frame();

    /// Closes a full-screen advert, or else goes to the application.
    void pressBackKey();
    /// Cancels every finger, those of held keys too.
    void liftFingers();
    /// Does nothing when that is the state already.
    void setActive(bool active);
    bool active() const { return _active; }

    /// Takes the application through the loss of `device` and makes a new one on the surface, if there is a surface.
    void replaceContext(std::unique_ptr<GpuDevice>& device, Surface* surface);

    /// Set once the application has asked to quit; the first code stands.
    std::optional<int> exitCode() const { return _exitCode; }

    const HostServices& services() const { return _services; }
    Application& application() { return *_application; }
    /// Fingers enter here, with ids from 0 up.
    Stage& stage() { return _application->stage(); }
    TouchStandIns& standIns() { return _standIns; }

private:
    std::optional<int> _exitCode;
    bool _active = true;
    Runtime _runtime;
    AudioRegistry _audio;
    LocalAdverts _adverts;
    AnalyticsLog _analytics;
    HostServices _services;
    std::unique_ptr<Application> _application;
    TouchStandIns _standIns;
};

} // namespace zubble
