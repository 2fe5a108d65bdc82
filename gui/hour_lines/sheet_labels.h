// Labels on the dial sheet: each in free space beside the line it names,
// clear of every line and of each other. No line is cut for a label: a
// template pricked through must carry every piece of every line.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <limits>
#include <vector>

#include "gui/hour_lines/dial_sheet.h"

double PathLength(const std::vector<QPointF>& path);

// The lines of the sheet by place, so that a label's box is tested against
// the few pieces near it.
class LineIndex {
public:
    LineIndex(QRectF area, double cellSize);

    // A line `width` mm wide; labelled lines give their group (hours, date
    // lines ...) and their number in it.
    void Add(const std::vector<QPointF>& points, double width, int group = -1, int owner = -1);
    // Some line comes nearer to the box than `clearance` (beyond its half width).
    bool Touches(const QRectF& box, double clearance) const;
    // The segment from a to b meets a line farther than `skip` from a.
    bool Crosses(QPointF a, QPointF b, double skip) const;

    // The number of the line of `group` nearest to p within `radius`, -1 for none.
    int NearestOwner(QPointF p, int group, double radius) const;

    // Pieces held; the ones added after that many are taken out again.
    std::size_t Size() const { return segments_.size(); }
    void Truncate(std::size_t size);

private:
    struct Segment {
        QPointF A, B;
        double HalfWidth;
        int Group, Owner;
    };
    void AddSegment(const Segment& segment);
    // The cells a box covers, clamped to the grid; false when it misses the grid.
    bool CellRange(const QRectF& box, int& x0, int& y0, int& x1, int& y1) const;

    QRectF area_;
    double cell_;
    int columns_, rows_;
    std::vector<Segment> segments_;
    std::vector<std::vector<int>> cells_;  // indices into segments_
    double widest_ = 0;                    // half the widest line
};

// What a label names and where it may stand.
struct LabelRequest {
    QString Text;
    double Height;  // mm, the size wanted
    bool Bold;
    SheetPen Pen;
    // The line it names, from the end where the label belongs; the label
    // stands beside it up to Reach mm along it, or beyond its first point.
    std::vector<QPointF> Path;
    double Reach = std::numeric_limits<double>::infinity();
    // From the first point, the side beyond the line's end (unit); null
    // when the label stands only beside the line.
    QPointF Beyond;
    // The radius of a marker at the first point that the label stands off.
    double Around = 0;
    // How far it may shrink before it stands away from its line, and
    // whether it then may with a leader.
    double SmallestScale = 0.6;
    bool Leader = false;
    // The line it names in the index (group and number): a label without a
    // leader stands nearer to it than to any other line of the group.
    int Group = -1, Owner = -1;
};

class LabelPlacer {
public:
    // Labels stay inside `face`, clear of the lines of `lines`, or beyond
    // its edge.
    LabelPlacer(DialSheet& sheet, QRectF face, LineIndex& lines) : sheet_(sheet), area_(face), lines_(lines) {}

    // The first free place by preference: at the full size beyond the
    // line's end, then beside the line from that end on; then the same at
    // smaller sizes; then, when allowed, a little away with a leader.
    // False when there is no free place.
    bool Place(const LabelRequest& request);

    // Just outside the face, beyond the point `end` of the face's edge where
    // the line leaves it in the unit direction `direction`; smaller when a
    // neighbour is in the way, down to the request's smallest size.
    bool PlaceBeyondFace(const LabelRequest& request, QPointF end, QPointF direction);

    // What has been placed so far, and taking back what was placed since.
    struct Mark {
        std::size_t Texts, Strokes, Boxes, Lines;
    };
    Mark Marked() const;
    void Undo(const Mark& mark);

private:
    bool PlaceNear(const LabelRequest& r, double height);
    bool PlaceWithLeader(const LabelRequest& r, double height);
    bool Free(const QRectF& box, double gap) const;
    bool Nearest(const LabelRequest& r, const QRectF& box) const;
    void Put(const LabelRequest& r, const QRectF& box);

    DialSheet& sheet_;
    QRectF area_;
    LineIndex& lines_;
    std::vector<QRectF> boxes_;  // the character cells of the labels placed
};

// The gap a label of this height keeps from lines and other labels, mm.
double LabelClearance(double height);
