/*
 * Turns a computed DialDrawing into a flat sheet of strokes and texts in millimetres, y downward,
 * and then renders that sheet to screen, SVG, PDF or tiled pages. BuildDialSheet does the layout:
 * it holds the dial's lines back, places the labels, and only then cuts the lines where labels
 * sit. PaintSheet draws the result through a QPainter and serves the SVG; DrawSheetOnCanvas draws
 * it on a print canvas in tenths of a millimetre and serves the PDF and the tiled print. Both
 * renderers take pens, dashes and font from the same helpers here, so a change of look belongs in
 * those helpers. Text is measured by the height of its character cell, not by its em.
 */
#include "hour_angles/dial_sheet.h"

#include "core/dial_state.h"
#include "printing/canvas.h"
#include "printing/qt_print_canvas.h"
#include "text/texts.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// A face every system here has (fonts-freefont-ttf); screen, SVG and the
// printed sheets measure and draw the same letters.
const char* const SheetFontFamily = "FreeSans";

// Printed sheets, page units (0.1 mm): margins for the crop marks, and the
// strip below the drawing for the sheet's number and its scale bar.
constexpr int SideMargin = 80;
constexpr int TopMargin = 80;
// Holds the sheet number (30 to 65 units below the drawing), the bar (102.5 to 117.5), its ticks
// (to 147.5) and the bar's label (157.5 to 192.5 at font height 35). Moving one of them means
// checking the others and this total.
constexpr int BottomStrip = 220;
// Gap and mark together reach 70 units outward, which must stay below the 80-unit margins at the
// sides and the top.
constexpr int CropGap = 20, CropLength = 50;
constexpr int StripIndent = 100;  // clear of the crop marks at the left corner
constexpr double ScaleBarLength = 100.0;  // mm
constexpr double ScaleBarThickness = 1.5;

// Widths are in sheet millimetres: PaintSheet uses them directly, DrawSheetOnCanvas multiplies
// them by 10 for page units.
struct PenStyle {
    double Width;  // mm
    LineDash Dash;
    QColor Colour;
};

// One table for both renderers. The print canvas gets only width and dash from it, while texts
// painted by PaintSheet take only the colour. The return after the switch covers a value outside
// the listed pens.
PenStyle StyleOf(SheetPen pen)
{
    switch (pen) {
    case SheetPen::Face: return {0.5, LineDash::Solid, Qt::black};
    case SheetPen::Hour: return {0.35, LineDash::Solid, Qt::black};
    case SheetPen::PartHour: return {0.18, LineDash::Solid, QColor(70, 70, 70)};
    case SheetPen::Noon: return {0.7, LineDash::Solid, QColor(175, 0, 0)};
    case SheetPen::Substyle: return {0.25, LineDash::DashDot, QColor(110, 110, 110)};
    case SheetPen::DateLine: return {0.3, LineDash::Solid, QColor(20, 80, 190)};
    case SheetPen::Marker: return {0.25, LineDash::Solid, Qt::black};
    case SheetPen::ScaleBar: return {ScaleBarThickness, LineDash::Solid, Qt::black};
    case SheetPen::Tick: return {0.2, LineDash::Solid, Qt::black};
    }
    return {0.25, LineDash::Solid, Qt::black};
}

// Dash patterns in mm, the same on screen, in SVG and on paper.
QList<qreal> DashLengths(LineDash dash)
{
    switch (dash) {
    case LineDash::Dashed: return {3.0, 2.0};
    case LineDash::DashDot: return {6.0, 1.5, 0.5, 1.5};
    case LineDash::Solid: break;
    }
    // An empty list means a solid line; PaintSheet then leaves the pen's dash pattern alone.
    return {};
}

// Without kerning and hinting the letter advances scale in proportion to the font size, so a width
// measured at 1000 pixels also holds for the small sizes drawn. The lower limit of 1 is there
// because Qt rejects a pixel size of zero.
QFont SheetFont(bool bold, int pixelSize)
{
    QFont font(QString::fromLatin1(SheetFontFamily));
    font.setBold(bold);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

// Em of the sheet font per height of its character cell, the print canvas'
// measure of a font.
double EmPerCell(bool bold)
{
    // Measured at 1000 pixels, where rounding hardly matters, the ratio serves for other sizes
    // too. If the cell came out 1250 high, the result would be 0.8: text in a 10 mm cell needs an
    // em of 8 mm.
    const QFontMetricsF metrics(SheetFont(bold, 1000));
    const double cell = metrics.ascent() + metrics.descent();
    return cell > 0 ? 1000 / cell : 1.0;
}

QString Tr(int row) { return QString::fromStdString(DrawingText(row)); }
QString Fixed(double value, int decimals)
{
    // No "-0.0" for a value that rounds to zero.
    const double rounded = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    // A value of -0.04 with one decimal rounds to negative zero, which compares equal to 0 and is
    // therefore replaced by plain 0.0 before formatting.
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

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
    // Takes whole segments off the distance until the rest falls within one. With segments of 10
    // and 5 mm and a distance of 12, 2 mm remain and the point lies 2/5 along the second. Repeated
    // points are skipped by the test for l > 0, which also prevents a division by zero. A distance
    // beyond the end gives the last point; the path must not be empty.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const QPointF d = path[i] - path[i - 1];
        const double l = std::hypot(d.x(), d.y());
        if (distance <= l && l > 0)
            return path[i - 1] + d * (distance / l);
        distance -= l;
    }
    return path.back();
}

