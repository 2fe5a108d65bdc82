// The dial drawing laid out on its sheet: the face, the lines, the markers
// F and S, the labels and the legend below the face.
#include "gui/hour_lines/dial_sheet.h"

#include "gui/hour_lines/sheet_labels.h"
#include "gui/hour_lines/sheet_style.h"
#include "hour_angles/dial_coordinates.h"
#include "printing/coordinate_list.h"
#include "text/drawing_calendar_texts.h"
#include "text/gnomon_sheet_texts.h"
#include "text/texts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

QString Tr(int row) { return QString::fromStdString(DrawingText(row)); }
QString Cal(int row) { return QString::fromStdString(TextOf(CalendarTexts, row)); }
QString Gno(int row) { return QString::fromStdString(TextOf(GnomonTexts, row)); }
QString Fixed(double value, int decimals)
{
    // No "-0.0" for a value that rounds to zero.
    const double rounded = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

std::vector<QPointF> Circle(QPointF centre, double radius)
{
    std::vector<QPointF> points;
    constexpr int Steps = 48;
    // The last step returns to the angle of the first, so 49 points close a ring of 48 sides.
    for (int i = 0; i <= Steps; ++i) {
        const double a = 2 * std::numbers::pi * i / Steps;
        points.push_back(centre + QPointF(radius * std::cos(a), radius * std::sin(a)));
    }
    return points;
}

// The point left is the bar's left end on its centre line; the ticks hang from the lower edge,
// half the thickness below it.
void AddScaleBar(DialSheet& sheet, QPointF left, double textHeight)
{
    sheet.Strokes.push_back({SheetPen::ScaleBar, {left, left + QPointF(ScaleBarLength, 0)}});
    const double below = left.y() + ScaleBarThickness / 2;
    // The ticks at 0, 50 and 100 are 3 mm long, the others 1.5 mm.
    for (int mm = 0; mm <= 100; mm += 10)
        sheet.Strokes.push_back(
            {SheetPen::Tick, {QPointF(left.x() + mm, below), QPointF(left.x() + mm, below + (mm % 50 == 0 ? 3 : 1.5))}});
    const double y = below + 3.5;
    const QString zero = QStringLiteral("0"), fifty = QStringLiteral("50"), full = Tr(DrawScaleLabel);
    sheet.Texts.push_back({QPointF(left.x() - SheetTextWidth(zero, textHeight, false) / 2, y), textHeight, false, zero,
                           SheetPen::Tick});
    sheet.Texts.push_back({QPointF(left.x() + 50 - SheetTextWidth(fifty, textHeight, false) / 2, y), textHeight,
                           false, fifty, SheetPen::Tick});
    // Centred by the width of "100" alone, so that any longer text runs on to the right of the
    // tick.
    sheet.Texts.push_back({QPointF(left.x() + 100 - SheetTextWidth(QStringLiteral("100"), textHeight, false) / 2, y),
                           textHeight, false, full, SheetPen::Tick});
    sheet.ScaleBar = QRectF(left.x(), left.y() - ScaleBarThickness / 2, ScaleBarLength, ScaleBarThickness);
}

// Returns the greatest length and puts its piece in index; the first of equal pieces wins. Without
// pieces the result is -1 and index keeps its value, and a piece of one point counts as 0.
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

// Sheet coordinates of a point in face coordinates.
QPointF SheetPoint(const DialSheet& sheet, Point2 facePoint)
{
    // Face coordinates start at F with y up, the sheet has y down: with F at (50, 80) on the
    // sheet, the face point (10, 20) lands at (60, 60).
    return {sheet.Foot.x() + facePoint.X, sheet.Foot.y() - facePoint.Y};
}

// "9:00", one hour later for summer time.
QString ClockLabel(int hour, int minute, bool summer)
{
    // Wraps at midnight, so that 23 becomes 0 in summer time.
    const int shown = summer ? (hour + 1) % 24 : hour;
    return QString::number(shown) + ':' + (minute == 0 ? QStringLiteral("00") : QString::number(minute));
}

QString DateText(int month, int day) { return QString::fromStdString(DateLabel(month, day)); }

QString DateLineLabel(const DrawnDateLine& line)
{
    return QString::fromStdString(CalendarLineLabel(line, CurrentLanguage()));
}

// A kind without a case of its own takes the pen of the solstices and equinoxes.
SheetPen DateLinePen(DateLineKind kind)
{
    switch (kind) {
    case DateLineKind::SignEntry: return SheetPen::ZodiacLine;
    case DateLineKind::MonthStart: return SheetPen::MonthLine;
    case DateLineKind::Custom: return SheetPen::CustomDateLine;
    }
    return SheetPen::DateLine;
}

// The analemma's ends at the two solstices as paths that start there and
// run along the curve, for its labels; empty when that end is not drawn.
struct AnalemmaEnds {
    std::vector<QPointF> June, December;
};

// Sizes of the labels and the legend, mm: labels grow with the face, so
// that a wall-sized dial still reads; the legend is sized for reading the
// template, not the dial.
struct LabelSizes {
    double Hour, Part, Date, Legend, Margin;
};

// A face of 280 by 420 mm gives hours of 10 mm, parts of 6.5, dates of 6, a legend of 4.7 and a
// margin of 7. The limits hold the hours at 3 mm for a shorter side up to 84 mm and at 40 mm from
// 1120 mm on.
LabelSizes SizesFor(double width, double height)
{
    LabelSizes sizes{};
    sizes.Hour = std::clamp(std::min(width, height) / 28, 3.0, 40.0);
    sizes.Part = sizes.Hour * 0.65;
    sizes.Date = sizes.Hour * 0.6;
    sizes.Legend = std::clamp(std::max(width, height) / 90, 3.5, 20.0);
    sizes.Margin = std::max(6.0, 1.5 * sizes.Legend);
    return sizes;
}

// How far each kind of label may shrink, mm per mm of its size, before it
// stands away from its line; the letters of F and S small rather than none
// among dense lines.
constexpr double WholeHourSmallest = 0.45;
constexpr double PartHourSmallest = 0.6;
constexpr double NoteSmallest = 0.6;
constexpr double MarkSmallest = 0.2;
// The sizes at which all hour numbers may stand inside the face.
constexpr double InsideScales[] = {1.0, 0.85, 0.72};

// The groups of labelled lines: a label stands nearer to its own line than
// to any other of its group.
constexpr int NoGroup = -1, HourGroup = 0, DateGroup = 1, OldHourGroup = 2;

class SheetBuilder {
public:
    SheetBuilder(const DialDrawing& d, DialSheet& sheet, const LabelSizes& sizes)
        : d_(d), sheet_(sheet), sizes_(sizes),
          index_(sheet.Face.adjusted(-1, -1, 1, 1), std::clamp(sizes.Hour * 0.6, 2.0, 25.0)),
          labels_(sheet, sheet.Face, index_)
    {
    }

    void Build()
    {
        CollectLines();
        AddMarkers();
        // Every line is drawn whole; the labels go where none runs.
        for (const SheetStroke& stroke : sheet_.Strokes)
            index_.Add(stroke.Points, StyleOf(stroke.Pen).Width);
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            index_.Add(lines_[i].Points, StyleOf(lines_[i].Pen).Width, owners_[i].Group, owners_[i].Number);
            sheet_.Strokes.push_back(std::move(lines_[i]));
        }
        WholeHourLabels();
        AnalemmaLabels();
        MarkerLabels();
        DateLabels();
        StyleHeightLabel();
        OldHourLabels();
        PartHourLabels();
    }

private:
    QPointF At(Point2 p) const { return SheetPoint(sheet_, p); }

    // Keeps the order of the points, on which the label search relies for its starting end.
    std::vector<QPointF> Path(const Polyline& piece) const
    {
        std::vector<QPointF> path;
        path.reserve(piece.size());
        for (const Point2& p : piece)
            path.push_back(At(p));
        return path;
    }

    void AddLine(SheetPen pen, std::vector<QPointF> points, int group = NoGroup, int number = -1)
    {
        lines_.push_back({pen, std::move(points)});
        owners_.push_back({group, number});
    }

    void AddPieces(SheetPen pen, const std::vector<Polyline>& pieces, int group, int number)
    {
        for (const Polyline& piece : pieces)
            AddLine(pen, Path(piece), group, number);
    }

    // The lines of the dial, in drawing order, each with the group and
    // number its label names it by.
    void CollectLines()
    {
        if (d_.HasSubstyle)
            AddLine(SheetPen::Substyle, {At(d_.SubstyleFrom), At(d_.SubstyleTo)});
        int date = 0;
        for (const DayCurve* curve : {&d_.SummerSolstice, &d_.Equinox, &d_.WinterSolstice})
            AddPieces(SheetPen::DateLine, curve->Pieces, DateGroup, date++);
        for (const DrawnDateLine& line : d_.DateLines)
            AddPieces(DateLinePen(line.Kind), line.Pieces, DateGroup, date++);
        for (std::size_t i = 0; i < d_.OldHours.size(); ++i) {
            const DrawnOldHour& line = d_.OldHours[i];
            AddPieces(line.Count == OldHourCount::Italian ? SheetPen::ItalianHour : SheetPen::BabylonianHour, line.Pieces,
                      OldHourGroup, static_cast<int>(i));
        }
        for (std::size_t i = 0; i < d_.HourLines.size(); ++i) {
            const DrawnHourLine& line = d_.HourLines[i];
            const SheetPen pen = line.Noon ? SheetPen::Noon : (line.Minute == 0 ? SheetPen::Hour : SheetPen::PartHour);
            AddLine(pen, {At(HourLineStart(d_, line)), At(line.To)}, HourGroup, static_cast<int>(i));
        }
        for (std::size_t i = 0; i < d_.Analemmas.size(); ++i) {
            const DrawnAnalemma& a = d_.Analemmas[i];
            AddPieces(a.Noon ? SheetPen::NoonAnalemmaDecemberToJune : SheetPen::AnalemmaDecemberToJune, a.DecemberToJune,
                      HourGroup, static_cast<int>(i));
            AddPieces(a.Noon ? SheetPen::NoonAnalemmaJuneToDecember : SheetPen::AnalemmaJuneToDecember, a.JuneToDecember,
                      HourGroup, static_cast<int>(i));
        }
    }

    // Markers: F with a cross, S as a ring.
    void AddMarkers()
    {
        const GnomonGeometry& g = d_.Gnomon;
        radius_ = std::clamp(sizes_.Hour * 0.18, 1.2, 6.0);
        const double radius = radius_;
        const QPointF foot = sheet_.Foot;
        sheet_.Strokes.push_back({SheetPen::Marker, Circle(foot, radius)});
        sheet_.Strokes.push_back({SheetPen::Marker, {foot - QPointF(1.6 * radius, 0), foot + QPointF(1.6 * radius, 0)}});
        sheet_.Strokes.push_back({SheetPen::Marker, {foot - QPointF(0, 1.6 * radius), foot + QPointF(0, 1.6 * radius)}});
        // An orthogonal style meets the face at F itself.
        markS_ = d_.StylePointOnFace && !g.StyleOrthogonal;
        if (markS_)
            sheet_.Strokes.push_back({SheetPen::Marker, Circle(At(g.StylePoint), radius)});
    }

    // The letters: S's behind S, where no hour line runs; F's across the sub-style.
    void MarkerLabels()
    {
        const GnomonGeometry& g = d_.Gnomon;
        const QPointF along(g.SubstyleDirection.X, -g.SubstyleDirection.Y);
        const QPointF across = along.isNull() ? QPointF(1, 0) : QPointF(-along.y(), along.x());
        if (markS_)
            labels_.Place({Tr(DrawStyleMark), sizes_.Hour, true, SheetPen::Marker, {At(g.StylePoint)}, 0,
                           along.isNull() ? across : -along, radius_, MarkSmallest, true});
        // Among dense lines F's letter shrinks; with no room at all its cross alone marks F.
        labels_.Place({Tr(DrawFootMark), sizes_.Hour, true, SheetPen::Marker, {sheet_.Foot}, 0, across, 1.6 * radius_,
                       MarkSmallest, true});
    }

    // The whole hours' numbers beside the outer ends of their lines, all of
    // one size, when all fit there nearly as large as wanted; else all just
    // outside the face beyond the ends of their lines, where no line runs.
    // The parts of hours follow them, smaller, where there is room.
    void WholeHourLabels()
    {
        const LabelPlacer::Mark before = labels_.Marked();
        for (const double scale : InsideScales) {
            const bool all = std::all_of(d_.HourLines.begin(), d_.HourLines.end(), [&](const DrawnHourLine& line) {
                return line.Minute != 0 || line.SecondEdge || labels_.Place(HourRequest(line, scale, scale, false));
            });
            if (all) {
                insideScale_ = scale;
                return;
            }
            labels_.Undo(before);
        }
        insideScale_ = 0;
        for (const DrawnHourLine& line : d_.HourLines)
            if (line.Minute == 0 && !line.SecondEdge && !BeyondFace(line, WholeHourSmallest))
                labels_.Place(HourRequest(line, 1, WholeHourSmallest, true));
    }

    void PartHourLabels()
    {
        for (const DrawnHourLine& line : d_.HourLines) {
            if (line.Minute == 0 || line.SecondEdge)
                continue;
            if (insideScale_ > 0)
                labels_.Place(HourRequest(line, insideScale_, PartHourSmallest, false));
            else
                BeyondFace(line, PartHourSmallest);
        }
    }

    bool OnFaceEdge(QPointF p) const
    {
        const QRectF& f = sheet_.Face;
        return std::min({std::fabs(p.x() - f.left()), std::fabs(p.x() - f.right()), std::fabs(p.y() - f.top()),
                         std::fabs(p.y() - f.bottom())}) < 0.01;
    }

    // An hour's number `scale` times the size of its kind, shrinking to
    // `smallest` of that.
    LabelRequest HourRequest(const DrawnHourLine& line, double scale, double smallest, bool leader) const
    {
        const bool whole = line.Minute == 0;
        const double h = (whole ? sizes_.Hour : sizes_.Part) * scale;
        const std::vector<QPointF> path{At(line.To), At(HourLineStart(d_, line))};
        // The parts of hours keep to the edge rather than drift into the face.
        LabelRequest r{ClockLabel(line.Hour, line.Minute, d_.Calendar.SummerTime), h, line.Noon,
                       line.Noon ? SheetPen::Noon : SheetPen::Hour, path, whole ? 0.7 * PathLength(path) : 6 * h,
                       QPointF(), 0, smallest / scale, leader};
        r.Group = HourGroup;
        r.Owner = static_cast<int>(&line - d_.HourLines.data());
        return r;
    }

    // Just outside the face beyond the line's end, where it leaves the face;
    // or, when crowded there, beyond its other end if that lies on the edge
    // too (parallel lines, lines from an S off the face).
    bool BeyondFace(const DrawnHourLine& line, double smallest)
    {
        const QPointF end = At(line.To), from = At(line.From);
        const QPointF way = end - from;
        const double length = std::hypot(way.x(), way.y());
        if (length <= 0)
            return false;
        const LabelRequest request = HourRequest(line, 1, smallest, false);
        return labels_.PlaceBeyondFace(request, end, way / length) ||
               (OnFaceEdge(from) && labels_.PlaceBeyondFace(request, from, -way / length));
    }

    AnalemmaEnds EndsOf(const DrawnAnalemma& a) const
    {
        // A half may be split into several pieces; the path is the piece at the solstice end and
        // stops at the first gap.
        AnalemmaEnds ends;
        // December to June runs from the December solstice, June to December
        // from the June one; a half left out gives its end from the other's
        // last point.
        if (!a.JuneToDecember.empty())
            ends.June = Path(a.JuneToDecember.front());
        else if (!a.DecemberToJune.empty())
            ends.June = Reversed(Path(a.DecemberToJune.back()));
        if (!a.DecemberToJune.empty())
            ends.December = Path(a.DecemberToJune.front());
        else if (!a.JuneToDecember.empty())
            ends.December = Reversed(Path(a.JuneToDecember.back()));
        // Either path stays empty when neither half has a piece, which the caller has to allow
        // for.
        return ends;
    }

    static std::vector<QPointF> Reversed(std::vector<QPointF> path)
    {
        std::reverse(path.begin(), path.end());
        return path;
    }

    // The hour's number beyond the end of its figure-eight away from S (F
    // when there is no S), as hour lines carry theirs at their outer ends;
    // with summer time and the whole figure-eight, the standard time at the
    // winter end and the summer time at the summer end.
    void AnalemmaLabels()
    {
        const CalendarChoices& c = d_.Calendar;
        const bool both = c.SummerTime && c.Analemma == AnalemmaPart::Whole;
        const bool northern = d_.Dial.Latitude >= 0;
        const GnomonGeometry& g = d_.Gnomon;
        const QPointF centre = At(g.StyleParallel || g.StyleOrthogonal ? Point2{0, 0} : g.StylePoint);
        const double h = sizes_.Hour;
        for (const DrawnAnalemma& a : d_.Analemmas) {
            const AnalemmaEnds ends = EndsOf(a);
            const SheetPen pen = a.Noon ? SheetPen::Noon : SheetPen::Hour;
            // Beyond an end: away from the other end, or from S when they meet.
            const auto place = [&](const std::vector<QPointF>& path, const std::vector<QPointF>& other, bool summer) {
                if (path.size() < 2)
                    return false;
                QPointF beyond = other.empty() ? QPointF() : path.front() - other.front();
                if (std::hypot(beyond.x(), beyond.y()) < h)
                    beyond = path.front() - centre;
                const double length = std::hypot(beyond.x(), beyond.y());
                beyond = length > 0 ? beyond / length : QPointF();
                LabelRequest near{ClockLabel(a.Hour, 0, summer), h, a.Noon, pen, path, 4 * h, beyond, 0,
                                  NoteSmallest, false};
                near.Group = HourGroup;
                near.Owner = static_cast<int>(&a - d_.Analemmas.data());
                if (labels_.Place(near) || (OnFaceEdge(path.front()) && labels_.PlaceBeyondFace(near, path.front(), beyond)))
                    return true;
                LabelRequest away = near;
                away.SmallestScale = WholeHourSmallest;
                away.Leader = true;
                return labels_.Place(away);
            };
            const std::vector<QPointF>& winter = northern ? ends.December : ends.June;
            const std::vector<QPointF>& summerEnd = northern ? ends.June : ends.December;
            if (both) {
                place(winter, summerEnd, false);
                place(summerEnd, winter, true);
                continue;
            }
            const auto distance = [&](const std::vector<QPointF>& path) {
                return path.empty() ? -1.0 : std::hypot(path[0].x() - centre.x(), path[0].y() - centre.y());
            };
            const bool juneOuter = distance(ends.June) >= distance(ends.December);
            const std::vector<QPointF>& outer = juneOuter ? ends.June : ends.December;
            const std::vector<QPointF>& inner = juneOuter ? ends.December : ends.June;
            if (!place(outer, inner, c.SummerTime))
                place(inner, outer, c.SummerTime);
        }
    }

    // A label beside the longest piece of a curve, from its last point on;
    // else beyond the face where the piece leaves it.
    void LabelLongest(const std::vector<Polyline>& pieces, const QString& text, SheetPen pen, double h, int group,
                      int number)
    {
        std::size_t index = 0;
        if (Longest(pieces, index) > 0)
            LabelBeside(Reversed(Path(pieces[index])), text, pen, h, group, number);
    }

    void LabelBeside(const std::vector<QPointF>& path, const QString& text, SheetPen pen, double h, int group = NoGroup,
                     int number = -1)
    {
        LabelRequest request{text, h, false, pen, path, std::numeric_limits<double>::infinity(), QPointF(), 0,
                             NoteSmallest, true};
        request.Group = group;
        request.Owner = number;
        if (labels_.Place(request))
            return;
        for (const std::vector<QPointF>& way : {path, Reversed(path)}) {
            const QPointF end = way.front(), next = way[1];
            const double length = std::hypot(end.x() - next.x(), end.y() - next.y());
            if (OnFaceEdge(end) && length > 0 && labels_.PlaceBeyondFace(request, end, (end - next) / length))
                return;
        }
    }

    void DateLabels()
    {
        const DayCurve* curves[] = {&d_.SummerSolstice, &d_.Equinox, &d_.WinterSolstice};
        const int dateRows[] = {DrawJuneLabel, DrawEquinoxLabel, DrawDecemberLabel};
        int date = 0;
        for (int i = 0; i < 3; ++i)
            LabelLongest(curves[i]->Pieces, Tr(dateRows[i]), SheetPen::DateLine, sizes_.Date, DateGroup, date++);
        for (const DrawnDateLine& line : d_.DateLines)
            LabelLongest(line.Pieces, DateLineLabel(line), DateLinePen(line.Kind), sizes_.Date, DateGroup, date++);
    }

    void OldHourLabels()
    {
        const double h = sizes_.Part;
        for (std::size_t i = 0; i < d_.OldHours.size(); ++i) {
            const DrawnOldHour& line = d_.OldHours[i];
            const SheetPen pen = line.Count == OldHourCount::Italian ? SheetPen::ItalianHour : SheetPen::BabylonianHour;
            LabelLongest(line.Pieces, QString::number(line.Number), pen, h, OldHourGroup, static_cast<int>(i));
        }
    }

    // The style height beside the sub-style, from F on.
    void StyleHeightLabel()
    {
        const GnomonGeometry& g = d_.Gnomon;
        if (!d_.HasSubstyle || g.StyleParallel)
            return;
        const QString text = Tr(DrawStyleHeightLabel).arg(Fixed(std::fabs(g.StyleHeight), 2));
        const double h = sizes_.Part;
        const QPointF foot = sheet_.Foot;
        for (const Point2 end : {d_.SubstyleTo, d_.SubstyleFrom})
            if (labels_.Place({text, h, false, SheetPen::Substyle, {foot, At(end)},
                               std::numeric_limits<double>::infinity(), QPointF(), 0, NoteSmallest, false}))
                return;
        LabelBeside({At(d_.SubstyleTo), At(d_.SubstyleFrom)}, text, SheetPen::Substyle, h);
    }

    const DialDrawing& d_;
    DialSheet& sheet_;
    LabelSizes sizes_;
    LineIndex index_;
    LabelPlacer labels_;
    std::vector<SheetStroke> lines_;
    struct Owner {
        int Group, Number;
    };
    std::vector<Owner> owners_;  // of lines_
    double radius_ = 0;
    bool markS_ = false;
    // The size of the hour numbers inside the face, 0 when they stand outside.
    double insideScale_ = 1;
};

