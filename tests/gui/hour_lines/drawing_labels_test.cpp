// The drawing as a template to cut by: the tip's shadow at every whole
// clock hour of the year and on every date line lies on a line drawn whole,
// on the sheet, in the SVG file and in the DXF file, and no label covers a
// line in any of them. The shadows come from the vector model of
// sky_model.h with the sun of ERFA, not from the drawing's geometry.
#include "tests/gui/hour_lines/drawing_fixture.h"
#include "tests/hour_angles/sky_model.h"

#include "gui/hour_lines/sheet_dxf.h"
#include "printing/coordinate_list.h"
#include "sun/sun_position.h"
#include "sun/sun_year.h"

#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QTransform>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace drawing_test;

// The one year both sides work in: Calendar hands it to the drawing and ClockHourShadows builds
// its dates from it. The sun's declination and the equation of time on a given date shift a little
// from year to year, so two different years would move the shadows off the lines.
constexpr int Year = 2026;
// ExpectOnLines counts a shadow as missed when it is farther than this, so exactly 0.1 mm still
// passes. The allowance has to take up the straight pieces that stand for curves and the rounding
// of coordinates in the files.
constexpr double OnLine = 0.1;  // mm: how near a shadow must lie to a drawn line

// Fields not set here, such as the part of the analemma, keep the defaults of CalendarChoices. The
// own date, 15 August, is filled in even when ownDate is false; CustomDateOn is the switch.
CalendarChoices Calendar(DrawingTime time, DateLineSet dates, bool summer = false, bool ownDate = false,
                         OldHourCount oldHours = OldHourCount::None)
{
    CalendarChoices c;
    c.Time = time;
    c.DateLines = dates;
    c.SummerTime = summer;
    c.CustomDateOn = ownDate;
    c.CustomMonth = 8;
    c.CustomDay = 15;
    c.OldHours = oldHours;
    c.Year = Year;
    return c;
}

// One dial with its face and calendar. The table Cases fills it by position, so a new field or a
// changed order must be carried into each row there.
struct LabelCase {
    const char* Name;
    DialType Type;
    // Degrees. An inclination of 0 is a horizontal face and 90 a wall, as the rows of Cases show.
    double Latitude, Declination, Inclination;
    int Interval;  // 0 whole hours, 2 quarter hours
    bool LongCorrection;
    // Degrees, counted positive to the west: a zone meridian of -15 gives -(-15) / 15 = 1 hour
    // ahead of UTC in ClockHourShadows.
    double Longitude, ZoneMeridian;
    double Width, Height;
    // The gnomon's foot in mm from the face's lower-left corner, y up. Shadows are counted from
    // this point, and InDxf adds it back.
    Point2 Foot;
    double Gnomon;
    CalendarChoices Choices;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LabelCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.Name; }

// ---- The independent model ------------------------------------------------

struct ModelFace {
    sky::Vec Normal, Right, Up;
};

// Builds the three axes in which TipShadowOf expresses a shadow. The pose comes from the program,
// the vectors from the independent model.
ModelFace FaceOfDial(const DialParameters& dial)
{
    const FacePose pose = FacePoseOf(dial);
    const sky::Vec normal = sky::FaceNormal(pose.Inclination, pose.Declination);
    const sky::Vec up = -1 * sky::SteepestDown(pose.Inclination, pose.Declination);
    // With up as y and the normal pointing at the viewer as z, y cross z is x, so Right is the
    // viewer's right. Swapping the factors would mirror each shadow left to right.
    return {normal, sky::Cross(up, normal), up};
}

// The tip's shadow in face coordinates (mm from the foot, y up); empty when
// the sun is below the horizon or behind the face, or so low on either that
// the shadow runs off.
std::optional<Point2> TipShadowOf(const ModelFace& face, double gnomon, sky::Vec sun)
{
    // Both values are sines of an angle, and 0.02 is about 1.15 degrees. At that height a 100 mm
    // gnomon already throws a shadow of some 5 m. The second test also keeps the division below
    // away from zero and from negative values, which would give a shadow for a sun behind the
    // face.
    if (sun.u < 0.02 || sky::Dot(sun, face.Normal) < 0.02)
        return std::nullopt;
    // From the tip, gnomon times the normal, the ray runs away from the sun until its part along
    // the normal is used up. With a gnomon of 100 and the sun 30 degrees above the face the dot
    // product is 0.5, the ray is 200 mm long and the shadow falls 173.2 mm from the foot.
    const sky::Vec shadow = gnomon * face.Normal - (gnomon / sky::Dot(sun, face.Normal)) * sun;
    return Point2{sky::Dot(shadow, face.Right), sky::Dot(shadow, face.Up)};
}

