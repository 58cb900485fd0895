#pragma once

#include "platform/display/painter.h"

namespace zubble {

// Both take points in the frame's pixels and fade their edges out over one pixel, as the frame is not multisampled.

/// The inside of a polygon that does not cross itself.
CoverageMesh tessellateFill(std::vector<Point> outline);

/// A line along a path, with square-cut ends. Its corners are mitred, the sharpest bevelled.
CoverageMesh tessellateStroke(std::vector<Point> path, bool closed, double thickness);

} // namespace zubble
