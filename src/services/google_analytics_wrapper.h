#pragma once

#include <cstdint>
#include <string_view>

namespace zubble {

class AnalyticsProvider;

/// Reports play to the analytics service, which knows the deployment's tracking identifier. Where the service is not
/// supported every call does nothing.
class GoogleAnalyticsWrapper {
public:
    explicit GoogleAnalyticsWrapper(AnalyticsProvider& service);

    void logEvent(std::string_view category, std::string_view action, std::string_view label, int value);
    /// The interval is in milliseconds.
    void logTime(std::string_view category, std::uint32_t interval, std::string_view name, std::string_view label);

private:
    /// Null where the service is not supported.
    AnalyticsProvider* _tracker = nullptr;
};

} // namespace zubble