// The sun at a clock reading of the zone `utcOffset` hours ahead of UTC,
// from ERFA's azimuth and geometric altitude.
sky::Vec SunAtClock(const CalendarDate& date, int hour, double utcOffset, double latitude, double longitude)
{
    const auto moment = MomentFromClock(date, {hour, 0, 0}, utcOffset);
    // An EXPECT rather than an ASSERT, because ASSERT macros return without a value and so fit
    // only void functions.
    EXPECT_TRUE(moment);
    const SunInSky sun = SunSeenFrom(SunAt(*moment), latitude, longitude);
    // The altitude splits the direction into a horizontal part along the azimuth and a vertical
    // part, which gives a vector of length 1, as TipShadowOf needs for its limits.
    return std::cos(sun.Altitude * sky::Deg) * sky::Azimuth(sun.Azimuth) + std::sin(sun.Altitude * sky::Deg) * sky::Up;
}

struct Shadow {
    Point2 At;          // face coordinates
    std::string What;   // for the message
};

// Both the point and the face's edges are counted from the gnomon's foot, so they compare
// directly.
bool WellInside(Point2 p, const DialDrawing& d)
{
    // In mm. Drawn lines end at the edge of the face, so a shadow right at the edge could lie just
    // past a line's end. The margin is wider than OnLine and leaves such shadows out.
    constexpr double Margin = 0.5;
    return p.X > d.Face.Left + Margin && p.X < d.Face.Right - Margin && p.Y > d.Face.Bottom + Margin &&
           p.Y < d.Face.Top - Margin;
}

// The tip's shadow at every whole clock hour on four days of each month.
// In apparent time the hour is the sun's hour angle, moved by the
// difference of longitude to the zone meridian on a dial with the
// longitude correction; in mean and zone time it is the clock's.
std::vector<Shadow> ClockHourShadows(const DialParameters& dial, const DialDrawing& d)
{
    // The face does not depend on the time, so it is worked out once for the 48 dates.
    const ModelFace face = FaceOfDial(dial);
    const DrawingTime time = d.Calendar.Time;
    std::vector<Shadow> shadows;
    for (int month = 1; month <= 12; ++month)
        for (int day : {1, 8, 15, 22})
            for (int hour = dial.StartHour; hour <= dial.EndHour; ++hour) {
                sky::Vec sun{};
                if (time == DrawingTime::Apparent) {
                    // One declination, that of noon at the zone meridian, serves for the whole
                    // day, so the shadows of one date lie on one declination curve.
                    const double declination = DialSunAt({Year, month, day}, 12, dial.ZoneMeridian)->Declination;
                    // For longitude -9.59 and zone meridian -15 the shift is 5.41 degrees. At 12
                    // o'clock the hour angle is then 0 - 5.41: the place lies west of the meridian
                    // and the sun has not yet reached its south.
                    const double shift = dial.LongCorrection ? dial.Longitude - dial.ZoneMeridian : 0;
                    sun = sky::Sun(dial.Latitude, 15.0 * (hour - 12) - shift, declination);
                } else {
                    // Zone time takes the offset from the zone meridian, 15 / 15 = 1 hour. Local
                    // mean time takes it from the place itself, 9.59 / 15 = 0.639 hours. Summer
                    // time is not added, since it changes the labels and not where the lines run.
                    const double utcOffset = (time == DrawingTime::Zone ? -dial.ZoneMeridian : -dial.Longitude) / 15;
                    sun = SunAtClock({Year, month, day}, hour, utcOffset, dial.Latitude, dial.Longitude);
                }
                const auto at = TipShadowOf(face, d.Gnomon.Length, sun);
                // Hours without a shadow and shadows off the face are dropped without a message.
                // The test therefore checks that enough of them remain.
                if (at && WellInside(*at, d))
                    shadows.push_back({*at, std::to_string(month) + "-" + std::to_string(day) + " " +
                                                std::to_string(hour) + ":00"});
            }
    return shadows;
}

// Ties a date line's declination, from which its shadows are computed, to the pen by which the
// drawn line is found and to the text by which its label is found.
struct DateCurve {
    double Declination;
    SheetPen Pen;
    QString Name;  // as the sheet labels it
};

