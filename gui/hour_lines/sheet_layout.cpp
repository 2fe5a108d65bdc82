// The dial drawing laid out on its sheet: the face, the lines, the markers
// F and S, the labels and the legend below the face.
#include "gui/hour_lines/dial_sheet.h"

#include "gui/hour_lines/sheet_labels.h"
#include "gui/hour_lines/sheet_style.h"
#include "hour_angles/dial_coordinates.h"
#include "printing/coordinate_list.h"
#include "text/drawing_calendar_texts.h"
#include "text/texts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Tr and Cal read different tables, so a Draw row belongs to Tr and a Cal row to Cal; mixing them
// would fetch an unrelated text.
QString Tr(int row) { return QString::fromStdString(DrawingText(row)); }
QString Cal(int row) { return QString::fromStdString(TextOf(CalendarTexts, row)); }
QString Fixed(double value, int decimals)
{
    // No "-0.0" for a value that rounds to zero.
    const double rounded = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    // With one decimal, -0.04 rounds to negative zero, which compares equal to 0 and is printed
    // from a plain 0.0.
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

// Draws everything inside the face in one run of Build. The lines wait in lines_ and not in the
// sheet, because they can be cut only when all labels have their places. The sheet's Face and Foot
// must be set before construction: the label area is taken from Face at once, and each point is
// placed from Foot. The drawing and the sheet are held by reference and must outlive the builder.
class SheetBuilder {
public:
    // Labels keep half a millimetre away from the face's frame.
    SheetBuilder(const DialDrawing& d, DialSheet& sheet, const LabelSizes& sizes)
        : d_(d), sheet_(sheet), sizes_(sizes), labels_(sheet, sheet.Face.adjusted(0.5, 0.5, -0.5, -0.5))
    {
    }

    // The order of the label calls is their priority, since each label takes room from those after
    // it: the whole hours come before the dates, and the parts of hours and the style height use
    // what is left. AddMarkers goes first because it reserves the places of F and S and sets
    // radius_, which StyleHeightLabel reads.
    void Build()
    {
        CollectLines();
        AddMarkers();
        HourLabels(true);
        AnalemmaLabels();
        DateLabels();
        OldHourLabels();
        HourLabels(false);
        StyleHeightLabel();
        // The frame and the markers are already in the sheet and are not cut. A line lying wholly
        // under labels leaves no piece.
        for (const SheetStroke& line : lines_)
            for (std::vector<QPointF>& piece : CutOut(line.Points, labels_.KnockOuts()))
                sheet_.Strokes.push_back({line.Pen, std::move(piece)});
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

    void AddPieces(SheetPen pen, const std::vector<Polyline>& pieces)
    {
        for (const Polyline& piece : pieces)
            lines_.push_back({pen, Path(piece)});
    }

    // Lines that labels may interrupt, in drawing order.
    void CollectLines()
    {
        // The sub-style comes first and the analemmas last, an order that Build keeps when it adds
        // the cut pieces to the sheet.
        if (d_.HasSubstyle)
            lines_.push_back({SheetPen::Substyle, {At(d_.SubstyleFrom), At(d_.SubstyleTo)}});
        for (const DayCurve* curve : {&d_.SummerSolstice, &d_.Equinox, &d_.WinterSolstice})
            AddPieces(SheetPen::DateLine, curve->Pieces);
        for (const DrawnDateLine& line : d_.DateLines)
            AddPieces(DateLinePen(line.Kind), line.Pieces);
        for (const DrawnOldHour& line : d_.OldHours)
            AddPieces(line.Count == OldHourCount::Italian ? SheetPen::ItalianHour : SheetPen::BabylonianHour, line.Pieces);
        for (const DrawnHourLine& line : d_.HourLines) {
            // Noon is tested first, so a noon line keeps its own pen even when its minute is not
            // 0.
            const SheetPen pen = line.Noon ? SheetPen::Noon : (line.Minute == 0 ? SheetPen::Hour : SheetPen::PartHour);
            // The drawn line begins at HourLineStart, which need not be line.From, the inner end
            // that HourLabels uses for its path.
            lines_.push_back({pen, {At(HourLineStart(d_, line)), At(line.To)}});
        }
        for (const DrawnAnalemma& a : d_.Analemmas) {
            AddPieces(a.Noon ? SheetPen::NoonAnalemmaDecemberToJune : SheetPen::AnalemmaDecemberToJune, a.DecemberToJune);
            AddPieces(a.Noon ? SheetPen::NoonAnalemmaJuneToDecember : SheetPen::AnalemmaJuneToDecember, a.JuneToDecember);
        }
    }

    // Markers: F with a cross, S as a ring, and their letters.
    void AddMarkers()
    {
        const GnomonGeometry& g = d_.Gnomon;
        const double hourHeight = sizes_.Hour;
        // An hour height of 10 mm gives a radius of 1.8 mm; the lower limit keeps the ring visible
        // on a small dial, where 3 mm would give 0.54.
        radius_ = std::clamp(hourHeight * 0.18, 1.2, 6.0);
        const double radius = radius_;
        const QPointF foot = sheet_.Foot;
        sheet_.Strokes.push_back({SheetPen::Marker, Circle(foot, radius)});
        sheet_.Strokes.push_back({SheetPen::Marker, {foot - QPointF(1.6 * radius, 0), foot + QPointF(1.6 * radius, 0)}});
        sheet_.Strokes.push_back({SheetPen::Marker, {foot - QPointF(0, 1.6 * radius), foot + QPointF(0, 1.6 * radius)}});
        // The square is as wide as the cross, 1.6 radii to each side, so no label touches the arms
        // that stick out of the ring.
        labels_.Reserve(QRectF(foot - QPointF(1.6 * radius, 1.6 * radius), QSizeF(3.2 * radius, 3.2 * radius)));
        const QPointF stylePoint = At(g.StylePoint);
        // An orthogonal style meets the face at F itself.
        const bool markS = d_.StylePointOnFace && !g.StyleOrthogonal;
        // The ring of S is reserved before either letter is tried, so that neither can cover it.
        if (markS) {
            sheet_.Strokes.push_back({SheetPen::Marker, Circle(stylePoint, radius)});
            labels_.Reserve(QRectF(stylePoint - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)));
        }

        // Directions on the sheet (y down) along and across the sub-style.
        const QPointF along(g.SubstyleDirection.X, -g.SubstyleDirection.Y);
        // A quarter turn of the sub-style: up the sheet, (0, -1), gives (1, 0), to the right.
        // Without a direction the letters go to the sides of the markers.
        const QPointF across = along.isNull() ? QPointF(1, 0) : QPointF(-along.y(), along.x());
        // Unit vector to the upper right of the sheet, as y runs down.
        const QPointF diagonal(0.7071, -0.7071);
        // With hours of 10 mm this is 6.8 mm, and the letter's centre tried behind S lies 9.8 mm
        // from S.
        const double offset = radius + hourHeight * 0.5;
        // S's letter behind S, where no hour line runs; F's beside the sub-style.
        if (markS)
            labels_.AtOneOf({stylePoint - along * (offset + hourHeight * 0.3),
                             stylePoint + across * (offset + hourHeight * 0.3),
                             stylePoint - across * (offset + hourHeight * 0.3)},
                            Tr(DrawStyleMark), hourHeight, true);
        // The diagonals serve when both sides are taken or outside the face; if all four places
        // fail, F has no letter.
        labels_.AtOneOf({foot + across * (offset + hourHeight * 0.3), foot - across * (offset + hourHeight * 0.3),
                         foot + diagonal * (offset + hourHeight * 0.5), foot - diagonal * (offset + hourHeight * 0.5)},
                        Tr(DrawFootMark), hourHeight, true);
    }

    // Hour labels at the outer ends of their lines: the whole hours before
    // the date lines, the parts of hours after them where there is room.
    void HourLabels(bool whole)
    {
        // Build calls this twice, with true for the lines on minute 0 and with false for the
        // others.
        const bool summer = d_.Calendar.SummerTime;
        for (const DrawnHourLine& line : d_.HourLines) {
            if ((line.Minute == 0) != whole)
                continue;
            // The search starts at the outer end and runs inwards. A whole hour may overlap
            // another label when no clear place exists; a part of an hour is left out instead, for
            // 6.5 mm letters after a search of 39 mm.
            const double h = whole ? sizes_.Hour : sizes_.Part;
            const SheetPen pen = line.Noon ? SheetPen::Noon : SheetPen::Hour;
            // The parts of hours keep to the edge rather than drift into the face.
            labels_.Along({At(line.To), At(line.From)}, h * 0.3, ClockLabel(line.Hour, line.Minute, summer), h,
                          line.Noon, pen, whole, whole ? std::numeric_limits<double>::infinity() : 6 * h);
        }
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

    // The hour's number at the end of its figure-eight away from S (F when
    // there is no S), as hour lines carry theirs; with summer time and the
    // whole figure-eight, the standard time at the winter end and the summer
    // time at the summer end.
    void AnalemmaLabels()
    {
        const CalendarChoices& c = d_.Calendar;
        // This needs both ends of the figure-eight; half an analemma gets one label in summer
        // time.
        const bool both = c.SummerTime && c.Analemma == AnalemmaPart::Whole;
        // June is the summer end from the equator northwards and December south of it.
        const bool northern = d_.Dial.Latitude >= 0;
        const GnomonGeometry& g = d_.Gnomon;
        // A parallel style has no S, and an orthogonal one meets the face at F, the origin of face
        // coordinates.
        const QPointF centre = At(g.StyleParallel || g.StyleOrthogonal ? Point2{0, 0} : g.StylePoint);
        const double h = sizes_.Hour;
        for (const DrawnAnalemma& a : d_.Analemmas) {
            const AnalemmaEnds ends = EndsOf(a);
            const SheetPen pen = a.Noon ? SheetPen::Noon : SheetPen::Hour;
            // Refuses a path without two points. Otherwise it searches 8 letter heights inwards
            // and accepts an occupied place if none is clear, so it fails only when no tried place
            // lies inside the label area.
            const auto place = [&](const std::vector<QPointF>& path, bool summer) {
                return path.size() >= 2 &&
                       labels_.Along(path, h * 0.3, ClockLabel(a.Hour, 0, summer), h, a.Noon, pen, true, 8 * h);
            };
            if (both) {
                // For 9 o'clock in the north, "9:00" goes to the December end and "10:00" to the
                // June end.
                place(northern ? ends.December : ends.June, false);
                place(northern ? ends.June : ends.December, true);
                continue;
            }
            const auto distance = [&](const std::vector<QPointF>& path) {
                // A missing end counts as -1 and so loses to any end that is drawn.
                return path.empty() ? -1.0 : std::hypot(path[0].x() - centre.x(), path[0].y() - centre.y());
            };
            const bool juneOuter = distance(ends.June) >= distance(ends.December);
            // The inner end is tried only when the outer one has no place inside the face.
            if (!place(juneOuter ? ends.June : ends.December, c.SummerTime))
                place(juneOuter ? ends.December : ends.June, c.SummerTime);
        }
    }

    // A label on the longest piece of a curve, from either end.
    void LabelLongest(const std::vector<Polyline>& pieces, const QString& text, SheetPen pen, double h)
    {
        std::size_t index = 0;
        // Covers both a curve without pieces, -1, and one whose pieces are single points, 0.
        if (Longest(pieces, index) <= 0)
            return;
        const std::vector<QPointF> path = Path(pieces[index]);
        // The search starts at the piece's last point, then at its first. The label is optional,
        // so a crowded curve stays without one rather than overlapping another.
        if (!labels_.Along(Reversed(path), h * 0.3, text, h, false, pen, false))
            labels_.Along(path, h * 0.3, text, h, false, pen, false);
    }

    void DateLabels()
    {
        // The two arrays match by index: SummerSolstice carries the June label and WinterSolstice
        // the December one, whatever the latitude.
        const DayCurve* curves[] = {&d_.SummerSolstice, &d_.Equinox, &d_.WinterSolstice};
        const int dateRows[] = {DrawJuneLabel, DrawEquinoxLabel, DrawDecemberLabel};
        for (int i = 0; i < 3; ++i)
            LabelLongest(curves[i]->Pieces, Tr(dateRows[i]), SheetPen::DateLine, sizes_.Date);
        for (const DrawnDateLine& line : d_.DateLines)
            LabelLongest(line.Pieces, DateLineLabel(line), DateLinePen(line.Kind), sizes_.Date);
    }

    void OldHourLabels()
    {
        // Old hours share the size of the parts of hours and show a bare number, which sets them
        // apart from the "9:00" of the clock hours.
        const double h = sizes_.Part;
        for (const DrawnOldHour& line : d_.OldHours) {
            const SheetPen pen = line.Count == OldHourCount::Italian ? SheetPen::ItalianHour : SheetPen::BabylonianHour;
            LabelLongest(line.Pieces, QString::number(line.Number), pen, h);
        }
    }

    void StyleHeightLabel()
    {
        const GnomonGeometry& g = d_.Gnomon;
        // Without a sub-style there is no line to carry the label, and a parallel style makes no
        // angle with the face.
        if (!d_.HasSubstyle || g.StyleParallel)
            return;
        const QString text = Tr(DrawStyleHeightLabel).arg(Fixed(std::fabs(g.StyleHeight), 2));
        const double h = sizes_.Part;
        // Keeps the text clear of F's marker and letter: with hours of 10 mm the first place tried
        // is 6.8 + 6.5 = 13.3 mm from F.
        const double offset = radius_ + sizes_.Hour * 0.5;
        const QPointF foot = sheet_.Foot;
        // The side towards SubstyleTo is preferred; the other is tried when that side has no clear
        // place.
        if (!labels_.Along({foot, At(d_.SubstyleTo)}, offset + h, text, h, false, SheetPen::Substyle, false))
            labels_.Along({foot, At(d_.SubstyleFrom)}, offset + h, text, h, false, SheetPen::Substyle, false);
    }

    const DialDrawing& d_;
    DialSheet& sheet_;
    LabelSizes sizes_;
    LabelPlacer labels_;
    // The uncut lines, in the order in which their pieces reach the sheet.
    std::vector<SheetStroke> lines_;
    // Radius of the rings at F and S in mm, 0 until AddMarkers has run.
    double radius_ = 0;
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

std::vector<LegendLine> LegendOf(const DialDrawing& d, const QString& title)
{
    const DialParameters& dial = d.Dial;
    const GnomonGeometry& g = d.Gnomon;
    // The declination and inclination printed are those of the pose, not read directly from the
    // dial's inputs.
    const FacePose pose = FacePoseOf(dial);
    std::vector<LegendLine> legend = {
        {title, true},
        {Tr(DrawSiteLine).arg(Fixed(dial.Latitude, 2), Fixed(pose.Declination, 2), Fixed(pose.Inclination, 2)), false},
    };
    AddTimeLines(d, legend);
    legend.push_back(
        {Tr(DrawFaceLine).arg(Fixed(d.FaceWidth, 1), Fixed(d.FaceHeight, 1), Fixed(d.Foot.X, 1), Fixed(d.Foot.Y, 1)), false});
    legend.push_back({Tr(DrawGnomonLine).arg(Fixed(g.Length, 1)), false});
    // A parallel style has neither a style height nor a point S to measure, and an orthogonal one
    // stands at F, so the two lines with these figures belong to the remaining case.
    if (g.StyleParallel)
        legend.push_back({Tr(DrawStyleParallel), false});
    else if (g.StyleOrthogonal)
        legend.push_back({Tr(DrawStyleOrthogonal), false});
    else {
        legend.push_back({Tr(DrawStyleLine).arg(Fixed(std::fabs(g.StyleHeight), 2)), false});
        legend.push_back({StylePointLine(d), false});
    }
    AddKeyLines(d, legend);
    // A bold last line explains an empty face; analemmas count as hour lines here.
    if (d.HourLines.empty() && d.Analemmas.empty())
        legend.push_back({Tr(DrawNoLines), true});
    return legend;
}

} // namespace

// Works from the top down: the face at the margin, its contents, the legend and the optional scale
// bar. The sheet's size is known only at the end, when y has passed the last item and widest has
// seen each legend line.
DialSheet BuildDialSheet(const DialDrawing& d, bool withScaleBar)
{
    DialSheet sheet;
    const double width = d.FaceWidth, height = d.FaceHeight;
    const LabelSizes sizes = SizesFor(width, height);
    const double margin = sizes.Margin, legendHeight = sizes.Legend;
    sheet.Face = QRectF(margin, margin, width, height);
    // The drawing measures F from the face's lower-left corner with y up: a margin of 7, a height
    // of 420 and F at (140, 200) give (147, 227).
    sheet.Foot = QPointF(margin + d.Foot.X, margin + height - d.Foot.Y);
    // The first corner is repeated at the end to close the frame.
    sheet.Strokes.push_back({SheetPen::Face,
                             {sheet.Face.topLeft(), sheet.Face.topRight(), sheet.Face.bottomRight(),
                              sheet.Face.bottomLeft(), sheet.Face.topLeft()}});
    // Must follow the setting of Face and Foot, which the builder reads.
    SheetBuilder(d, sheet, sizes).Build();

    // The legend below the face.
    sheet.Title = Tr(DrawSheetTitle).arg(QString::fromStdString(GeneralText(6 + DialTypeIndex(d.Dial.Type))));
    sheet.Legend = LegendOf(d, sheet.Title);
    // From here y is the top of the next item, beginning 1.5 legend heights below the face.
    double y = sheet.Face.bottom() + legendHeight * 1.5;
    double widest = width;
    for (const LegendLine& line : sheet.Legend) {
        const double h = line.Bold ? legendHeight * 1.2 : legendHeight;
        sheet.Texts.push_back({QPointF(margin, y), h, line.Bold, line.Text, SheetPen::Legend, true});
        widest = std::max(widest, SheetTextWidth(line.Text, h, line.Bold));
        // The step grows with the line: 4 mm text moves on by 5.8 mm, a bold line of 4.8 mm by
        // 6.96 mm.
        y += h * 1.45;
    }
    if (withScaleBar) {
        // Now y is the centre line of the bar, which is what AddScaleBar expects.
        y += legendHeight * 0.5 + ScaleBarThickness / 2;
        AddScaleBar(sheet, QPointF(margin, y), legendHeight);
        // Passes the lower edge of the bar, the 3.5 mm down to the figures and the figures
        // themselves.
        y += ScaleBarThickness / 2 + 3.5 + legendHeight;
        // The extra 20 mm is room for the last label, which runs beyond the bar's end.
        widest = std::max(widest, ScaleBarLength + 20);
    }
    // A legend wider than the face widens the sheet to the right; the face stays at the left
    // margin.
    sheet.Size = QSizeF(2 * margin + widest, y + margin);
    return sheet;
}
