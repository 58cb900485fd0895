#pragma once

#include "platform/display/display_object.h"
#include "platform/gpu/bitmap.h"

#include <vector>

namespace zubble {

/// Filled and stroked figures with smooth edges, at any scale. A figure takes the fill and the line style that are
/// set when it is drawn, and lies on top of the earlier ones.
class VectorShape final : public DisplayObject {
public:
    void beginFill(Rgb color, double fillAlpha = 1);
    /// Closes the path that is being filled.
    void endFill();
    /// A thickness that is not above 0 (or is not a number) draws no lines.
    void lineStyle(double thickness = 0, Rgb color = 0, double lineAlpha = 1);

    void drawRect(double left, double top, double width, double height);
    void drawRoundRect(double left, double top, double width, double height, double cornerRadius);
    void drawCircle(double centerX, double centerY, double radius);

    /// Starts a path. A filled path may be concave, but must not cross itself.
    void moveTo(double toX, double toY);
    void lineTo(double toX, double toY);

    /// Removes every figure and forgets the fill and the line style.
    void clear();

    std::optional<Rect> measure(const Affine& map) const override;
    void paint(Painter& painter, const PaintState& state) const override;

private:
    struct Ink {
        Rgb color;
        double alpha;
    };

    struct Line {
        Ink ink;
        double thickness;
    };

    struct Figure {
        std::vector<Point> points;
        std::optional<Ink> fill;
        std::optional<Line> line;
        bool closed = false;
    };

    void addClosedFigure(std::vector<Point> points);

    std::vector<Figure> _figures;
    std::optional<Ink> _fill;
    std::optional<Line> _line;
    Point _pen{0};
    /// `lineTo` goes on with the last figure.
    bool _pathOpen = false;
};

using VectorShapePtr = std::shared_ptr<VectorShape>;

} // namespace zubble