std::vector<DateCurve> DateCurvesOf(const DialDrawing& d)
{
    std::vector<DateCurve> curves;
    // The solstices and the equinox are members of the drawing on their own, outside DateLines,
    // and count here only when the calendar asks for them. Both equinoxes share one curve, hence
    // three entries.
    if (d.Calendar.DateLines == DateLineSet::SolsticesAndEquinoxes) {
        curves.push_back({d.SummerSolstice.Declination, SheetPen::DateLine, QString::fromStdString(DrawingText(DrawJuneLabel))});
        curves.push_back({d.Equinox.Declination, SheetPen::DateLine, QString::fromStdString(DrawingText(DrawEquinoxLabel))});
        curves.push_back({d.WinterSolstice.Declination, SheetPen::DateLine,
                          QString::fromStdString(DrawingText(DrawDecemberLabel))});
    }
    // Sign entries, month starts and the own date. The own date can come on top of any set, so
    // this loop runs whichever set was chosen.
    for (const DrawnDateLine& line : d.DateLines) {
        // Any kind other than a sign entry or a month start gets the pen of the own date. A new
        // kind needs its own branch, or its shadows would be sought on lines of the wrong colour.
        const SheetPen pen = line.Kind == DateLineKind::SignEntry
                                 ? SheetPen::ZodiacLine
                                 : (line.Kind == DateLineKind::MonthStart ? SheetPen::MonthLine : SheetPen::CustomDateLine);
        // The text depends on the current language, so the sheet must have been built in the same
        // one. SetUp sets it first.
        curves.push_back({line.Declination, pen, QString::fromStdString(CalendarLineLabel(line, CurrentLanguage()))});
    }
    return curves;
}

// The tip's shadow on the day of a date line, every 2.5 degrees of hour angle.
std::vector<Shadow> DateShadows(const DialParameters& dial, const DialDrawing& d, double declination)
{
    const ModelFace face = FaceOfDial(dial);
    std::vector<Shadow> shadows;
    // From -180 to 177.5 degrees, 144 positions ten minutes of sun time apart. Night hours need no
    // care here, as TipShadowOf returns nothing for them.
    for (double h = -180; h < 180; h += 2.5) {
        const auto at = TipShadowOf(face, d.Gnomon.Length, sky::Sun(dial.Latitude, h, declination));
        if (at && WellInside(*at, d))
            shadows.push_back({*at, "declination " + std::to_string(declination) + " at " + std::to_string(h)});
    }
    return shadows;
}

// ---- What a file draws ----------------------------------------------------

// A drawn line: its kind (the colour on the sheet and in SVG, the layer in
// DXF) and its points in the file's own millimetres.
struct DrawnLine {
    // From the sheet and from SVG this is a colour name such as "#rrggbb" in lower case, from DXF
    // the layer name. The sets of kinds passed to the checks must match the file they are used on.
    std::string Kind;
    std::vector<QPointF> Points;
    // The box around the points, by which the checks pass over lines that are too far away to
    // matter.
    QRectF Bounds;
};

struct DrawnFile {
    std::vector<DrawnLine> Lines;
    std::vector<std::pair<QRectF, QString>> Labels;  // boxes of the labels' letters
};

void AddLine(DrawnFile& file, std::string kind, std::vector<QPointF> points)
{
    // A single point has no segment, and the checks work on segments.
    if (points.size() < 2)
        return;
    // This first box has no size and is null, so united drops it in favour of the first point's
    // box. For the same reason the points get a tiny size of 1e-9. It also gives a level or
    // upright line a box with some area, without which intersects would report no overlap with any
    // label.
    QRectF bounds(points[0], QSizeF(0, 0));
    for (const QPointF& p : points)
        bounds = bounds.united(QRectF(p, QSizeF(1e-9, 1e-9)));
    file.Lines.push_back({std::move(kind), std::move(points), bounds});
}

// QColor::name gives lower-case "#rrggbb", and ReadSvg lowers its strokes to match. Pens of the
// same colour become one kind and cannot be told apart by the checks.
std::string Colour(SheetPen pen) { return StyleOf(pen).Colour.name().toStdString(); }

// The sheet itself: its strokes, and its labels by their character cells.
DrawnFile SheetFile(const DialSheet& sheet)
{
    // Strokes of each pen are taken, the outline and other helping lines included, so labels are
    // held clear of those too. Texts of the legend are left out.
    DrawnFile file;
    for (const SheetStroke& stroke : sheet.Strokes)
        AddLine(file, Colour(stroke.Pen), stroke.Points);
    for (const SheetText& text : sheet.Texts)
        if (!text.InLegend)
            file.Labels.emplace_back(
                QRectF(text.TopLeft, QSizeF(SheetTextWidth(text.Text, text.Height, text.Bold), text.Height)), text.Text);
    return file;
}

