/*
 * Implements the rectangles and affine maps on which layout, hit testing and painting rest.
 * Rectangles stay upright: a mapped one is replaced by the box round its four corners, so under a
 * rotation it can be larger than the shape itself.
 */
#include "platform/display/geometry.h"

#include "platform/core/contract.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <limits>

namespace zubble {

Rect Rect::around(std::span<const Point> points) {
    expects(!points.empty(), "Rect::around was given no points");
    Point low = points.front();
    Point high = low;
    for (const Point& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::array<Point, 4> Rect::corners() const {
    return {{{x, y}, {right(), y}, {x, bottom()}, {right(), bottom()}}};
}

Rect Rect::united(const Rect& other) const {
    // Two opposite corners of each are enough. A rectangle without size still counts as a point
    // and can stretch the result.
    return around(
        std::array<Point, 4>{{{x, y}, {right(), bottom()}, {other.x, other.y}, {other.right(), other.bottom()}}});
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Without the lower limit, spans 0 to 10 and 20 to 30 would give a width of -10.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

void include(std::optional<Rect>& total, const std::optional<Rect>& part) {
    if (part) {
        total = total ? total->united(*part) : *part;
    }
}

Rect Affine::apply(const Rect& rect) const {
    auto corners = rect.corners();
    for (Point& corner : corners) {
        corner = apply(corner);
    }
    return Rect::around(corners);
}

Affine Affine::inverse() const {
    const double determinant = signedArea(xAxis, yAxis);
    if (determinant == 0) {
        // The NaN origin is added to each mapped point, and comparisons with NaN are false, so
        // `Rect::contains` fails.
        return {.origin = Point(std::numeric_limits<double>::quiet_NaN())};
    }
    // Scales of 2 and 4 have the determinant 8 and give axes of (0.5, 0) and (0, 0.25).
    Affine result{Point(yAxis.y, -xAxis.y) / determinant, Point(-yAxis.x, xAxis.x) / determinant};
    // `result.origin` is still zero here, so this applies only the axes.
    result.origin = -result.apply(origin);
    return result;
}

Affine Affine::operator*(const Affine& inner) const {
    // The axes are directions and skip this map's origin, while the inner origin is a point and
    // takes the full map.
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.origin)};
}

} // namespace zubble
