#include "hour_angles/dial_geometry.h"

#include "core/angles.h"
#include "core/dial_parameters.h"
#include "hour_angles/analemma.h"
#include "hour_angles/date_lines.h"
#include "hour_angles/dial_angles.h"
#include "hour_angles/old_hours.h"
#include "sun/sun_year.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A projection of the axis shorter than this puts S on the foot.
constexpr double OrthogonalProjection = 1e-9;
// Coarse grid of the shadow paths, then refinement of chords longer than
// MaxChord (mm) near the face, and the boundaries found to within BoundaryStep.
constexpr double PathStep = 0.25;
constexpr double MaxChord = 1.0;
constexpr double BoundaryStep = 1e-7;
constexpr int MaxRefineDepth = 60;
// The sun must stand this much (sine of the angle) above the horizon and
// above the face; below it rounding decides, and shadows run off to 1e14 G.
constexpr double Grazing = 1e-12;
// Stand-in for the offset of a parallel line at an hour at which the sun
// runs in the face's plane; the sun never shines there.
constexpr double FarAway = 1e15;
// The sun stands in the plate's plane when its direction leaves it by less
// than this (sine of the angle): the lines of the table's noon on a dial
// that does not decline come out so close.
constexpr double InPlate = 1e-9;

Vec3 Add(Vec3 a, Vec3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
Vec3 Scale(Vec3 a, double k) { return {a.X * k, a.Y * k, a.Z * k}; }
double Dot(Vec3 a, Vec3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
Vec3 Cross(Vec3 a, Vec3 b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

double Length2(Point2 p) { return std::hypot(p.X, p.Y); }

Point2 Unit2(Point2 p)
{
    const double l = Length2(p);
    return l > 0 ? Point2{p.X / l, p.Y / l} : Point2{0, 0};
}

Point2 OnFace(const DialFace& face, Vec3 v) { return {Dot(v, face.XAxis), Dot(v, face.YAxis)}; }

// Direction of the sun on the celestial equator at hour angle H: the part
// of the sun's direction that does not depend on the declination.
Vec3 EquatorDirection(double hourAngle, double latitude)
{
    const double h = hourAngle * RadPerDeg;
    const double p = latitude * RadPerDeg;
    return {-std::sin(h), -std::cos(h) * std::sin(p), std::cos(h) * std::cos(p)};
}

// Half the thickness across the sub-style towards the plate's edge that
// `edge` names, for a sun whose side of the plate's plane is `sunSide` (its
// component along PlateNormal) and that lights the plate's top when
// `topLit`. The outer edge is the one away from the sun then, else the one
// on the sun's side: the edge between the lit and the dark faces.
Point2 EdgeShift(const GnomonGeometry& g, PlateEdge edge, double sunSide, bool topLit)
{
    double sense = 0;
    switch (edge) {
    case PlateEdge::Outer:
        sense = sunSide > InPlate ? -1 : (sunSide < -InPlate ? 1 : 0);
        if (!topLit)
            sense = -sense;
        break;
    case PlateEdge::Positive: sense = 1; break;
    case PlateEdge::Negative: sense = -1; break;
    }
    const double half = sense * g.Thickness / 2;
    return {half * g.PlateAcross.X, half * g.PlateAcross.Y};
}

// The shadow of the tip of the plate's outer edge: the plate's normal lies
// in the face, so moving the edge moves its shadow alike. The plate's top
// faces Normal less its part along the style.
Point2 ShadowPoint(const GnomonGeometry& g, Vec3 sun)
{
    const double k = -g.Length / Dot(sun, g.Face.Normal);
    const double top = Dot(sun, g.Face.Normal) - Dot(g.Face.Normal, g.StyleAxis) * Dot(sun, g.StyleAxis);
    const Point2 shift = EdgeShift(g, PlateEdge::Outer, Dot(sun, g.PlateNormal), top >= 0);
    return {k * Dot(sun, g.Face.XAxis) + shift.X, k * Dot(sun, g.Face.YAxis) + shift.Y};
}

// Liang-Barsky: narrows [t0, t1] to the part of p + t d inside the rectangle.
bool ClipParameters(Point2 p, Point2 d, const FaceRect& r, double& t0, double& t1)
{
    const double q[4][2] = {{-d.X, p.X - r.Left}, {d.X, r.Right - p.X}, {-d.Y, p.Y - r.Bottom}, {d.Y, r.Top - p.Y}};
    for (const auto& e : q) {
        const double num = e[1];
        const double den = e[0];
        if (den == 0) {
            if (num < 0)
                return false;
            continue;
        }
        const double t = num / den;
        if (den < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 < t1;
}

Point2 At(Point2 p, Point2 d, double t) { return {p.X + t * d.X, p.Y + t * d.Y}; }

bool Outside(Point2 a, Point2 b, const FaceRect& r)
{
    return (a.X < r.Left && b.X < r.Left) || (a.X > r.Right && b.X > r.Right) ||
           (a.Y < r.Bottom && b.Y < r.Bottom) || (a.Y > r.Top && b.Y > r.Top);
}

struct PathSample {
    double H;
    Point2 P;
};

void Refine(const GnomonGeometry& g, double declination, const FaceRect& rect, PathSample a, PathSample b,
            int depth, std::vector<PathSample>& out)
{
    const Point2 d{b.P.X - a.P.X, b.P.Y - a.P.Y};
    if (depth < MaxRefineDepth && Length2(d) > MaxChord && !Outside(a.P, b.P, rect) && b.H - a.H > 1e-12) {
        const double h = (a.H + b.H) / 2;
        const PathSample m{h, ShadowPoint(g, SunDirection(h, declination, g.Latitude))};
        Refine(g, declination, rect, a, m, depth + 1, out);
        Refine(g, declination, rect, m, b, depth + 1, out);
        return;
    }
    out.push_back(b);
}

// Last hour angle on the lit side between a lit and an unlit one.
double Boundary(const GnomonGeometry& g, double declination, double lit, double unlit)
{
    while (std::fabs(unlit - lit) > BoundaryStep) {
        const double m = (lit + unlit) / 2;
        if (SunLightsFace(g.Latitude, g.Face, m, declination))
            lit = m;
        else
            unlit = m;
    }
    return lit;
}

} // namespace

Vec3 SunDirection(double hourAngle, double declination, double latitude)
{
    const double d = declination * RadPerDeg;
    return Add(Scale(EquatorDirection(hourAngle, latitude), std::cos(d)),
               Scale(NorthPoleDirection(latitude), std::sin(d)));
}

Vec3 NorthPoleDirection(double latitude)
{
    const double p = latitude * RadPerDeg;
    return {0, std::cos(p), std::sin(p)};
}

DialFace FaceFromOrientation(double declination, double inclination)
{
    const double d = declination * RadPerDeg;
    const double z = inclination * RadPerDeg;
    // Horizontal direction in which the face looks.
    const Vec3 h{-std::sin(d), -std::cos(d), 0};
    const Vec3 up{0, 0, 1};
    DialFace face;
    face.Normal = Add(Scale(h, std::sin(z)), Scale(up, std::cos(z)));
    // Written without a division, so that it stays defined for a face
    // looking straight up or down.
    face.YAxis = Add(Scale(h, -std::cos(z)), Scale(up, std::sin(z)));
    face.XAxis = Cross(face.YAxis, face.Normal);
    return face;
}

DialFace FaceOf(const DialParameters& dial)
{
    const FacePose pose = FacePoseOf(dial);
    return FaceFromOrientation(pose.Declination, pose.Inclination);
}

bool SunLightsFace(double latitude, const DialFace& face, double hourAngle, double declination)
{
    const Vec3 sun = SunDirection(hourAngle, declination, latitude);
    return sun.Z > Grazing && Dot(sun, face.Normal) > Grazing;
}

bool SunReachesFace(double latitude, const DialFace& face, double hourAngle)
{
    // With t = tan(declination) both conditions read a + b t > Grazing (up
    // to the factor cos(delta), near 1), since the sun's direction is
    // cos(delta) (e + t P): each keeps one side of a root.
    const Vec3 e = EquatorDirection(hourAngle, latitude);
    const Vec3 p = NorthPoleDirection(latitude);
    const double limit = std::tan(DrawingObliquity * RadPerDeg);
    double lo = -limit;
    double hi = limit;
    const Vec3 normals[2] = {{0, 0, 1}, face.Normal};
    for (const Vec3& n : normals) {
        const double a = Dot(e, n);
        const double b = Dot(p, n);
        if (b > 0)
            lo = std::max(lo, (Grazing - a) / b);
        else if (b < 0)
            hi = std::min(hi, (Grazing - a) / b);
        else if (a <= Grazing)
            return false;
    }
    return lo < hi;
}

GnomonGeometry MakeGnomon(double latitude, const DialFace& face, double gnomonLength, double thickness)
{
    GnomonGeometry g{};
    g.Latitude = latitude;
    g.Face = face;
    g.Length = gnomonLength;
    g.Tip = Scale(face.Normal, gnomonLength);
    const Vec3 north = NorthPoleDirection(latitude);
    g.StyleAxis = latitude >= 0 ? north : Scale(north, -1);
    const double pn = std::clamp(Dot(north, face.Normal), -1.0, 1.0);
    g.StyleHeight = std::asin(pn) * DegPerRad;
    g.StyleParallel = std::fabs(g.StyleHeight) < ParallelStyleHeight;
    const Point2 axisOnFace = OnFace(face, north);
    g.StyleOrthogonal = !g.StyleParallel && Length2(axisOnFace) < OrthogonalProjection;
    if (g.StyleParallel) {
        g.StylePoint = {0, 0};
        g.SubstyleDirection = Unit2(OnFace(face, g.StyleAxis));
    } else if (g.StyleOrthogonal) {
        g.StylePoint = {0, 0};
        g.SubstyleDirection = {0, 0};
    } else {
        // S = tip - G / pn * axis; the tip itself lies over the foot.
        g.StylePoint = {-gnomonLength * axisOnFace.X / pn, -gnomonLength * axisOnFace.Y / pn};
        const Point2 u = Unit2(axisOnFace);
        g.SubstyleDirection = pn > 0 ? u : Point2{-u.X, -u.Y};
    }
    if (!g.StyleOrthogonal) {
        const Vec3 across = Cross(g.StyleAxis, face.Normal);
        g.PlateNormal = Scale(across, 1 / std::sqrt(Dot(across, across)));
        g.PlateAcross = Unit2(OnFace(face, g.PlateNormal));
        g.Thickness = std::max(0.0, thickness);
    }
    return g;
}

bool SunInPlate(const GnomonGeometry& gnomon, double hourAngle)
{
    return gnomon.Thickness > 0 &&
           std::fabs(Dot(EquatorDirection(hourAngle, gnomon.Latitude), gnomon.PlateNormal)) < InPlate;
}

bool TipShadow(const GnomonGeometry& gnomon, double hourAngle, double declination, Point2& shadow)
{
    if (!SunLightsFace(gnomon.Latitude, gnomon.Face, hourAngle, declination))
        return false;
    shadow = ShadowPoint(gnomon, SunDirection(hourAngle, declination, gnomon.Latitude));
    return true;
}

HourLineGeometry HourLineAt(const GnomonGeometry& gnomon, double hourAngle, PlateEdge edge)
{
    const DialFace& f = gnomon.Face;
    const Vec3 e = EquatorDirection(hourAngle, gnomon.Latitude);
    const Vec3 north = NorthPoleDirection(gnomon.Latitude);
    const double en = Dot(e, f.Normal);
    HourLineGeometry line{};
    line.HourAngle = hourAngle;
    line.Parallel = gnomon.StyleParallel;
    // The style's axis lies in the plate's plane: the sun's side of it does
    // not depend on the declination, nor whether it lights the plate's top
    // (the sun's part along the top's normal is cos(delta) e.n).
    const Point2 shift = EdgeShift(gnomon, edge, Dot(e, gnomon.PlateNormal), en >= 0);
    if (gnomon.StyleParallel) {
        // Every shadow of the style is a copy of the style moved across the
        // face; the tip's shadow fixes how far.
        line.Direction = gnomon.SubstyleDirection;
        const Point2 right{line.Direction.Y, -line.Direction.X};
        const Point2 eOnFace = OnFace(f, e);
        const double across = eOnFace.X * right.X + eOnFace.Y * right.Y;
        line.Offset = std::fabs(en) > 1e-15 ? -gnomon.Length * across / en : (across > 0 ? -FarAway : FarAway);
        line.Offset += shift.X * right.X + shift.Y * right.Y;
        line.Origin = {line.Offset * right.X, line.Offset * right.Y};
        return line;
    }
    // The shadow minus S is G cos(delta) (P (e.n) - e (P.n)) / ((P.n)(s.n)):
    // its direction does not depend on the declination, and with the sun in
    // front (s.n > 0) its sense is that of P.n.
    const double pn = Dot(north, f.Normal);
    const Vec3 v = Add(Scale(north, en), Scale(e, -pn));
    const Point2 d = Unit2(OnFace(f, v));
    line.Origin = {gnomon.StylePoint.X + shift.X, gnomon.StylePoint.Y + shift.Y};
    line.Direction = pn > 0 ? d : Point2{-d.X, -d.Y};
    line.Offset = 0;
    return line;
}

double TableAngle(Point2 direction, DialType dialType, double latitude)
{
    if (dialType == DialType::Horizontal && latitude >= 0)
        return Atan2Deg(-direction.X, direction.Y);
    return Atan2Deg(direction.X, -direction.Y);
}

std::vector<Polyline> ClipPolyline(const Polyline& points, const FaceRect& rect)
{
    std::vector<Polyline> pieces;
    bool open = false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point2 a = points[i - 1];
        const Point2 d{points[i].X - a.X, points[i].Y - a.Y};
        double t0 = 0, t1 = 1;
        if (!ClipParameters(a, d, rect, t0, t1)) {
            open = false;
            continue;
        }
        if (!open || t0 > 0)
            pieces.push_back({At(a, d, t0)});
        pieces.back().push_back(At(a, d, t1));
        open = t1 >= 1;
    }
    return pieces;
}

bool ClipSegment(Point2 a, Point2 b, const FaceRect& rect, Point2& from, Point2& to)
{
    const Point2 d{b.X - a.X, b.Y - a.Y};
    double t0 = 0, t1 = 1;
    if (!ClipParameters(a, d, rect, t0, t1))
        return false;
    from = At(a, d, t0);
    to = At(a, d, t1);
    return true;
}

bool ClipRay(Point2 origin, Point2 direction, const FaceRect& rect, Point2& from, Point2& to)
{
    if (direction.X == 0 && direction.Y == 0)
        return false;
    double t0 = 0, t1 = std::numeric_limits<double>::infinity();
    if (!ClipParameters(origin, direction, rect, t0, t1))
        return false;
    from = At(origin, direction, t0);
    to = At(origin, direction, t1);
    return true;
}

bool ClipLine(Point2 through, Point2 direction, const FaceRect& rect, Point2& from, Point2& to)
{
    if (direction.X == 0 && direction.Y == 0)
        return false;
    double t0 = -std::numeric_limits<double>::infinity(), t1 = std::numeric_limits<double>::infinity();
    if (!ClipParameters(through, direction, rect, t0, t1))
        return false;
    from = At(through, direction, t0);
    to = At(through, direction, t1);
    return true;
}

std::vector<Polyline> ShadowPath(const GnomonGeometry& gnomon, double declination, const FaceRect& rect)
{
    const int n = static_cast<int>(std::lround(360 / PathStep));
    std::vector<bool> lit(n + 1);
    for (int i = 0; i <= n; ++i)
        lit[i] = SunLightsFace(gnomon.Latitude, gnomon.Face, -180 + i * PathStep, declination);

    // Lit runs of grid indices; -180 and 180 are the same moment, so a run
    // that ends at 180 goes on into the one that starts at -180.
    struct Run {
        int First, Last;
    };
    std::vector<Run> runs;
    for (int i = 0; i <= n; ++i) {
        if (!lit[i])
            continue;
        if (!runs.empty() && runs.back().Last == i - 1)
            runs.back().Last = i;
        else
            runs.push_back({i, i});
    }
    bool closed = false;
    if (runs.size() == 1 && runs[0].First == 0 && runs[0].Last == n) {
        closed = true;
    } else if (runs.size() > 1 && runs.front().First == 0 && runs.back().Last == n) {
        runs.back().Last = n + runs.front().Last;
        runs.erase(runs.begin());
    }

    std::vector<Polyline> pieces;
    for (const Run& run : runs) {
        std::vector<double> hours;
        if (!closed)
            hours.push_back(Boundary(gnomon, declination, -180 + run.First * PathStep, -180 + (run.First - 1) * PathStep));
        for (int i = run.First; i <= run.Last; ++i)
            hours.push_back(-180 + i * PathStep);
        if (!closed)
            hours.push_back(Boundary(gnomon, declination, -180 + run.Last * PathStep, -180 + (run.Last + 1) * PathStep));

        std::vector<PathSample> samples;
        for (double h : hours) {
            const PathSample s{h, ShadowPoint(gnomon, SunDirection(h, declination, gnomon.Latitude))};
            if (samples.empty())
                samples.push_back(s);
            else if (h > samples.back().H)
                Refine(gnomon, declination, rect, samples.back(), s, 0, samples);
        }
        Polyline points;
        points.reserve(samples.size());
        for (const PathSample& sample : samples)
            points.push_back(sample.P);
        for (Polyline& piece : ClipPolyline(points, rect))
            pieces.push_back(std::move(piece));
    }
    return pieces;
}

Point2 FootOf(const DrawingOptions& options)
{
    return options.FootCentred ? Point2{options.FaceWidth / 2, options.FaceHeight / 2} : options.Foot;
}

namespace {

void AddHourLines(DialDrawing& d)
{
    const DialParameters& dial = d.Dial;
    const GnomonGeometry& g = d.Gnomon;
    const int k = LinesPerHourMinusOne(dial.IntervalIndex);
    const int step = MinuteStep(dial.IntervalIndex);
    for (int hour = dial.StartHour; hour <= dial.EndHour; ++hour) {
        for (int j = 0; j <= k; ++j) {
            const int minute = j * step;
            const double h = TableHourAngle(dial, hour, minute);
            if (!SunReachesFace(dial.Latitude, g.Face, h))
                continue;
            // The sub-style's own hour on a thick plate: the shadow covers
            // the plate's foot, bounded by both edges.
            const bool twoEdges = SunInPlate(g, h);
            bool first = true;
            for (const PlateEdge edge : {PlateEdge::Outer, PlateEdge::Positive, PlateEdge::Negative}) {
                if ((edge == PlateEdge::Outer) == twoEdges)
                    continue;
                const HourLineGeometry line = HourLineAt(g, h, edge);
                DrawnHourLine drawn{};
                const bool onFace = line.Parallel ? ClipLine(line.Origin, line.Direction, d.Face, drawn.From, drawn.To)
                                                  : ClipRay(line.Origin, line.Direction, d.Face, drawn.From, drawn.To);
                if (!onFace)
                    continue;
                drawn.Hour = hour;
                drawn.Minute = minute;
                drawn.Label = std::to_string(hour) + ":" + (minute == 0 ? std::string("00") : std::to_string(minute));
                drawn.Noon = hour == NoonHour && minute == 0;
                drawn.HourAngle = h;
                drawn.Angle = TableAngle(line.Direction, dial.Type, dial.Latitude);
                drawn.Origin = line.Origin;
                drawn.SecondEdge = !first;
                first = false;
                d.HourLines.push_back(drawn);
            }
        }
    }
}

// The figure-eights of the whole hours of the table.
void AddAnalemmas(DialDrawing& d, const SunYear& sun)
{
    const DialClock clock = ClockOf(d.Dial, d.Calendar.Time);
    for (int hour = d.Dial.StartHour; hour <= d.Dial.EndHour; ++hour) {
        DrawnAnalemma analemma = AnalemmaOf(d.Gnomon, d.Face, sun, clock, hour, d.Calendar.Analemma);
        if (!analemma.DecemberToJune.empty() || !analemma.JuneToDecember.empty())
            d.Analemmas.push_back(std::move(analemma));
    }
}

} // namespace

DialDrawing BuildDialDrawing(const DialParameters& dial, const DrawingOptions& options, const SunYear* sun)
{
    DialDrawing d{};
    d.Dial = dial;
    d.Calendar = options.Calendar;
    d.FaceWidth = options.FaceWidth;
    d.FaceHeight = options.FaceHeight;
    const Point2 foot = FootOf(options);
    d.Foot = foot;
    d.Face = {-foot.X, -foot.Y, options.FaceWidth - foot.X, options.FaceHeight - foot.Y};
    const double latitude = dial.Latitude;
    d.Gnomon = MakeGnomon(latitude, FaceOf(dial), options.GnomonLength, options.GnomonThickness);
    d.GnomonThickness = options.GnomonThickness;
    const GnomonGeometry& g = d.Gnomon;
    const FaceRect& r = d.Face;

    d.StylePointOnFace = !g.StyleParallel && g.StylePoint.X >= r.Left && g.StylePoint.X <= r.Right &&
                         g.StylePoint.Y >= r.Bottom && g.StylePoint.Y <= r.Top;
    if (g.StyleParallel)
        d.HasSubstyle = ClipLine({0, 0}, g.SubstyleDirection, r, d.SubstyleFrom, d.SubstyleTo);
    else if (!g.StyleOrthogonal)
        d.HasSubstyle = ClipRay(g.StylePoint, g.SubstyleDirection, r, d.SubstyleFrom, d.SubstyleTo);
    // The table gives the sub-style from the downward vertical for every dial type.
    d.SubstyleAngle = g.StyleOrthogonal ? 0 : TableAngle(g.SubstyleDirection, DialType::Vertical, latitude);

    const CalendarChoices& choices = options.Calendar;
    std::optional<SunYear> ownSun;
    if (NeedsSunYear(choices) && (!sun || sun->Year() != choices.Year))
        sun = &ownSun.emplace(choices.Year);

    if (choices.Time == DrawingTime::Apparent)
        AddHourLines(d);
    else
        AddAnalemmas(d, *sun);

    d.Equinox.Declination = 0;
    d.SummerSolstice.Declination = DrawingObliquity;
    d.WinterSolstice.Declination = -DrawingObliquity;
    if (choices.DateLines == DateLineSet::SolsticesAndEquinoxes) {
        d.Equinox.Pieces = ShadowPath(g, 0, r);
        d.SummerSolstice.Pieces = ShadowPath(g, DrawingObliquity, r);
        d.WinterSolstice.Pieces = ShadowPath(g, -DrawingObliquity, r);
    }
    if (NeedsSunYear(choices) && (choices.DateLines != DateLineSet::SolsticesAndEquinoxes || choices.CustomDateOn))
        d.DateLines = DateLinesOf(g, r, choices, *sun, dial.ZoneMeridian);
    d.OldHours = OldHourLines(g, r, choices.OldHours);
    return d;
}