// The ink of a text in the sheet's font, an em of `em` mm, from its
// baseline's left end (y down).
QRectF InkBox(const QString& text, bool bold, double em)
{
    // Measured at a large size and scaled down, because metrics at a size of a few pixels are too
    // coarse for a check in tenths of a millimetre.
    const QFont font = SheetFont(bold, 1000);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    const double scale = em / font.pixelSize();
    // The ink's top is negative above the baseline. Scaled, it stays so, and the box needs only to
    // be moved to the baseline's left end.
    return QRectF(ink.left() * scale, ink.top() * scale, ink.width() * scale, ink.height() * scale);
}

QTransform SvgTransform(const QString& attribute)
{
    // Works on a copy, since remove changes the string in place. The six numbers stand in the
    // order that QTransform's constructor takes.
    const QStringList m = QString(attribute).remove("matrix(").remove(')').split(',');
    // Anything but six numbers gives the identity transform.
    if (m.size() != 6)
        return {};
    return QTransform(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble(), m[4].toDouble(),
                      m[5].toDouble());
}

// An SVG file as QSvgGenerator writes it: polylines in groups that give
// their stroke and transform, texts at their baseline in a scaled group.
DrawnFile ReadSvg(const QString& name)
{
    DrawnFile file;
    QFile svg(name);
    EXPECT_TRUE(svg.open(QIODevice::ReadOnly)) << name.toStdString();
    QXmlStreamReader xml(&svg);
    // What the enclosing g elements say about the shapes within them.
    struct Group {
        QString Stroke;
        QTransform Transform;
    };
    // Starts with one empty entry, so that back() is valid for shapes outside any group and for
    // the first group to inherit from.
    std::vector<Group> groups{{}};
    while (!xml.atEnd()) {
        xml.readNext();
        // Undoes the push made at the matching start tag. An empty element such as <g/> also
        // reports an end, so the two stay in step.
        if (xml.isEndElement() && xml.name() == QStringLiteral("g"))
            groups.pop_back();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QStringLiteral("g")) {
            const QString stroke = a.value("stroke").toString();
            // A group without a stroke keeps its parent's. A transform of its own replaces the
            // parent's and is not multiplied with it, which suits files that write the full matrix
            // in each group.
            groups.push_back({stroke.isEmpty() ? groups.back().Stroke : stroke.toLower(),
                              a.hasAttribute("transform") ? SvgTransform(a.value("transform").toString())
                                                          : groups.back().Transform});
        } else if (xml.name() == QStringLiteral("polyline")) {
            std::vector<QPointF> points;
            // Points are written as "x,y x,y". Skipping empty parts keeps a trailing space from
            // adding a false point at 0,0.
            for (const QString& pair : a.value("points").toString().split(' ', Qt::SkipEmptyParts))
                points.push_back(groups.back().Transform.map(
                    QPointF(pair.section(',', 0, 0).toDouble(), pair.section(',', 1, 1).toDouble())));
            AddLine(file, groups.back().Stroke.toStdString(), std::move(points));
        } else if (xml.name() == QStringLiteral("text")) {
            const QPointF baseline(a.value("x").toDouble(), a.value("y").toDouble());
            // A missing attribute reads as 0 and so as the regular weight.
            const bool bold = a.value("font-weight").toInt() >= 600;
            const double em = a.value("font-size").toDouble();
            // Moves the reader on to the text's end tag. The loop passes over it, since only the
            // end of a g matters there.
            const QString text = xml.readElementText();
            const QRectF ink = InkBox(text, bold, em).translated(baseline);
            // The position and the font size are in the group's units, so the box is built first
            // and mapped as a whole.
            file.Labels.emplace_back(groups.back().Transform.mapRect(ink), text);
        }
    }
    // A syntax error also makes atEnd true. Without this check a file read in part would look like
    // a complete one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return file;
}

// \U+XXXX back to the letter.
QString DxfDecoded(const std::string& text)
{
    QString out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The mark takes seven characters, three for \U+ and four hexadecimal digits, and a
        // shorter rest at the end of the text is copied as it stands.
        if (text.compare(i, 3, "\\U+") == 0 && i + 7 <= text.size()) {
            out += QChar(static_cast<char16_t>(std::stoi(text.substr(i + 3, 4), nullptr, 16)));
            // Six here and one from the loop make the seven: "\U+00E4" becomes one letter and
            // reading goes on right behind it.
            i += 6;
        } else {
            out += QChar(text[i]);
        }
    }
    return out;
}

