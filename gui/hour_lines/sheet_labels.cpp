/*
 * Finds a free place for each label of the dial sheet and appends its text, and a leader stroke if
 * it needs one, to the sheet. LabelPlacer walks candidate boxes in order of preference and takes
 * the first that passes, so labels placed earlier limit the later ones. Each candidate is tested
 * against the boxes already placed and, inside the face, against LineIndex, a grid of cells that
 * holds the lines cut into short pieces. Lines have to be in the index before labels are placed,
 * because adding a line does not test it against existing labels. Marked and Undo roll a group of
 * placements back by cutting the lists to their former sizes.
 */
#include "gui/hour_lines/sheet_labels.h"

#include "gui/hour_lines/sheet_style.h"
#include "hour_angles/dial_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double PathLength(const std::vector<QPointF>& path)
{
    double length = 0;
    // Starting at the second point gives an empty path or a single point the length 0.
    for (std::size_t i = 1; i < path.size(); ++i)
        length += std::hypot(path[i].x() - path[i - 1].x(), path[i].y() - path[i - 1].y());
    return length;
}

// The gap grows with the text but stays at least half a millimetre: a height of 10 gives 1.2,
// while a height of 4 would give 0.48 and gets 0.5.
double LabelClearance(double height) { return std::max(0.5, 0.12 * height); }

namespace {

double LeaderWidth() { return StyleOf(SheetPen::Leader).Width; }

double Length(QPointF p) { return std::hypot(p.x(), p.y()); }
// A null vector stays null instead of being divided by zero; callers use that to recognise a path
// without a direction.
QPointF Unit(QPointF p)
{
    const double l = Length(p);
    return l > 0 ? p / l : QPointF();
}
// The sheet's y runs down, so a positive angle turns clockwise as seen on the sheet: (1, 0) turned
// by 90 degrees becomes (0, 1), which points down.
QPointF Rotated(QPointF p, double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    return {p.x() * std::cos(a) - p.y() * std::sin(a), p.x() * std::sin(a) + p.y() * std::cos(a)};
}
double Cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }
double Dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

// Points and directions along a path by their distance from its first
// point; the labels try many places along long curves.
class Walk {
public:
    // Only a reference to the path is kept, so the path must outlive the walk. lengths_[i] is the
    // distance from the first point to point i, so both lists have the same size for any path that
    // is not empty.
    explicit Walk(const std::vector<QPointF>& path) : path_(path), lengths_{0}
    {
        for (std::size_t i = 1; i < path.size(); ++i)
            lengths_.push_back(lengths_.back() + Length(path[i] - path[i - 1]));
    }

    double Total() const { return lengths_.back(); }

    QPointF At(double distance) const
    {
        // With lengths 0, 3 and 7 a distance of 5 falls in the segment ending at point 2, and t is
        // (5 - 3) / 4 = 0.5. Distances before the start or past the end are clamped to the first
        // or last point.
        const std::size_t i = SegmentAt(distance);
        if (i == 0)
            return path_.front();
        const double l = lengths_[i] - lengths_[i - 1];
        const double t = l > 0 ? std::clamp((distance - lengths_[i - 1]) / l, 0.0, 1.0) : 0;
        return path_[i - 1] + (path_[i] - path_[i - 1]) * t;
    }

    // Unit; null for a path of one point.
    QPointF Direction(double distance) const
    {
        std::size_t i = SegmentAt(distance);
        // A segment of no length has the direction of its neighbours.
        while (i > 0 && i + 1 < lengths_.size() && lengths_[i] == lengths_[i - 1])
            ++i;
        // Reached with an empty segment only when no later one has a length, so the search goes
        // back. If all points coincide the result is null, as for a single point.
        while (i > 1 && lengths_[i] == lengths_[i - 1])
            --i;
        return i == 0 ? QPointF() : Unit(path_[i] - path_[i - 1]);
    }

private:
    // The end point of the segment holding `distance`; 0 for a single point.
    std::size_t SegmentAt(double distance) const
    {
        if (lengths_.size() < 2)
            return 0;
        // The search starts at index 1 because a segment is named by its end point. A distance
        // exactly on a point belongs to the segment ending there, and one past the end yields the
        // end iterator, which the next line brings back to the last segment.
        const auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), distance);
        return std::min<std::size_t>(it - lengths_.begin(), lengths_.size() - 1);
    }

    const std::vector<QPointF>& path_;
    std::vector<double> lengths_;
};

