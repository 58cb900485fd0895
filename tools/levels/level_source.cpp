/*
 * Turns the text of a level into a LevelSource. `parseLevel` takes the idea from the first line,
 * then hands statement after statement to a LevelParser, which appends pieces to the level and
 * remembers what spans statements: the origin, the running numbers, the rock and the cells closed
 * to it. Rock is only noted while reading and becomes walls once the other pieces are known. The
 * methods of Piece work out which cells a piece fills, at rest or along its way, and both the rock
 * and the level checks build on them.
 */
#include "levels/level_source.h"

#include "levels/rock.h"
#include "levels/statement.h"
#include "play/hint_consts.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cctype>

namespace zubble {

namespace {

// Pieces keep pointers into this table, which lasts as long as the program. The walls share '.',
// and `Elevation::map` relies on that sign to let a mover's path show over them.
constexpr PieceKind KINDS[] = {
    {"ground", ObjectType::Platform, SubType::PlatformBasic, '#'},
    {"spring", ObjectType::Platform, SubType::PlatformBounce, 'S'},
    {"smallspring", ObjectType::Platform, SubType::PlatformBounceLow, 's'},
    {"prohibited", ObjectType::Platform, SubType::PlatformProhibited, 'X'},
    {"nobounce", ObjectType::Platform, SubType::PlatformNoBounce, '~'},
    {"cactus", ObjectType::Platform, SubType::PlatformCactus, '*'},
    {"moving", ObjectType::Platform, SubType::PlatformMoving, 'M'},
    {"breaking", ObjectType::Platform, SubType::PlatformLifeLimit, '%'},
    {"bottle", ObjectType::Platform, SubType::PlatformFrenzy, 'J'},
    {"wall1", ObjectType::Wall, SubType::WallBasic, '.'},
    {"wall3", ObjectType::Wall, SubType::Wall3, '.'},
    {"wall5", ObjectType::Wall, SubType::Wall5, '.'},
    {"wall7", ObjectType::Wall, SubType::Wall7, '.'},
    {"wall9", ObjectType::Wall, SubType::Wall9, '.'},
    {"wall11", ObjectType::Wall, SubType::Wall11, '.'},
    {"sheep", ObjectType::Special, SubType::SpecialStar, 'w'},
    {"flying", ObjectType::Special, SubType::SpecialStarFly, 'f'},
    {"black", ObjectType::Special, SubType::SpecialStarBlack, 'b'},
    {"house", ObjectType::Special, SubType::SpecialHouse, 'H'},
};

struct NamedNumber {
    std::string_view name;
    int value;
};

constexpr NamedNumber HINTS[] = {
    {"go_to_yellow", HintConsts::GO_TO_YELLOW.id},
    {"swipe_left", HintConsts::SWIPE_LEFT.id},
    {"swipe_right", HintConsts::SWIPE_RIGHT.id},
    {"collect_white_sheep", HintConsts::COLLECT_WHITE_SHEEP.id},
    {"collect_black_sheep", HintConsts::COLLECT_BLACK_SHEEP.id},
    {"collect_go_to_house", HintConsts::COLLECT_GO_TO_HOUSE.id},
    {"collect_sheep_time", HintConsts::COLLECT_SHEEP_TIME.id},
    {"lose_energy", HintConsts::LOSE_ENERGY.id},
    {"zoom_in", HintConsts::ZOOM_IN.id},
    {"zoom_out", HintConsts::ZOOM_OUT.id},
    {"use_powerup_jump", HintConsts::USE_POWERUP_JUMP.id},
    {"use_powerup_save", HintConsts::USE_POWERUP_SAVE.id},
    {"use_powerup_save_after", HintConsts::USE_POWERUP_SAVE_AFTER.id},
    {"use_powerup_teleport", HintConsts::USE_POWERUP_TELEPORT.id},
    {"mystery", HintConsts::MYSTERY.id},
    {"plus_one", HintConsts::PLUS_ONE.id},
    {"frenzy_begin", HintConsts::FRENZY_BEGIN.id},
    {"frenzy_end", HintConsts::FRENZY_END.id},
};

/// The view that sees the house's door.
constexpr NamedNumber FACINGS[] = {{"front", 0}, {"right", 1}, {"back", 2}, {"left", 3}};

// A double like the product it is compared with: three sides of 10000 cells make 10^12, more than
// an int holds.
constexpr double MAX_CELLS_IN_STATEMENT = 100'000;
constexpr double MIN_SECONDS = 0.1;

// The result of the search is used unchecked, so each edge that `fillWithWalls` can give needs a
// wall of that scale in the table.
const PieceKind& wallOfEdge(int edge) {
    return *std::ranges::find_if(KINDS, [edge](const PieceKind& kind) {
        return kind.type == ObjectType::Wall && getScale(kind.subType) == edge;
    });
}

Cell readCell(Statement& statement) {
    // The braces matter: they fix the evaluation from left to right, so x, y and z are read in the
    // order they are written.
    return {statement.integer("x"), statement.integer("y"), statement.integer("z")};
}

/// "3", "3..7" or "3..9/2"; a range may run either way.
void readRange(Statement& statement, CellBox& box, int axis) {
    const std::string_view text = statement.word("a coordinate");
    const std::size_t dots = text.find("..");
    // Without dots the whole text is taken, so "3" gives a low and a high of 3 and leaves the
    // stride at 1.
    const int first = statement.toInteger(text.substr(0, dots));
    int last = first;
    if (dots != std::string_view::npos) {
        const std::string_view rest = text.substr(dots + 2);
        const std::size_t slash = rest.find('/');
        last = statement.toInteger(rest.substr(0, slash));
        box.stride[axis] = slash == std::string_view::npos ? 1 : statement.toInteger(rest.substr(slash + 1));
    }
    // The stride is tested first, which keeps a zero out of the remainder. "3..9/2" passes, as 6
    // divides by 2, and "3..8/2" fails. Since the steps hit both ends, it makes no difference from
    // which end `CellBox` counts, and "9..3/2" means the same cells.
    if (box.stride[axis] < 1 || (last - first) % box.stride[axis] != 0) {
        statement.fail(fmt::format("the steps of {} do not arrive at its end", text));
    }
    box.low[axis] = std::min(first, last);
    box.high[axis] = std::max(first, last);
}

// Reads one level, statement by statement in the order of the text. `pourRock` must follow exactly
// once, after the last `read`.
class LevelParser {
public:
    explicit LevelParser(LevelSource& level) : _level(level) {}

