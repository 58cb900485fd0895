#pragma once

#include <cstdint>
#include <string>

namespace zubble {

struct EventHit {
    std::string category;
    std::string action;
    std::string label;
    int value = 0;
};

struct TimingHit {
    std::string category;
    /// Milliseconds.
    std::uint32_t interval = 0;
    std::string name;
    std::string label;
};

/// An analytics service. Calls return at once: hits are queued and go out together.
class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;

    /// Nothing else may be called where the service is not supported.
    virtual bool supported() const = 0;
    /// Comes before the first hit.
    virtual void startTracking(double dispatchSeconds) = 0;
    virtual void send(const EventHit& hit) = 0;
    virtual void send(const TimingHit& hit) = 0;
};

} // namespace zubble
