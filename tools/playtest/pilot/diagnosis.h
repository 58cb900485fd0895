#pragma once

#include "playtest/pilot/planner.h"

// Tells a level's designer why the pilot cannot go on.

namespace zubble {

/// The view, the dog's place in it and its bounce, in the units of a level source.
std::string describeDog(const ViewModel& view, const DogState& dog);

/// Why none of the intention's targets is in the view's physics.
std::string explainAbsence(const LevelSource& level, const ViewModel& view, const Intention& intention);

struct Diagnosis {
    /// The index in the leg; one past its end when only the steady finish failed.
    int intention;
    std::string cause;
};

/// Why a search from `start` got no further than `nearest`.
Diagnosis explainDeadEnd(Simulator& simulator, const ViewModel& view, const DogState& start, const DogState& nearest);

} // namespace zubble