// A DXF file in its own coordinates (mm from the face's lower-left corner,
// y up), turned to y down so that boxes read as on the sheet.
DrawnFile ReadDxfFile(const QString& name)
{
    const DxfContents dxf = ReadDxf(name);
    DrawnFile file;
    for (const DxfContents::Polyline& line : dxf.Polylines) {
        std::vector<QPointF> points;
        for (const QPointF& p : line.Points)
            points.emplace_back(p.x(), -p.y());
        // A closed polyline does not repeat its first point. Adding it gives the closing segment,
        // which the checks would otherwise miss.
        if (line.Closed && !points.empty())
            points.push_back(points.front());
        AddLine(file, line.Layer, std::move(points));
    }
    for (const DxfContents::Text& text : dxf.Texts) {
        if (text.Layer == "LEGEND")
            continue;
        // The height is the capitals'; the ink follows from the font's proportions.
        const bool bold = text.Style == "SheetBold";
        const QFont font = SheetFont(bold, 1000);
        // If the capitals were 700 pixels high in a font of 1000, a text height of 3.5 mm would
        // mean an em of 3.5 * 1000 / 700 = 5 mm.
        const double em = text.Height * font.pixelSize() / QFontMetricsF(font).capHeight();
        const QString content = DxfDecoded(text.Content);
        // The insertion point is the baseline's left end. Its y is turned like that of the lines,
        // while InkBox already works with y down.
        file.Labels.emplace_back(InkBox(content, bold, em).translated(text.At.x(), -text.At.y()), content);
    }
    return file;
}

// ---- The checks -------------------------------------------------------------

