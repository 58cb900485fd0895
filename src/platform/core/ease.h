#pragma once

namespace zubble {

enum class Ease { Linear, QuadIn, QuadOut, SineOut, SineInOut, ExpoIn, ExpoOut, BackIn, ElasticOut, CircInOut };

/// The share of the way covered when the share `t` (0 to 1) of the time has passed. Exactly 0 and 1 at the ends.
double applyEase(Ease ease, double t);

} // namespace zubble