// Labels sit on their line, inside the face and clear of each other; the
// lines are cut where a label sits, so that the text stays legible.
class LabelPlacer {
public:
    // Keeps a reference to the sheet and appends accepted labels straight to its Texts, so the
    // sheet must outlive the placer.
    LabelPlacer(DialSheet& sheet, QRectF area) : sheet_(sheet), area_(area) {}

    // Tries positions along the path from its first point, `start` mm in and
    // then on in small steps up to `reach` mm further. A label that must be
    // placed takes the first position inside the face when none is clear of
    // the others.
    bool Along(const std::vector<QPointF>& path, double start, const QString& text, double height, bool bold,
               SheetPen pen, bool mustPlace, double reach = std::numeric_limits<double>::infinity())
    {
        // With infinite reach the path's own length is the limit. When start already lies beyond
        // that limit the loops below try nothing, and even a label that must be placed is left
        // out.
        const double length = std::min(PathLength(path), start + reach);
        // A quarter of the label's height, but at least 0.5 mm: a 4 mm label moves on 1 mm at a
        // time.
        const double step = std::max(0.5, height * 0.25);
        // The first pass goes over the whole stretch looking for a clear position; only then does
        // the second accept an overlap. Testing both at each position would accept an overlap near
        // the start although a clear place lay further in.
        for (bool clear : {true, false}) {
            if (!clear && !mustPlace)
                break;
            for (double t = start; t <= length; t += step)
                if (TryAt(PointAlong(path, t), text, height, bold, pen, clear))
                    return true;
        }
        return false;
    }

    // Tries the given centres in turn.
    bool AtOneOf(const std::vector<QPointF>& centres, const QString& text, double height, bool bold)
    {
        // The order of the centres is the order of preference. There is no second pass that
        // tolerates overlaps, so a letter with no clear place is omitted.
        for (const QPointF& centre : centres)
            if (TryAt(centre, text, height, bold, SheetPen::Marker, true))
                return true;
        return false;
    }

    // Keeps labels off a place without putting one there (a marker).
    void Reserve(const QRectF& box) { taken_.push_back(box); }

    const std::vector<QRectF>& KnockOuts() const { return knockOuts_; }

private:
    // Succeeds or leaves no trace: the boxes and the text are recorded only after the tests pass.
    // With clear false the other labels are ignored, but the new box is still recorded so that
    // later labels avoid it.
    bool TryAt(QPointF centre, const QString& text, double height, bool bold, SheetPen pen, bool clear)
    {
        const double width = SheetTextWidth(text, height, bold);
        const QRectF box(centre.x() - width / 2, centre.y() - height / 2, width, height);
        // The padding keeps cut line ends off the letters. A label 30 mm wide and 10 mm high gets
        // a box of 34 by 11 mm, and it is this larger box that must fit inside the area.
        const QRectF knockOut = box.adjusted(-0.2 * height, -0.05 * height, 0.2 * height, 0.05 * height);
        if (!area_.contains(knockOut))
            return false;
        if (clear)
            for (const QRectF& other : taken_)
                if (other.intersects(knockOut))
                    return false;
        taken_.push_back(knockOut);
        knockOuts_.push_back(knockOut);
        sheet_.Texts.push_back({box.topLeft(), height, bold, text, pen});
        return true;
    }

    DialSheet& sheet_;
    QRectF area_;
    // Everything later labels must avoid: reserved markers as well as placed labels. knockOuts_
    // holds the labels alone, because lines are cut at labels but run on through the markers.
    std::vector<QRectF> taken_;
    std::vector<QRectF> knockOuts_;
};

