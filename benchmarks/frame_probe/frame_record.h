#pragma once

namespace zubble {

/// The environment variable that names the probe's file, which is these records one after another.
inline constexpr const char* FRAME_LOG_VARIABLE = "ZUBBLE_FRAME_LOG";

/// Taken when a frame has been presented.
struct FrameRecord {
    /// On `std::chrono::steady_clock`, which all processes share.
    double seconds;
    /// Since the start, over all cores.
    double processorSeconds;
};

} // namespace zubble
