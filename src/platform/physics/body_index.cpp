/*
 * Finds the bodies near a point with the help of a grid. Bodies at rest are filed under each cell
 * that their bounding box overlaps; bodies with a velocity go into a plain list, so advance() can
 * shift them without refiling. Between add() and remove() nothing but advance() may change a
 * body's position or velocity, because remove() works out from them where to look.
 */
#include "platform/physics/body_index.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zubble {

namespace {

constexpr double CELL_SIZE = 128;
constexpr double FARTHEST_CELL = 1e9;

// Rounding down rather than towards zero keeps all cells equally wide: 127 lies in cell 0, 128 in
// cell 1 and -1 in cell -1. The clamp keeps far coordinates within 32 bits.
std::int32_t cellOf(double coordinate) {
    return static_cast<std::int32_t>(std::clamp(std::floor(coordinate / CELL_SIZE), -FARTHEST_CELL, FARTHEST_CELL));
}

// Going through unsigned stops a negative y from spreading its sign into the half that holds x:
// (1, -1) gives 0x1FFFFFFFF.
std::uint64_t keyOf(std::int32_t x, std::int32_t y) {
    return std::uint64_t{static_cast<std::uint32_t>(x)} << 32U | static_cast<std::uint32_t>(y);
}

/// The cells that a rectangle overlaps.
struct CellSpan {
    std::int32_t left;
    std::int32_t right;
    std::int32_t bottom;
    std::int32_t top;

    CellSpan(glm::dvec2 centre, glm::dvec2 extent)
        : left(cellOf(centre.x - extent.x)), right(cellOf(centre.x + extent.x)), bottom(cellOf(centre.y - extent.y)),
          top(cellOf(centre.y + extent.y)) {}

    // Worked out in doubles, as the product for a huge span would overflow 32 bits.
    double count() const { return (static_cast<double>(right) - left + 1) * (static_cast<double>(top) - bottom + 1); }

    bool holds(std::uint64_t key) const {
        const auto x = static_cast<std::int32_t>(key >> 32U);
        const auto y = static_cast<std::int32_t>(key & 0xFFFF'FFFFU);
        return x >= left && x <= right && y >= bottom && y <= top;
    }
};

template <typename Visitor>
void forEachCell(const CellSpan& span, Visitor&& visit) {
    for (std::int32_t x = span.left; x <= span.right; ++x) {
        for (std::int32_t y = span.bottom; y <= span.top; ++y) {
            visit(keyOf(x, y));
        }
    }
}

template <typename Visitor>
void forEachCell(glm::dvec2 centre, glm::dvec2 extent, Visitor&& visit) {
    forEachCell(CellSpan(centre, extent), std::forward<Visitor>(visit));
}

// Shapes made by disc() or box() have zero in one of the two parts, so the sum is half the
// bounding box of either.
glm::dvec2 extentOf(const Body& body) {
    return body.shape().halfSize + body.shape().radius;
}

bool moves(const Body& body) {
    return body.velocity() != glm::dvec2(0);
}

} // namespace

void BodyIndex::add(Body& body) {
    if (moves(body)) {
        _moving.push_back(&body);
    } else {
        forEachCell(body.position(), extentOf(body), [&](std::uint64_t cell) { _cells[cell].push_back(&body); });
    }
}

void BodyIndex::remove(Body& body) {
    if (moves(body)) {
        std::erase(_moving, &body);
    } else {
        forEachCell(body.position(), extentOf(body), [&](std::uint64_t cell) { std::erase(_cells[cell], &body); });
    }
}

// Keeps the emptied cells for refilling, whereas clear() drops them as well.
void BodyIndex::removeAll() {
    for (auto& [cell, bodies] : _cells) {
        bodies.clear();
    }
    _moving.clear();
}

void BodyIndex::clear() {
    _cells.clear();
    _moving.clear();
}

void BodyIndex::advance(double seconds) {
    for (Body* body : _moving) {
        body->_position += body->_velocity * seconds;
    }
}

std::vector<BodyPtr> BodyIndex::near(glm::dvec2 centre, double reach, double seconds) const {
    std::vector<BodyPtr> found;
    const auto collect = [&](const std::vector<Body*>& bodies) {
        for (Body* body : bodies) {
            // Measured on each axis, less the way the body can travel in the time. This is a box
            // test, so corners are generous: a resting disc of radius 10 at (12, 12) from the
            // centre passes a reach of 5 with gaps of 2, though its edge is almost 7 away.
            const glm::dvec2 gap =
                glm::abs(body->position() - centre) - extentOf(*body) - glm::abs(body->velocity()) * seconds;
            if (gap.x <= reach && gap.y <= reach) {
                found.push_back(body->shared_from_this());
            }
        }
    };
    collect(_moving);
    // A disc flung far in one step reaches over more cells than there are: then the few that exist are looked at.
    if (const CellSpan span(centre, glm::dvec2(reach)); span.count() > static_cast<double>(_cells.size())) {
        for (const auto& [cell, bodies] : _cells) {
            if (span.holds(cell)) {
                collect(bodies);
            }
        }
    } else {
        forEachCell(span, [&](std::uint64_t cell) {
            if (const auto bodies = _cells.find(cell); bodies != _cells.end()) {
                collect(bodies->second);
            }
        });
    }

    std::ranges::sort(found, {}, &Body::arrival);
    // A body filed in several cells is collected once for each; sorting by arrival has put its
    // copies side by side.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace zubble
