/*
 * Projects a level's pieces onto one camera's screen and answers what lies in front of what. The
 * constructor files pointers to the pieces under the screen places they fill and sorts each list
 * by depth; the queries look up and walk those lists. The pointers lead into the level's own
 * vector, so no piece may be added or removed while an Elevation is in use.
 */
#include "levels/elevation.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace zubble {

std::string_view shortNameOf(ViewId view) {
    constexpr std::string_view NAMES[] = {"back", "left", "front", "right"};
    return NAMES[numberOf(view)];
}

Elevation::Elevation(const LevelSource& level, ViewId viewId) : view(viewId), _level(level) {
    for (const Piece& piece : level.pieces) {
        const auto [across, up] = placeOf(piece.centre);
        // A piece fills a square of the screen: with reach 1, at across 4 and up 2, it is listed
        // at 3..5 by 1..3, nine places.
        for (int x = across - piece.reach(); x <= across + piece.reach(); ++x) {
            for (int y = up - piece.reach(); y <= up + piece.reach(); ++y) {
                _lines[{x, y}].push_back(&piece);
            }
        }
    }
    for (auto& [place, line] : _lines) {
        // Depth goes by the centres, and pieces of equal depth keep the level's order.
        std::ranges::stable_sort(line, [this](const Piece* a, const Piece* b) { return isInFront(*a, b->centre); });
    }
}

const std::vector<const Piece*>& Elevation::lineThrough(const Cell& cell) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::vector<const Piece*> nothing;
    const auto line = _lines.find(placeOf(cell));
    return line == _lines.end() ? nothing : line->second;
}

bool Elevation::isInFront(const Piece& piece, const Cell& cell) const {
    return view.isNearer(view.getValueByDepthAxis(piece.centre), view.getValueByDepthAxis(cell));
}

const Piece* Elevation::coverOf(const Piece& piece) const {
    for (const Piece* other : lineThrough(piece.centre)) {
        // The line runs nearest first, so the first hit is the nearest cover.
        if (other->isCube() && !other->is(SubType::PlatformLifeLimit) && isInFront(*other, piece.centre)) {
            return other;
        }
    }
    return nullptr;
}

std::string Elevation::map() const {
    std::map<Place, char> symbols;
    for (const auto& [place, line] : _lines) {
        symbols[place] = line.front()->hint ? '?' : line.front()->kind->symbol;
    }
    for (const Piece& piece : _level.pieces) {
        if (piece.is(SubType::PlatformMoving) && !coverOf(piece)) {
            for (const Cell& cell : piece.sweptCells()) {
                char& symbol = symbols[placeOf(cell)];
                // '\0' marks a place that the lookup has just added. The path shows over gaps and
                // walls but leaves other letters alone.
                symbol = symbol == '\0' || symbol == '.' ? 'm' : symbol;
            }
        }
    }
    if (view.id == ViewId::Front) {
        symbols[placeOf(Cell(_level.dog.x, std::lround(_level.dog.y), _level.dog.z))] = '@';
    }

    // Places sort by across first, so the map's ends give left and right, while the heights need a
    // search.
    const int left = symbols.begin()->first.first;
    const int right = symbols.rbegin()->first.first;
    const auto [lowest, highest] =
        std::ranges::minmax_element(symbols, {}, [](const auto& entry) { return entry.first.second; });

    std::string text = fmt::format("{} view\n", shortNameOf(view.id));
    for (int y = highest->first.second; y >= lowest->first.second; --y) {
        std::string row = fmt::format("{:4} ", y);
        for (int x = left; x <= right; ++x) {
            const auto symbol = symbols.find({x, y});
            row += fmt::format("{:>3}", symbol == symbols.end() ? ' ' : symbol->second);
        }
        text += row.substr(0, row.find_last_not_of(' ') + 1) + '\n';
    }
    text += view.sideAxis == Axis::X ? "   x " : "   z ";
    for (int x = left; x <= right; ++x) {
        // A second multiplication undoes the one in `placeOf`: with a factor of -1, column -4 is
        // labelled 4.
        text += fmt::format("{:3}", x * view.sideFactor);
    }
    return text + '\n';
}

} // namespace zubble
