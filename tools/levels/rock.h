#pragma once

#include "levels/cell_box.h"

#include <set>

namespace zubble {

using CellSet = std::set<glm::ivec3, CellOrder>;

struct WallBlock {
    glm::ivec3 centre;
    int edge;
};

/// Fills the cells of the box that are not taken with few walls, and takes them.
std::vector<WallBlock> fillWithWalls(const CellBox& box, CellSet& taken);

} // namespace zubble
