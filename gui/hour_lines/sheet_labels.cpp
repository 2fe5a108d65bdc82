/*
 * Measures along polylines and cuts them open where labels sit. LabelPlacer walks a path with
 * PathLength and PointAlong to find room for a text; CutOut then takes a line and the boxes of the
 * placed labels and returns the visible pieces, asking InsideRange for the hidden share of each
 * segment. Cutting has to follow the last label, or a line would run through a text placed later.
 */
#include "gui/hour_lines/sheet_labels.h"

#include "gui/hour_lines/sheet_style.h"
#include "hour_angles/dial_geometry.h"

#include <algorithm>
#include <cmath>

double PathLength(const std::vector<QPointF>& path)
{
    double length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += std::hypot(path[i].x() - path[i - 1].x(), path[i].y() - path[i - 1].y());
    return length;
}

// The point `distance` along the path from its first point.
QPointF PointAlong(const std::vector<QPointF>& path, double distance)
{
    for (std::size_t i = 1; i < path.size(); ++i) {
        const QPointF d = path[i] - path[i - 1];
        const double l = std::hypot(d.x(), d.y());
        if (distance <= l && l > 0)
            return path[i - 1] + d * (distance / l);
        // With segments of 10 and 5 and a distance of 12, 2 remains here and the point lies 2/5
        // along the second.
        distance -= l;
    }
    // A distance beyond the end gives the last point; the path must not be empty.
    return path.back();
}

namespace {

// Parameter range [t0, t1] of a -> b inside the box; false when it misses.
bool InsideRange(QPointF a, QPointF b, const QRectF& box, double& t0, double& t1)
{
    const Point2 p{a.x(), a.y()};
    const Point2 q{b.x(), b.y()};
    Point2 from{}, to{};
    if (!ClipSegment(p, q, {box.left(), box.top(), box.right(), box.bottom()}, from, to))
        return false;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // Dividing by the longer axis avoids a zero or tiny divisor on upright and level segments.
    const bool alongX = std::fabs(dx) >= std::fabs(dy);
    const double d = alongX ? dx : dy;
    // Both ends coincide inside the box, so the whole segment counts as hidden.
    if (d == 0) {
        t0 = 0;
        t1 = 1;
        return true;
    }
    t0 = ((alongX ? from.X - p.X : from.Y - p.Y)) / d;
    t1 = ((alongX ? to.X - p.X : to.Y - p.Y)) / d;
    if (t0 > t1)
        std::swap(t0, t1);
    return true;
}

} // namespace

// The parts of a polyline outside every box.
std::vector<std::vector<QPointF>> CutOut(const std::vector<QPointF>& points, const std::vector<QRectF>& boxes)
{
    std::vector<std::vector<QPointF>> pieces;
    // True while the last piece reaches the end of the previous segment, so that the next one can
    // extend it.
    bool open = false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1], b = points[i];
        const QRectF bounds = QRectF(a, b).normalized();
        std::vector<std::pair<double, double>> holes;
        for (const QRectF& box : boxes) {
            if (bounds.right() < box.left() || bounds.left() > box.right() || bounds.bottom() < box.top() ||
                bounds.top() > box.bottom())
                continue;
            double t0 = 0, t1 = 0;
            if (InsideRange(a, b, box, t0, t1))
                holes.emplace_back(t0, t1);
        }
        std::sort(holes.begin(), holes.end());
        // Everything before t is dealt with: holes 0.2 to 0.5 and 0.4 to 0.7 leave 0 to 0.2 and
        // 0.7 to 1.
        double t = 0;
        const auto keep = [&](double from, double to) {
            if (to - from <= 1e-9)
                return;
            const QPointF p = a + (b - a) * from, q = a + (b - a) * to;
            if (!open || from > 0)
                pieces.push_back({p});
            pieces.back().push_back(q);
            open = to >= 1;
        };
        for (const auto& hole : holes) {
            if (hole.first > t)
                keep(t, hole.first);
            else if (t == 0)
                open = false;
            t = std::max(t, hole.second);
            if (t >= 1)
                open = false;
        }
        if (t < 1)
            keep(t, 1);
        else
            open = false;
    }
    std::erase_if(pieces, [](const std::vector<QPointF>& piece) { return piece.size() < 2; });
    return pieces;
}