// Parameter range [t0, t1] of a -> b inside the box; false when it misses.
bool InsideRange(QPointF a, QPointF b, const QRectF& box, double& t0, double& t1)
{
    const Point2 p{a.x(), a.y()};
    const Point2 q{b.x(), b.y()};
    Point2 from{}, to{};
    // Sheet y grows downward, so top() is the smaller y and takes the place of the rectangle's
    // Bottom.
    if (!ClipSegment(p, q, {box.left(), box.top(), box.right(), box.bottom()}, from, to))
        return false;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // Dividing by the longer of the two extents keeps the quotient well conditioned for steep and
    // flat segments alike. From (0, 0) to (10, 1), a box spanning x from 4 to 6 and containing the
    // line there gives 0.4 and 0.6.
    const bool alongX = std::fabs(dx) >= std::fabs(dy);
    const double d = alongX ? dx : dy;
    // Both ends coincide and lie in the box, so the whole segment counts as covered.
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

// The parts of a polyline outside every box.
std::vector<std::vector<QPointF>> CutOut(const std::vector<QPointF>& points, const std::vector<QRectF>& boxes)
{
    std::vector<std::vector<QPointF>> pieces;
    // True while the last piece ends exactly at the start of the coming segment, so that the
    // segment extends it instead of beginning a new one. This keeps a curve in one polyline, with
    // joined corners and a continuous dash pattern, wherever no label interrupts it.
    bool open = false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1], b = points[i];
        const QRectF bounds = QRectF(a, b).normalized();
        std::vector<std::pair<double, double>> holes;
        for (const QRectF& box : boxes) {
            // Compares edges because QRectF::intersects returns false for a rectangle without
            // width or height, which is what the bounds of a vertical or horizontal segment are.
            if (bounds.right() < box.left() || bounds.left() > box.right() || bounds.bottom() < box.top() ||
                bounds.top() > box.bottom())
                continue;
            double t0 = 0, t1 = 0;
            if (InsideRange(a, b, box, t0, t1))
                holes.emplace_back(t0, t1);
        }
        // The sweep below needs the holes by ascending start. Holes 0.2 to 0.4 and 0.3 to 0.6 then
        // merge: the part 0 to 0.2 is kept, t moves to 0.4 and on to 0.6, and 0.6 to 1 is kept.
        std::sort(holes.begin(), holes.end());
        double t = 0;
        // Adds the visible part between two parameters. A part that starts after 0 follows a hole
        // and always begins a new piece; one that starts at 0 continues the previous segment's
        // piece if that is still open. Slivers from rounding are dropped.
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
            // The maximum matters when a hole lies wholly within an earlier one: t must not move
            // back.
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

// Sheets hold polylines only, so a ring is approximated by 48 chords. The loop includes the last
// step, giving 49 points with the end back on the start, which closes the ring.
std::vector<QPointF> Circle(QPointF centre, double radius)
{
    std::vector<QPointF> points;
    constexpr int Steps = 48;
    for (int i = 0; i <= Steps; ++i) {
        const double a = 2 * std::numbers::pi * i / Steps;
        points.push_back(centre + QPointF(radius * std::cos(a), radius * std::sin(a)));
    }
    return points;
}

// The point given is the left end of the bar's centre line, so half the thickness lies above it.
// Ticks hang from the lower edge, 3 mm long at 0, 50 and 100 and 1.5 mm between; the numbers start
// 3.5 mm below that edge.
void AddScaleBar(DialSheet& sheet, QPointF left, double textHeight)
{
    sheet.Strokes.push_back({SheetPen::ScaleBar, {left, left + QPointF(ScaleBarLength, 0)}});
    const double below = left.y() + ScaleBarThickness / 2;
    for (int mm = 0; mm <= 100; mm += 10)
        sheet.Strokes.push_back(
            {SheetPen::Tick, {QPointF(left.x() + mm, below), QPointF(left.x() + mm, below + (mm % 50 == 0 ? 3 : 1.5))}});
    const double y = below + 3.5;
    const QString zero = QStringLiteral("0"), fifty = QStringLiteral("50"), full = Tr(DrawScaleLabel);
    sheet.Texts.push_back({QPointF(left.x() - SheetTextWidth(zero, textHeight, false) / 2, y), textHeight, false, zero,
                           SheetPen::Tick});
    sheet.Texts.push_back({QPointF(left.x() + 50 - SheetTextWidth(fifty, textHeight, false) / 2, y), textHeight,
                           false, fifty, SheetPen::Tick});
    // Shifted by half the width of "100" rather than of the label itself, so longer wording
    // extends to the right of the end tick.
    sheet.Texts.push_back({QPointF(left.x() + 100 - SheetTextWidth(QStringLiteral("100"), textHeight, false) / 2, y),
                           textHeight, false, full, SheetPen::Tick});
    sheet.ScaleBar = QRectF(left.x(), left.y() - ScaleBarThickness / 2, ScaleBarLength, ScaleBarThickness);
}

// Returns -1 and leaves index untouched when there are no pieces, so callers must test the result
// before using index. Among equal lengths the first wins.
double Longest(const std::vector<Polyline>& pieces, std::size_t& index)
{
    double best = -1;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        double length = 0;
        for (std::size_t k = 1; k < pieces[i].size(); ++k)
            length += std::hypot(pieces[i][k].X - pieces[i][k - 1].X, pieces[i][k].Y - pieces[i][k - 1].Y);
        if (length > best) {
            best = length;
            index = i;
        }
    }
    return best;
}