// "S from F: 32.2 mm to the left, 91.0 mm up".
QString StylePointLine(const DialDrawing& d)
{
    const Point2 s = d.Gnomon.StylePoint;
    // The sign chooses the word and the number is printed without it; 0 counts as right and as up.
    const QString across = Cal(s.X < 0 ? CalLeft : CalRight).arg(Fixed(std::fabs(s.X), 1));
    const QString upDown = Cal(s.Y < 0 ? CalDown : CalUp).arg(Fixed(std::fabs(s.Y), 1));
    return Tr(DrawStylePoint).arg(across, upDown) + (d.StylePointOnFace ? QString() : Tr(DrawOutsideFace));
}

// Which time the hour lines show, and how to read them.
void AddTimeLines(const DialDrawing& d, std::vector<LegendLine>& legend)
{
    const DialParameters& dial = d.Dial;
    const CalendarChoices& c = d.Calendar;
    const QString year = QString::number(c.Year);
    // The correction for longitude is a choice for apparent time alone; the two mean times name
    // the longitude in any case, and the year as well.
    switch (c.Time) {
    case DrawingTime::Apparent:
        legend.push_back({dial.LongCorrection ? Tr(DrawZoneTime).arg(Fixed(dial.Longitude, 2), Fixed(dial.ZoneMeridian, 2))
                                              : Tr(DrawApparentTime),
                          false});
        break;
    case DrawingTime::LocalMean:
        legend.push_back({Cal(CalLegendMeanTime).arg(Fixed(dial.Longitude, 2), year), false});
        break;
    case DrawingTime::Zone:
        legend.push_back({Cal(CalLegendZoneTime).arg(Fixed(dial.Longitude, 2), Fixed(dial.ZoneMeridian, 2), year), false});
        break;
    }
    // The choice of halves has a meaning only for the two mean times, so it is not consulted for
    // apparent time.
    const bool analemmas = c.Time != DrawingTime::Apparent;
    if (analemmas) {
        // Indexed by the value of AnalemmaPart, so the rows must follow the order of that enum.
        const int rows[] = {CalLegendWhole, CalLegendDecemberToJune, CalLegendJuneToDecember};
        legend.push_back({Cal(rows[static_cast<int>(c.Analemma)]), false});
    }
    // The text about both ends goes with the whole figure-eight, the same case in which
    // AnalemmaLabels writes two times.
    if (c.SummerTime)
        legend.push_back(
            {Cal(analemmas && c.Analemma == AnalemmaPart::Whole ? CalLegendSummerBothEnds : CalLegendSummerTime), false});
}

