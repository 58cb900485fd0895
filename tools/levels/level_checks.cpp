/*
 * Judges a parsed level in two passes. Errors come first: wrong counts, overlaps, a bad start for
 * the dog and goals that no view shows are gathered and thrown together. A level that gets past
 * them is looked at from each of the four sides by a ViewCheck, which asks an Elevation for the
 * pieces in line with one another and warns where the state at the start and the later picture
 * disagree. Both passes report through a Remarks, which decides what is kept.
 */
#include "levels/level_checks.h"

#include "levels/cell_box.h"
#include "levels/elevation.h"
#include "levels/statement.h"
#include "model/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace zubble {

namespace {

/// Keeps one remark for a line, since a statement that places many pieces repeats its mistake for each.
class Remarks {
public:
    explicit Remarks(const LevelSource& level) : _level(level) {}

    template <typename... Args>
    void add(int line, fmt::format_string<Args...> remark, Args&&... args) {
        // The first remark on a line wins, so the order of the checks decides which one is read.
        // Remarks on the whole level are exempt, as a level may lack several things at once.
        if (line == WHOLE_LEVEL || _lines.insert(line).second) {
            texts.push_back(remarkAt(_level.file, line, fmt::format(remark, std::forward<Args>(args)...)));
        }
    }

    static constexpr int WHOLE_LEVEL = 1;
    std::vector<std::string> texts;

private:
    const LevelSource& _level;
    std::set<int> _lines;
};

void checkCount(const LevelSource& level, Remarks& errors, std::string_view what, int wanted, auto isCounted) {
    const auto count = std::ranges::count_if(level.pieces, isCounted, [](const Piece& p) { return p.kind->subType; });
    if (count != wanted) {
        errors.add(Remarks::WHOLE_LEVEL, "a level has {} {}, this one has {}", wanted, what, count);
    }
}

void checkOverlaps(const LevelSource& level, Remarks& errors) {
    CellMap<const Piece*> holders;
    for (const Piece& piece : level.pieces) {
        for (const Cell& cell : piece.cells()) {
            // `emplace` leaves the first holder in place, so the later piece gets the remark, on
            // its own line.
            if (const auto [holder, isNew] = holders.emplace(cell, &piece); !isNew) {
                errors.add(piece.line, "{} overlaps {}", piece.description(), holder->second->description());
            }
        }
    }
    // A second loop, because a mover must also be held against pieces written after it, and the
    // map is complete only now.
    for (const Piece& piece : level.pieces) {
        if (!piece.is(SubType::PlatformMoving)) {
            continue;
        }
        for (const Cell& cell : piece.sweptCells()) {
            // The mover's own cells are on its path, so this relies on `movesWith` being true of a
            // piece and itself.
            if (const auto holder = holders.find(cell); holder != holders.end() && !piece.movesWith(*holder->second)) {
                errors.add(piece.line, "{} runs into {}", piece.description(), holder->second->description());
            }
        }
    }
}

bool isSafeStart(const Piece& platform) {
    return platform.is(SubType::PlatformBasic) || platform.is(SubType::PlatformNoBounce) ||
           platform.is(SubType::PlatformBounce) || platform.is(SubType::PlatformBounceLow);
}

// Walks down the screen column under the dog and judges the first piece that counts. Only the
// nearest piece in each place is looked at, so the platform may lie at another depth than the dog.
void checkDog(const LevelSource& level, Remarks& errors) {
    constexpr int LONGEST_DROP = 12;
    if (level.dogLine == 0) {
        errors.add(Remarks::WHOLE_LEVEL, "there is no dog");
        return;
    }
    const Elevation front(level, ViewId::Front);
    // Adding the radius starts the walk at the top of the dog's body, so a piece level with the
    // dog is met before the platform below it.
    const int top = static_cast<int>(std::lround(level.dog.y + Settings::playerRadiusUnit));
    for (Cell cell(level.dog.x, top, level.dog.z); cell.y >= top - LONGEST_DROP; --cell.y) {
        const auto& line = front.lineThrough(cell);
        if (line.empty()) {
            continue;
        }
        const Piece& seen = *line.front();
        // A wall wholly behind the dog is only a backdrop. With the dog at z 0, a wall of reach 1
        // at z 3 begins at 2 and is skipped; at z 1 it begins at 0, is judged, and fails as no
        // safe start.
        if (seen.kind->type == ObjectType::Wall && seen.centre.z - seen.reach() > cell.z) {
            continue;
        }
        // The dog's centre must be at least its radius plus half a cube above the platform's cell,
        // or the two would overlap at the start.
        if (!isSafeStart(seen) || level.dog.y - cell.y < Settings::radiusPlusHalfWidthInUnit) {
            errors.add(level.dogLine, "the dog must start in the open over a lasting, safe platform, but meets {}",
                       seen.description());
        }
        return;
    }
    errors.add(level.dogLine, "in the front view there is no platform under the dog");
}

// A sheep or the house needs to be uncovered in just one view, so the views are merged into one
// set before anything is reported.
void checkGoalsAreInReach(const LevelSource& level, Remarks& errors) {
    std::set<const Piece*> inReach;
    for (const ViewId view : ALL_SIDES) {
        const Elevation elevation(level, view);
        for (const Piece& piece : level.pieces) {
            if (!piece.isCube() && !elevation.coverOf(piece)) {
                inReach.insert(&piece);
            }
        }
    }
    for (const Piece& piece : level.pieces) {
        if (!piece.isCube() && !inReach.contains(&piece)) {
            errors.add(piece.line, "{} is hidden in all four views", piece.description());
        }
    }
}

/// The game decides once, by where everything starts, what a view's physics holds. These are the cases in which the
/// picture goes on to say something else.
class ViewCheck {
public:
    ViewCheck(const LevelSource& level, ViewId view, Remarks& warnings) : _seen(level, view), _warnings(warnings) {}

