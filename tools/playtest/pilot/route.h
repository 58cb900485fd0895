#pragma once

#include "levels/level_source.h"

namespace zubble {

/// One step of a route: what the player means to do next, without the how and when.
struct Intention {
    enum class Kind {
        // Flown with the steering buttons.
        Land,
        /// Lands on a bottle so that a frenzy starts.
        Drink,
        Take,
        Reach,
        House,
        /// Lands on the glowing platform and does what its hint asks.
        Hint,

        // Done with other touches, once the dog is steady.
        Turn,
        Zoom,
        Jump,
        Save,
        Teleport,
    };

    bool isFlown() const { return kind <= Kind::Hint; }
    bool isLanding() const { return kind == Kind::Land || kind == Kind::Drink || kind == Kind::Hint; }

    Kind kind = Kind::Land;
    int line = 0;
    std::string text;

    /// Any one of them will do.
    std::vector<Piece> targets;
    /// For `Reach` and `Teleport`, in world units.
    glm::dvec3 point{0};
    /// Cubes that the bounce of a landing must rise.
    double height = 0;
    /// Where a moving platform must be at the landing: 0 is near its start, 1 near its end.
    std::optional<double> shareOfWay;
    /// -1 turns left and zooms out, +1 turns right and zooms in.
    int direction = 0;
    /// The dog need not be steady.
    bool midair = false;
};

/// A way to win a level; docs/levels.md gives the language.
struct Route {
    LevelSource level;
    std::filesystem::path file;
    /// The last one is the house.
    std::vector<Intention> intentions;
};

/// Throws `SourceError`.
Route parseRoute(const std::string& text, const std::filesystem::path& file, LevelSource level);

/// The route that lies beside the level's source. Throws `FileError` and `SourceError`.
Route loadRoute(const LevelSource& level);

} // namespace zubble
