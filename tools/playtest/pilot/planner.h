#pragma once

#include "playtest/pilot/simulator.h"

#include <deque>

namespace zubble {

/// The button to hold in each tenth of a second: -1, 0 or +1.
using Plan = std::deque<int>;

struct SearchResult {
    /// None when no way was found.
    std::optional<Plan> plan;
    /// The end of the plan, or else the nearest that the dog came to the intention that it could not fulfil.
    DogState last;
};

/// Looks for a quick and easy way to fly the simulator's leg. Waiting, run-ups and climbs need no rules of their own:
/// they are just the steering that gets there. It keeps a player's margins, except from the way to the intention with
/// the index `daredIntention` on.
SearchResult findPlan(Simulator& simulator, const DogState& start, std::optional<int> daredIntention = {});

/// Whether the plan finishes the leg within a player's margins.
bool stillWorks(Simulator& simulator, DogState dog, const Plan& plan);

} // namespace zubble
