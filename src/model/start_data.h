#pragma once

#include "model/level_components.h"
#include "platform/physics/body.h"

#include <vector>

namespace zubble {

/// The checkpoint from which a try starts: the level's start, or where the save power-up was used.
struct StartData {
    /// In world units.
    PosC initalLevelPos;
    /// In world units, in the frame of the checkpoint's view; z is the depth.
    PosC currentPos;
    /// In physics units a second.
    double velX = 0;
    double velY = 0;
    int initialLevelViewId = 0;
    int currentViewId = 0;
    /// The dog's roll in radians.
    double initialLevelRotation = 0;
    double rotation = 0;
    /// What was out of play already.
    std::vector<BodyPtr> removedBodies;
    /// The save power-up made this checkpoint.
    bool saveDone = false;
    int blackSheepGathered = 0;
    int whiteSheepGathered = 0;
    /// Milliseconds played.
    double totalTime = 0;
    /// The index of the tutorial's helper platform.
    int currentHelpertId = 0;

    /// Makes this the level's start, leaving `saveDone` as it is.
    void setInitialData() {
        *this = {.initalLevelPos = initalLevelPos,
                 .currentPos = initalLevelPos,
                 .initialLevelViewId = initialLevelViewId,
                 .currentViewId = initialLevelViewId,
                 .initialLevelRotation = initialLevelRotation,
                 .rotation = initialLevelRotation,
                 .saveDone = saveDone};
    }
};

} // namespace zubble
