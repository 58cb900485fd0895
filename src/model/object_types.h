#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zubble {

enum class ObjectType { Player, Wall, Platform, Special };

/// Every sub-type belongs to one type, so a rule may look at the sub-type alone.
enum class SubType {
    /// The player, and a special object of no known kind.
    None,

    WallBasic,
    Wall3,
    Wall5,
    Wall7,
    Wall9,
    Wall11,

    PlatformBasic,
    /// A spring.
    PlatformBounce,
    PlatformBounceLow,
    /// Landing on its top fails the try.
    PlatformProhibited,
    PlatformMoving,
    PlatformNoBounce,
    /// Breaks when its lives are used.
    PlatformLifeLimit,
    /// Touching any face fails the try.
    PlatformCactus,
    /// The bottle that starts a frenzy.
    PlatformFrenzy,

    /// A white sheep.
    SpecialStar,
    /// A black sheep.
    SpecialStarBlack,
    /// A flying sheep, counted as white.
    SpecialStarFly,
    /// The dog house, a level's goal.
    SpecialHouse,
};

/// The engine's name for the dog's entity.
inline constexpr const char* PLAYER_ENTITY_NAME = "player";

/// The type that a level file names by this text, such as "p".
std::optional<ObjectType> objectTypeFromId(std::string_view id);
/// The sub-type of `type` that a level file names by this text, such as "p_bounce".
std::optional<SubType> subTypeFromId(ObjectType type, std::string_view id);
/// The texts by which a level file names them; empty for `SubType::None`.
std::string_view idOf(ObjectType type);
std::string_view idOf(SubType subType);

constexpr bool isWhiteSheep(SubType subType) {
    return subType == SubType::SpecialStar || subType == SubType::SpecialStarFly;
}

constexpr bool isSheep(SubType subType) {
    return isWhiteSheep(subType) || subType == SubType::SpecialStarBlack;
}

/// An object's edge in world units: 3 to 11 for the large walls, otherwise 1.
int getScale(SubType subType);

/// The name that level files give to the object at a position: "3_-2_0", "0.5_1_2".
std::string createEntityId(double x, double y, double z);

} // namespace zubble