// Where a line of part of an hour begins: they all meet in S, and so many
// lines would blacken the face around it. Each begins where it stands
// PartLineSpacing clear of its neighbours; the whole hours run into S.
Point2 PartLineStart(const DialDrawing& d, const DrawnHourLine& line)
{
    constexpr double PartLineSpacing = 2.0;  // mm
    // Parallel lines have no common point to crowd around, and whole hours keep their full length.
    if (line.Minute == 0 || d.Gnomon.StyleParallel)
        return line.From;
    const Point2 s = d.Gnomon.StylePoint;
    const double length = std::hypot(line.To.X - s.X, line.To.Y - s.Y);
    if (length <= 0)
        return line.From;
    const Point2 u{(line.To.X - s.X) / length, (line.To.Y - s.Y) / length};
    // Starts at the largest angle two directions can form, so the first neighbour can only lower
    // it.
    double closest = std::numbers::pi;
    for (const DrawnHourLine& other : d.HourLines) {
        if (&other == &line)
            continue;
        const double ol = std::hypot(other.To.X - s.X, other.To.Y - s.Y);
        if (ol <= 0)
            continue;
        const double cross = u.X * (other.To.Y - s.Y) / ol - u.Y * (other.To.X - s.X) / ol;
        const double dot = u.X * (other.To.X - s.X) / ol + u.Y * (other.To.Y - s.Y) / ol;
        closest = std::min(closest, std::fabs(std::atan2(cross, dot)));
    }
    // Never more than most of the line, so that every line keeps a stretch.
    const double start = std::min(PartLineSpacing / std::max(std::sin(closest), 1e-9), 0.6 * length);
    // When S lies off the face, the clipped line may already begin further out than the computed
    // start; From then stands, since an earlier point would fall outside the face.
    const double from = std::hypot(line.From.X - s.X, line.From.Y - s.Y);
    if (start <= from)
        return line.From;
    return {s.X + u.X * start, s.Y + u.Y * start};
}

// Sheet coordinates of a point in face coordinates.
QPointF SheetPoint(const DialSheet& sheet, Point2 facePoint)
{
    // Both systems are in millimetres, so only the origin moves and y changes sign. With the foot
    // at (10, 210) on the sheet, face point (5, 20) lands at (15, 190).
    return {sheet.Foot.x() + facePoint.X, sheet.Foot.y() - facePoint.Y};
}

// Where each printed sheet's scale bar lies, in page units.
QRectF TileScaleBar(const SheetTiling& t)
{
    // The factor 10 turns millimetres into page units, and five times the thickness is half the
    // bar's height, so the bar is centred 110 units below the drawing.
    const double bottom = t.Top + t.Height;
    return QRectF(t.Left + StripIndent, bottom + 110 - ScaleBarThickness * 5, ScaleBarLength * 10,
                  ScaleBarThickness * 10);
}

} // namespace

// The height is that of the character cell, and the width comes back in the same unit. Label
// boxes, centring and the sheet's width rest on this measure, so it must use the same font as the
// drawing.
double SheetTextWidth(const QString& text, double height, bool bold)
{
    const QFontMetricsF metrics(SheetFont(bold, 1000));
    const double cell = metrics.ascent() + metrics.descent();
    return cell > 0 ? metrics.horizontalAdvance(text) * height / cell : 0;
}

