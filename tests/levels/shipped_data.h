/*
 * Gives the level tests the project's folder and headless options for its shipped data at a chosen
 * frame rate.
 */
#pragma once

#include "platform/host/headless_host.h"

namespace zubble {

inline const std::filesystem::path PROJECT_FOLDER = ZUBBLE_SOURCE_DIR;

inline HeadlessOptions shippedGameAt(int framesPerSecond) {
    return {.host = {.dataFolder = PROJECT_FOLDER / "data"}, .framesPerSecond = 1.0 * framesPerSecond};
}

} // namespace zubble