// From a box's centre to its edge in the unit direction `d`.
double ToEdge(QPointF d, double width, double height)
{
    // The ray leaves the box through whichever pair of sides it reaches first. For a box 10 by 4
    // and the direction (0.6, 0.8) the sides give 8.33 and 2.5, so the result is 2.5. A component
    // near zero never reaches its sides and is left out; a null direction gives 0.
    double to = std::numeric_limits<double>::infinity();
    if (std::fabs(d.x()) > 1e-12)
        to = std::min(to, width / 2 / std::fabs(d.x()));
    if (std::fabs(d.y()) > 1e-12)
        to = std::min(to, height / 2 / std::fabs(d.y()));
    return std::isfinite(to) ? to : 0;
}

// Half the box's extent across a line whose unit normal is `n`.
double HalfAcross(QPointF n, double width, double height)
{
    // For a box 10 by 4 this is 2 across a horizontal line and 3 + 1.6 = 4.6 across a line with
    // the normal (0.6, 0.8). A centre that far from the line leaves the box just touching it.
    return width / 2 * std::fabs(n.x()) + height / 2 * std::fabs(n.y());
}

bool SegmentMeetsBox(QPointF a, QPointF b, const QRectF& box)
{
    // Only the answer whether anything remains inside the box is used; the clipped ends are
    // dropped.
    Point2 from{}, to{};
    return ClipSegment({a.x(), a.y()}, {b.x(), b.y()}, {box.left(), box.top(), box.right(), box.bottom()}, from, to);
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double l2 = Dot(d, d);
    // The foot of the perpendicular is clamped to the segment, so past an end the distance is to
    // that end. A segment of no length counts as its first point.
    const double t = l2 > 0 ? std::clamp(Dot(p - a, d) / l2, 0.0, 1.0) : 0;
    return Length(p - a - d * t);
}

// Distance between two segments: zero when they cross.
double SegmentDistance(QPointF a, QPointF b, QPointF c, QPointF d)
{
    const double d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const double d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    // The strict signs catch only a true crossing. Segments that touch or overlap fall through to
    // the end point distances, where one of them comes out as zero; for segments that do not meet,
    // the shortest distance always involves an end point as well.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return 0;
    return std::min({DistanceToSegment(a, c, d), DistanceToSegment(b, c, d), DistanceToSegment(c, a, b),
                     DistanceToSegment(d, a, b)});
}

QPointF NearestOnBox(const QRectF& box, QPointF p)
{
    return {std::clamp(p.x(), box.left(), box.right()), std::clamp(p.y(), box.top(), box.bottom())};
}

// Sizes tried before a label stands away from its line, and with a leader.
constexpr double NearScales[] = {1.0, 0.85, 0.72, 0.6, 0.5, 0.42, 0.35, 0.28, 0.22};
// No label shrinks below this, mm.
constexpr double SmallestHeight = 2.5;
constexpr double LeaderScales[] = {1.0, 0.8, 0.65};
// A leader leaves its line at least this steeply (degrees), so that it
// does not pass for a piece of it.
constexpr double LeaderSteepness = 35;
// Between a label beyond the face and the face's outline, mm.
constexpr double OffOutline = 0.4;

} // namespace

// The members are initialised in the order of their declaration, and the grid's counts need cell_
// first. The lower limit on the cell size avoids division by zero and a huge grid; a width of 100
// with cells of 8 gives 13 columns.
LineIndex::LineIndex(QRectF area, double cellSize)
    : area_(area), cell_(std::max(cellSize, 0.5)),
      columns_(std::max(1, static_cast<int>(std::ceil(area.width() / cell_)))),
      rows_(std::max(1, static_cast<int>(std::ceil(area.height() / cell_)))),
      cells_(static_cast<std::size_t>(columns_) * rows_)
{
}

bool LineIndex::CellRange(const QRectF& box, int& x0, int& y0, int& x1, int& y1) const
{
    // A box that only touches the area still counts. One that reaches over the edge is clamped to
    // the border cells below, and on false the four outputs are left as they were.
    if (box.right() < area_.left() || box.left() > area_.right() || box.bottom() < area_.top() ||
        box.top() > area_.bottom())
        return false;
    x0 = std::clamp(static_cast<int>(std::floor((box.left() - area_.left()) / cell_)), 0, columns_ - 1);
    x1 = std::clamp(static_cast<int>(std::floor((box.right() - area_.left()) / cell_)), 0, columns_ - 1);
    y0 = std::clamp(static_cast<int>(std::floor((box.top() - area_.top()) / cell_)), 0, rows_ - 1);
    y1 = std::clamp(static_cast<int>(std::floor((box.bottom() - area_.top()) / cell_)), 0, rows_ - 1);
    return true;
}

