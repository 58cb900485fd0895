/*
 * Pads numbers on the left for use in names, whether given or drawn at random.
 */
#include "toolkit/util/utils.h"

#include "platform/core/random.h"

namespace zubble::Utils {

std::string createPrefix(int number, int width, std::string_view pad) {
    std::string text = std::to_string(number);
    // An empty `pad` would never lengthen the text, so it must not enter the loop.
    while (std::ssize(text) < width && !pad.empty()) {
        text.insert(0, pad);
    }
    return text;
}

std::string createRandomPrefix(Random& random, int min, int max, int width) {
    return createPrefix(min + random.below(max - min), width);
}

} // namespace zubble::Utils
