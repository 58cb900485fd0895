/*
 * Collects hits as lines of JSON in memory and appends them to the file in one write. Both `send`
 * methods only extend the queue; the repeating timer and the destructor empty it through
 * `dispatch`.
 */
#include "platform/analytics/analytics_log.h"

#include "platform/core/failure.h"
#include "platform/storage/files.h"

#include <nlohmann/json.hpp>

namespace zubble {
namespace {

std::string asLine(const nlohmann::ordered_json& hit) {
    // The indent of -1 keeps a hit on one line, and invalid UTF-8 is replaced where the default
    // handler would throw.
    return hit.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

} // namespace

AnalyticsLog::AnalyticsLog(Timers& timers, std::string trackingId, std::filesystem::path file)
    : _timers(timers), _trackingId(std::move(trackingId)), _file(std::move(file)) {}

AnalyticsLog::~AnalyticsLog() {
    // Writes what was queued since the last tick, or everything if tracking never started.
    dispatch();
}

void AnalyticsLog::startTracking(double dispatchSeconds) {
    _dispatchTimer.emplace(_timers, dispatchSeconds * 1000);
    _dispatchTimer->ticked.add(_scope, this, &AnalyticsLog::dispatch);
    _dispatchTimer->start();
}

void AnalyticsLog::send(const EventHit& hit) {
    _queuedLines += asLine({{"tracking_id", _trackingId},
                            {"type", "event"},
                            {"category", hit.category},
                            {"action", hit.action},
                            {"label", hit.label},
                            {"value", hit.value}});
}

void AnalyticsLog::send(const TimingHit& hit) {
    _queuedLines += asLine({{"tracking_id", _trackingId},
                            {"type", "timing"},
                            {"category", hit.category},
                            {"interval", hit.interval},
                            {"name", hit.name},
                            {"label", hit.label}});
}

void AnalyticsLog::dispatch() {
    if (_queuedLines.empty()) {
        return;
    }
    std::error_code shownByTheWrite;
    // The error code keeps this from throwing; a folder that could not be made shows up as a
    // failed append.
    std::filesystem::create_directories(_file.parent_path(), shownByTheWrite);
    try {
        appendToFile(_file, _queuedLines);
    } catch (const FileError& failure) {
        if (!_failureReported) {
            reportFailure(failure.what());
            _failureReported = true;
        }
    }
    // Also reached after a failed write: those hits are dropped, so the queue does not grow while
    // the file cannot be written.
    _queuedLines.clear();
}

} // namespace zubble