double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double l2 = d.x() * d.x() + d.y() * d.y();
    // The foot of the perpendicular as a fraction of the segment, held to its ends. For p (3,4)
    // and the segment from (0,0) to (2,0) it is 6 / 4, cut to 1, and the distance is taken to
    // (2,0). A segment without length counts as the point a.
    const double t = l2 > 0 ? std::clamp(((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / l2, 0.0, 1.0) : 0;
    const QPointF q = a + d * t;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

double DistanceToLines(QPointF p, const DrawnFile& file, const std::set<std::string>& kinds)
{
    // Stays infinite when the file has no line of these kinds, so a line that was never drawn
    // shows up as a miss.
    double best = std::numeric_limits<double>::infinity();
    for (const DrawnLine& line : file.Lines) {
        // A line can only be nearer than the best so far if its box, grown by that distance, holds
        // the point. The others are skipped without measuring their segments.
        if (!kinds.count(line.Kind) || !line.Bounds.adjusted(-best, -best, best, best).contains(p))
            continue;
        for (std::size_t i = 1; i < line.Points.size(); ++i)
            best = std::min(best, DistanceToSegment(p, line.Points[i - 1], line.Points[i]));
    }
    return best;
}

// Shadows farther than OnLine from every line of the kinds, with the worst.
void ExpectOnLines(const std::vector<Shadow>& shadows, const DrawnFile& file, const std::set<std::string>& kinds,
                   const std::function<QPointF(Point2)>& place, const std::string& what)
{
    int missed = 0;
    double worst = 0;
    std::string first;
    for (const Shadow& s : shadows) {
        const double distance = DistanceToLines(place(s.At), file, kinds);
        worst = std::max(worst, distance);
        // The count rises only for a miss, and the comparison sees its old value, so the text kept
        // is that of the first one.
        if (distance > OnLine && missed++ == 0)
            first = s.What;
    }
    // One message for the whole list instead of one for each shadow. An empty list passes, so a
    // caller that needs shadows must check for them itself.
    EXPECT_EQ(missed, 0) << what << ": " << missed << " of " << shadows.size() << " shadows off the drawn lines, the first "
                         << first << ", the worst " << worst << " mm away";
}

// The sign of a cross product. With y down the sense of turning is mirrored, which does no harm,
// as SegmentsCross only compares signs. Three points in a line give false.
bool Ccw(QPointF a, QPointF b, QPointF c) { return (b.x() - a.x()) * (c.y() - a.y()) > (b.y() - a.y()) * (c.x() - a.x()); }

bool SegmentsCross(QPointF a, QPointF b, QPointF c, QPointF d)
{
    // Two segments cross when the ends of each lie on different sides of the other. For
    // (0,0)-(2,2) and (0,2)-(2,0) the four signs are false, true, true, false, so both pairs
    // differ.
    return Ccw(a, c, d) != Ccw(b, c, d) && Ccw(a, b, c) != Ccw(a, b, d);
}

bool SegmentMeetsBox(QPointF a, QPointF b, const QRectF& box)
{
    // Needed besides the edges: a segment lying wholly inside the box crosses none of them.
    if (box.contains(a) || box.contains(b))
        return true;
    // In order around the box, so that neighbours form an edge. The remainder by 4 below joins the
    // last corner to the first.
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    for (int i = 0; i < 4; ++i)
        if (SegmentsCross(a, b, corners[i], corners[(i + 1) % 4]))
            return true;
    return false;
}

// Tests each label against lines of whatever kind, not just hour and date lines.
void ExpectNoLabelOnALine(const DrawnFile& file, const std::string& what)
{
    int covered = 0;
    for (const auto& [box, text] : file.Labels)
        for (const DrawnLine& line : file.Lines) {
            if (!line.Bounds.intersects(box))
                continue;
            for (std::size_t i = 1; i < line.Points.size(); ++i)
                if (SegmentMeetsBox(line.Points[i - 1], line.Points[i], box)) {
                    ADD_FAILURE() << what << ": the label " << text.toStdString() << " covers a line of "
                                  << line.Kind;
                    ++covered;
                    // One failure for each label and line is enough; a curve of many short pieces
                    // would otherwise report the same fault again and again.
                    break;
                }
        }
    EXPECT_EQ(covered, 0) << what;
    // Without labels the loops above would pass unseen, for instance if the reader found no texts
    // in a file.
    EXPECT_FALSE(file.Labels.empty()) << what;
}

DialParameters DialOf(const LabelCase& c)
{
    // Starts from the program's defaults, so the first and last hour and whatever a case does not
    // name are the default ones.
    DialParameters dial = MakeDialParameters(DefaultDialData(), c.Type, DefaultStartHour, DefaultEndHour);
    dial.Latitude = c.Latitude;
    dial.Declination = c.Declination;
    dial.Inclination = c.Inclination;
    dial.IntervalIndex = c.Interval;
    dial.LongCorrection = c.LongCorrection;
    dial.Longitude = c.Longitude;
    dial.ZoneMeridian = c.ZoneMeridian;
    return dial;
}

DrawingOptions OptionsOf(const LabelCase& c)
{
    DrawingOptions options;
    options.FaceWidth = c.Width;
    options.FaceHeight = c.Height;
    // The foot stands where the case puts it, so the shadows' origin is known.
    options.FootCentred = false;
    options.Foot = c.Foot;
    options.GnomonLength = c.Gnomon;
    options.Calendar = c.Choices;
    return options;
}

// Carries one case through the program's own steps, from dial to drawing to sheet. Both tests read
// the results and leave them unchanged.
class DrawingLabelsTest : public ::testing::TestWithParam<LabelCase> {
protected:
    void SetUp() override
    {
        // Must come before the sheet is built, because the labels are worded in the current
        // language and compared later with names made in it.
        SetCurrentLanguage(Language::English);
        dial_ = DialOf(GetParam());
        drawing_ = BuildDialDrawing(dial_, OptionsOf(GetParam()));
        sheet_ = BuildDialSheet(drawing_);
        ASSERT_TRUE(dir_.isValid());
    }

    // Face coordinates on the sheet and in the DXF file (y turned down).
    QPointF OnSheet(Point2 p) const { return sheet_.Foot + QPointF(p.X, -p.Y); }
    // For a foot at (225, 330) and a shadow at (10, -50) this gives (235, -280): counted from the
    // lower-left corner and turned y down as in ReadDxfFile.
    QPointF InDxf(Point2 p) const { return QPointF(drawing_.Foot.X + p.X, -(drawing_.Foot.Y + p.Y)); }

    DialParameters dial_;
    DialDrawing drawing_;
    DialSheet sheet_;
    // Deletes its folder with the files in it when the fixture goes, after each test.
    QTemporaryDir dir_;
};

// The pens a whole hour may be drawn with, as straight line or as figure-eight. A pen not listed
// counts only if it shares one of these colours.
std::set<std::string> HourColours()
{
    return {Colour(SheetPen::Hour), Colour(SheetPen::Noon), Colour(SheetPen::AnalemmaDecemberToJune),
            Colour(SheetPen::NoonAnalemmaDecemberToJune)};
}

TEST_P(DrawingLabelsTest, EveryShadowLiesOnALineDrawnWholeAndNoLabelCoversALine)
{
    const QString svg = dir_.filePath("dial.svg"), dxf = dir_.filePath("dial.dxf");
    ASSERT_TRUE(SaveSheetSvg(sheet_, svg));
    ASSERT_TRUE(SaveSheetDxf(sheet_, dxf));
    // The order is fixed by the code below: index 1 is treated as the SVG and 2 as the DXF, and
    // names follows the same order.
    const DrawnFile files[] = {SheetFile(sheet_), ReadSvg(svg), ReadDxfFile(dxf)};
    const char* names[] = {"sheet", "SVG", "DXF"};

    const std::vector<Shadow> hours = ClockHourShadows(dial_, drawing_);
    // Keeps the test from passing on nothing, since ExpectOnLines accepts an empty list.
    EXPECT_GT(hours.size(), 100u);
    const std::set<std::string> hourLayers = {"HOURLINES", "NOONLINE", "ANALEMMAS"};
    for (int f = 0; f < 3; ++f) {
        const bool isDxf = f == 2;
        const auto place = [&](Point2 p) { return isDxf ? InDxf(p) : OnSheet(p); };
        ExpectOnLines(hours, files[f], isDxf ? hourLayers : HourColours(), place, std::string(names[f]) + " hours");
        for (const DateCurve& curve : DateCurvesOf(drawing_)) {
            const std::vector<Shadow> dates = DateShadows(dial_, drawing_, curve.Declination);
            // The DXF check looks on the one layer DATELINES, so there a shadow may lie on any
            // date line. On the sheet and in SVG the pen's colour narrows the choice.
            ExpectOnLines(dates, files[f], isDxf ? std::set<std::string>{"DATELINES"} : std::set{Colour(curve.Pen)},
                          place, std::string(names[f]) + " " + curve.Name.toStdString());
        }
        // The SVG's legend stands below the face; its texts are no labels.
        DrawnFile labelled = files[f];
        // ReadSvg cannot tell the legend by a mark, so it goes by position: with y down, a text
        // whose top is below the drawn part belongs to the legend. This removes it from the copy.
        if (f == 1)
            std::erase_if(labelled.Labels, [&](const auto& label) { return label.first.top() > sheet_.Drawn.bottom(); });
        ExpectNoLabelOnALine(labelled, names[f]);
    }
}

// What a label names: the hour of a line or figure-eight, a date line; it
// stands by its line, the leader's length at most away.
double DistanceToPath(const QRectF& box, const std::vector<QPointF>& path)
{
    double best = std::numeric_limits<double>::infinity();
    // Corners and centre stand for the box. The result may come out larger than the true distance,
    // as beside the middle of a long side, but never smaller, so the check errs on the strict
    // side.
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft(), box.center()};
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (SegmentMeetsBox(path[i - 1], path[i], box))
            return 0;
        for (const QPointF& c : corners)
            best = std::min(best, DistanceToSegment(c, path[i - 1], path[i]));
    }
    return best;
}

