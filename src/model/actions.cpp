/*
 * Checks a request against a table of the fields its id requires. Each `Field` pairs a name with a
 * test for its presence, each row of `READS` lists the fields for one id, and `missingField` walks
 * that row in order. A new id whose handling needs a field must get a row, or its absence goes
 * unreported.
 */
#include "model/actions.h"

#include <algorithm>
#include <array>

namespace zubble {

namespace {

struct Field {
    std::string_view name;
    // A plain function pointer, so the lambdas below must capture nothing.
    bool (*isIn)(const Action&);
};

constexpr Field PARAMS{"params", [](const Action& action) { return action.params.has_value(); }};
constexpr Field TARGET{"target", [](const Action& action) { return action.target != nullptr; }};
constexpr Field WORLD_NUMBER{"worldNumber", [](const Action& action) { return action.worldNumber.has_value(); }};
constexpr Field SINGLE_LEVEL_DATA{"singleLevelData",
                                  [](const Action& action) { return action.singleLevelData != nullptr; }};
constexpr Field POWERUP_ID{"powerupId", [](const Action& action) { return action.powerupId.has_value(); }};
constexpr Field PACK{"pack", [](const Action& action) { return action.pack.has_value(); }};
constexpr Field PRICE{"price", [](const Action& action) { return action.price.has_value(); }};
constexpr Field VIEW_VARS{"viewVars", [](const Action& action) { return action.viewVars.has_value(); }};
constexpr Field POINT{"point", [](const Action& action) { return action.point.has_value(); }};

/// The ids whose handling reads fields, with those fields. Every other id reads none.
struct Reads {
    std::string_view id;
    // Unused places are null and are skipped by the check.
    std::array<const Field*, 3> fields;
};

constexpr Reads READS[] = {
    {Actions::SHOW_POPUP, {&PARAMS}},
    {Actions::BACK, {&TARGET}},
    {Actions::GOTO_LEVEL_SELECTION, {&WORLD_NUMBER}},
    {Actions::PLAY_GAME, {&SINGLE_LEVEL_DATA}},
    {Actions::LEVEL_COMPLETE, {&VIEW_VARS}},
    {Actions::USE_POWERUP, {&POWERUP_ID}},
    {Actions::TELEPORT_DONE, {&POINT}},
    {Actions::POWERUP_PACK_SELECT, {&POWERUP_ID, &PACK, &PRICE}},
    {Actions::POWERUP_PACK_BUY, {&TARGET}},
};

} // namespace

std::optional<std::string_view> missingField(const Action& action) {
    const auto reads = std::ranges::find(READS, action.id, &Reads::id);
    // Unknown ids end here too: no row means that nothing is reported, not that the id is valid.
    if (reads == std::end(READS)) {
        return std::nullopt;
    }
    for (const Field* field : reads->fields) {
        if (field && !field->isIn(action)) {
            // The row's order decides which name is given: a pack selection with an id and a price
            // but no pack yields "pack". The view is of a string literal, so it outlives the
            // action.
            return field->name;
        }
    }
    return std::nullopt;
}

} // namespace zubble