    void read(Statement& statement) {
        if (statement.accept("origin")) {
            // A new origin replaces the old one instead of adding to it, and it shifts only the
            // statements that follow.
            _origin = readCell(statement);
        } else if (statement.accept("dog")) {
            readDog(statement);
        } else if (statement.accept("rock")) {
            readRock(statement);
        } else if (statement.accept("hollow")) {
            // Hollow cells are closed to rock alone; pieces may still be placed in them.
            const std::vector<Cell> cells = readBox(statement).cells();
            _taken.insert(cells.begin(), cells.end());
        } else {
            readPieces(statement);
        }
        statement.expectEnd();
    }

    /// Rock comes last, so that it flows round everything else wherever that is written.
    void pourRock() {
        for (const Piece& piece : _level.pieces) {
            // Taking the swept cells, not just those at rest, keeps the whole track of a moving
            // platform free of rock.
            const std::vector<Cell> cells = piece.sweptCells();
            _taken.insert(cells.begin(), cells.end());
        }
        for (const auto& [box, line] : _rocks) {
            for (const WallBlock& wall : fillWithWalls(box, _taken)) {
                // The box has been shifted by the origin already, so the centres go in as they
                // are. Each wall carries the line of its rock statement, which is where later
                // remarks will point.
                _level.pieces.push_back({.kind = &wallOfEdge(wall.edge), .centre = wall.centre, .line = line});
            }
        }
    }

private:
    void readDog(Statement& statement) {
        if (_level.dogLine != 0) {
            statement.fail(fmt::format("line {} has the dog already", _level.dogLine));
        }
        // Only the height may be a fraction; x and z must be whole, as `checkDog` looks for the
        // platform by cell.
        _level.dog = glm::dvec3{statement.integer("x"), statement.number("y"), statement.integer("z")};
        _level.dog += _origin;
        _level.dogLine = statement.line();
    }