TEST_P(DrawingLabelsTest, EachHourAndDateLineCarriesItsNameBesideIt)
{
    // A text that must appear on the sheet and the lines, in sheet coordinates, one of which it
    // has to stand beside.
    struct Named {
        QString Text;
        std::vector<std::vector<QPointF>> Paths;
    };
    std::vector<Named> wanted;
    const bool summer = drawing_.Calendar.SummerTime;
    // The remainder turns 23 + 1 in summer time into "0:00".
    const auto clock = [](int hour) { return QString("%1:00").arg(hour % 24); };
    for (const DrawnHourLine& line : drawing_.HourLines)
        if (line.Minute == 0)
            wanted.push_back({clock(line.Hour + (summer ? 1 : 0)), {{OnSheet(line.From), OnSheet(line.To)}}});
    for (const DrawnAnalemma& a : drawing_.Analemmas) {
        std::vector<std::vector<QPointF>> pieces;
        // Both halves go into one list, so a label beside either half will do.
        for (const auto* half : {&a.DecemberToJune, &a.JuneToDecember})
            for (const Polyline& piece : *half) {
                pieces.emplace_back();
                for (const Point2& p : piece)
                    pieces.back().push_back(OnSheet(p));
            }
        // A whole figure-eight with summer time must carry both readings: for hour 12 that is
        // "12:00" and "13:00". Without summer time it is "12:00" alone, and with summer time on
        // half a figure "13:00" alone.
        const bool both = summer && drawing_.Calendar.Analemma == AnalemmaPart::Whole;
        if (!summer || both)
            wanted.push_back({clock(a.Hour), pieces});
        if (summer)
            wanted.push_back({clock(a.Hour + 1), pieces});
    }
    const std::vector<DateCurve> curves = DateCurvesOf(drawing_);
    // Gathers the pieces of each curve with this declination. The exact comparison works because
    // DateCurvesOf copied the same numbers from the same drawing.
    const auto piecesOf = [&](double declination) {
        std::vector<std::vector<QPointF>> paths;
        const auto add = [&](const std::vector<Polyline>& pieces) {
            for (const Polyline& piece : pieces) {
                paths.emplace_back();
                for (const Point2& p : piece)
                    paths.back().push_back(OnSheet(p));
            }
        };
        for (const DayCurve* c : {&drawing_.SummerSolstice, &drawing_.Equinox, &drawing_.WinterSolstice})
            if (c->Declination == declination)
                add(c->Pieces);
        for (const DrawnDateLine& line : drawing_.DateLines)
            if (line.Declination == declination)
                add(line.Pieces);
        return paths;
    };
    // A date line that misses the face has no pieces, and no label is expected for it.
    for (const DateCurve& curve : curves)
        if (!piecesOf(curve.Declination).empty())
            wanted.push_back({curve.Name, piecesOf(curve.Declination)});
    ASSERT_FALSE(wanted.empty());

    for (const Named& name : wanted) {
        // Remains infinite if no text on the sheet matches, so a missing label fails the same
        // check as one that stands too far off. Where a name appears several times, the nearest
        // counts.
        double nearest = std::numeric_limits<double>::infinity();
        for (const SheetText& text : sheet_.Texts) {
            if (text.InLegend || text.Text != name.Text)
                continue;
            const QRectF box(text.TopLeft, QSizeF(SheetTextWidth(text.Text, text.Height, text.Bold), text.Height));
            // Measured in heights of the label's own letters, so that the limit grows with the
            // text: letters of 3 mm may stand up to 12 mm away.
            for (const std::vector<QPointF>& path : name.Paths)
                nearest = std::min(nearest, DistanceToPath(box, path) / text.Height);
        }
        // The name stands within four of its letters' heights of its line.
        EXPECT_LT(nearest, 4.0) << name.Text.toStdString();
    }

    // Labels keep apart from each other too.
    const DrawnFile sheet = SheetFile(sheet_);
    // Takes each pair once and never a label with itself. The boxes are character cells, larger
    // than the ink, so this also asks for a little space between labels.
    for (std::size_t i = 0; i < sheet.Labels.size(); ++i)
        for (std::size_t k = i + 1; k < sheet.Labels.size(); ++k)
            EXPECT_FALSE(sheet.Labels[i].first.intersects(sheet.Labels[k].first))
                << sheet.Labels[i].second.toStdString() << " / " << sheet.Labels[k].second.toStdString();
}