void LineIndex::AddSegment(const Segment& segment)
{
    // The two ends may come in any order, so the rectangle is normalised before it is widened;
    // otherwise a negative width or height would upset the range of cells.
    const QRectF bounds = QRectF(segment.A, segment.B)
                              .normalized()
                              .adjusted(-segment.HalfWidth, -segment.HalfWidth, segment.HalfWidth, segment.HalfWidth);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!CellRange(bounds, x0, y0, x1, y1))
        return;
    // A piece outside the grid has already been dropped and does not count towards Size. The index
    // goes into every cell under the piece's bounds, and as indices only grow, each cell's list
    // stays ascending, which Truncate relies on.
    const int index = static_cast<int>(segments_.size());
    segments_.push_back(segment);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            cells_[static_cast<std::size_t>(y) * columns_ + x].push_back(index);
}

void LineIndex::Add(const std::vector<QPointF>& points, double width, int group, int owner)
{
    const double half = width / 2;
    // Queries widen their search by the widest line so that they visit enough cells. Truncate does
    // not lower this value, which costs a few more cells to look at but changes no answer.
    widest_ = std::max(widest_, half);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1], b = points[i];
        // Long segments in pieces of about a cell, so that each sits in few cells.
        const int pieces = std::max(1, static_cast<int>(std::ceil(Length(b - a) / cell_)));
        // A segment of 20 mm on cells of 8 mm becomes 3 pieces of 6.67 mm. Both ends of a piece
        // are computed from the original segment, so rounding does not add up along it.
        for (int k = 0; k < pieces; ++k)
            AddSegment({a + (b - a) * (double(k) / pieces), a + (b - a) * (double(k + 1) / pieces), half, group, owner});
    }
}

int LineIndex::NearestOwner(QPointF p, int group, double radius) const
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!CellRange(QRectF(p.x() - radius, p.y() - radius, 2 * radius, 2 * radius), x0, y0, x1, y1))
        return -1;
    int owner = -1;
    // Only a line strictly nearer than the radius is found, and on a tie the first one met wins. A
    // piece listed in several cells is merely measured again. Distances run to the line's middle,
    // without its width.
    double best = radius;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            for (const int index : cells_[static_cast<std::size_t>(y) * columns_ + x]) {
                const Segment& s = segments_[index];
                if (s.Group != group)
                    continue;
                const double d = DistanceToSegment(p, s.A, s.B);
                if (d < best) {
                    best = d;
                    owner = s.Owner;
                }
            }
    return owner;
}

void LineIndex::Truncate(std::size_t size)
{
    if (size >= segments_.size())
        return;
    // Each cell lists its pieces in the order they came.
    for (std::vector<int>& cell : cells_)
        while (!cell.empty() && static_cast<std::size_t>(cell.back()) >= size)
            cell.pop_back();
    segments_.resize(size);
}

bool LineIndex::Touches(const QRectF& box, double clearance) const
{
    const double reach = clearance + widest_;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!CellRange(box.adjusted(-reach, -reach, reach, reach), x0, y0, x1, y1))
        return false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            for (const int index : cells_[static_cast<std::size_t>(y) * columns_ + x]) {
                const Segment& s = segments_[index];
                const double grow = clearance + s.HalfWidth;
                // Most pieces of a cell pass by the box: their bounds tell.
                if (std::max(s.A.x(), s.B.x()) < box.left() - grow || std::min(s.A.x(), s.B.x()) > box.right() + grow ||
                    std::max(s.A.y(), s.B.y()) < box.top() - grow || std::min(s.A.y(), s.B.y()) > box.bottom() + grow)
                    continue;
                if (SegmentMeetsBox(s.A, s.B, box.adjusted(-grow, -grow, grow, grow)))
                    return true;
            }
    return false;
}

