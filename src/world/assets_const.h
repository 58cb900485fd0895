#pragma once

#include <string_view>

/// The names of the game's asset files, pictures and atlas frames.
namespace zubble::AssetsConst {

using Name = std::string_view;

// Files.
inline constexpr Name S_FONT_SURVIVANT = "survivant";
inline constexpr Name S_BASIC_ASSETS = "s_basicAssets_";
inline constexpr Name S_WORLD = "_world_";
inline constexpr Name S_WORLD_BACKGROUND = "_background_";

// Buttons.
/// Followed by the world's texture number, without leading zeros.
inline constexpr Name S_BUTTON_BKG = "ZB_buttons_level";
inline constexpr Name S_BUTTON_PADLOCK = "Padlock";
inline constexpr Name S_PAUSE_BTN = "ZB_buttons_pouse";
inline constexpr Name S_PLAY_BTN = "ZB_buttons_PLAY";
inline constexpr Name S_AGAIN_BTN = "ZB_buttons_refresh";
inline constexpr Name S_MENU_BTN = "ZB_buttons_levels";
inline constexpr Name S_ARROW_RIGHT_BTN = "ZB_buttons_right";
inline constexpr Name S_ARROW_LEFT_BTN = "ZB_buttons_left";
inline constexpr Name S_NEXT_BTN = "ZB_buttons_next";
inline constexpr Name S_BACK_BTN = "ZB_buttons_back";
inline constexpr Name S_SOUND_ON_BTN = "ZB_buttons_sound";
inline constexpr Name S_SOUND_OFF_BTN = "ZB_buttons_sound_OFF";
inline constexpr Name S_MUSIC_ON_BTN = "ZB_buttons_music";
inline constexpr Name S_MUSIC_OFF_BTN = "ZB_buttons_music_OFF";
/// Followed by "_" and the world number in three digits.
inline constexpr Name S_WORLD_BTN = "ZB_buttons_WORLD";
inline constexpr Name POWERUP_MAIN = "ZB_buttons_bolt";
inline constexpr Name POWERUP_SHOP = "ZB_buttons_shop";

// Menus.
inline constexpr Name S_BKG_LAYER_0 = "ZB_menu_moutains";
inline constexpr Name S_GAME_LOGO = "ZB_menu_logo";
inline constexpr Name S_STAR_BEAM = "ZB_menu_starARM";
/// The prefix of a clip.
inline constexpr Name S_DOG_ANIM = "ZB_menu_dog";
inline constexpr double S_DOG_ANIM_FPS = 24;
inline constexpr Name S_DOG_SAD = "ZB_menu_SAD_dog";
/// The prefix of a clip.
inline constexpr Name S_SHEEP_EYE = "menu_sheepEYES";
inline constexpr Name LEVEL_COMPLETE_BLACK_SHEEP = "ZB_menu_baner_blackSHEEP";
inline constexpr Name STAR = "ZB_menu_star";
inline constexpr Name STAR_EMPTY = "ZB_menu_starEMPTY";
inline constexpr Name BANNER_BKG = "ZB_menu_baner";
inline constexpr Name HIGH_SCORE_STAMP = "ZB_stamp";
inline constexpr Name COIN = "ZB_coin";
inline constexpr Name S_SHEEP_BLACK = "ZB_BLACKsheep_MARK";

// The shop.
inline constexpr Name POWERUP_JUMP = "ZB_shop_powerup_004_v2";
inline constexpr Name POWERUP_SAVE = "ZB_shop_powerup_001";
inline constexpr Name POWERUP_TELEPORT = "ZB_shop_powerup_002";
inline constexpr Name POWERUP_HINT = "ZB_shop_powerup_000";
inline constexpr Name SHOP_BKG_MAIN = "ZB_shop_bckg";
inline constexpr Name SHOP_BKG_BUTTON_SELECT = "ZB_shop_banner_1";
/// Followed by the pack number, 001 to 004.
inline constexpr Name SHOP_BKG_BUTTON_PRIZE = "ZB_shop_prizeTABLE_";
inline constexpr Name SHOP_PRIZE_BKG = "ZB_shop_purpleBOARD";

// The in-game display.
inline constexpr Name S_FENCE = "ZB_basegame_fence";
inline constexpr Name S_FENCE_GHOST = "ZB_basegame_fence_ghost";
inline constexpr Name S_SHEEP_0 = "ZB_basegame_fence_sheep1";
inline constexpr Name S_SHEEP_1 = "ZB_basegame_fence_sheep2";
inline constexpr Name S_SHEEP_2 = "ZB_basegame_fence_sheep3";
inline constexpr Name S_SHEEP_3 = "ZB_basegame_fence_sheep4";
/// The prefix of a clip.
inline constexpr Name FRENZY_INDICATOR = "002_bottleIndicator_000_";

// Hints.
inline constexpr Name HINT_HAND_INDICATPR = "ZB_forefinger";
inline constexpr Name HINT_BKG = "hintcloud";
inline constexpr Name HINT_SHEEPS = "hintType_sheeps";
inline constexpr Name HINT_PHONE = "QK_helper_content2_gr1";
inline constexpr Name HINT_HANDRIGHT = "QK_helper_content2_gr2";
inline constexpr Name HINT_HANDLEFT = "QK_helper_content2_gr3";
inline constexpr Name HINT_LOSE_ENERGY = "QK_helper_content4";
inline constexpr Name HINT_GO_TO_YELLOW = "QK_helper_content5";
inline constexpr Name HINT_FRENZY_BEGIN = "QK_helper_content_015_000";
/// The prefix of a clip.
inline constexpr Name HINT_FRENZY_END = "QK_helper_content_016_";
inline constexpr Name HIGH_PLUSONE = "QK_helper_content_plus_one";

// The in-game backdrop: each follows the world number in three digits.
inline constexpr Name S_WORLD_BKG_1 = "_bkg_001";
inline constexpr Name S_WORLD_BKG_2 = "_bkg_002";
inline constexpr Name S_WORLD_BKG_3 = "_bkg_003";
/// Followed by the cloud's number in three digits, from 0 up to and including `S_CLOUD_NUM`.
inline constexpr Name S_CLOUD_0 = "_cloud_";
inline constexpr int S_CLOUD_NUM = 3;

// The parts of the world atlas's frame names (see `worldFrameName`), with their variants and frames.
inline constexpr Name WALL = "_wall_";
inline constexpr Name GROUND = "_ground_";
inline constexpr int GROUND_NUM = 6;
inline constexpr Name PROHIBITED = "_prohib_";
inline constexpr int PROHIBITED_ANIM_LEN = 24;
inline constexpr Name CACTUS = "_cactus_";
inline constexpr int CACTUS_ANIM_LEN = 3;
inline constexpr Name SPRING = "_spring_";
inline constexpr Name SPRING_LOW = "_springSMALL_";
inline constexpr int PROHIBITED_SPRING_LEN = 8;
inline constexpr Name NO_BOUNCE = "_noBounce_";
inline constexpr int NO_BOUNCE_NUM = 4;
/// Its variant is the number of landings left, minus 1.
inline constexpr Name LIFE_LIMIT = "_lifeLimit_";
inline constexpr int LIFE_LIMIT_NUM = 3;
inline constexpr Name FRENZY = "_bottle_";
inline constexpr int FRENZY_IDLE_ANIM_LEN = 6;
inline constexpr int FRENZY_DRAIN_VARIANT = 1;
inline constexpr int FRENZY_DRAIN_ANIM_LEN = 5;
inline constexpr Name SHEEP = "_sheep_";
inline constexpr int SHEEP_FLY_VARIANT = 5;
inline constexpr int SHEEP_FLY_ANIM_LEN = 12;
inline constexpr Name PLAYER_SKIN = "002_dog_000_000";
inline constexpr Name SHEEP_SKIN = "001_sheep_000_000";
inline constexpr Name SHEEP_BLACK_SKIN = "001_BLACKsheep_000_000";

} // namespace zubble::AssetsConst
