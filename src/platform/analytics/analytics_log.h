#pragma once

#include "platform/analytics/analytics_provider.h"
#include "platform/core/timers.h"

#include <filesystem>
#include <optional>

namespace zubble {

/// The local analytics service: appends each hit to a file as a line of JSON, at the dispatch interval and when it is
/// destroyed. It is supported only with a tracking identifier. A failure to write is reported once and never thrown.
class AnalyticsLog final : public AnalyticsProvider {
public:
    AnalyticsLog(Timers& timers, std::string trackingId, std::filesystem::path file);
    ~AnalyticsLog() override;

    bool supported() const override { return !_trackingId.empty(); }
    void startTracking(double dispatchSeconds) override;
    void send(const EventHit& hit) override;
    void send(const TimingHit& hit) override;

private:
    void dispatch();

    Timers& _timers;
    std::string _trackingId;
    std::filesystem::path _file;
    std::string _queuedLines;
    bool _failureReported = false;
    std::optional<RepeatingTimer> _dispatchTimer;
    Scope _scope;
};

} // namespace zubble
