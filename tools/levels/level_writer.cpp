/*
 * Turns the parsed pieces into JSON records of components and entities, and packs those into the
 * level text. `packLevel` goes over the pieces twice: first to note which piece holds each cell at
 * the start, then to write them, because a face mask also needs neighbours that come later in the
 * list. `Records` ties a component to the entity begun last, so `beginEntity` has to come before
 * `add`.
 */
#include "levels/level_writer.h"

#include "levels/cell_box.h"
#include "model/packer.h"
#include "platform/core/failure.h"
#include "world/side.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace zubble {

namespace {

/// By the number of the side.
constexpr Cell OUTWARD[] = {{0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {1, 0, 0}};

/// Whether the neighbour is always there and fills its whole cell, as a spring, a cactus or a bottle does not.
bool hidesFaceOf(const Piece& neighbour, const Piece& piece) {
    // A moving platform's face stays covered only by a neighbour with the same travel and seconds.
    // Beside a wall that stands still, the face comes into view as soon as the platform leaves.
    if (piece.is(SubType::PlatformMoving)) {
        return piece.movesWith(neighbour);
    }
    return neighbour.kind->type == ObjectType::Wall || neighbour.is(SubType::PlatformBasic) ||
           neighbour.is(SubType::PlatformNoBounce) || neighbour.is(SubType::PlatformProhibited);
}

// Looks at the layer of cells just outside each side. For a piece of reach 1 at 0 0 0 and the side
// that faces 1 0 0, the middle is 2 0 0 and the spread 0 1 1, so the nine cells from 2 -1 -1 to 2
// 1 1 are examined.
int faceMask(const Piece& piece, const CellMap<const Piece*>& holders) {
    int mask = 0;
    for (const Side side : ALL_SIDES) {
        const Cell outward = OUTWARD[numberOf(side)];
        const Cell middle = piece.centre + outward * (piece.reach() + 1);
        // Squaring drops the sign of the direction, which leaves the spread at zero along it and
        // at full reach along the other two axes.
        const Cell spread = (Cell(1) - outward * outward) * piece.reach();
        // One empty cell, or one holder that does not hide, is enough to keep the whole face.
        const bool hidden = std::ranges::all_of(CellBox{middle - spread, middle + spread}.cells(), [&](Cell cell) {
            const auto holder = holders.find(cell);
            return holder != holders.end() && hidesFaceOf(*holder->second, piece);
        });
        // A set bit means that the face stays: if only sides 0 and 3 are uncovered, the mask is 1
        // + 8 = 9.
        mask |= hidden ? 0 : 1 << numberOf(side);
    }
    return mask;
}

std::string field(std::string_view name, std::string_view text) {
    return fmt::format(R"("{}":{{"type":"String","value":"{}"}})", name, text);
}

// The type follows the value and not the field: 4 seconds are written as "int", 2.5 seconds as
// "Number".
std::string field(std::string_view name, double number) {
    return fmt::format(R"("{}":{{"type":"{}","value":{}}})", name, number == std::floor(number) ? "int" : "Number",
                       number);
}

std::string pointFields(const glm::dvec3& point) {
    return fmt::format("{},{},{}", field("x", point.x), field("y", point.y), field("z", point.z));
}

/// Collects the records of a level file, one on each line.
class Records {
public:
    void beginEntity(const std::string& name, ObjectType type, SubType subType, const glm::dvec3& position) {
        _entities.push_back({name});
        add("TypeC", {field("id", name), field("type", idOf(type)), field("subType", idOf(subType))});
        add("PosC", {pointFields(position)});
    }

    /// Adds a component to the entity begun last.
    void add(std::string_view className, const std::vector<std::string>& fields) {
        // Numbers start at 1 and run on through all entities. The player takes 1 and 2, so the
        // `TypeC` of the first piece is 3.
        const std::size_t id = _components.size() + 1;
        _components.push_back(
            fmt::format(R"({{"id":{},"type":"c::{}","properties":{{{}}}}})", id, className, fmt::join(fields, ",")));
        _entities.back().components.push_back(id);
    }

    std::string json() const {
        std::vector<std::string> entities;
        for (const auto& [name, components] : _entities) {
            entities.push_back(fmt::format(R"({{"name":"{}","components":[{}]}})", name, fmt::join(components, ",")));
        }
        return fmt::format("{{\"components\":[\n{}\n],\"entities\":[\n{}\n]}}\n", fmt::join(_components, ",\n"),
                           fmt::join(entities, ",\n"));
    }

private:
    struct EntityRecord {
        std::string name;
        std::vector<std::size_t> components;
    };

    std::vector<std::string> _components;
    std::vector<EntityRecord> _entities;
};

// A piece gets at most one of these components; a hint counts only for a piece of none of the
// kinds before it.
void addComponentsOfKind(Records& records, const Piece& piece) {
    if (piece.is(SubType::PlatformMoving)) {
        // Writes the place where the way ends, not the distance: a centre of 2 0 0 with a travel
        // of 0 3 0 gives 2 3 0.
        records.add("MovingC", {pointFields(piece.centre + piece.travel), field("time", piece.seconds)});
    } else if (piece.is(SubType::PlatformLifeLimit)) {
        records.add("LifeC", {field("lifes", piece.lives)});
    } else if (piece.is(SubType::PlatformFrenzy)) {
        records.add("TimerC", {field("time", piece.seconds)});
    } else if (piece.is(SubType::SpecialHouse)) {
        records.add("DirC", {field("dir", piece.direction)});
    } else if (piece.hint) {
        records.add("HelperC", {field("type", piece.hint->type), field("order", piece.hint->order)});
    }
}

} // namespace

std::string packLevel(const LevelSource& level) {
    CellMap<const Piece*> holders;
    for (const Piece& piece : level.pieces) {
        for (const Cell& cell : piece.cells()) {
            // The pointers lead into `level.pieces`, which must not change while the map is in
            // use. If two pieces claim a cell, the first keeps it.
            holders.emplace(cell, &piece);
        }
    }

    Records records;
    records.beginEntity(PLAYER_ENTITY_NAME, ObjectType::Player, SubType::None, level.dog);
    for (const Piece& piece : level.pieces) {
        records.beginEntity(piece.id(), piece.kind->type, piece.kind->subType, piece.centre);
        if (piece.isCube()) {
            records.add("CubeC", {field("walls", faceMask(piece, holders))});
        }
        addComponentsOfKind(records, piece);
    }
    return Packer::pack(records.json());
}

void writeLevelFile(const LevelSource& level, const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    // The flush belongs to the test, because a full disk may show only when the buffer is written
    // out. A file that could not be opened ends up here too.
    if (!(stream << packLevel(level) << std::flush)) {
        throw FileError(file, "cannot be written");
    }
}

} // namespace zubble
