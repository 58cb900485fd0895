#pragma once

#include <vector>

namespace zubble {

/// A function's values over one full turn, sampled at angles with `numDigits` decimal digits.
struct TrigLUT {
    TrigLUT(int numDigits, double (*mathFunc)(double));

    /// Entries for one radian.
    const double pow;
    std::vector<double> table;
};

} // namespace zubble