    void check(const Piece& piece) {
        if (piece.is(SubType::PlatformMoving)) {
            checkMoving(piece);
        } else if (piece.is(SubType::PlatformLifeLimit)) {
            checkBreaking(piece);
        } else if (!piece.isCube()) {
            checkSheepOrHouse(piece);
        }
    }

private:
    void checkMoving(const Piece& mover) {
        // Travel towards or away from the camera leaves the platform in the same place on the
        // screen. A travel of 4 0 0 is checked in the front view, whose depth is z, but not in the
        // two side views.
        if (_seen.view.getValueByDepthAxis(mover.travel) != 0) {
            return;
        }
        const Piece* cover = _seen.coverOf(mover);
        if (cover) {
            if (!isMaskedByItsGroup(mover) && !staysBehindWalls(mover)) {
                warn(mover, "is drawn but not solid, because it starts behind", *cover);
            }
            return;
        }
        // From here on the mover is uncovered and so solid. Whatever it alone hides at the start
        // is out of the physics and stays out, even after the mover has left and the piece is in
        // plain sight.
        for (const Piece* other : _seen.lineThrough(mover.centre)) {
            if (other->kind->type != ObjectType::Wall && !mover.movesWith(*other) && isOnlyHiddenBy(*other, mover)) {
                warn(mover, "uncovers something that stays out of the physics:", *other);
            }
        }
        for (const Cell& cell : mover.sweptCells()) {
            if (const Piece* wall = wallInFrontOf(cell)) {
                warn(mover, "stays solid while it passes behind", *wall);
            }
        }
    }

    void checkBreaking(const Piece& breaking) {
        // A piece is always on the line through its own centre, so there is a front to compare
        // with. If something nearer hides the breaking platform, nobody is misled by it.
        if (_seen.lineThrough(breaking.centre).front() != &breaking) {
            return;
        }
        for (const Piece* other : _seen.lineThrough(breaking.centre)) {
            // `coverOf` looks past breaking platforms, so a platform behind one can still be
            // solid. Plain ground there draws no warning.
            if (other->kind->type == ObjectType::Platform && !other->is(SubType::PlatformLifeLimit) &&
                !other->is(SubType::PlatformBasic) && !_seen.coverOf(*other)) {
                warn(breaking, "is seen, but the dog lands on what is behind it:", *other);
            }
        }
    }

