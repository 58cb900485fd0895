#pragma once

#include <glm/vec3.hpp>

#include <map>
#include <tuple>
#include <vector>

namespace zubble {

/// The cells between two corners, both included.
struct CellBox {
    glm::ivec3 low{0};
    glm::ivec3 high{0};
    /// Takes every so many cells along each axis.
    glm::ivec3 stride{1};

    /// From the top layer down.
    std::vector<glm::ivec3> cells() const {
        std::vector<glm::ivec3> found;
        for (int y = high.y; y >= low.y; y -= stride.y) {
            for (int z = low.z; z <= high.z; z += stride.z) {
                for (int x = low.x; x <= high.x; x += stride.x) {
                    found.emplace_back(x, y, z);
                }
            }
        }
        return found;
    }
};

struct CellOrder {
    bool operator()(const glm::ivec3& a, const glm::ivec3& b) const {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    }
};

template <typename Value>
using CellMap = std::map<glm::ivec3, Value, CellOrder>;

} // namespace zubble