// The order of the steps is the order of priority: markers reserve their places, then the letters,
// whole hours, dates, part hours and style height take what is left. The lines wait in a separate
// list because the cuts are known only after the last label. The legend follows, and its extent
// settles the size of the sheet.
DialSheet BuildDialSheet(const DialDrawing& d, bool withScaleBar)
{
    DialSheet sheet;
    const double width = d.FaceWidth, height = d.FaceHeight;
    // Labels grow with the face, so that a wall-sized dial still reads; the
    // legend is sized for reading the template, not the dial.
    const double hourHeight = std::clamp(std::min(width, height) / 28, 3.0, 40.0);
    const double partHeight = hourHeight * 0.65;
    const double dateHeight = hourHeight * 0.6;
    const double legendHeight = std::clamp(std::max(width, height) / 90, 3.5, 20.0);
    // For the default 400 mm square face the hour labels are 14.3 mm high, part hours 9.3, dates
    // 8.6, the legend 4.4, and this margin is 6.7 mm.
    const double margin = std::max(6.0, 1.5 * legendHeight);
    sheet.Face = QRectF(margin, margin, width, height);
    // The drawing gives the foot from the face's lower-left corner, the sheet counts from its
    // upper edge, hence height minus Y.
    sheet.Foot = QPointF(margin + d.Foot.X, margin + height - d.Foot.Y);
    // Reads sheet.Foot at each call, so the foot must be set before the first point is converted.
    const auto at = [&](Point2 p) { return SheetPoint(sheet, p); };
    const GnomonGeometry& g = d.Gnomon;

    sheet.Strokes.push_back({SheetPen::Face,
                             {sheet.Face.topLeft(), sheet.Face.topRight(), sheet.Face.bottomRight(),
                              sheet.Face.bottomLeft(), sheet.Face.topLeft()}});

    // Lines that labels may interrupt, in drawing order.
    std::vector<SheetStroke> lines;
    if (d.HasSubstyle)
        lines.push_back({SheetPen::Substyle, {at(d.SubstyleFrom), at(d.SubstyleTo)}});
    // The same order as dateRows below, which pairs curves and captions by index.
    const DayCurve* curves[] = {&d.SummerSolstice, &d.Equinox, &d.WinterSolstice};
    for (const DayCurve* curve : curves)
        for (const Polyline& piece : curve->Pieces) {
            SheetStroke stroke{SheetPen::DateLine, {}};
            for (const Point2& p : piece)
                stroke.Points.push_back(at(p));
            lines.push_back(std::move(stroke));
        }
    for (const DrawnHourLine& line : d.HourLines) {
        const SheetPen pen = line.Noon ? SheetPen::Noon : (line.Minute == 0 ? SheetPen::Hour : SheetPen::PartHour);
        lines.push_back({pen, {at(PartLineStart(d, line)), at(line.To)}});
    }

    // Markers: F with a cross, S as a ring.
    const double radius = std::clamp(hourHeight * 0.18, 1.2, 6.0);
    // The half millimetre keeps labels off the face's outline, which goes straight to the sheet
    // and is never cut.
    LabelPlacer labels(sheet, sheet.Face.adjusted(0.5, 0.5, -0.5, -0.5));
    const QPointF foot = sheet.Foot;
    sheet.Strokes.push_back({SheetPen::Marker, Circle(foot, radius)});
    sheet.Strokes.push_back({SheetPen::Marker, {foot - QPointF(1.6 * radius, 0), foot + QPointF(1.6 * radius, 0)}});
    sheet.Strokes.push_back({SheetPen::Marker, {foot - QPointF(0, 1.6 * radius), foot + QPointF(0, 1.6 * radius)}});
    labels.Reserve(QRectF(foot - QPointF(1.6 * radius, 1.6 * radius), QSizeF(3.2 * radius, 3.2 * radius)));
    const QPointF stylePoint = at(g.StylePoint);
    // An orthogonal style meets the face at F itself.
    const bool markS = d.StylePointOnFace && !g.StyleOrthogonal;
    if (markS) {
        sheet.Strokes.push_back({SheetPen::Marker, Circle(stylePoint, radius)});
        labels.Reserve(QRectF(stylePoint - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)));
    }

    // Directions on the sheet (y down) along and across the sub-style.
    const QPointF along(g.SubstyleDirection.X, -g.SubstyleDirection.Y);
    // The direction is (0, 0) for an orthogonal style; the fallback to horizontal keeps the letter
    // F from being placed on the foot itself.
    const QPointF across = along.isNull() ? QPointF(1, 0) : QPointF(-along.y(), along.x());
    // A unit vector at 45 degrees, up and to the right because sheet y points down.
    const QPointF diagonal(0.7071, -0.7071);
    const double offset = radius + hourHeight * 0.5;
    // S's letter behind S, where no hour line runs; F's beside the sub-style.
    if (markS)
        labels.AtOneOf({stylePoint - along * (offset + hourHeight * 0.3), stylePoint + across * (offset + hourHeight * 0.3),
                        stylePoint - across * (offset + hourHeight * 0.3)},
                       Tr(DrawStyleMark), hourHeight, true);
    labels.AtOneOf({foot + across * (offset + hourHeight * 0.3), foot - across * (offset + hourHeight * 0.3),
                    foot + diagonal * (offset + hourHeight * 0.5), foot - diagonal * (offset + hourHeight * 0.5)},
                   Tr(DrawFootMark), hourHeight, true);

    // Hour labels at the outer ends of their lines: the whole hours first,
    // then the date lines, then the parts of hours where there is room.
    const auto hourLabels = [&](bool whole) {
        // Paths run from To inward, so a label settles as near the outer end as it can. Whole
        // hours may move along the entire line and accept an overlap if need be; a part-hour label
        // 6 mm high is tried over 36 mm and otherwise left out.
        for (const DrawnHourLine& line : d.HourLines) {
            if ((line.Minute == 0) != whole)
                continue;
            const double h = whole ? hourHeight : partHeight;
            const SheetPen pen = line.Noon ? SheetPen::Noon : SheetPen::Hour;
            // The parts of hours keep to the edge rather than drift into the face.
            labels.Along({at(line.To), at(line.From)}, h * 0.3, QString::fromStdString(line.Label), h, line.Noon, pen,
                         whole, whole ? std::numeric_limits<double>::infinity() : 6 * h);
        }
    };
    hourLabels(true);
    const int dateRows[] = {DrawJuneLabel, DrawEquinoxLabel, DrawDecemberLabel};
    for (int i = 0; i < 3; ++i) {
        std::size_t index = 0;
        // Only the longest piece of a broken curve gets the caption. Zero or -1 means there is
        // nothing to write on.
        if (Longest(curves[i]->Pieces, index) <= 0)
            continue;
        std::vector<QPointF> path;
        for (const Point2& p : curves[i]->Pieces[index])
            path.push_back(at(p));
        const std::vector<QPointF> reversed(path.rbegin(), path.rend());
        const QString text = Tr(dateRows[i]);
        // Begins at the curve's last point. If no position fits, the second call steps from the
        // other end and so tests different positions; failing that too, the caption is omitted.
        if (!labels.Along(reversed, dateHeight * 0.3, text, dateHeight, false, SheetPen::DateLine, false))
            labels.Along(path, dateHeight * 0.3, text, dateHeight, false, SheetPen::DateLine, false);
    }
    hourLabels(false);
    if (d.HasSubstyle && !g.StyleParallel) {
        const QString text = Tr(DrawStyleHeightLabel).arg(Fixed(std::fabs(g.StyleHeight), 2));
        const double h = partHeight;
        // Starts clear of the foot's marker and tries the side towards To before the side towards
        // From. HasSubstyle already rules out an orthogonal style, and a parallel one has no
        // height worth stating.
        if (!labels.Along({foot, at(d.SubstyleTo)}, offset + h, text, h, false, SheetPen::Substyle, false))
            labels.Along({foot, at(d.SubstyleFrom)}, offset + h, text, h, false, SheetPen::Substyle, false);
    }

    // Must come after the last label, as labels placed later would have lines running through
    // them. The pieces can be moved out because the temporary list lives until the loop ends.
    for (const SheetStroke& line : lines)
        for (std::vector<QPointF>& piece : CutOut(line.Points, labels.KnockOuts()))
            sheet.Strokes.push_back({line.Pen, std::move(piece)});

    // The legend below the face.
    const int typeRow = d.DialType == 'h' ? 6 : (d.DialType == 'v' ? 7 : 8);
    sheet.Title = Tr(DrawSheetTitle).arg(QString::fromStdString(GeneralText(typeRow)));
    // A horizontal dial is captioned with 0 and 0, and a vertical one with inclination 90,
    // whatever values DialData holds for them.
    const double declination = d.DialType == 'h' ? 0 : DialData.Declination;
    const double inclination = d.DialType == 'h' ? 0 : (d.DialType == 'v' ? 90 : DialData.Inclination);
    // The flag marks a bold line, which is also set 1.2 times as high below.
    std::vector<std::pair<QString, bool>> legend = {
        {sheet.Title, true},
        {Tr(DrawSiteLine).arg(Fixed(DialData.Latitude, 2), Fixed(declination, 2), Fixed(inclination, 2)), false},
        {DialData.LongCorrection
             ? Tr(DrawZoneTime).arg(Fixed(DialData.Longitude, 2), Fixed(DialData.ZoneMeridian, 2))
             : Tr(DrawApparentTime),
         false},
        {Tr(DrawFaceLine).arg(Fixed(width, 1), Fixed(height, 1), Fixed(d.Foot.X, 1), Fixed(d.Foot.Y, 1)), false},
        {Tr(DrawGnomonLine).arg(Fixed(g.Length, 1)), false},
    };
    if (g.StyleParallel)
        legend.emplace_back(Tr(DrawStyleParallel), false);
    else if (g.StyleOrthogonal)
        legend.emplace_back(Tr(DrawStyleOrthogonal), false);
    else {
        legend.emplace_back(Tr(DrawStyleLine).arg(Fixed(std::fabs(g.StyleHeight), 2)), false);
        legend.emplace_back(Tr(DrawStylePoint).arg(Fixed(g.StylePoint.X, 1), Fixed(g.StylePoint.Y, 1)) +
                                (d.StylePointOnFace ? QString() : Tr(DrawOutsideFace)),
                            false);
    }
    legend.emplace_back(Tr(DrawKeyLine), false);
    if (d.HourLines.empty())
        legend.emplace_back(Tr(DrawNoLines), true);

    double y = sheet.Face.bottom() + legendHeight * 1.5;
    // Starting from the face's width makes the sheet at least wide enough for the drawing; a long
    // legend line can widen it further.
    double widest = width;
    for (const auto& [text, bold] : legend) {
        const double h = bold ? legendHeight * 1.2 : legendHeight;
        sheet.Texts.push_back({QPointF(margin, y), h, bold, text, SheetPen::Marker});
        widest = std::max(widest, SheetTextWidth(text, h, bold));
        y += h * 1.45;
    }
    if (withScaleBar) {
        // Moves y to the bar's centre line, which is what AddScaleBar expects.
        y += legendHeight * 0.5 + ScaleBarThickness / 2;
        AddScaleBar(sheet, QPointF(margin, y), legendHeight);
        // The lower half of the bar, the 3.5 mm down to its numbers and their height: y ends at
        // the bottom of the text.
        y += ScaleBarThickness / 2 + 3.5 + legendHeight;
        // The 20 mm leave room for the label that extends past the bar's right end.
        widest = std::max(widest, ScaleBarLength + 20);
    }
    // Widths were counted from the left margin, so two margins are added; y already includes the
    // upper one and needs only the lower.
    sheet.Size = QSizeF(2 * margin + widest, y + margin);
    return sheet;
}