bool LineIndex::Crosses(QPointF a, QPointF b, double skip) const
{
    const double length = Length(b - a);
    // A segment no longer than the skipped part has nothing left to test; returning here also
    // keeps the division below from a length of zero.
    if (length <= skip)
        return false;
    const QPointF from = a + (b - a) * (skip / length);
    const double reach = widest_ + LeaderWidth();
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!CellRange(QRectF(from, b).normalized().adjusted(-reach, -reach, reach, reach), x0, y0, x1, y1))
        return false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            for (const int index : cells_[static_cast<std::size_t>(y) * columns_ + x]) {
                const Segment& s = segments_[index];
                // Half the leader's width would already mean contact; using the full width leaves
                // another half of it as space between the two strokes.
                if (SegmentDistance(from, b, s.A, s.B) <= s.HalfWidth + LeaderWidth())
                    return true;
            }
    return false;
}

bool LabelPlacer::Free(const QRectF& box, double gap) const
{
    if (!area_.contains(box))
        return false;
    // Only the new label's gap is added, not the neighbour's, so the space between two labels
    // follows from the height of the later one.
    const QRectF spaced = box.adjusted(-gap, -gap, gap, gap);
    for (const QRectF& other : boxes_)
        if (other.intersects(spaced))
            return false;
    return !lines_.Touches(box, gap);
}

bool LabelPlacer::Nearest(const LabelRequest& r, const QRectF& box) const
{
    if (r.Group < 0)
        return true;
    // A label nearer to a neighbouring line of the same group would be read as naming that line.
    // The search radius grows with the label, and when no line of the group lies within it the
    // place is accepted.
    const int owner = lines_.NearestOwner(box.center(), r.Group, box.width() + box.height());
    return owner < 0 || owner == r.Owner;
}

void LabelPlacer::Put(const LabelRequest& r, const QRectF& box)
{
    // The text and its box are added together, so that later labels keep clear of this one and
    // Undo can take both back.
    sheet_.Texts.push_back({box.topLeft(), box.height(), r.Bold, r.Text, r.Pen});
    boxes_.push_back(box);
}

bool LabelPlacer::PlaceNear(const LabelRequest& r, double height)
{
    const double width = SheetTextWidth(r.Text, height, r.Bold);
    const double gap = LabelClearance(height);
    const auto tryAt = [&](QPointF centre) {
        const QRectF box(centre.x() - width / 2, centre.y() - height / 2, width, height);
        if (!Free(box, gap) || !Nearest(r, box))
            return false;
        Put(r, box);
        return true;
    };
    const QPointF first = r.Path.front();
    const Walk walk(r.Path);
    // A path of one point, or a Reach of 0, makes this a label for a point: it is tried all around
    // and farther out, but not beside a line.
    const double length = std::min(walk.Total(), r.Reach);
    const bool atPoint = length <= 0;

    // Beyond the line's end: straight on first, then turning away to either side.
    if (!r.Beyond.isNull()) {
        static constexpr double LineTurns[] = {0, 25, -25, 50, -50, 75, -75};
        static constexpr double PointTurns[] = {0,    15,  -15, 30,  -30, 45,  -45, 60,   -60,  75,   -75,  90,
                                                -90,  105, -105, 120, -120, 135, -135, 150, -150, 165, -165, 180};
        const double* turns = atPoint ? PointTurns : LineTurns;
        const int count = atPoint ? std::size(PointTurns) : std::size(LineTurns);
        const double extras[] = {0, 0.3, 0.7, 1.2};
        for (int e = 0; e < (atPoint ? 4 : 2); ++e)
            for (int i = 0; i < count; ++i) {
                const QPointF d = Rotated(r.Beyond, turns[i]);
                // ToEdge puts the box's edge, not its centre, at the wanted distance. For a box 10
                // by 4 to the right of a point with no marker the centre lies 5 + 0.5 = 5.5 mm
                // away, and at the second distance 1.2 mm farther.
                if (tryAt(first + d * (ToEdge(d, width, height) + r.Around + gap + extras[e] * height)))
                    return true;
            }
    }
    // Beside the line, from its first point on, on either side.
    if (atPoint)
        return false;
    // Steps follow the text size, 1.2 mm for a height of 4, and have a lower limit so that small
    // text does not make the walk along a long curve endless.
    const double step = std::max(0.5, 0.3 * height);
    for (double t = 0; t <= length; t += step) {
        const QPointF at = walk.At(t);
        const QPointF tangent = walk.Direction(t);
        const QPointF normal(-tangent.y(), tangent.x());
        const double off = HalfAcross(normal, width, height) + gap;
        // Both sides are tried close to the line before either is tried a little farther off.
        for (const double extra : {0.0, 0.3 * height})
            for (const double side : {1.0, -1.0})
                if (tryAt(at + normal * (side * (off + extra))))
                    return true;
    }
    return false;
}

