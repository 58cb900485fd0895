#pragma once

#include "model/level_components.h"

#include <glm/vec3.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zubble {

/// A place in the grid of cubes.
using Cell = glm::ivec3;

/// A word of the level language that places objects.
struct PieceKind {
    std::string_view name;
    ObjectType type;
    SubType subType;
    /// Its letter on a map.
    char symbol;
};

/// One wall, platform, sheep or house.
struct Piece {
    const PieceKind* kind = nullptr;
    Cell centre{0};
    int line = 0;
    /// What routes call it; may be empty, and is shared by all pieces of a statement.
    std::string label;

    /// A moving platform's way from its start to its end, along one axis.
    Cell travel{0};
    /// Of a moving platform's way, or of a bottle's frenzy.
    double seconds = 0;
    int lives = LifeC{}.lifes;
    /// The house's `DirC::dir`.
    int direction = 0;
    std::optional<HelperC> hint;

    bool is(SubType subType) const { return kind->subType == subType; }
    bool isCube() const { return kind->type != ObjectType::Special; }
    /// Both are moving platforms, and keep their distance.
    bool movesWith(const Piece& other) const {
        return is(SubType::PlatformMoving) && travel == other.travel && seconds == other.seconds;
    }
    /// Cells from its middle one to its edge.
    int reach() const { return getScale(kind->subType) / 2; }
    /// The cells that it fills at the start, and every cell that it ever fills.
    std::vector<Cell> cells() const;
    std::vector<Cell> sweptCells() const;
    /// Its entity's name in the game.
    std::string id() const;
    /// Such as: spring "up" at 3 0 -2 (line 7).
    std::string description() const;
};

/// A level as its designer wrote it; docs/levels.md gives the language.
struct LevelSource {
    std::filesystem::path file;
    std::string idea;
    glm::dvec3 dog{0};
    int dogLine = 0;
    std::vector<Piece> pieces;
};

/// Throws `SourceError` at the first statement that makes no sense. Whether the level does is for `checkLevel`.
LevelSource parseLevel(const std::string& text, const std::filesystem::path& file);

} // namespace zubble
