#pragma once

#include <array>

namespace zubble {

/// One of the four upright sides of a cube or of the whole world: +z, -x, -z and +x. The value is at once the bit in
/// `CubeC::walls`, the face slot of a cube and the number of the view whose camera stands on that side.
enum class Side { Back, Left, Front, Right };

inline constexpr std::array ALL_SIDES{Side::Back, Side::Left, Side::Front, Side::Right};

/// Wraps round, also below 0: four right turns lead back to the same side.
constexpr Side sideOfNumber(int number) {
    return static_cast<Side>((number % 4 + 4) % 4);
}

constexpr int numberOf(Side side) {
    return static_cast<int>(side);
}

/// A view is named after the side on which its camera stands.
using ViewId = Side;

} // namespace zubble