bool LabelPlacer::PlaceWithLeader(const LabelRequest& r, double height)
{
    const double width = SheetTextWidth(r.Text, height, r.Bold);
    const double gap = LabelClearance(height);
    const Walk walk(r.Path);
    const double length = std::min(walk.Total(), r.Reach);
    const double step = std::max(1.0, 1.5 * height);
    for (double t = 0; t <= length; t += step) {
        const QPointF at = walk.At(t);
        const QPointF tangent = walk.Direction(t);
        // At the first point the search fans out from the side beyond the line's end, if one is
        // given; elsewhere it starts square to the line. The sixteen turns then cover the full
        // circle, the last being 180 degrees.
        const QPointF start = !r.Beyond.isNull() && t == 0 ? r.Beyond : QPointF(-tangent.y(), tangent.x());
        for (const double away : {1.0, 1.8, 2.8, 4.0})
            for (int k = 0; k < 16; ++k) {
                // Alternating sides: 0, +22.5, -22.5, +45 ...
                const double turn = ((k + 1) / 2) * 22.5 * (k % 2 == 1 ? 1 : -1);
                const QPointF d = Rotated(start, turn);
                // Both vectors have unit length, so the cross product is the sine of the angle
                // between them. Starting square to the line, turns of 22.5 and 45 degrees pass,
                // while 67.5 leaves only 22.5 to the line and is skipped. A single point has no
                // tangent and allows every direction.
                if (!tangent.isNull() && std::fabs(Cross(tangent, d)) < std::sin(LeaderSteepness * std::numbers::pi / 180))
                    continue;
                const QPointF centre = at + d * (ToEdge(d, width, height) + r.Around + gap + away * height);
                const QRectF box(centre.x() - width / 2, centre.y() - height / 2, width, height);
                // Nearest is not asked here, because the leader itself shows which line is meant.
                if (!Free(box, gap))
                    continue;
                // The leader stops half a gap short of the text, at the point of that widened box
                // nearest to the line.
                const QPointF end = NearestOnBox(box.adjusted(-gap / 2, -gap / 2, gap / 2, gap / 2), at);
                // The leader starts on the line it names, which would otherwise count as crossed.
                // The test begins 1 mm beyond the marker; at the flattest angle of 35 degrees that
                // is about 0.57 mm off a straight line.
                const double skip = r.Around + 1.0;
                if (lines_.Crosses(at, end, skip))
                    continue;
                const bool throughLabel = std::any_of(boxes_.begin(), boxes_.end(), [&](const QRectF& other) {
                    return SegmentMeetsBox(at, end, other.adjusted(-gap / 2, -gap / 2, gap / 2, gap / 2));
                });
                if (throughLabel)
                    continue;
                // The check ran from the line itself, but the stroke is drawn only from the
                // marker's rim.
                const QPointF from = at + Unit(end - at) * r.Around;
                sheet_.Strokes.push_back({SheetPen::Leader, {from, end}});
                // Indexed like a line, the leader is avoided by later labels and leaders. It
                // carries the group and number of its line, so a neighbour's label standing nearer
                // to it is refused by Nearest.
                lines_.Add({from, end}, LeaderWidth(), r.Group, r.Owner);
                Put(r, box);
                return true;
            }
    }
    return false;
}

LabelPlacer::Mark LabelPlacer::Marked() const
{
    // Placing only appends to these four lists, so their sizes are enough to describe the state.
    return {sheet_.Texts.size(), sheet_.Strokes.size(), boxes_.size(), lines_.Size()};
}

void LabelPlacer::Undo(const Mark& mark)
{
    // The minimum keeps resize from filling a list with empty entries when it is already shorter
    // than the mark, as after an older mark has been undone.
    sheet_.Texts.resize(std::min(sheet_.Texts.size(), mark.Texts));
    sheet_.Strokes.resize(std::min(sheet_.Strokes.size(), mark.Strokes));
    boxes_.resize(std::min(boxes_.size(), mark.Boxes));
    lines_.Truncate(mark.Lines);
}

