/*
 * Holds the constant tables that animate faces. A run lists frames in playing order, and a
 * transition links two runs by their ids, with a pause and a weight. For the sheep, a looks object
 * ties both tables to the prefix that completes the frame names. The player has runs but no
 * transitions here.
 */
#pragma once

#include <span>
#include <string_view>

// The faces of the sheep and the dog, which are the same in every world.

namespace zubble {

struct FaceRun {
    std::string_view id;
    /// The ends of the frames' names, with spaces between.
    std::string_view frames;
};

// Both ids must match runs of the same table, letter for letter. The weight counts only against
// rows with the same source.
struct FaceTransition {
    std::string_view source;
    std::string_view target;
    double minGapInSeconds;
    double gapSpreadInSeconds;
    double weight;
};

/// A sheep's runs and the ways from one to the next. Every run needs a way on; the first is where it all begins.
struct SheepLooks {
    // Put before each entry of a run: "001_sheep_" and "000_000" make "001_sheep_000_000".
    std::string_view framePrefix;
    std::span<const FaceRun> runs;
    std::span<const FaceTransition> transitions;
};

// A "_B" run is its partner backwards. Each TRANSFORM run starts on the first number's "_000"
// frame and ends on the second's, so that the neighbouring runs join without a jump; the way back
// uses the same frames in reverse. Keep these end frames equal when editing a run.
inline constexpr FaceRun WHITE_SHEEP_RUNS[] = {
    {"SHEEP_EYE_0", "000_000 000_001 000_002"},
    {"SHEEP_EYE_0_B", "000_002 000_001 000_000"},
    {"SHEEP_TRANSFORM_0_1", "000_000 000_003 000_004 001_000"},
    {"SHEEP_TRANSFORM_0_2", "000_000 002_004 002_003 002_000"},
    {"SHEEP_EYE_1", "001_000 001_001 001_002"},
    {"SHEEP_EYE_1_B", "001_002 001_001 001_000"},
    {"SHEEP_TRANSFORM_1_0", "001_000 000_004 000_003 000_000"},
    {"SHEEP_TRANSFORM_1_2", "001_000 001_003 001_004 002_000"},
    {"SHEEP_EYE_2", "002_000 002_001 002_002"},
    {"SHEEP_EYE_2_B", "002_002 002_001 002_000"},
    {"SHEEP_TRANSFORM_2_1", "002_000 001_004 001_003 001_000"},
    {"SHEEP_TRANSFORM_2_0", "002_000 002_003 002_004 000_000"},
    {"SHEEP_EYE_3", "003_000 003_001 003_002"},
    {"SHEEP_EYE_3_B", "003_002 003_001 003_000"},
    {"SHEEP_TRANSFORM_3_0", "003_000 003_003 003_004 000_000"},
    {"SHEEP_TRANSFORM_0_3", "000_000 003_004 003_003 003_000"},
    {"SHEEP_EYE_4", "004_000 004_001 004_002 004_003 004_004 004_005 004_006 004_007"},
    {"SHEEP_EYE_4_B", "004_007 004_006 004_005 004_004 004_003 004_002 004_001 004_000"},
    {"SHEEP_TRANSFORM_4_0", "004_000 004_008 004_009 000_000"},
    {"SHEEP_TRANSFORM_0_4", "000_000 004_009 004_008 004_000"},
};

inline constexpr FaceTransition WHITE_SHEEP_TRANSITIONS[] = {
    {"SHEEP_EYE_0", "SHEEP_EYE_0_B", 0, 0.4, 1},       {"SHEEP_EYE_0_B", "SHEEP_EYE_0", 0.5, 2, 1},
    {"SHEEP_EYE_0_B", "SHEEP_TRANSFORM_0_1", 1, 4, 2}, {"SHEEP_EYE_0_B", "SHEEP_TRANSFORM_0_2", 1, 4, 2},
    {"SHEEP_EYE_0_B", "SHEEP_TRANSFORM_0_3", 1, 4, 2}, {"SHEEP_EYE_0_B", "SHEEP_TRANSFORM_0_4", 1, 4, 2},
    {"SHEEP_TRANSFORM_0_1", "SHEEP_EYE_1", 0.2, 2, 1}, {"SHEEP_TRANSFORM_0_2", "SHEEP_EYE_2", 0.3, 2, 1},
    {"SHEEP_EYE_1", "SHEEP_EYE_1_B", 0, 0.4, 1},       {"SHEEP_EYE_1_B", "SHEEP_EYE_1", 0.5, 2, 10},
    {"SHEEP_EYE_1_B", "SHEEP_TRANSFORM_1_0", 1, 4, 2}, {"SHEEP_EYE_1_B", "SHEEP_TRANSFORM_1_2", 1, 4, 2},
    {"SHEEP_TRANSFORM_1_0", "SHEEP_EYE_0", 0.2, 2, 1}, {"SHEEP_TRANSFORM_1_2", "SHEEP_EYE_2", 0.2, 2, 1},
    {"SHEEP_EYE_2", "SHEEP_EYE_2_B", 0, 0.4, 1},       {"SHEEP_EYE_2_B", "SHEEP_EYE_2", 0.5, 2, 10},
    {"SHEEP_EYE_2_B", "SHEEP_TRANSFORM_2_0", 1, 4, 2}, {"SHEEP_EYE_2_B", "SHEEP_TRANSFORM_2_1", 1, 4, 2},
    {"SHEEP_TRANSFORM_2_0", "SHEEP_EYE_0", 0.2, 2, 1}, {"SHEEP_TRANSFORM_2_1", "SHEEP_EYE_1", 0.3, 2, 1},
    {"SHEEP_EYE_3", "SHEEP_EYE_3_B", 0, 0.4, 1},       {"SHEEP_EYE_3_B", "SHEEP_EYE_3", 0.5, 2, 10},
    {"SHEEP_EYE_3_B", "SHEEP_TRANSFORM_3_0", 1, 4, 2}, {"SHEEP_TRANSFORM_3_0", "SHEEP_EYE_0", 0.2, 2, 1},
    {"SHEEP_TRANSFORM_0_3", "SHEEP_EYE_3", 0.3, 2, 1}, {"SHEEP_EYE_4", "SHEEP_EYE_4", 0, 0, 10},
    {"SHEEP_EYE_4", "SHEEP_TRANSFORM_4_0", 0, 0, 2},   {"SHEEP_EYE_4_B", "SHEEP_EYE_4_B", 0, 0, 10},
    {"SHEEP_EYE_4_B", "SHEEP_TRANSFORM_4_0", 0, 0, 2}, {"SHEEP_TRANSFORM_0_4", "SHEEP_EYE_4", 0, 0, 1},
    {"SHEEP_TRANSFORM_0_4", "SHEEP_EYE_4_B", 0, 0, 1}, {"SHEEP_TRANSFORM_4_0", "SHEEP_EYE_0", 0.3, 2, 1},
};

// The spans view the static arrays above, so a row added there is picked up without a count to
// update.
inline constexpr SheepLooks WHITE_SHEEP_LOOKS{"001_sheep_", WHITE_SHEEP_RUNS, WHITE_SHEEP_TRANSITIONS};

inline constexpr FaceRun BLACK_SHEEP_RUNS[] = {
    {"BLACK_0", "000_000 000_001 000_002"},
    {"BLACK_0_B", "000_002 000_001 000_000"},
};

// Each run has a single way on, so the two simply alternate and the weight decides nothing; only
// the pauses vary.
inline constexpr FaceTransition BLACK_SHEEP_TRANSITIONS[] = {
    {"BLACK_0", "BLACK_0_B", 0, 0.4, 1},
    {"BLACK_0_B", "BLACK_0", 0.5, 2, 1},
};

inline constexpr SheepLooks BLACK_SHEEP_LOOKS{"001_BLACKsheep_", BLACK_SHEEP_RUNS, BLACK_SHEEP_TRANSITIONS};

// Completes the names in `PLAYER_RUNS`, whose runs come in pairs: out from frame "000_000" to a
// look, and the same frames back.
inline constexpr std::string_view PLAYER_FRAME_PREFIX = "002_dog_";

/// In the order of `PlayerFaceSlot`.
inline constexpr FaceRun PLAYER_RUNS[] = {
    {"PLAYER_0_1", "000_000 001_002 001_001 001_000"}, {"PLAYER_1_0", "001_000 001_001 001_002 000_000"},
    {"PLAYER_0_2", "000_000 002_002 002_001 002_000"}, {"PLAYER_2_0", "002_000 002_001 002_002 000_000"},
    {"PLAYER_0_3", "000_000 003_002 003_001 003_000"}, {"PLAYER_3_0", "003_000 003_001 003_002 000_000"},
    {"PLAYER_0_4", "000_000 004_002 004_001 004_000"}, {"PLAYER_4_0", "004_000 004_001 004_002 000_000"},
};

} // namespace zubble
