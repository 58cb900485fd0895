/*
 * Pairs the ids that level files use for tutorial hints with the text shown to the player, all
 * fixed at compile time. The values -1 and 0 stand for states of the tutorial and are kept out of
 * the table of hints. `descriptionOf` searches that table, so a new hint needs both its own
 * constant and an entry in the table before its id yields any text.
 */
#pragma once

#include <array>
#include <string_view>

namespace zubble {

/// One tutorial hint: the id that level files name it by, and the text of its cloud.
struct HintVO {
    // An id is not a position in `SHOWN`: 31 to 33 come after 3, and 101 comes after 10. Look a
    // hint up by value, and keep each id unique.
    int id;
    // A view of a string literal, which lasts as long as the program, so a `HintVO` can be copied
    // freely. A view of a temporary string would dangle.
    std::string_view description;
};

namespace HintConsts {

/// The tutorial awaits nothing.
inline constexpr HintVO NO_HINT{-1, "should not be used"};
/// A hint is shown, but its action is not armed yet.
inline constexpr HintVO AUX_WAITING{0, "should not be used"};

inline constexpr HintVO SWIPE_LEFT{1, "SWIPE LEFT"};
inline constexpr HintVO SWIPE_RIGHT{2, "SWIPE RIGHT"};
inline constexpr HintVO COLLECT_WHITE_SHEEP{
    3, "THERE ARE 3 WHITE SHEEP IN EVERY LEVEL. COLLECT ALL OF THEM TO COMPLETE LEVEL."};
inline constexpr HintVO COLLECT_BLACK_SHEEP{
    31, "BLACK SHEEP COLLECTED! IT'S NOT REQUIRED TO COMPLETE LEVEL, BUT IT GIVES YOU EXTRA POINTS AND BONUS LEVELS"};
inline constexpr HintVO COLLECT_GO_TO_HOUSE{32, "NOW GO TO THE DOG HOUSE"};
inline constexpr HintVO COLLECT_SHEEP_TIME{33,
                                           "THE FASTER, THE MORE SCORE YOU GET. SCORES ARE TRANSFORMED INTO COINS."};
inline constexpr HintVO GO_TO_YELLOW{4, "HELLO! THIS IS TUTORIAL. FOLLOW YELLOW SPOT TO GET NEXT HINT"};
inline constexpr HintVO LOSE_ENERGY{5, "BE FAST, OTHERWISE YOU LOSE BOUNCE ENERGY"};
inline constexpr HintVO ZOOM_IN{6, "PINCH OUT TO ZOOM IN"};
inline constexpr HintVO ZOOM_OUT{7, "PINCH IN TO ZOOM OUT"};
inline constexpr HintVO USE_POWERUP_SAVE{
    10, "SAVE THE CURRENT STATUS OF YOUR LEVEL.\nGO TO HELPERS AND SELECT SAVE BUTTON."};
inline constexpr HintVO USE_POWERUP_SAVE_AFTER{
    101, "PERFECT! YOU SAVED LEVEL STATUS. NOW, EVERY TIME YOU DIE, YOU WILL START FROM POINT YOU SAVED."};
// Adjacent literals are joined into one text, so the space before the closing quote is what keeps
// the two words apart.
inline constexpr HintVO USE_POWERUP_TELEPORT{11, "TELEPORT TO EVERY PLACE YOU WANT.\nGO TO HELPERS AND SELECT TELEPORT "
                                                 "BUTTON, THEN DRAG TELEPORT SPIRAL TO PLACE YOU WANT."};
inline constexpr HintVO USE_POWERUP_JUMP{
    12, "WHEN DOG IS OUT OF BOUNCE ENERGY, USE JUMP FORCE.\nGO TO HELPERS AND SELECT JUMP BUTTON."};
inline constexpr HintVO MYSTERY{13, "NOW YOU ARE READY TO REVEAL THE MYSTERY OF THIS WORLD."};
inline constexpr HintVO PLUS_ONE{
    14, "NOW YOU WILL LEARN WHAT TO DO IF YOU STUCK.\nYOU GET SOME EXTRA HELPERS TO USE IN THIS LEVEL."};
inline constexpr HintVO FRENZY_BEGIN{
    15, "AFTER DRINKING FRENZY JUICE YOU GET EXTRA POWER TO SPIN FASTER. IT LETS YOU TO CLIMB ONTO HIGH OBSTACLES"};
inline constexpr HintVO FRENZY_END{
    16, "KEEP GOING AND RELEASE THE BUTTON JUST BEFORE DOG COLLIDES WITH OBSTACLE. ROTATIONAL FORCE MAKES YOU CLIMB."};

/// Every hint that a cloud can show.
inline constexpr std::array SHOWN{SWIPE_LEFT,
                                  SWIPE_RIGHT,
                                  COLLECT_WHITE_SHEEP,
                                  COLLECT_BLACK_SHEEP,
                                  COLLECT_GO_TO_HOUSE,
                                  COLLECT_SHEEP_TIME,
                                  GO_TO_YELLOW,
                                  LOSE_ENERGY,
                                  ZOOM_IN,
                                  ZOOM_OUT,
                                  USE_POWERUP_SAVE,
                                  USE_POWERUP_SAVE_AFTER,
                                  USE_POWERUP_TELEPORT,
                                  USE_POWERUP_JUMP,
                                  MYSTERY,
                                  PLUS_ONE,
                                  FRENZY_BEGIN,
                                  FRENZY_END};

/// Empty for an id that names no hint to show.
constexpr std::string_view descriptionOf(int id) {
    // A scan from the front that stops at the first match, so a second hint with the same id would
    // never be found. For 31 it passes the entries 1, 2 and 3 and returns the text about black
    // sheep.
    for (const HintVO& hint : SHOWN) {
        if (hint.id == id) {
            return hint.description;
        }
    }
    // The ids -1 and 0 end up here too, so their placeholder texts never reach a cloud through
    // this function. Check the result with `empty()`.
    return {};
}

} // namespace HintConsts
} // namespace zubble
