#pragma once

#include <string>
#include <string_view>

namespace zubble {

class Random;

/// The numbering of asset, frame and sound names.
namespace Utils {

inline constexpr int PREFIX_WIDTH = 3;

/// The number in decimal with `pad` put in front until it is `width` long: 7 gives "007". It is never cut.
std::string createPrefix(int number, int width = PREFIX_WIDTH, std::string_view pad = "0");

/// The prefix of a random number from `min` to `max` - 1.
std::string createRandomPrefix(Random& random, int min, int max, int width = PREFIX_WIDTH);

} // namespace Utils
} // namespace zubble