bool LabelPlacer::PlaceBeyondFace(const LabelRequest& r, QPointF end, QPointF direction)
{
    // The outward normal of the edge the line ends on.
    const double toEdge[] = {std::fabs(end.x() - area_.left()), std::fabs(end.x() - area_.right()),
                             std::fabs(end.y() - area_.top()), std::fabs(end.y() - area_.bottom())};
    const QPointF normals[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // On a face 200 by 100 from the origin, an end at (200, 40) has the distances 200, 0, 40 and
    // 60, which selects the right edge and the normal (1, 0). At a corner the first of the equal
    // edges in the list wins.
    const QPointF normal = normals[std::min_element(std::begin(toEdge), std::end(toEdge)) - std::begin(toEdge)];
    // On along the line when it leaves the face steeply enough, else straight out.
    std::vector<QPointF> ways;
    // 0.35 admits directions up to about 69 degrees from the normal. It also bounds the division
    // by Dot(way, normal) below, which would send the label far away for a line running nearly
    // along the edge.
    if (Dot(direction, normal) > 0.35)
        ways.push_back(Unit(direction));
    ways.push_back(normal);
    // Beyond the face no line runs but its outline: a hair off that is enough.
    const double off = StyleOf(SheetPen::Face).Width / 2 + OffOutline;
    const QRectF keepOff = area_.adjusted(-off, -off, off, off);
    const QPointF alongEdge(-normal.y(), normal.x());
    // Centred on the line's end at any size first; only then moved along the
    // edge, and never so far that the end leaves the label's span.
    for (const bool moved : {false, true})
        for (const double scale : NearScales) {
            // The scales fall, so the first one too small ends the loop. A height of 4 stops after
            // 0.72, since 0.6 would give 2.4 mm. The full size is allowed however small it is, and
            // the tiny tolerance keeps a scale equal to the limit from being lost to rounding.
            if (scale < r.SmallestScale - 1e-9 || (scale < 1 && r.Height * scale < SmallestHeight))
                break;
            const double height = r.Height * scale;
            const double width = SheetTextWidth(r.Text, height, r.Bold);
            const double gap = LabelClearance(height);
            for (const QPointF& way : ways) {
                const auto boxAt = [&](double out, double aside) {
                    const QPointF centre = end + way * out + alongEdge * aside;
                    return QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height);
                };
                // The nearest place clear of the face.
                double out = (HalfAcross(normal, width, height) + off) / Dot(way, normal) + 1e-6;
                // The limit on the distance ends the search in any case; a box that still meets
                // the face is then refused below.
                while (boxAt(out, 0).intersects(keepOff) && out < 2 * (width + height))
                    out += 0.05 * height;
                // The label's extent along the edge is its height at the left and right edges and
                // its width at the top and bottom. A label 10 wide below the face moves by 2 or 4
                // mm, less than its half width of 5.
                const double span = std::fabs(alongEdge.x()) * width + std::fabs(alongEdge.y()) * height;
                const std::vector<double> asides =
                    moved ? std::vector<double>{0.2 * span, -0.2 * span, 0.4 * span, -0.4 * span} : std::vector<double>{0};
                for (const double aside : asides) {
                    const QRectF box = boxAt(out, aside);
                    const QRectF spaced = box.adjusted(-gap, -gap, gap, gap);
                    // Free cannot be used here, as it demands a box inside the face. Other labels
                    // are still kept off by the gap, including those placed beyond the face
                    // before.
                    if (box.intersects(keepOff) || !Nearest(r, box) ||
                        std::any_of(boxes_.begin(), boxes_.end(), [&](const QRectF& o) { return o.intersects(spaced); }))
                        continue;
                    Put(r, box);
                    return true;
                }
            }
        }
    return false;
}

bool LabelPlacer::Place(const LabelRequest& r)
{
    // The placing methods take the path's first point without asking, so an empty path has to be
    // refused here.
    if (r.Path.empty() || r.Text.isEmpty())
        return false;
    for (const double scale : NearScales)
        if (scale >= r.SmallestScale - 1e-9 && (scale == 1 || r.Height * scale >= SmallestHeight) &&
            PlaceNear(r, r.Height * scale))
            return true;
    // Leaders come only after every permitted size has failed close to the line. A scale below the
    // request's limit is raised to it: with a limit of 0.72 the sizes are 1, 0.8 and 0.72.
    if (r.Leader)
        for (const double scale : LeaderScales)
            if (PlaceWithLeader(r, r.Height * std::max(scale, r.SmallestScale)))
                return true;
    // Failed attempts change neither the sheet nor the index, so the caller has nothing to undo
    // for this label.
    return false;
}
