#pragma once

#include "playtest/level_trial.h"

// A turn that a route can do without is a twist that the level does not need: the player would win as well without it.

namespace zubble {

/// A route with some of its turns left out.
struct RouteWithout {
    /// Such as "the turn on line 2" or "every turn".
    std::string leftOut;
    Route route;
};

/// Each turn left out alone; each half turn, and each turn with the next one if that turns back, left out together;
/// and every turn at once. Nothing for a route without turns.
std::vector<RouteWithout> routesWithoutTurns(const Route& route);

/// What each of those routes leaves out that the level can still be won without, with every sheep and no try lost.
std::vector<std::string> turnsNotNeeded(const Route& route, const HeadlessOptions& options);

} // namespace zubble
