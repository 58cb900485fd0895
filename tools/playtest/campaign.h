#pragma once

#include <iosfwd>

namespace zubble {

class GameDriver;

/// From the main menu, wins every level by its route, with nothing but touches between the levels too, and prints a
/// line of JSON for each. Throws at the first that is not won.
void playCampaign(GameDriver& driver, std::ostream& output);

} // namespace zubble