// Expects a painter whose unit is one millimetre and leaves its state as it was. minPenWidth, also
// in millimetres, thickens strokes that would otherwise be thinner than that.
void PaintSheet(QPainter& painter, const DialSheet& sheet, double minPenWidth)
{
    painter.save();
    for (const SheetStroke& stroke : sheet.Strokes) {
        if (stroke.Points.size() < 2)
            continue;
        const PenStyle style = StyleOf(stroke.Pen);
        const double width = std::max(style.Width, minPenWidth);
        // Flat caps end a stroke exactly at its last point. Square ones would lengthen the 100 mm
        // scale bar by half its thickness at both ends and push cut lines into the gaps around
        // labels.
        QPen pen(style.Colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
        const QList<qreal> dashes = DashLengths(style.Dash);
        if (!dashes.isEmpty()) {
            // Qt counts dashes in pen widths, so the lengths are divided by the width in use: 6 mm
            // at 0.25 mm is 24 widths. A pen thickened by minPenWidth thus keeps its dashes in
            // true millimetres.
            QList<qreal> inWidths;
            for (qreal length : dashes)
                inWidths << length / width;
            pen.setDashPattern(inWidths);
        }
        painter.setPen(pen);
        painter.drawPolyline(QPolygonF(QList<QPointF>(stroke.Points.begin(), stroke.Points.end())));
    }
    // Text in hundredths of a millimetre: font sizes are whole pixels.
    for (const SheetText& text : sheet.Texts) {
        const QFont font = SheetFont(text.Bold, static_cast<int>(std::lround(text.Height * 100 * EmPerCell(text.Bold))));
        painter.save();
        painter.translate(text.TopLeft);
        painter.scale(0.01, 0.01);
        painter.setFont(font);
        painter.setPen(StyleOf(text.Pen).Colour);
        // drawText places the baseline, while the sheet stores the top of the cell; the ascent is
        // the distance between them.
        painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), text.Text);
        painter.restore();
    }
    painter.restore();
}