// The key to the date lines and the old hours.
void AddKeyLines(const DialDrawing& d, std::vector<LegendLine>& legend)
{
    const CalendarChoices& c = d.Calendar;
    const QString year = QString::number(c.Year);
    switch (c.DateLines) {
    case DateLineSet::SolsticesAndEquinoxes: legend.push_back({Tr(DrawKeyLine), false}); break;
    case DateLineSet::Zodiac: legend.push_back({Cal(CalLegendZodiac).arg(year), false}); break;
    case DateLineSet::MonthStarts: legend.push_back({Cal(CalLegendMonths).arg(year), false}); break;
    // The absence of date lines is stated too, so the legend has a line for each of these choices.
    case DateLineSet::None: legend.push_back({Cal(CalLegendNoDateLines), false}); break;
    }
    // The custom date is independent of the set above and can be listed even when that set is
    // None.
    if (c.CustomDateOn)
        legend.push_back({Cal(CalLegendCustomDate).arg(DateText(c.CustomMonth, c.CustomDay), year), false});
    if (c.OldHours != OldHourCount::None)
        legend.push_back({Cal(c.OldHours == OldHourCount::Italian ? CalLegendItalian : CalLegendBabylonian), false});
}

// How a thick plate moved the lines; for an orthogonal style, that it did not.
void AddThicknessLine(const DialDrawing& d, double thickness, std::vector<LegendLine>& legend)
{
    if (d.Gnomon.Thickness > 0)
        legend.push_back({Gno(GnoDrawingThick).arg(Fixed(d.Gnomon.Thickness, 1), Fixed(d.Gnomon.Thickness / 2, 2)), false});
    else if (thickness > 0)
        legend.push_back({Gno(GnoDrawingOrthogonal), false});
}

