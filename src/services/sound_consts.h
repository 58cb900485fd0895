/*
 * Holds the keys under which sounds are registered and looked up, and the functions that append a
 * variant number to a stem. The bundle also builds the file names from these strings, so a key and
 * its files must be renamed together. Variant numbers start at 0 and stay below the count.
 */
#pragma once

#include <string>
#include <string_view>

namespace zubble {
class Random;
}

/// The keys of the sounds. A name with a `_NUM` is the stem of that many variants; `variant` makes their keys.
namespace zubble::SoundConsts {

/// "SHEEP" and 1 give "SHEEP001".
std::string variant(std::string_view stem, int number);
/// One of the `count` variants of the stem, each as likely as the others.
std::string randomVariant(Random& random, std::string_view stem, int count);

// The digits at the end belong to the key itself. The sound has no variants, so its file is
// MENU_MUSIC_000.mp3.
inline constexpr std::string_view MENU_MUSIC = "MENU_MUSIC_000";
inline constexpr std::string_view BACKGROUND_MUSIC = "Background";
// Four variants give the numbers 0 to 3, which are the ones that `playBackgroundMusic` can find.
inline constexpr int BACKGROUND_MUSIC_NUM = 4;

inline constexpr std::string_view VIEW_ROTATION_LEFT = "VIEW_ROTATION_LEFT_000";
inline constexpr std::string_view VIEW_ROTATION_RIGHT = "VIEW_ROTATION_RIGHT_000";
inline constexpr std::string_view GO_LEFT_BTN = "GoLeftBtn";
inline constexpr std::string_view GO_RIGHT_BTN = "GoRightBtn";
inline constexpr std::string_view ENTER_POWERUP = "ENTER_POWERUP";
inline constexpr std::string_view EXIT_POWERUP = "EXIT_POWERUP";
inline constexpr std::string_view USE_POWERUP = "Use_powerup";
inline constexpr std::string_view STAR = "Star";
inline constexpr std::string_view BUTTON = "BUTTON_000";
inline constexpr std::string_view BUTTON_PROHIB = "BUTTON_PROHIB_000";
inline constexpr std::string_view WIN_SOUND = "TopMenu_ABC_SFX";
inline constexpr std::string_view LOSE_SOUND = "NoWin";
inline constexpr std::string_view WIN_MUSIC = "TopMenu_ABC_Music";
inline constexpr std::string_view POWERUP_JUMP = "PowerupJump";
inline constexpr std::string_view POWERUP_SAVE = "PowerupSave";
inline constexpr std::string_view POWERUP_TELEPORT_END = "Save-1";
inline constexpr std::string_view POWERUP_TELEPORT = "Teleport-1";
inline constexpr std::string_view ON_PROHIBITED = "OnProhibited";
inline constexpr std::string_view DRINK_JUICE = "DrinkJuice";
inline constexpr std::string_view GO_FRENZY = "GoFrenzy";

inline constexpr std::string_view SHEEP = "SHEEP";
inline constexpr int SHEEP_NUM = 3;
inline constexpr std::string_view SHEEP_BLACK = "SHEEP_BLACK";
// Even a lone variant is numbered, so the bare stem is not a registered key.
inline constexpr int SHEEP_BLACK_NUM = 1;
inline constexpr std::string_view DOG_HAU = "Dog_Hau";
inline constexpr int DOG_HAU_NUM = 6;
// An alias that yields the same keys as `DOG_HAU`, so it needs no row of its own in the bundle.
inline constexpr std::string_view DOG_CLOSE_SHEEP = DOG_HAU;
inline constexpr int DOG_CLOSE_SHEEP_NUM = DOG_HAU_NUM;
inline constexpr std::string_view SPRING_BOUNCE = "SPRING_BOUNCE";
inline constexpr int SPRING_BOUNCE_NUM = 3;
inline constexpr std::string_view DOG_ON_PROHIBITED = "Dog_Prohibited";
inline constexpr int DOG_ON_PROHIBITED_NUM = 6;
inline constexpr std::string_view DOG_FALLING_DOWN = "Dog_FlyDown";
inline constexpr int DOG_FALLING_DOWN_NUM = 2;
inline constexpr std::string_view NORMAL_BOUNCE = "NORMAL_BOUNCE";
inline constexpr int NORMAL_BOUNCE_NUM = 1;
inline constexpr std::string_view LIFE_LIMIT_BOUNCE = "STONE";
inline constexpr int LIFE_LIMIT_BOUNCE_NUM = 3;
inline constexpr std::string_view DOG_WIN = "Dog_Win";
inline constexpr int DOG_WIN_NUM = 3;
// The same text as `STAR`. The keys do not clash, because `STAR` is registered bare while these
// three carry a number.
inline constexpr std::string_view WIN = "Star";
inline constexpr int WIN_NUM = 3;

} // namespace zubble::SoundConsts
