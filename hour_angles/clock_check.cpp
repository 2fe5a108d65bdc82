#include "hour_angles/clock_check.h"

#include "core/angles.h"
#include "core/dial_parameters.h"
#include "hour_angles/dial_shadow.h"
#include "hour_angles/precision.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>

namespace {

constexpr double MinutesPerDegree = 4;  // of hour angle
// Gauss-Newton stops when a step moves the errors less than this (degrees) ...
constexpr double ConvergedStep = 1e-10;
constexpr int MostFitSteps = 30;
// ... and gives up on errors beyond this: no dial is built that far off.
constexpr double LargestError = 45;
// Newton's steps for the hour angle at which a shadow lies on a line, and
// the step of the line's turn taken by differences (degrees).
constexpr int MostLineSteps = 30;
constexpr double LineStep = 1e-10;
constexpr double TurnStep = 1e-5;
// Columns of the minutes per degree smaller than this part of the largest
// count as dependent: the readings do not tell the unknowns apart.
constexpr double RankThreshold = 1e-8;

bool HasLine(const DialDrawing& d, int hour, int minute)
{
    if (d.Calendar.Time == DrawingTime::Apparent)
        return std::any_of(d.HourLines.begin(), d.HourLines.end(),
                           [&](const DrawnHourLine& line) { return line.Hour == hour && line.Minute == minute; });
    return minute == 0 && std::any_of(d.Analemmas.begin(), d.Analemmas.end(),
                                      [&](const DrawnAnalemma& a) { return a.Hour == hour; });
}

// Direction of the line of hour angle H on the face, degrees.
double LineAngle(const GnomonGeometry& g, double hourAngle)
{
    const Point2 d = HourLineAt(g, hourAngle).Direction;
    return Atan2Deg(d.Y, d.X);
}

// Difference of two undirected lines, -90 .. 90.
double LineDifference(double a, double b) { return WrapUpTo180(2 * (a - b)) / 2; }

// The hour angle near `start` at which the shadow of the style of `g` lies
// along the drawn line of direction `drawnAngle`.
std::optional<double> HourAngleOnLine(const GnomonGeometry& g, double drawnAngle, double start)
{
    double h = start;
    for (int i = 0; i < MostLineSteps; ++i) {
        const double miss = LineDifference(LineAngle(g, h), drawnAngle);
        const double turn = LineDifference(LineAngle(g, h + TurnStep), LineAngle(g, h - TurnStep)) / (2 * TurnStep);
        if (!(std::fabs(turn) > 0))
            return std::nullopt;
        const double step = -miss / turn;
        h += step;
        if (std::fabs(step) < LineStep)
            return h;
    }
    return std::nullopt;
}

struct Unknowns {
    bool Declination, Style;
    int Count() const { return int(Declination) + int(Style); }
};

Unknowns UnknownsOf(ClockErrorModel model)
{
    return {model != ClockErrorModel::Style, model != ClockErrorModel::Declination};
}

DialParameters Shifted(DialParameters dial, Unknowns unknowns, const Eigen::VectorXd& p)
{
    int i = 0;
    if (unknowns.Declination)
        dial.Declination += p[i++];
    if (unknowns.Style)
        dial.Latitude += p[i++];
    return dial;
}

// A usable reading as the fit sees it.
struct FitReading {
    std::size_t Index;      // in the given readings
    double Observed;        // minutes ahead
    double LineHourAngle;
    double DrawnAngle;      // direction of the drawn line on the face
    double TrueHourAngle;   // where the fitted dial puts the shadow on it
};

// Minutes ahead each reading would show on the dial shifted by p, and the
// precision table's minutes per degree there; false when a shadow never
// reaches its line.
bool Predict(const DialParameters& drawn, Unknowns unknowns, const Eigen::VectorXd& p, std::vector<FitReading>& readings,
             Eigen::VectorXd& residuals, Eigen::MatrixXd& jacobian)
{
    const DialParameters dial = Shifted(drawn, unknowns, p);
    const GnomonGeometry g = MakeGnomon(dial.Latitude, FaceOf(dial), 1);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        FitReading& r = readings[i];
        const auto h = HourAngleOnLine(g, r.DrawnAngle, r.TrueHourAngle);
        if (!h)
            return false;
        r.TrueHourAngle = *h;
        residuals[i] = r.Observed - MinutesPerDegree * WrapUpTo180(r.LineHourAngle - *h);
        const ReadingShifts shifts = ReadingShiftsAt(dial, *h);
        if (!shifts.Defined)
            return false;
        int column = 0;
        if (unknowns.Declination)
            jacobian(i, column++) = shifts.PerDeclination;
        if (unknowns.Style)
            jacobian(i, column++) = shifts.PerLatitude;
    }
    return true;
}

