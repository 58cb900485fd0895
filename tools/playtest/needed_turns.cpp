/*
 * Finds the turns that a route could do without by flying it again with some of them left out.
 * First the shortened routes are built from the positions of the turns, each with a phrase that
 * names what is missing. Then each is flown in a game of its own, and the phrases of those that
 * still win are returned.
 */
#include "playtest/needed_turns.h"

#include "levels/statement.h"
#include "model/settings.h"

#include <fmt/format.h>

namespace zubble {

namespace {

using Kind = Intention::Kind;

// The indexes must be in ascending order, since the erasing relies on it. The given route is
// copied and stays whole.
RouteWithout without(const Route& route, const std::vector<std::size_t>& turns, std::string leftOut) {
    RouteWithout result{.leftOut = std::move(leftOut), .route = route};
    std::vector<Intention>& intentions = result.route.intentions;
    // From the last, so that the places of the others still hold.
    for (auto turn = turns.rbegin(); turn != turns.rend(); ++turn) { // NOLINT(modernize-loop-convert)
        intentions.erase(intentions.begin() + static_cast<std::ptrdiff_t>(*turn));
    }
    return result;
}

/// Two turns with nothing between them.
bool isHalfTurn(const Intention& first, const Intention& second, std::size_t gap) {
    return gap == 1 && first.direction == second.direction;
}

// Time and input pace do not count here, only the sheep and the tries.
bool winsWhole(const FlightRecord& flight) {
    return flight.result.whiteSheepGathered == Settings::TOTAL_WHITE_SHEEP && flight.result.blackSheepGathered == 1 &&
           flight.resets == 0;
}

} // namespace

// With turns at 1, 2 and 5 in directions +1, +1 and -1 it gives six routes: without 1, without 1
// and 2 (a half turn), without 2, without 2 and 5 (there and back), without 5, and without all
// three.
std::vector<RouteWithout> routesWithoutTurns(const Route& route) {
    std::vector<std::size_t> turns;
    for (std::size_t index = 0; index < route.intentions.size(); ++index) {
        if (route.intentions[index].kind == Kind::Turn) {
            turns.push_back(index);
        }
    }
    std::vector<RouteWithout> routes;
    for (std::size_t which = 0; which < turns.size(); ++which) {
        const Intention& turn = route.intentions[turns[which]];
        routes.push_back(without(route, {turns[which]}, fmt::format("the {} on line {}", turn.text, turn.line)));
        if (which + 1 == turns.size()) {
            continue;
        }
        const Intention& next = route.intentions[turns[which + 1]];
        if (isHalfTurn(turn, next, turns[which + 1] - turns[which])) {
            routes.push_back(without(route, {turns[which], turns[which + 1]},
                                     fmt::format("the half turn on line {}", turn.line)));
        } else if (next.direction == -turn.direction) {
            routes.push_back(without(route, {turns[which], turns[which + 1]},
                                     fmt::format("the {} on line {} and the {} on line {}", turn.text, turn.line,
                                                 next.text, next.line)));
        }
    }
    // A single turn has already been left out alone.
    if (turns.size() > 1) {
        routes.push_back(without(route, turns, "every turn"));
    }
    return routes;
}

std::vector<std::string> turnsNotNeeded(const Route& route, const HeadlessOptions& options) {
    std::vector<std::string> notNeeded;
    for (const RouteWithout& shorter : routesWithoutTurns(route)) {
        // Built outside the try, so a game that fails to start is not mistaken for a route that
        // cannot win.
        LevelTrial trial(shorter.route.level, options);
        try {
            if (winsWhole(Pilot(trial.driver, shorter.route).fly())) {
                notNeeded.push_back(shorter.leftOut);
            }
        } catch (const SourceError&) {
            // It cannot be won that way, as it should be.
        }
    }
    return notNeeded;
}

} // namespace zubble
