#pragma once

#include "platform/display/geometry.h"

#include <string>

namespace zubble {

/// The screens that players have: wide, very wide, nearly square and small.
inline constexpr Point PLAYERS_SCREENS[] = {{1280, 720}, {1920, 1080}, {2400, 1080}, {1024, 768}, {960, 540}};

inline std::string sizeName(Point size) {
    return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

} // namespace zubble
