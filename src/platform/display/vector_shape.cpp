/*
 * Records figures in the shape's own coordinates and turns them into meshes at each paint, after
 * mapping them to the frame's pixels, which keeps curves and edges smooth at any scale. Each
 * figure copies the fill and line style current at its start. `_pathOpen` decides whether `lineTo`
 * extends the last figure or starts another at the pen, so whatever ends a path must clear it.
 */
#include "platform/display/vector_shape.h"

#include "platform/display/tessellation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zubble {
namespace {

/// Keeps a circle within a quarter of a pixel of round up to a radius of 200 pixels on the screen.
constexpr int STEPS_PER_QUARTER = 16;

/// Clockwise; quarter 0 begins to the right of the centre.
void appendQuarterCircle(std::vector<Point>& points, Point center, double radius, int quarter) {
    // Both ends are included, giving 17 points, so that straight sides can join one quarter to the
    // next.
    for (int step = 0; step <= STEPS_PER_QUARTER; ++step) {
        const double angle = (quarter + static_cast<double>(step) / STEPS_PER_QUARTER) * std::numbers::pi / 2;
        points.push_back(center + radius * Point(std::cos(angle), std::sin(angle)));
    }
}

std::vector<Point> mapped(std::vector<Point> points, const Affine& map) {
    for (Point& point : points) {
        point = map.apply(point);
    }
    return points;
}

double meanScale(const Affine& map) {
    // The root of the area that a unit square takes up once mapped: a stretch of 2 by 8 gives 4.
    // Lines thus get one even thickness under an uneven scale.
    return std::sqrt(std::abs(signedArea(map.xAxis, map.yAxis)));
}

} // namespace

void VectorShape::beginFill(Rgb color, double fillAlpha) {
    // Closes a path begun under the old fill before that fill is replaced.
    endFill();
    _fill = Ink{color, fillAlpha};
}

void VectorShape::endFill() {
    if (_pathOpen && _fill) {
        // An open path is always the last figure. Closing it matters to its outline, which gains
        // the edge back to the start.
        _figures.back().closed = true;
    }
    _pathOpen = false;
    _fill.reset();
}

void VectorShape::lineStyle(double thickness, Rgb color, double lineAlpha) {
    _line = thickness > 0 ? std::optional(Line{{color, lineAlpha}, thickness}) : std::nullopt;
    // A filled path has to stay in one piece, and keeps the style that it began with.
    _pathOpen = _pathOpen && _fill;
}

void VectorShape::drawRect(double left, double top, double width, double height) {
    addClosedFigure({{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}});
}

void VectorShape::drawRoundRect(double left, double top, double width, double height, double cornerRadius) {
    // Opposite corners may not overlap: 100 by 20 with a corner radius of 15 gets 10. A negative
    // radius becomes 0, which leaves square corners.
    const double radius = std::max(0.0, std::min({cornerRadius, width / 2, height / 2}));
    const Rect centers{left + radius, top + radius, width - 2 * radius, height - 2 * radius};
    std::vector<Point> points;
    // The quarters must follow each other clockwise, from bottom right to top right, or the
    // outline would cross itself.
    appendQuarterCircle(points, {centers.right(), centers.bottom()}, radius, 0);
    appendQuarterCircle(points, {centers.x, centers.bottom()}, radius, 1);
    appendQuarterCircle(points, {centers.x, centers.y}, radius, 2);
    appendQuarterCircle(points, {centers.right(), centers.y}, radius, 3);
    addClosedFigure(std::move(points));
}

void VectorShape::drawCircle(double centerX, double centerY, double radius) {
    // With the radius at half the side, the four corner centres fall together and the quarters
    // form a full circle.
    drawRoundRect(centerX - radius, centerY - radius, 2 * radius, 2 * radius, radius);
}

void VectorShape::addClosedFigure(std::vector<Point> points) {
    _figures.push_back({std::move(points), _fill, _line, true});
    // Keeps a following `lineTo` from adding points to this figure; the pen has not moved.
    _pathOpen = false;
}

void VectorShape::moveTo(double toX, double toY) {
    _pen = {toX, toY};
    _pathOpen = false;
}

void VectorShape::lineTo(double toX, double toY) {
    if (!_pathOpen) {
        _figures.push_back({{_pen}, _fill, _line});
        _pathOpen = true;
    }
    _pen = {toX, toY};
    _figures.back().points.push_back(_pen);
}

void VectorShape::clear() {
    // Has to come before the figures are removed, as it may still close the last one.
    endFill();
    lineStyle();
    moveTo(0, 0);
    _figures.clear();
}

std::optional<Rect> VectorShape::measure(const Affine& map) const {
    std::optional<Rect> total;
    for (const Figure& figure : _figures) {
        const Rect path = Rect::around(mapped(figure.points, map));
        // Half the line lies outside the path: a thickness of 4 at scale 2 adds 4 pixels on each
        // side.
        const double margin = figure.line ? figure.line->thickness * meanScale(map) / 2 : 0;
        include(total, Rect{path.x - margin, path.y - margin, path.width + 2 * margin, path.height + 2 * margin});
    }
    return total;
}

void VectorShape::paint(Painter& painter, const PaintState& state) const {
    for (const Figure& figure : _figures) {
        const auto pixels = mapped(figure.points, state.transform);
        if (const auto& fill = figure.fill) {
            painter.paintMesh(tessellateFill(pixels), fill->color, state.nested({}, fill->alpha));
        }
        if (const auto& line = figure.line) {
            // The points are already in pixels, so the thickness must be scaled to match. Painted
            // after the fill, the line covers its edge.
            painter.paintMesh(tessellateStroke(pixels, figure.closed, line->thickness * meanScale(state.transform)),
                              line->ink.color, state.nested({}, line->ink.alpha));
        }
    }
}

} // namespace zubble
