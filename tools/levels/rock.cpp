/*
 * Fills the free cells of a box with cubic walls, greedily from large to small. `Quarry` keeps a
 * flag for each cell and clears it once a wall covers the cell. `fillWithWalls` repeats the cut
 * with different largest edges, each on a fresh copy, and keeps the shortest list.
 */
#include "levels/rock.h"

#include "model/object_types.h"

#include <algorithm>

namespace zubble {

namespace {

/// The free cells of a box.
class Quarry {
public:
    Quarry(const CellBox& box, const CellSet& taken)
        : _box(box), _size(box.high - box.low + 1), _free(static_cast<std::size_t>(_size.x) * _size.y * _size.z) {
        for (const glm::ivec3& cell : box.cells()) {
            _free[indexOf(cell)] = !taken.contains(cell);
        }
    }

    /// Cuts out walls of that edge wherever one fits, then ever smaller ones.
    std::vector<WallBlock> cut(int largestEdge) {
        std::vector<WallBlock> walls;
        // The edge must be odd, so that a wall has a middle cell. Steps of two keep it odd and end
        // at 1, which uses up whatever is still free.
        for (int edge = largestEdge; edge > 0; edge -= 2) {
            const int reach = edge / 2;
            // Centres keep their reach from the border, so no block sticks out of the box and
            // `indexOf` stays in range.
            for (const glm::ivec3& centre : CellBox{_box.low + reach, _box.high - reach}.cells()) {
                if (_free[indexOf(centre)] && take({centre - reach, centre + reach})) {
                    walls.push_back({centre, edge});
                }
            }
        }
        return walls;
    }

private:
    bool take(const CellBox& block) {
        if (!_free[indexOf(block.low)]) {
            return false;
        }
        // All cells are tested before the first is marked, so a block that does not fit changes
        // nothing.
        const std::vector<glm::ivec3> cells = block.cells();
        if (!std::ranges::all_of(cells, [this](const glm::ivec3& cell) -> bool { return _free[indexOf(cell)]; })) {
            return false;
        }
        for (const glm::ivec3& cell : cells) {
            _free[indexOf(cell)] = false;
        }
        return true;
    }

    // x runs fastest, then z, then y. In a box of 3 by 3 by 3, the offset 1 2 0 gives (2 * 3 + 0)
    // * 3 + 1 = 19.
    std::size_t indexOf(const glm::ivec3& cell) const {
        const glm::ivec3 offset = cell - _box.low;
        return (static_cast<std::size_t>(offset.y) * _size.z + offset.z) * _size.x + offset.x;
    }

    CellBox _box;
    // Has to stay declared before `_free`, whose length is computed from it.
    glm::ivec3 _size;
    std::vector<bool> _free;
};

} // namespace

std::vector<WallBlock> fillWithWalls(const CellBox& box, CellSet& taken) {
    const Quarry whole(box, taken);
    // The largest wall is not always the best start: a 5 leaves 91 single cells of a box that eight 3s fill.
    std::vector<WallBlock> fewest = Quarry(whole).cut(1);
    for (int edge = getScale(SubType::Wall11); edge > 1; edge -= 2) {
        // Only a strictly shorter list replaces the best so far.
        if (std::vector<WallBlock> walls = Quarry(whole).cut(edge); walls.size() < fewest.size()) {
            fewest = std::move(walls);
        }
    }
    const std::vector<glm::ivec3> cells = box.cells();
    taken.insert(cells.begin(), cells.end());
    return fewest;
}

} // namespace zubble