// left and top say where the sheet's origin falls on the page, in tenths of a millimetre. They are
// negative for tiles further right or down.
void DrawSheetOnCanvas(PrintCanvas& canvas, const DialSheet& sheet, double left, double top)
{
    for (const SheetStroke& stroke : sheet.Strokes) {
        const PenStyle style = StyleOf(stroke.Pen);
        canvas.SetLine(style.Width * 10, style.Dash);
        std::vector<PagePoint> points;
        points.reserve(stroke.Points.size());
        for (const QPointF& p : stroke.Points)
            points.push_back({left + p.x() * 10, top + p.y() * 10});
        canvas.Polyline(points);
    }
    canvas.SetBrushClear();
    for (const SheetText& text : sheet.Texts) {
        // The canvas takes the cell height itself, so EmPerCell is not applied here as it is in
        // PaintSheet.
        canvas.SetFont(SheetFontFamily, text.Bold, false, static_cast<int>(std::lround(text.Height * 10)));
        canvas.TextOut(static_cast<int>(std::lround(left + text.TopLeft.x() * 10)),
                       static_cast<int>(std::lround(top + text.TopLeft.y() * 10)), text.Text.toStdString());
    }
    canvas.SetPenBlack();
}

// Page sizes are in tenths of a millimetre. A page of 2100 by 2970 leaves 1940 by 2670 for the
// drawing, so a sheet 413.3 mm wide needs 4133 / 1940, rounded up to 3 columns. The small
// deduction stops a rounding error from adding an empty column to an exact fit, and the lower
// limit of 100 keeps the divisor positive on tiny pages.
SheetTiling TileSheet(const DialSheet& sheet, int pageWidth, int pageHeight)
{
    SheetTiling t{};
    t.Left = SideMargin;
    t.Top = TopMargin;
    t.Width = std::max(100, pageWidth - 2 * SideMargin);
    t.Height = std::max(100, pageHeight - TopMargin - BottomStrip);
    t.Columns = std::max(1, static_cast<int>(std::ceil(sheet.Size.width() * 10 / t.Width - 1e-9)));
    t.Rows = std::max(1, static_cast<int>(std::ceil(sheet.Size.height() * 10 / t.Height - 1e-9)));
    return t;
}

