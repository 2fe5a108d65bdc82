#include "hour_angles/analemma.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A chord is split while the curve's midpoint stands further than this from
// it (mm): well inside the 0.1 mm a drawing to scale may be off. Chords are
// also kept shorter than MaxChord, so that no bend hides between three
// points.
constexpr double Tolerance = 0.02;
constexpr double MaxChord = 10.0;
constexpr int MaxDepth = 40;
constexpr double MinStep = 1e-7;      // days
constexpr double BoundaryStep = 1e-7; // days: where the sun starts or stops lighting the face

struct CurvePoint {
    double Day;
    bool Lit;
    Point2 P;
};

double Cross(Point2 a, Point2 b, Point2 c) { return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X); }
double Distance(Point2 a, Point2 b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

// Beyond one edge of the rectangle, all three.
bool BeyondOneEdge(Point2 a, Point2 b, Point2 c, const FaceRect& r)
{
    const auto all = [&](auto test) { return test(a) && test(b) && test(c); };
    return all([&](Point2 p) { return p.X < r.Left; }) || all([&](Point2 p) { return p.X > r.Right; }) ||
           all([&](Point2 p) { return p.Y < r.Bottom; }) || all([&](Point2 p) { return p.Y > r.Top; });
}

// Follows a curve given point by point (the sun lighting the face or not)
// through knots in increasing day order, refining between them, and cuts it
// where the light ends. The runs are the lit stretches, unclipped.
class CurveTracer {
public:
    CurveTracer(std::function<CurvePoint(double)> at, const FaceRect& rect) : at_(std::move(at)), rect_(rect) {}

    std::vector<Polyline> Trace(const std::vector<double>& knots)
    {
        runs_.clear();
        current_.clear();
        CurvePoint previous = at_(knots.front());
        if (previous.Lit)
            current_.push_back(previous.P);
        for (std::size_t i = 1; i < knots.size(); ++i) {
            const CurvePoint next = at_(knots[i]);
            Between(previous, next, 0);
            previous = next;
        }
        Flush();
        return std::move(runs_);
    }

private:
    void Flush()
    {
        if (current_.size() >= 2)
            runs_.push_back(std::move(current_));
        current_.clear();
    }

    // The last lit point between a lit and an unlit one.
    CurvePoint Boundary(CurvePoint lit, CurvePoint unlit) const
    {
        while (std::fabs(unlit.Day - lit.Day) > BoundaryStep) {
            const CurvePoint m = at_((lit.Day + unlit.Day) / 2);
            (m.Lit ? lit : unlit) = m;
        }
        return lit;
    }

    // Adds the curve after a up to b.
    void Between(const CurvePoint& a, const CurvePoint& b, int depth)
    {
        if (a.Lit != b.Lit) {
            const CurvePoint edge = a.Lit ? Boundary(a, b) : Boundary(b, a);
            if (a.Lit) {
                Between(a, edge, depth);
                Flush();
            } else {
                current_.push_back(edge.P);
                Between(edge, b, depth);
            }
            return;
        }
        // The light changes slowly from day to day at one clock time: two
        // unlit neighbours have no lit stretch between them.
        if (!a.Lit)
            return;
        if (depth < MaxDepth && b.Day - a.Day > MinStep) {
            const CurvePoint m = at_((a.Day + b.Day) / 2);
            if (!m.Lit) {
                Between(a, m, depth + 1);
                Between(m, b, depth + 1);
                return;
            }
            const double chord = Distance(a.P, b.P);
            const double bulge = chord > 0 ? std::fabs(Cross(a.P, b.P, m.P)) / chord : Distance(a.P, m.P);
            if (!BeyondOneEdge(a.P, m.P, b.P, rect_) && (bulge > Tolerance || chord > MaxChord)) {
                Between(a, m, depth + 1);
                Between(m, b, depth + 1);
                return;
            }
        }
        current_.push_back(b.P);
    }

    std::function<CurvePoint(double)> at_;
    FaceRect rect_;
    std::vector<Polyline> runs_;
    Polyline current_;
};

// The day numbers of a stretch: its ends and the whole days between.
std::vector<double> Knots(double from, double to)
{
    std::vector<double> knots{from};
    for (double day = std::floor(from) + 1; day < to; ++day)
        if (day - knots.back() > 1e-6)
            knots.push_back(day);
    if (to - knots.back() > 1e-6)
        knots.push_back(to);
    else
        knots.back() = to;
    return knots;
}

// Vertex of the parabola through (x - 1, a), (x, b), (x + 1, c).
double Vertex(double x, double a, double b, double c)
{
    const double curvature = a - 2 * b + c;
    return curvature != 0 ? x + std::clamp((a - c) / (2 * curvature), -1.0, 1.0) : x;
}

void Append(std::vector<Polyline>& to, std::vector<Polyline> pieces)
{
    for (Polyline& piece : pieces)
        to.push_back(std::move(piece));
}

} // namespace

