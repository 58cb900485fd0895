#pragma once

#include "platform/display/geometry.h"
#include "platform/gpu/bitmap.h"
#include "platform/gpu/draw_call.h"

#include <filesystem>

namespace zubble {

/// A screen as a player sees it.
struct Sight {
    Bitmap picture;
    /// The middle of a button, which never moves and which no other screen has in that place.
    PixelRect landmark;

    glm::ivec2 button() const { return {landmark.x + landmark.width / 2, landmark.y + landmark.height / 2}; }
    /// The share of the pixels in `area` that look as they do in `seen`, a picture of just that area.
    double likeness(const PixelRect& area, const Bitmap& seen) const;
};

/// The screens on the way into the first level and out of the game. They are drawn by a headless run, so there are no
/// stored pictures to renew when the art changes.
struct Rehearsal {
    /// Throws `PlaytestError` when a button is no longer where it was.
    Rehearsal(const std::filesystem::path& dataFolder, glm::ivec2 size);

    Sight mainMenu;
    Sight worlds;
    Sight levels;
    Sight level;
    Sight pause;
    Sight quitQuestion;
};

} // namespace zubble
