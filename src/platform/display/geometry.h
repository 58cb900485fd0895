#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <optional>
#include <span>

namespace zubble {

/// On the stage x grows to the right and y downwards, in pixels.
using Point = glm::dvec2;

/// Of the parallelogram that the two span; positive when `second` lies clockwise of `first` on the stage.
inline double signedArea(Point first, Point second) {
    return first.x * second.y - first.y * second.x;
}

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    /// The smallest rectangle round the points, of which there must be at least one: `ContractError` for none.
    static Rect around(std::span<const Point> points);

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

    /// Top left, top right, bottom left, bottom right.
    std::array<Point, 4> corners() const;

    Rect united(const Rect& other) const;
    /// Empty when the two do not overlap.
    Rect intersected(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// Grows `total`, which may be nothing yet, to hold `part`.
void include(std::optional<Rect>& total, const std::optional<Rect>& part);

/// An affine map of the plane, given by where it puts the two unit vectors and the origin.
struct Affine {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin{0, 0};

    Point apply(Point point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The upright rectangle round the mapped one.
    Rect apply(const Rect& rect) const;

    /// A map that flattens the plane has no inverse: its "inverse" gives points that no rectangle contains.
    Affine inverse() const;

    /// The map that applies `inner` first.
    Affine operator*(const Affine& inner) const;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// How far across a box an alignment lies: 0, 0.5 or 1.
constexpr double alignedShare(HAlign align) {
    return static_cast<int>(align) / 2.0;
}

constexpr double alignedShare(VAlign align) {
    return static_cast<int>(align) / 2.0;
}

} // namespace zubble
