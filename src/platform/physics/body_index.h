#pragma once

#include "platform/physics/body.h"

#include <unordered_map>
#include <vector>

namespace zubble {

/// Finds the bodies near a point: those that stand still through a grid, the few that move through a list.
/// A body's position and velocity must not be changed from outside between its `add` and its `remove`.
class BodyIndex {
public:
    void add(Body& body);
    void remove(Body& body);
    /// Keeps the cells for the bodies that come next.
    void removeAll();
    void clear();

    /// Moves every moving body on at its velocity.
    void advance(double seconds);

    /// Every body whose bounds come within `reach` of `centre` during the next `seconds`, in order of arrival. Costs
    /// no more than the moving bodies and the fewer of the cells reached over and the cells held, whatever the reach.
    std::vector<BodyPtr> near(glm::dvec2 centre, double reach, double seconds = 0) const;

private:
    std::unordered_map<std::uint64_t, std::vector<Body*>> _cells;
    std::vector<Body*> _moving;
};

} // namespace zubble