// Between them the rows cover apparent, local mean and zone time, the sets of date lines and both
// hemispheres. Names become part of the test names, so they must be unique and made of letters,
// digits and underscores.
const LabelCase Cases[] = {
    {"declining_wall_apparent_quarters", DialType::Vertical, 47.25, -26, 90, 2, false, -9.59, -15, 450, 500, {225, 330},
     100, Calendar(DrawingTime::Apparent, DateLineSet::SolsticesAndEquinoxes)},
    {"south_wall_apparent_whole_hours", DialType::Vertical, 47.25, 0, 90, 0, true, -9.59, -15, 400, 400, {200, 300}, 100,
     Calendar(DrawingTime::Apparent, DateLineSet::SolsticesAndEquinoxes)},
    {"horizontal_quarters", DialType::Horizontal, 47.25, 0, 0, 2, false, -9.59, -15, 500, 400, {250, 120}, 60,
     Calendar(DrawingTime::Apparent, DateLineSet::SolsticesAndEquinoxes)},
    {"horizontal_local_mean_months", DialType::Horizontal, 47.25, 0, 0, 0, false, -9.59, -15, 500, 400, {250, 120}, 60,
     Calendar(DrawingTime::LocalMean, DateLineSet::MonthStarts)},
    {"south_east_wall_zone_zodiac", DialType::Vertical, 47.25, -45, 90, 0, true, -9.59, -15, 600, 450, {300, 380}, 100,
     Calendar(DrawingTime::Zone, DateLineSet::Zodiac, true, true, OldHourCount::Italian)},
    {"south_east_wall_zone", DialType::Vertical, 47.25, -45, 90, 0, true, -9.59, -15, 600, 450, {300, 380}, 100,
     Calendar(DrawingTime::Zone, DateLineSet::SolsticesAndEquinoxes)},
    {"southern_horizontal_zone_months", DialType::Horizontal, -33.9, 0, 0, 0, false, -151.2, -150, 500, 400, {250, 280},
     60, Calendar(DrawingTime::Zone, DateLineSet::MonthStarts, true)},
    {"southern_north_wall_apparent", DialType::Vertical, -33.9, 180, 90, 2, true, -151.2, -150, 450, 500, {225, 330},
     100, Calendar(DrawingTime::Apparent, DateLineSet::SolsticesAndEquinoxes)},
    {"inclining_zone_zodiac", DialType::Inclining, 47.25, 15, 57.2, 0, false, -9.59, -15, 500, 450, {250, 225}, 80,
     Calendar(DrawingTime::Zone, DateLineSet::Zodiac, false, true)},
};

// Names each test after its case instead of a number, which lets a single dial be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Dials, DrawingLabelsTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.Name); });

} // namespace
