#pragma once

#include "model/level_complete_vars.h"
#include "toolkit/action_ref.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zubble {

class AScreen;
struct SingleLevelData;

/// The ids of the requests that the game controller carries out, each with the fields of `Action` that it reads.
namespace Actions {

inline constexpr std::string_view EXIT_GAME = "exitGame";
/// `params`
inline constexpr std::string_view SHOW_POPUP = "exitGameShowPopup";
inline constexpr std::string_view GOTO_WORLD_SELECTION = "GOTO_WORLD_SELECTION";
/// `worldNumber`
inline constexpr std::string_view GOTO_LEVEL_SELECTION = "GOTO_LEVEL_SELECTION";
/// `singleLevelData`
inline constexpr std::string_view PLAY_GAME = "PLAY_GAME";
inline constexpr std::string_view PAUSE = "PAUSE";
inline constexpr std::string_view RESUME = "RESUME";
/// The device's back key.
inline constexpr std::string_view GO_BACK = "goback";
inline constexpr std::string_view BACK_TO_MENU = "BACK_TO_MENU";
inline constexpr std::string_view NEXT_LEVEL = "NEXT_LEVEL";
inline constexpr std::string_view RESET_LEVEL = "RESET_LEVEL";
/// These two stay inside the steering control.
inline constexpr std::string_view GO_LEFT = "GO_LEFT";
inline constexpr std::string_view GO_RIGHT = "GO_RIGHT";
/// `viewVars`
inline constexpr std::string_view LEVEL_COMPLETE = "LEVEL_COMPLETE";
inline constexpr std::string_view LEVEL_INITIALIZATION_COMPLETED = "LEVEL_INITIALIZATION_COMPLETED";
/// `target`
inline constexpr std::string_view BACK = "BACK";
inline constexpr std::string_view POWERUP_MAIN = "POWERUP_MAIN";
/// `powerupId`, if there is one
inline constexpr std::string_view SHOP = "SHOP";
/// `powerupId`
inline constexpr std::string_view USE_POWERUP = "USE_POWERUP";
/// `target`, `callback`
inline constexpr std::string_view POWERUP_PACK_BUY = "POWERUP_PACK_BUY";
/// `powerupId`, `pack`, `price`
inline constexpr std::string_view POWERUP_PACK_SELECT = "POWERUP_PACK_SELECT";
inline constexpr std::string_view MUSIC_ACTION = "music";
inline constexpr std::string_view SOUNDS_ACTION = "sounds";
/// `point`
inline constexpr std::string_view TELEPORT_DONE = "teleportDone";
inline constexpr std::string_view CANT_DO_IT_IN_TUTORIAL_MODE = "cantdoitintutorialmode";

} // namespace Actions

/// What the message popup says, and what its buttons send.
struct PopupParams {
    std::string msg;
    std::string_view okAction;
    AScreen* okActionTarget = nullptr;
    /// Without one the popup has no back button.
    std::optional<std::string_view> backAction;
    AScreen* backActionTarget = nullptr;
};

/// A request to the game. No control navigates by itself: it sends one of these through `Settings`.
struct Action {
    /// One of `Actions`.
    std::string_view id;
    /// The screen to return to, or to make touchable again.
    AScreen* target = nullptr;
    std::optional<PopupParams> params;
    std::function<void()> callback;
    std::optional<int> worldNumber;
    /// An entry of the level model's catalogue.
    SingleLevelData* singleLevelData = nullptr;
    std::optional<int> powerupId;
    /// How many power-ups a pack holds, and its price in coins.
    std::optional<int> pack;
    std::optional<int> price;
    std::optional<LevelCompleteVars> viewVars;
    /// In physics units.
    std::optional<glm::dvec2> point;
};

/// The first of the fields that the game controller reads for the action's id that the action lacks, or nothing
/// when it has them all. A missing `callback`, or the `powerupId` of `SHOP`, is never lacking: both are optional.
std::optional<std::string_view> missingField(const Action& action);

/// `makeAction({.id = Actions::BACK, .target = &menu})`
inline ActionPtr makeAction(Action action) {
    return std::make_shared<const Action>(std::move(action));
}

} // namespace zubble
