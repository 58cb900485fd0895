#pragma once

#include <iosfwd>

namespace zubble {

class GameDriver;

/// Obeys the commands, one a line; blank lines and what follows a "#" are passed over. What they print goes to
/// `output`. Throws `PlaytestError`, naming the line, at the first that fails.
void runScript(GameDriver& driver, std::istream& script, std::ostream& output);

} // namespace zubble
