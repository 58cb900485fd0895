#pragma once

#include "levels/level_source.h"
#include "platform/gpu/bitmap.h"

#include <vector>

namespace zubble {

class GameDriver;

/// The pictures, all of one size, in rows of so many.
Bitmap makeSheet(const std::vector<Bitmap>& pictures, int columns);

/// The present frame at half the stage's size.
Bitmap takeSmallShot(GameDriver& driver);

/// The whole of the running level from the front, the right, the back and the left, without the interface. It
/// leaves the game unfit for play.
std::vector<Bitmap> shootFourSides(GameDriver& driver, const LevelSource& level);

} // namespace zubble
