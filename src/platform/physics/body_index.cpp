#include "platform/physics/body_index.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace zubble {

namespace {

constexpr double CELL_SIZE = 128;
constexpr double FARTHEST_CELL = 1e9;

std::int32_t cellOf(double coordinate) {
    return static_cast<std::int32_t>(std::clamp(std::floor(coordinate / CELL_SIZE), -FARTHEST_CELL, FARTHEST_CELL));
}

template <typename Visitor>
void forEachCell(glm::dvec2 centre, glm::dvec2 extent, Visitor&& visit) {
    for (std::int32_t x = cellOf(centre.x - extent.x); x <= cellOf(centre.x + extent.x); ++x) {
        for (std::int32_t y = cellOf(centre.y - extent.y); y <= cellOf(centre.y + extent.y); ++y) {
            visit(std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(y));
        }
    }
}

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
            const glm::dvec2 gap =
                glm::abs(body->position() - centre) - extentOf(*body) - glm::abs(body->velocity()) * seconds;
            if (gap.x <= reach && gap.y <= reach) {
                found.push_back(body->shared_from_this());
            }
        }
    };
    collect(_moving);
    forEachCell(centre, glm::dvec2(reach), [&](std::uint64_t cell) {
        if (const auto bodies = _cells.find(cell); bodies != _cells.end()) {
            collect(bodies->second);
        }
    });

    std::ranges::sort(found, {}, &Body::arrival);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace zubble