std::vector<LegendLine> LegendOf(const DialDrawing& d, double thickness, const QString& title)
{
    const DialParameters& dial = d.Dial;
    const GnomonGeometry& g = d.Gnomon;
    const FacePose pose = FacePoseOf(dial);
    std::vector<LegendLine> legend = {
        {title, true},
        {Tr(DrawSiteLine).arg(Fixed(dial.Latitude, 2), Fixed(pose.Declination, 2), Fixed(pose.Inclination, 2)), false},
    };
    AddTimeLines(d, legend);
    legend.push_back(
        {Tr(DrawFaceLine).arg(Fixed(d.FaceWidth, 1), Fixed(d.FaceHeight, 1), Fixed(d.Foot.X, 1), Fixed(d.Foot.Y, 1)), false});
    legend.push_back({Tr(DrawGnomonLine).arg(Fixed(g.Length, 1)), false});
    AddThicknessLine(d, thickness, legend);
    if (g.StyleParallel)
        legend.push_back({Tr(DrawStyleParallel), false});
    else if (g.StyleOrthogonal)
        legend.push_back({Tr(DrawStyleOrthogonal), false});
    else {
        legend.push_back({Tr(DrawStyleLine).arg(Fixed(std::fabs(g.StyleHeight), 2)), false});
        legend.push_back({StylePointLine(d), false});
    }
    AddKeyLines(d, legend);
    if (d.HourLines.empty() && d.Analemmas.empty())
        legend.push_back({Tr(DrawNoLines), true});
    return legend;
}