    void readRock(Statement& statement) {
        const CellBox box = readBox(statement);
        if (box.stride != Cell(1)) {
            statement.fail("rock is solid, so its ranges take no steps");
        }
        _rocks.emplace_back(box, statement.line());
    }

    CellBox readBox(Statement& statement) const {
        CellBox box;
        for (int axis = 0; axis < Cell::length(); ++axis) {
            readRange(statement, box, axis);
        }
        // Counts the steps, not the span: 3..9 by 2 is 6 / 2 + 1 = 4 cells along that axis. This
        // comes before any cell is listed, so an oversized box costs no memory.
        if (const glm::dvec3 size = (box.high - box.low) / box.stride + 1;
            size.x * size.y * size.z > MAX_CELLS_IN_STATEMENT) {
            statement.fail("the box is too large");
        }
        // The origin moves both corners, while the stride is a distance and stays.
        return {box.low + _origin, box.high + _origin, box.stride};
    }

    // Fills in one piece from the kind and the options, then stores a copy of it for each cell of
    // the box. Cubes of one statement therefore share label, travel and time.
    void readPieces(Statement& statement) {
        Piece piece{.kind = &statement.choice(KINDS), .line = statement.line()};
        const std::vector<Cell> centres = readBox(statement).cells();
        piece.seconds = piece.is(SubType::PlatformFrenzy) ? TimerC{}.time : MovingC{}.time;
        // Set before the options are read, so that "as" can replace it.
        piece.label = usualLabel(piece);
        // Options may come in any order; the loop ends at the first word that is none for this
        // kind.
        while (readOption(statement, piece)) {
        }
        // Comes before the checks below, so that a mistyped "by" is reported as such and not as a
        // missing travel.
        statement.expectEnd();

        if (piece.is(SubType::PlatformMoving) &&
            (piece.travel.x != 0) + (piece.travel.y != 0) + (piece.travel.z != 0) != 1) {
            statement.fail("a moving platform needs \"by X Y Z\", along one axis");
        }
        // Copies would otherwise repeat a goal's label or a hint's place in the order.
        if (centres.size() > 1 && (piece.hint || !piece.isCube())) {
            statement.fail("sheep, the house and hints are placed one at a time");
        }
        for (const Cell& centre : centres) {
            piece.centre = centre;
            _level.pieces.push_back(piece);
        }
    }

    std::string usualLabel(const Piece& piece) {
        if (isWhiteSheep(piece.kind->subType)) {
            // The number goes up even if "as" renames the sheep afterwards, so the third white
            // sheep is "white3" whatever the second is called.
            return fmt::format("white{}", ++_whiteSheep);
        }
        return std::string(piece.isCube() ? "" : piece.kind->name);
    }

