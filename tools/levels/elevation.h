#pragma once

#include "levels/level_source.h"
#include "play/view_model.h"

#include <map>
#include <utility>

namespace zubble {

/// "front", "left", "back" or "right".
std::string_view shortNameOf(ViewId view);

/// A level as one view's camera sees it at the start. The level must outlive it.
class Elevation {
public:
    Elevation(const LevelSource& level, ViewId viewId);

    /// Every piece in line with the cell, nearest first.
    const std::vector<const Piece*>& lineThrough(const Cell& cell) const;
    bool isInFront(const Piece& piece, const Cell& cell) const;
    /// The nearest cube in front of the piece that keeps it out of the view's physics, or null. Breaking platforms
    /// keep nothing out.
    const Piece* coverOf(const Piece& piece) const;

    /// The nearest piece of every cell as a letter, with the coordinates along the edges.
    std::string map() const;

    const ViewModel view;

private:
    /// Cells to the right of the screen, and up.
    using Place = std::pair<int, int>;

    Place placeOf(const Cell& cell) const { return {view.sideFactor * view.getValueBySideAxis(cell), cell.y}; }

    const LevelSource& _level;
    std::map<Place, std::vector<const Piece*>> _lines;
};

} // namespace zubble