void Finish(ClockCheckFit& fit, Unknowns unknowns, const Eigen::VectorXd& p, const std::vector<FitReading>& readings,
            const Eigen::VectorXd& residuals, const Eigen::MatrixXd& jacobian)
{
    fit.State = ClockFitState::Fitted;
    const int n = static_cast<int>(readings.size());
    const int k = unknowns.Count();
    for (int i = 0; i < n; ++i)
        fit.Residuals[readings[i].Index] = residuals[i];
    fit.RmsResidual = std::sqrt(residuals.squaredNorm() / n);
    std::optional<Eigen::MatrixXd> covariance;
    if (n > k)
        covariance = (jacobian.transpose() * jacobian).inverse() * (residuals.squaredNorm() / (n - k));
    int i = 0;
    if (unknowns.Declination) {
        fit.DeclinationError = p[i];
        if (covariance)
            fit.DeclinationStandardError = std::sqrt((*covariance)(i, i));
        ++i;
    }
    if (unknowns.Style) {
        fit.StyleError = p[i];
        if (covariance)
            fit.StyleStandardError = std::sqrt((*covariance)(i, i));
    }
}

} // namespace

ReadingCheck CheckReading(const DialDrawing& drawing, const ClockReading& reading)
{
    ReadingCheck check;
    if (drawing.Gnomon.StyleParallel) {
        check.Problem = ReadingProblem::ParallelLines;
        return check;
    }
    const auto shadow = ShadowAt(drawing, reading.Utc, 0);
    if (!shadow) {
        check.Problem = ReadingProblem::NoMoment;
        return check;
    }
    const int hour = reading.SummerNumber ? reading.Hour - 1 : reading.Hour;
    if (!HasLine(drawing, hour, reading.Minute)) {
        check.Problem = ReadingProblem::NoSuchLine;
        return check;
    }
    check.SunHourAngle = shadow->HourAngle;
    check.LineHourAngle =
        HourAngleOfDialHours(drawing.Dial, drawing.Calendar.Time, hour + reading.Minute / 60.0, shadow->EquationOfTime);
    check.DialAheadMinutes = MinutesPerDegree * WrapUpTo180(check.LineHourAngle - check.SunHourAngle);
    if (shadow->Light != FaceLight::OnFace)
        check.Problem = ReadingProblem::SunNotOnFace;
    return check;
}

ClockCheckFit FitClockReadings(const DialDrawing& drawing, const std::vector<ClockReading>& readings,
                               ClockErrorModel model)
{
    ClockCheckFit fit;
    fit.Residuals.assign(readings.size(), 0);
    std::vector<FitReading> used;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        fit.Readings.push_back(CheckReading(drawing, readings[i]));
        const ReadingCheck& check = fit.Readings.back();
        if (check.Problem == ReadingProblem::None)
            used.push_back({i, check.DialAheadMinutes, check.LineHourAngle,
                            LineAngle(drawing.Gnomon, check.LineHourAngle), check.LineHourAngle});
    }
    fit.UsedReadings = static_cast<int>(used.size());

    const Unknowns unknowns = UnknownsOf(model);
    if (drawing.Gnomon.StyleParallel) {
        fit.State = ClockFitState::ParallelLines;
        return fit;
    }
    if (unknowns.Declination && drawing.Dial.Type == DialType::Horizontal) {
        fit.State = ClockFitState::NoDeclination;
        return fit;
    }
    const int n = fit.UsedReadings;
    const int k = unknowns.Count();
    if (n < k) {
        fit.State = ClockFitState::TooFewReadings;
        return fit;
    }

    Eigen::VectorXd p = Eigen::VectorXd::Zero(k);
    Eigen::VectorXd residuals(n);
    Eigen::MatrixXd jacobian(n, k);
    for (int step = 0; step < MostFitSteps; ++step) {
        if (!Predict(drawing.Dial, unknowns, p, used, residuals, jacobian)) {
            fit.State = ClockFitState::NotConverged;
            return fit;
        }
        Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(jacobian);
        qr.setThreshold(RankThreshold);
        if (qr.rank() < k) {
            fit.State = ClockFitState::Undetermined;
            return fit;
        }
        const Eigen::VectorXd move = qr.solve(residuals);
        p += move;
        if (!p.allFinite() || p.cwiseAbs().maxCoeff() > LargestError) {
            fit.State = ClockFitState::NotConverged;
            return fit;
        }
        if (move.cwiseAbs().maxCoeff() < ConvergedStep) {
            if (!Predict(drawing.Dial, unknowns, p, used, residuals, jacobian)) {
                fit.State = ClockFitState::NotConverged;
                return fit;
            }
            Finish(fit, unknowns, p, used, residuals, jacobian);
            return fit;
        }
    }
    fit.State = ClockFitState::NotConverged;
    return fit;
}