// Goes through the tiles row by row and asks for a new page before each one except the first, so
// the caller must have begun the job, and must also end it.
void PrintSheetTiled(PrintCanvas& canvas, const DialSheet& sheet)
{
    const SheetTiling t = TileSheet(sheet, canvas.PageWidth(), canvas.PageHeight());
    const int total = t.Columns * t.Rows;
    const int right = t.Left + t.Width, bottom = t.Top + t.Height;
    int number = 0;
    for (int row = 0; row < t.Rows; ++row)
        for (int column = 0; column < t.Columns; ++column) {
            if (number++ > 0)
                canvas.NewPage();
            canvas.SetClip(t.Left, t.Top, right, bottom);
            // The whole sheet is drawn for each tile, shifted by full tile sizes, and the clip
            // keeps the tile's part. With a width of 1940, column 1 starts at 80 - 1940 = -1860,
            // so the point 194 mm into the sheet falls on the left cut line.
            DrawSheetOnCanvas(canvas, sheet, t.Left - column * static_cast<double>(t.Width),
                              t.Top - row * static_cast<double>(t.Height));
            // Crop marks, number and scale bar lie outside the tile's rectangle and would vanish
            // under the clip.
            canvas.ClearClip();

            // Crop marks on the lines along which the sheets are cut and joined.
            canvas.SetLine(1.5, LineDash::Solid);
            for (int x : {t.Left, right})
                for (int y : {t.Top, bottom}) {
                    // The signs point away from the tile at each corner, so the marks stay in the
                    // margins and out of the drawing.
                    const int sx = x == t.Left ? -1 : 1, sy = y == t.Top ? -1 : 1;
                    canvas.Polyline({{double(x + sx * CropGap), double(y)}, {double(x + sx * (CropGap + CropLength)), double(y)}});
                    canvas.Polyline({{double(x), double(y + sy * CropGap)}, {double(x), double(y + sy * (CropGap + CropLength))}});
                }

            canvas.SetFont(SheetFontFamily, false, false, 35);
            canvas.TextOut(t.Left + StripIndent, bottom + 30,
                           Tr(DrawSheetNumber).arg(number).arg(total).arg(row + 1).arg(column + 1).toStdString());
            const QRectF bar = TileScaleBar(t);
            const double barY = bar.center().y();
            // The bar is a single line along its centre, drawn as thick as the rectangle is high.
            canvas.SetLine(bar.height(), LineDash::Solid);
            canvas.Polyline({{bar.left(), barY}, {bar.right(), barY}});
            canvas.SetLine(2, LineDash::Solid);
            for (int mm = 0; mm <= 100; mm += 10)
                canvas.Polyline({{bar.left() + mm * 10, bar.bottom()}, {bar.left() + mm * 10, bar.bottom() + (mm % 50 == 0 ? 30 : 15)}});
            canvas.TextOut(static_cast<int>(bar.left()), static_cast<int>(bar.bottom() + 40),
                           Tr(DrawSheetScaleLabel).toStdString());
            canvas.SetPenBlack();
        }
}

bool SaveSheetPdf(const DialSheet& sheet, const QString& fileName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setDocName(sheet.Title);
    // The page is the sheet itself at full size. ExactMatch stops Qt from substituting a standard
    // size that is close, and with zero margins the sheet's origin is the page's corner.
    printer.setPageSize(QPageSize(sheet.Size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    // Portrait leaves width and height as given; landscape would swap them.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QtPrintCanvas canvas;
    if (!canvas.Begin(printer))
        return false;
    DrawSheetOnCanvas(canvas, sheet, 0, 0);
    canvas.EndJob();
    // Read after EndJob, so that the finished file is measured; a missing or empty file counts as
    // failure.
    return QFileInfo(fileName).size() > 0;
}

bool SaveSheetSvg(const DialSheet& sheet, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // 254 dots per inch: a tenth of a millimetre per dot; the viewBox is the
    // same size in millimetres, so that the drawing's units are millimetres.
    const QSize dots(static_cast<int>(std::lround(sheet.Size.width() * 10)),
                     static_cast<int>(std::lround(sheet.Size.height() * 10)));
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setResolution(254);
    generator.setSize(dots);
    // Derived from the rounded dots rather than from sheet.Size, so that one dot stays exactly 0.1
    // mm: 413.33 mm becomes 4133 dots and a box 413.3 wide.
    generator.setViewBox(QRectF(0, 0, dots.width() / 10.0, dots.height() / 10.0));
    generator.setTitle(sheet.Title);
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    PaintSheet(painter, sheet);
    // The generator writes the document out when painting ends, so this must precede closing the
    // file. Checking the error after close also catches a failure while the last data is flushed.
    painter.end();
    file.close();
    return file.error() == QFileDevice::NoError;
}
