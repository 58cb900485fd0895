/*
 * Turns game events and timings into hits for the analytics provider. Support is asked about once,
 * in the constructor, and the answer is kept as a pointer that both log methods test before they
 * send.
 */
#include "services/google_analytics_wrapper.h"

#include "platform/analytics/analytics_provider.h"

namespace zubble {
namespace {

constexpr double DISPATCH_SECONDS = 20;

} // namespace

GoogleAnalyticsWrapper::GoogleAnalyticsWrapper(AnalyticsProvider& service) {
    if (service.supported()) {
        // Only the address is kept, so a supported service must outlive this wrapper.
        _tracker = &service;
        _tracker->startTracking(DISPATCH_SECONDS);
    }
}

void GoogleAnalyticsWrapper::logEvent(std::string_view category, std::string_view action, std::string_view label,
                                      int value) {
    if (_tracker) {
        _tracker->send(EventHit{std::string(category), std::string(action), std::string(label), value});
    }
}

void GoogleAnalyticsWrapper::logTime(std::string_view category, std::uint32_t interval, std::string_view name,
                                     std::string_view label) {
    if (_tracker) {
        _tracker->send(TimingHit{std::string(category), interval, std::string(name), std::string(label)});
    }
}

} // namespace zubble
