#pragma once

#include <string>
#include <string_view>

namespace zubble {

class GoogleAnalyticsWrapper;
class LevelModel;
struct LevelCompleteVars;

/// What the analytics service is told about the current level.
class LevelReports {
public:
    LevelReports(GoogleAnalyticsWrapper& analytics, const LevelModel& level) : _analytics(analytics), _level(level) {}

    void started() const;
    void completed(const LevelCompleteVars& result) const;
    /// Call it before anything is reset.
    void reset(std::string_view reason) const;

private:
    void quantities(std::string_view category) const;
    std::string_view levelName() const;
    std::string sheepLabel() const;

    GoogleAnalyticsWrapper& _analytics;
    const LevelModel& _level;
};

} // namespace zubble
