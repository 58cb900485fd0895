#pragma once

#include <string>

namespace zubble {

class GameDriver;

/// Plays at random for that many seconds of game time, by the game's own seed, and ends on the main menu. Gives one
/// line of JSON that counts what it reached. Throws `PlaytestError` when the game breaks a rule that must always
/// hold, or cannot be brought back to the main menu.
std::string runMonkey(GameDriver& driver, double seconds);

} // namespace zubble