    /// Of two in line, the game takes the one that is written later.
    void checkSheepOrHouse(const Piece& piece) {
        for (const Piece* other : _seen.lineThrough(piece.centre)) {
            // The pieces lie in one vector, so a higher address means written later. A sheep at z
            // 0 is warned about if the house at z 5 in its line is written after it, but not if
            // the house is written first.
            if (other > &piece && !other->isCube() && _seen.isInFront(piece, other->centre) && !_seen.coverOf(*other)) {
                warn(piece, "cannot be touched, because it is in line with", *other);
            }
        }
    }

    /// Such a platform has no face towards the camera.
    bool isMaskedByItsGroup(const Piece& mover) const {
        // Looks for a companion exactly one cell nearer to the camera; one with a gap between does
        // not count.
        return std::ranges::any_of(_seen.lineThrough(mover.centre), [&](const Piece* other) {
            return mover.movesWith(*other) &&
                   _seen.view.getValueByDepthAxis(other->centre - mover.centre) == _seen.view.depthFactor;
        });
    }

    bool staysBehindWalls(const Piece& mover) const {
        // The pointer serves as the answer: a single cell without a wall in front gives null and
        // ends the search.
        return std::ranges::all_of(mover.sweptCells(), [this](const Cell& cell) { return wallInFrontOf(cell); });
    }

    const Piece* wallInFrontOf(const Cell& cell) const {
        const auto& line = _seen.lineThrough(cell);
        // Only the nearest piece is asked, so a wall that itself has a platform in front of it
        // gives null.
        const bool walled =
            !line.empty() && line.front()->kind->type == ObjectType::Wall && _seen.isInFront(*line.front(), cell);
        return walled ? line.front() : nullptr;
    }

    bool isOnlyHiddenBy(const Piece& piece, const Piece& mover) const {
        return _seen.isInFront(mover, piece.centre) &&
               std::ranges::none_of(_seen.lineThrough(piece.centre), [&](const Piece* other) {
                   // Cubes that move with the mover are left out, since they clear the view
                   // together with it. Any other cube in front would go on hiding the piece.
                   return other->isCube() && !mover.movesWith(*other) && _seen.isInFront(*other, piece.centre);
               });
    }

    void warn(const Piece& piece, std::string_view trouble, const Piece& other) {
        _warnings.add(piece.line, "warning: in the {} view {} {} {}", shortNameOf(_seen.view.id), piece.description(),
                      trouble, other.description());
    }

    const Elevation _seen;
    Remarks& _warnings;
};

} // namespace

std::vector<std::string> checkLevel(const LevelSource& level) {
    Remarks errors(level);
    checkCount(level, errors, "white sheep", Settings::TOTAL_WHITE_SHEEP, isWhiteSheep);
    checkCount(level, errors, "black sheep", 1, [](SubType kind) { return kind == SubType::SpecialStarBlack; });
    checkCount(level, errors, "house", 1, [](SubType kind) { return kind == SubType::SpecialHouse; });
    checkOverlaps(level, errors);
    checkDog(level, errors);
    checkGoalsAreInReach(level, errors);
    if (!errors.texts.empty()) {
        throw SourceError(fmt::format("{}", fmt::join(errors.texts, "\n")));
    }

    // One object serves all four views, so a line that has a warning from one view gets no second
    // one from the next.
    Remarks warnings(level);
    for (const ViewId view : ALL_SIDES) {
        ViewCheck viewCheck(level, view, warnings);
        for (const Piece& piece : level.pieces) {
            viewCheck.check(piece);
        }
    }
    return warnings.texts;
}

} // namespace zubble
