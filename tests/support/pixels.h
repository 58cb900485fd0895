#pragma once

#include "platform/gpu/bitmap.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace zubble {

/// Whether the pixel is of that colour, give or take `tolerance` in each channel.
inline testing::AssertionResult shows(const Bitmap& frame, int x, int y, Rgb color, int tolerance = 2) {
    const Rgba seen = frame.at(x, y);
    const Rgba wanted = Rgba::opaque(color);
    if (std::abs(seen.r - wanted.r) <= tolerance && std::abs(seen.g - wanted.g) <= tolerance &&
        std::abs(seen.b - wanted.b) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("({}, {}) is {:06X}, not {:06X}", x, y, seen.rgb(), color);
}

/// A picture whose pixel (x, y) is `colorAt(x, y)`.
template <typename ColorAt>
Bitmap paintBitmap(int width, int height, ColorAt colorAt) {
    Bitmap bitmap{{width, height}};
    for (int index = 0; index < width * height; ++index) {
        bitmap.pixels.push_back(colorAt(index % width, index / width));
    }
    return bitmap;
}

} // namespace zubble