    // Reads one option, or returns false and leaves the word for `expectEnd` to report. The kind
    // is tested before `accept` in each case, so an option is not taken by a kind that has no use
    // for it.
    bool readOption(Statement& statement, Piece& piece) {
        const bool moves = piece.is(SubType::PlatformMoving);
        if (statement.accept("as")) {
            piece.label = readLabel(statement);
        } else if (moves && statement.accept("by")) {
            // Travel is a difference between two places, so the origin is not added.
            piece.travel = readCell(statement);
        } else if ((moves || piece.is(SubType::PlatformFrenzy)) && statement.accept("seconds")) {
            piece.seconds = statement.number("the time");
            if (piece.seconds < MIN_SECONDS) {
                statement.fail(fmt::format("the time must be at least {} seconds", MIN_SECONDS));
            }
        } else if (piece.is(SubType::PlatformLifeLimit) && statement.accept("lives")) {
            piece.lives = statement.integer("the number of lives");
            if (piece.lives < 1 || piece.lives > LifeC::MAX_LIFES) {
                statement.fail(fmt::format("a platform has 1 to {} lives", LifeC::MAX_LIFES));
            }
        } else if (piece.is(SubType::SpecialHouse) && statement.accept("facing")) {
            piece.direction = statement.choice(FACINGS).value;
        } else if (piece.is(SubType::PlatformBasic) && statement.accept("hint")) {
            // Hints are numbered from 0 in the order of the text.
            piece.hint = HelperC{.type = statement.choice(HINTS).value, .order = _hints++};
        } else {
            return false;
        }
        return true;
    }

    std::string readLabel(Statement& statement) const {
        const std::string& label = statement.word("the label");
        if (!std::isalpha(static_cast<unsigned char>(label.front()))) {
            statement.fail("a label begins with a letter");
        }
        // Only pieces of earlier statements are stored by now. Their usual labels count as well:
        // "white1" is refused once the first white sheep has that name.
        if (const auto other = std::ranges::find(_level.pieces, label, &Piece::label); other != _level.pieces.end()) {
            statement.fail(fmt::format("line {} has the label \"{}\" already", other->line, label));
        }
        return label;
    }

    LevelSource& _level;
    Cell _origin{0};
    // Each box is kept with the line it was written on.
    std::vector<std::pair<CellBox, int>> _rocks;
    /// The cells that rock must leave alone.
    CellSet _taken;
    int _whiteSheep = 0;
    int _hints = 0;
};

// Cuts at the first line break of either kind, or takes the whole text if there is none. "# Jump
// twice." gives "Jump twice.", without the opening but with the full stop.
std::string readIdea(const std::string& text, const std::filesystem::path& file) {
    constexpr std::string_view OPENING = "# ";
    const std::string line = text.substr(0, text.find_first_of("\r\n"));
    if (!line.starts_with(OPENING) || !line.ends_with('.')) {
        throw SourceError(remarkAt(file, 1, "a level begins with its idea: \"# One sentence, on one line.\""));
    }
    return line.substr(OPENING.size());
}

} // namespace

std::vector<Cell> Piece::cells() const {
    // With reach 1 this is a cube of 27 cells, with reach 0 the centre alone.
    return CellBox{centre - reach(), centre + reach()}.cells();
}

std::vector<Cell> Piece::sweptCells() const {
    // Taking the lower and higher corner makes backward travel work: from x 2 by -3 with reach 0
    // it covers -1..2, four cells. Since travel follows a single axis, the box is the path and
    // nothing more, and without travel it equals `cells`.
    return CellBox{glm::min(centre, centre + travel) - reach(), glm::max(centre, centre + travel) + reach()}.cells();
}

std::string Piece::id() const {
    return createEntityId(centre.x, centre.y, centre.z);
}

std::string Piece::description() const {
    const std::string name = label.empty() || label == kind->name ? "" : fmt::format(" \"{}\"", label);
    return fmt::format("{}{} at {} {} {} (line {})", kind->name, name, centre.x, centre.y, centre.z, line);
}

LevelSource parseLevel(const std::string& text, const std::filesystem::path& file) {
    LevelSource level{.file = file, .idea = readIdea(text, file)};
    LevelParser parser(level);
    for (Statement& statement : splitStatements(text, file)) {
        parser.read(statement);
    }
    // Must wait for the last statement, since a piece or a hollow written at the very end still
    // keeps rock out.
    parser.pourRock();
    return level;
}

} // namespace zubble