// The face with every label on it or beyond its edge.
QRectF DrawnArea(const DialSheet& sheet)
{
    QRectF drawn = sheet.Face;
    for (const SheetText& text : sheet.Texts)
        drawn |= QRectF(text.TopLeft, QSizeF(SheetTextWidth(text.Text, text.Height, text.Bold), text.Height));
    return drawn;
}

} // namespace

DialSheet BuildDialSheet(const DialDrawing& d, bool withScaleBar)
{
    DialSheet sheet;
    const double width = d.FaceWidth, height = d.FaceHeight;
    const LabelSizes sizes = SizesFor(width, height);
    const double margin = sizes.Margin, legendHeight = sizes.Legend;
    sheet.Face = QRectF(margin, margin, width, height);
    sheet.Foot = QPointF(margin + d.Foot.X, margin + height - d.Foot.Y);
    sheet.Strokes.push_back({SheetPen::Face,
                             {sheet.Face.topLeft(), sheet.Face.topRight(), sheet.Face.bottomRight(),
                              sheet.Face.bottomLeft(), sheet.Face.topLeft()}});
    SheetBuilder(d, sheet, sizes).Build();
    // A margin around the labels beyond the face's edge as well.
    sheet.Drawn = DrawnArea(sheet);
    ShiftSheet(sheet, QPointF(margin - sheet.Drawn.left(), margin - sheet.Drawn.top()));

    // The legend below the face.
    sheet.Title = Tr(DrawSheetTitle).arg(QString::fromStdString(GeneralText(6 + DialTypeIndex(d.Dial.Type))));
    sheet.Legend = LegendOf(d, d.GnomonThickness, sheet.Title);
    double y = sheet.Drawn.bottom() + legendHeight * 1.5;
    double widest = sheet.Drawn.width();
    for (const LegendLine& line : sheet.Legend) {
        const double h = line.Bold ? legendHeight * 1.2 : legendHeight;
        sheet.Texts.push_back({QPointF(margin, y), h, line.Bold, line.Text, SheetPen::Legend, true});
        widest = std::max(widest, SheetTextWidth(line.Text, h, line.Bold));
        y += h * 1.45;
    }
    if (withScaleBar) {
        y += legendHeight * 0.5 + ScaleBarThickness / 2;
        AddScaleBar(sheet, QPointF(margin, y), legendHeight);
        y += ScaleBarThickness / 2 + 3.5 + legendHeight;
        widest = std::max(widest, ScaleBarLength + 20);
    }
    sheet.Size = QSizeF(2 * margin + widest, y + margin);
    return sheet;
}

void ShiftSheet(DialSheet& sheet, QPointF by)
{
    sheet.Face.translate(by);
    sheet.Drawn.translate(by);
    sheet.Foot += by;
    for (SheetStroke& stroke : sheet.Strokes)
        for (QPointF& p : stroke.Points)
            p += by;
    for (SheetText& text : sheet.Texts)
        text.TopLeft += by;
}
