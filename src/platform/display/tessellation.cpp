#include "platform/display/tessellation.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <numeric>

namespace zubble {
namespace {

constexpr double HALF_PIXEL = 0.5;
/// Points closer than this many pixels are one point.
constexpr double SAME_POINT = 1e-3;
/// How far a sharp corner may stick out, in half thicknesses.
constexpr double MITRE_LIMIT = 3;

void dropRepeatedPoints(std::vector<Point>& path, bool closed) {
    const auto same = [](Point first, Point second) { return glm::distance(first, second) < SAME_POINT; };
    path.erase(std::unique(path.begin(), path.end(), same), path.end());
    if (closed && path.size() > 1 && same(path.front(), path.back())) {
        path.pop_back();
    }
}

/// The unit vector to the left of a step, which is outwards on a clockwise outline.
Point leftOf(Point step) {
    return glm::normalize(Point(step.y, -step.x));
}

/// The unit vectors to the left of the two edges that meet at a point of a path.
struct Joint {
    Point before;
    Point after;

    Point mean() const { return (before + after) / 2.0; }
    bool tooSharp() const { return glm::length(mean()) * MITRE_LIMIT < 1; }
    /// Moving the point by this moves both edges one pixel to their left; less when the corner is too sharp.
    Point mitre() const { return mean() / std::max(glm::dot(mean(), mean()), 1 / (MITRE_LIMIT * MITRE_LIMIT)); }
};

/// The end of an open path counts as a straight joint.
Joint jointAt(const std::vector<Point>& path, std::size_t index, bool closed) {
    const std::size_t count = path.size();
    const Point arriving = path[index] - path[(index + count - 1) % count];
    const Point leaving = path[(index + 1) % count] - path[index];
    return {leftOf(closed || index > 0 ? arriving : leaving), leftOf(closed || index + 1 < count ? leaving : arriving)};
}

/// The corners are rows of `rowLength` across a path; this fills the strip between two of the rows.
void joinRows(CoverageMesh& mesh, int rowLength, int firstRow, int secondRow) {
    for (int lane = 0; lane + 1 < rowLength; ++lane) {
        const int first = firstRow * rowLength + lane;
        const int second = secondRow * rowLength + lane;
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, second, second, first + 1, second + 1});
    }
}

void makeClockwise(std::vector<Point>& outline) {
    double area = 0;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        area += signedArea(outline[index], outline[(index + 1) % outline.size()]);
    }
    if (area < 0) {
        std::ranges::reverse(outline);
    }
}

using Triangle = std::array<int, 3>;

bool isEar(const std::vector<Point>& outline, const std::vector<int>& remaining, Triangle triangle) {
    const Point a = outline[triangle[0]];
    const Point b = outline[triangle[1]];
    const Point c = outline[triangle[2]];
    const auto intrudes = [&](int index) {
        const Point point = outline[index];
        return signedArea(a - c, point - c) >= 0 && signedArea(b - a, point - a) > 0 &&
               signedArea(c - b, point - b) > 0;
    };
    return signedArea(b - a, c - b) >= 0 && std::ranges::none_of(remaining, intrudes);
}

/// Cuts corners off a clockwise outline until none is left.
std::vector<Triangle> clipEars(const std::vector<Point>& outline) {
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<Triangle> triangles;
    std::size_t tip = 0;
    // An outline that crosses itself can run out of ears.
    for (std::size_t misses = 0; remaining.size() >= 3 && misses < remaining.size(); ++tip) {
        const std::size_t count = remaining.size();
        tip %= count;
        const Triangle triangle{remaining[(tip + count - 1) % count], remaining[tip], remaining[(tip + 1) % count]};
        if (isEar(outline, remaining, triangle)) {
            triangles.push_back(triangle);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(tip));
            misses = 0;
        } else {
            ++misses;
        }
    }
    return triangles;
}

} // namespace

CoverageMesh tessellateFill(std::vector<Point> outline) {
    constexpr int ROW_LENGTH = 2;
    CoverageMesh mesh;
    dropRepeatedPoints(outline, true);
    const int count = static_cast<int>(outline.size());
    if (count < 3) {
        return mesh;
    }
    makeClockwise(outline);
    for (int index = 0; index < count; ++index) {
        const Point outwards = jointAt(outline, index, true).mitre() * HALF_PIXEL;
        mesh.corners.push_back({outline[index] - outwards, 1});
        mesh.corners.push_back({outline[index] + outwards, 0});
        joinRows(mesh, ROW_LENGTH, index, (index + 1) % count);
    }
    for (const Triangle& triangle : clipEars(outline)) {
        for (const int index : triangle) {
            mesh.indices.push_back(index * ROW_LENGTH);
        }
    }
    return mesh;
}

CoverageMesh tessellateStroke(std::vector<Point> path, bool closed, double thickness) {
    constexpr int ROW_LENGTH = 4;
    CoverageMesh mesh;
    dropRepeatedPoints(path, closed);
    if (path.size() < 2) {
        return mesh;
    }
    // A line thinner than a pixel is drawn a pixel wide, and fainter.
    const double core = std::max(0.0, thickness / 2 - HALF_PIXEL);
    const double rim = core + 2 * HALF_PIXEL;
    const auto addRow = [&](Point center, Point left, double coverage) {
        mesh.corners.insert(mesh.corners.end(), {{center + left * rim, 0},
                                                 {center + left * core, coverage},
                                                 {center - left * core, coverage},
                                                 {center - left * rim, 0}});
    };
    const double coverage = std::min(1.0, thickness);
    for (std::size_t index = 0; index < path.size(); ++index) {
        const Joint joint = jointAt(path, index, closed);
        if (!closed && (index == 0 || index + 1 == path.size())) {
            const Point forwards = Point(-joint.after.y, joint.after.x) * HALF_PIXEL;
            addRow(path[index] - forwards, joint.after, index == 0 ? 0 : coverage);
            addRow(path[index] + forwards, joint.after, index == 0 ? coverage : 0);
        } else if (joint.tooSharp()) {
            addRow(path[index], joint.before, coverage);
            addRow(path[index], joint.after, coverage);
        } else {
            addRow(path[index], joint.mitre(), coverage);
        }
    }
    const int rows = static_cast<int>(mesh.corners.size()) / ROW_LENGTH;
    for (int row = closed ? 0 : 1; row < rows; ++row) {
        joinRows(mesh, ROW_LENGTH, (row + rows - 1) % rows, row);
    }
    return mesh;
}

} // namespace zubble
