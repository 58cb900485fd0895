/*
 * Translates between the texts of level files and the two enums, in both directions, by searching
 * two constant tables from the top. The second table also ties each sub-type to its type and edge,
 * so one row holds all that the lookups here know of it. An unknown text gives an empty optional.
 * The texts handed out are views of literals and stay valid for the whole run.
 */
#include "model/object_types.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace zubble {

namespace {

// Needs a row for each `ObjectType`, since `idOf` uses the row it finds without a check.
constexpr std::pair<std::string_view, ObjectType> TYPE_IDS[] = {
    {"player", ObjectType::Player},
    {"wall", ObjectType::Wall},
    {"p", ObjectType::Platform},
    {"special", ObjectType::Special},
};

struct SubTypeId {
    std::string_view id;
    ObjectType type;
    SubType subType;
    int edge = 1;
};

constexpr SubTypeId SUB_TYPE_IDS[] = {
    {"wall_b", ObjectType::Wall, SubType::WallBasic},
    {"wall_3", ObjectType::Wall, SubType::Wall3, 3},
    {"wall_5", ObjectType::Wall, SubType::Wall5, 5},
    {"wall_7", ObjectType::Wall, SubType::Wall7, 7},
    {"wall_9", ObjectType::Wall, SubType::Wall9, 9},
    {"wall_11", ObjectType::Wall, SubType::Wall11, 11},
    {"p_b", ObjectType::Platform, SubType::PlatformBasic},
    {"p_bounce", ObjectType::Platform, SubType::PlatformBounce},
    {"p_bounce_low", ObjectType::Platform, SubType::PlatformBounceLow},
    {"p_prohibited", ObjectType::Platform, SubType::PlatformProhibited},
    {"p_moving", ObjectType::Platform, SubType::PlatformMoving},
    {"p_no_bounce", ObjectType::Platform, SubType::PlatformNoBounce},
    {"p_life_limit", ObjectType::Platform, SubType::PlatformLifeLimit},
    {"p_cactus", ObjectType::Platform, SubType::PlatformCactus},
    {"p_frenzy", ObjectType::Platform, SubType::PlatformFrenzy},
    {"special_star", ObjectType::Special, SubType::SpecialStar},
    {"special_s_b", ObjectType::Special, SubType::SpecialStarBlack},
    {"special_s_f", ObjectType::Special, SubType::SpecialStarFly},
    {"special_house", ObjectType::Special, SubType::SpecialHouse},
};

} // namespace

std::optional<ObjectType> objectTypeFromId(std::string_view id) {
    for (const auto& [known, type] : TYPE_IDS) {
        if (known == id) {
            return type;
        }
    }
    return std::nullopt;
}

// Type and text must both match, so "p_b" asked for as a wall gives nothing. `SubType::None` has
// no row and is never returned.
std::optional<SubType> subTypeFromId(ObjectType type, std::string_view id) {
    for (const SubTypeId& known : SUB_TYPE_IDS) {
        if (known.type == type && known.id == id) {
            return known.subType;
        }
    }
    return std::nullopt;
}

std::string_view idOf(ObjectType type) {
    return std::ranges::find(TYPE_IDS, type, &std::pair<std::string_view, ObjectType>::second)->first;
}

std::string_view idOf(SubType subType) {
    const auto known = std::ranges::find(SUB_TYPE_IDS, subType, &SubTypeId::subType);
    return known == std::end(SUB_TYPE_IDS) ? "" : known->id;
}

int getScale(SubType subType) {
    for (const SubTypeId& known : SUB_TYPE_IDS) {
        if (known.subType == subType) {
            return known.edge;
        }
    }
    return 1;
}

std::string createEntityId(double x, double y, double z) {
    // Adding zero turns -0 into 0.
    return fmt::format("{}_{}_{}", x + 0.0, y + 0.0, z + 0.0);
}

} // namespace zubble
