/*
 * Puts a failed search into words, in coordinates that a level's designer can look up. Places and
 * bounces are converted from physics units to those of the level source. The verdict on a dead end
 * goes through its causes in order: a way that is too risky, a finish that cannot be steadied, or
 * no way at all.
 */
#include "playtest/pilot/diagnosis.h"

#include "levels/elevation.h"

#include <fmt/core.h>

namespace zubble {

namespace {

std::string describePlace(const ViewModel& view, glm::dvec2 physics) {
    const glm::dvec3 place = view.toWorld(physics, 0);
    // Adding 0.0 turns a negative zero into a plain one: -0.04 rounds to -0.0 and would otherwise
    // be printed with its sign.
    return fmt::format("{} {:.1f} y {:.1f}", view.sideAxis == Axis::X ? 'x' : 'z',
                       std::round(view.getValueBySideAxis(place) * 10) / 10 + 0.0, place.y);
}

// Starts with a comma because it is appended to a place; without an obstacle it adds nothing.
std::string_view describeObstacle(std::optional<SubType> obstacle) {
    if (!obstacle) {
        return "";
    }
    return obstacle == SubType::SpecialHouse ? ", where this view has the house"
                                             : ", which a platform fills in this view";
}

} // namespace

std::string describeDog(const ViewModel& view, const DogState& dog) {
    // The highest platform that the dog's underside clears, so that it compares with a level's coordinates.
    const double reach = dog.apex() * Settings::scaleFactorToUnit - Settings::radiusPlusHalfWidthInUnit;
    return fmt::format("{} view, {}, clears platforms up to y {:.1f}{}", shortNameOf(view.id),
                       describePlace(view, dog.position), reach,
                       dog.inFrenzy() ? fmt::format(", {:.1f} s of frenzy", dog.frenzyLeft) : "");
}

// Speaks only of the first target, so the intention needs at least one. Cover is looked for first;
// the other causes are what remains without it.
std::string explainAbsence(const LevelSource& level, const ViewModel& view, const Intention& intention) {
    const Piece& target = intention.targets.front();
    const Piece* cover = Elevation(level, view.id).coverOf(target);
    const std::string cause = cover             ? "it is hidden by " + cover->description()
                              : target.isCube() ? "it has broken"
                                                : "another sheep or the house is in line with it";
    return fmt::format("{} is not there in the {} view: {}", target.description(), shortNameOf(view.id), cause);
}

Diagnosis explainDeadEnd(Simulator& simulator, const ViewModel& view, const DogState& start, const DogState& nearest) {
    // Searches again from the same start. If this gets further, but only by something a player
    // could not count on, that risk is the answer.
    const SearchResult reckless = findPlan(simulator, start, nearest.progress);
    if ((reckless.plan || reckless.last.progress > nearest.progress) && !reckless.last.risk.empty()) {
        return {nearest.progress, fmt::format("too hard for a person: the only way found {}, at {}", reckless.last.risk,
                                              describePlace(view, reckless.last.riskPlace))};
    }
    // Progress counts finished intentions, so 3 in a leg of three means all are done and only the
    // finish is left. This comes before the aim is asked for below.
    if (nearest.progress == std::ssize(simulator.leg.intentions)) {
        return {nearest.progress, "the dog cannot be steadied over the platform of its last landing"};
    }
    return {nearest.progress,
            fmt::format("no way found to {}{}\n  it came nearest in the {}",
                        describePlace(view, simulator.aimOf(nearest)),
                        describeObstacle(simulator.obstacleAtAim(nearest)), describeDog(view, nearest))};
}

} // namespace zubble