DialClock ClockOf(const DialParameters& dial, DrawingTime time)
{
    if (time == DrawingTime::LocalMean)
        return {0, dial.Longitude};
    return {dial.Longitude - dial.ZoneMeridian, dial.ZoneMeridian};
}

SolsticeDays SolsticeDaysAt(const SunYear& sun, const DialClock& clock, double clockHours)
{
    const int days = sun.DayCount();
    int highest = 1, lowest = 1;
    std::vector<double> declination(days + 2);
    for (int day = 0; day <= days + 1; ++day)
        declination[day] = sun.OnHourCurve(std::max(day, 1), clockHours, clock.ZoneMeridian).Declination;
    for (int day = 2; day <= days; ++day) {
        if (declination[day] > declination[highest])
            highest = day;
        if (declination[day] < declination[lowest])
            lowest = day;
    }
    const auto refine = [&](int day) {
        if (day <= 1 || day >= days)
            return static_cast<double>(day);
        return Vertex(day, declination[day - 1], declination[day], declination[day + 1]);
    };
    return {refine(highest), refine(lowest)};
}

DrawnAnalemma AnalemmaOf(const GnomonGeometry& gnomon, const FaceRect& rect, const SunYear& sun, const DialClock& clock,
                         int hour, AnalemmaPart part)
{
    DrawnAnalemma analemma{hour, hour == NoonHour, {}, {}};
    const auto at = [&](double day) {
        const DialSun s = sun.OnHourCurve(day, hour, clock.ZoneMeridian);
        CurvePoint point{day, false, {0, 0}};
        point.Lit = TipShadow(gnomon, HourAngleAtClock(hour, clock.LongitudeFromZone, s.EquationOfTime), s.Declination,
                              point.P);
        return point;
    };
    CurveTracer tracer(at, rect);
    const SolsticeDays solstice = SolsticeDaysAt(sun, clock, hour);
    const double yearEnd = sun.DayCount() + 1;  // January 1 of the next year

    if (part != AnalemmaPart::DecemberToJune)
        for (const Polyline& run : tracer.Trace(Knots(solstice.June, solstice.December)))
            Append(analemma.JuneToDecember, ClipPolyline(run, rect));

    if (part != AnalemmaPart::JuneToDecember) {
        // From the December solstice to the year's end, on from January 1 to
        // the June solstice: one curve, although January 1 of the next year
        // and of this one lie a quarter of a day's run apart.
        std::vector<Polyline> winter = tracer.Trace(Knots(solstice.December, yearEnd));
        std::vector<Polyline> spring = tracer.Trace(Knots(1, solstice.June));
        if (!winter.empty() && !spring.empty() && at(yearEnd).Lit && at(1).Lit) {
            Polyline& joined = winter.back();
            joined.insert(joined.end(), spring.front().begin(), spring.front().end());
            spring.erase(spring.begin());
        }
        for (std::vector<Polyline>* runs : {&winter, &spring})
            for (const Polyline& run : *runs)
                Append(analemma.DecemberToJune, ClipPolyline(run, rect));
    }
    return analemma;
}
