/*
 * Calls the function at index / pow radians: two digits give pow 100 and 629 entries, up to 6.28.
 */
#include "play/trig_lut.h"

#include <cmath>
#include <numbers>

namespace zubble {

TrigLUT::TrigLUT(int numDigits, double (*mathFunc)(double))
    : pow(std::pow(10, numDigits)), table(static_cast<std::size_t>(1 + 2 * std::numbers::pi * pow)) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = mathFunc(static_cast<double>(i) / pow);
    }
}

} // namespace zubble
