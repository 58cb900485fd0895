#pragma once

#include <string_view>

/// The texts that the game sends to the analytics service.
namespace zubble::AnalyticsConsts {

inline constexpr std::string_view CAT_LEVEL_START_LEVEL = "Level Start";
inline constexpr std::string_view CAT_LEVEL_COMPLETE = "Level Complete";
inline constexpr std::string_view CAT_LEVEL_COMPLETE_TIME = "Level complete Time";
inline constexpr std::string_view CAT_RESET_GAMEPLAY = "Reset GamePlay";

inline constexpr std::string_view ACTION_POWER_UPS_JUMP = "jump quantity";
inline constexpr std::string_view ACTION_POWER_UPS_SAVE = "save quantity";
inline constexpr std::string_view ACTION_POWER_UPS_TELEPORT = "teleport quantity";
inline constexpr std::string_view ACTION_POWER_UPS_COINS = "coins quantity";
inline constexpr std::string_view ACTION_POINTS = "points";

inline constexpr std::string_view RESET_REASON_BUTTON = "reset button";
inline constexpr std::string_view RESET_REASON_FALL_DOWN = "fall down";
inline constexpr std::string_view RESET_REASON_PROHIBITED = "on prohibited";
/// The reset that starts play after loading.
inline constexpr std::string_view RESET_REASON_INIT_LEVEL = "init level";
/// The first reset after loading, which is not reported.
inline constexpr std::string_view RESET_REASON_INIT_PHYSICS = "init physics";

} // namespace zubble::AnalyticsConsts
