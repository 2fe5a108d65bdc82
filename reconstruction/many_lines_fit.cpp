#include "reconstruction/many_lines_fit.h"

#include "core/angles.h"
#include "core/checked_math.h"
#include "core/dial_parameters.h"
#include "reconstruction/solves.h"

#include <Eigen/Dense>
#include <unsupported/Eigen/NonLinearOptimization>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>

namespace {

// Degrees of hour angle per minute of time.
constexpr double DegreesPerMinute = 0.25;
// Beyond this many pairs or triples the starts are a fixed sample of them.
constexpr int MaxStartSubsets = 200;
// The best starts by their residuals are each fitted to the end; of the fits
// that leave one line out, only the best start each.
constexpr int FittedStarts = 3;
constexpr int LeftOutStarts = 1;
// A good line is left out of the dial by chance in at most this share of
// fits: the others' dial is then still a fair answer, its spread a little
// too small (with 24 lines the true dial lies within two deviations 93 %
// of the time instead of 94 %). A stricter share keeps in lines read 5
// degrees off among six lines with three unknowns, where the others have
// too few spare lines to prove a gross error at once.
constexpr double LeaveOutChance = 0.05;
// A fit that runs to the pole meets a limit, not a dial: there every line of
// a vertical dial runs plumb but at the two hours at which it swings round,
// and a fit puts those swings on lines to meet them instead of fitting a
// dial; D and L then stop mattering. Beyond this the latitude would be shown
// as 90.00.
constexpr double PoleLatitude = 89.995;
// A wall facing due east or west has its style in the face and parallel
// lines, which meet in no S: the model's angles at S jump across it, and a
// fit that ends there has found that jump, not a dial.
constexpr double EastWestDeviation = 1e-6;

struct Dial {
    double D, Phi, L;
};

// The sines and cosines of a dial, worked out once for all its lines.
struct DialTerms {
    double sinD, cosD, sinPhi, cosPhi, L;

    explicit DialTerms(const Dial& dial)
        : sinD(std::sin(dial.D * RadPerDeg)), cosD(std::cos(dial.D * RadPerDeg)),
          sinPhi(std::sin(dial.Phi * RadPerDeg)), cosPhi(std::cos(dial.Phi * RadPerDeg)), L(dial.L)
    {
    }
};

// The model's two components: the line's direction is atan2(Y, X).
struct LineVector {
    double X, Y;
    double sinD, cosD, sinPhi, cosPhi, sinG, cosG;
};

LineVector VectorOf(double t, const DialTerms& dial)
{
    LineVector v{};
    const double G = (15 * (t - 12) - dial.L) * RadPerDeg;
    v.sinD = dial.sinD;
    v.cosD = dial.cosD;
    v.sinPhi = dial.sinPhi;
    v.cosPhi = dial.cosPhi;
    v.sinG = std::sin(G);
    v.cosG = std::cos(G);
    v.X = v.cosD * v.cosG + v.sinPhi * v.sinD * v.sinG;
    v.Y = v.cosPhi * v.sinG;
    return v;
}

// Derivatives of the line's angle by D, phi and L (degrees per degree).
struct AngleSlopes {
    double dD, dPhi, dL;
};

AngleSlopes SlopesOf(const LineVector& v)
{
    const double r2 = v.X * v.X + v.Y * v.Y;
    const auto slope = [&](double dX, double dY) { return r2 > 0 ? (v.X * dY - v.Y * dX) / r2 : 0.0; };
    return {
        slope(-v.sinD * v.cosG + v.sinPhi * v.cosD * v.sinG, 0),
        slope(v.cosPhi * v.sinD * v.sinG, -v.sinPhi * v.sinG),
        slope(v.cosD * v.sinG - v.sinPhi * v.sinD * v.cosG, -v.cosPhi * v.cosG),
    };
}

// On a wall that faces north of east and west (cos D < 0) the style leaves
// the face the other way, and so does every shadow from S: the drawn half
// of each line is the opposite one. (The slopes do not change with it.)
double AngleOf(const LineVector& v)
{
    return v.cosD < 0 ? Atan2Deg(-v.Y, -v.X) : Atan2Deg(v.Y, v.X);
}

double Residual(const FitLine& line, const DialTerms& dial)
{
    return WrapUpTo180(line.A - AngleOf(VectorOf(line.T, dial)));
}

double SumOfSquares(const std::vector<FitLine>& used, const Dial& dial)
{
    const DialTerms terms(dial);
    double sum = 0;
    for (const FitLine& line : used) {
        const double r = Residual(line, terms);
        sum += r * r;
    }
    return sum;
}

// The unknowns of the fit: D, phi and, when fitted, L.
Eigen::VectorXd UnknownsOf(const Dial& dial, int unknowns)
{
    Eigen::VectorXd x(unknowns);
    x(0) = dial.D;
    x(1) = dial.Phi;
    if (unknowns > 2)
        x(2) = dial.L;
    return x;
}

Dial DialOf(const Eigen::VectorXd& x)
{
    return {x(0), x(1), x.size() > 2 ? x(2) : 0.0};
}

// The residuals and their Jacobian as Eigen's Levenberg-Marquardt asks for them.
struct AngleResiduals {
    const std::vector<FitLine>& used;
    int unknowns;

    int inputs() const { return unknowns; }
    int values() const { return static_cast<int>(used.size()); }

    int operator()(const Eigen::VectorXd& x, Eigen::VectorXd& residuals) const
    {
        const DialTerms dial(DialOf(x));
        for (int i = 0; i < values(); ++i)
            residuals(i) = Residual(used[i], dial);
        return 0;
    }

    int df(const Eigen::VectorXd& x, Eigen::MatrixXd& jacobian) const
    {
        const DialTerms dial(DialOf(x));
        for (int i = 0; i < values(); ++i) {
            const AngleSlopes s = SlopesOf(VectorOf(used[i].T, dial));
            jacobian(i, 0) = -s.dD;
            jacobian(i, 1) = -s.dPhi;
            if (unknowns > 2)
                jacobian(i, 2) = -s.dL;
        }
        return 0;
    }
};

// A small fixed generator: the sample of starts is the same on every run.
class SampleIndex {
public:
    int Next(int below)
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(below));
    }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

// Every pair or triple of n lines when there are few, else a fixed sample.
std::vector<std::vector<int>> StartSubsets(int n, int size)
{
    std::vector<std::vector<int>> subsets;
    const long long all = size == 2 ? 1LL * n * (n - 1) / 2 : 1LL * n * (n - 1) * (n - 2) / 6;
    if (all <= MaxStartSubsets) {
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                if (size == 2) {
                    subsets.push_back({i, j});
                    continue;
                }
                for (int k = j + 1; k < n; ++k)
                    subsets.push_back({i, j, k});
            }
        return subsets;
    }
    SampleIndex sample;
    while (static_cast<int>(subsets.size()) < MaxStartSubsets) {
        std::vector<int> subset;
        while (static_cast<int>(subset.size()) < size) {
            const int index = sample.Next(n);
            if (std::find(subset.begin(), subset.end(), index) == subset.end())
                subset.push_back(index);
        }
        subsets.push_back(subset);
    }
    return subsets;
}

// The two- or three-line solve of one subset; false when it has no answer.
bool SolveSubset(const std::vector<FitLine>& used, const std::vector<int>& subset, Dial& start)
{
    const auto line = [&](int k) { return MeasuredLine{used[subset[k]].T, used[subset[k]].A}; };
    try {
        LinesResult solved;
        if (subset.size() == 2) {
            if (TestTwoLines(line(0), line(1)) != LinesOutcome::Solved)
                return false;
            solved = SolveTwoLines(NormaliseLine(line(0)), NormaliseLine(line(1)));
        } else {
            if (TestThreeLines(line(0), line(1), line(2)) != LinesOutcome::Solved)
                return false;
            solved = SolveThreeLines(NormaliseLine(line(0)), NormaliseLine(line(1)), line(2));
        }
        if (solved.outcome != LinesOutcome::Solved)
            return false;
        start = {solved.D, solved.Phi, solved.L};
        return std::isfinite(start.D) && std::isfinite(start.Phi) && std::isfinite(start.L);
    } catch (const FloatingPointFault&) {
        return false;
    }
}

// (-phi, -D) draws the same lines: the northern one is reported.
Dial Folded(Dial dial)
{
    if (dial.Phi < 0) {
        dial.Phi = -dial.Phi;
        dial.D = -dial.D;
    }
    dial.D = WrapUpTo180(dial.D);
    dial.L = WrapUpTo180(dial.L);
    return dial;
}

bool Fit(const std::vector<FitLine>& lines, int unknowns, Dial& dial)
{
    AngleResiduals residuals{lines, unknowns};
    Eigen::VectorXd x = UnknownsOf(dial, unknowns);
    Eigen::LevenbergMarquardt<AngleResiduals> solver(residuals);
    solver.parameters.xtol = 1e-13;
    solver.parameters.ftol = 1e-15;
    solver.parameters.maxfev = 400;
    const auto status = solver.minimize(x);
    if (status == Eigen::LevenbergMarquardtSpace::ImproperInputParameters || !x.allFinite())
        return false;
    dial = Folded(DialOf(x));
    if (unknowns == 2)
        dial.L = 0;
    return dial.Phi < 90;
}

// The dial of one pair or triple of used lines, with the residual of every
// used line against it.
struct Start {
    std::vector<int> Subset;
    Dial Solved;
    std::vector<double> Squares;  // squared residual of each used line
    double Sum = 0;
};

// The starts of every pair or triple of used lines. With the longitude
// correction the pairs start from L = 0 as well: the three-line solve
// refuses a plumb noon line, which such a dial may have.
std::vector<Start> StartsOf(const std::vector<FitLine>& used, int unknowns)
{
    std::vector<Start> starts;
    for (int size = 2; size <= unknowns; ++size) {
        for (std::vector<int>& subset : StartSubsets(static_cast<int>(used.size()), size)) {
            Start start;
            if (!SolveSubset(used, subset, start.Solved))
                continue;
            start.Subset = std::move(subset);
            const DialTerms terms(start.Solved);
            for (const FitLine& line : used) {
                const double r = Residual(line, terms);
                start.Squares.push_back(r * r);
                start.Sum += r * r;
            }
            starts.push_back(std::move(start));
        }
    }
    return starts;
}

// The used lines but the one left out (none when leftOut < 0).
std::vector<FitLine> Without(const std::vector<FitLine>& used, int leftOut)
{
    std::vector<FitLine> lines;
    for (int i = 0; i < static_cast<int>(used.size()); ++i)
        if (i != leftOut)
            lines.push_back(used[i]);
    return lines;
}

// The best dial for the used lines but `leftOut`: each of the starts that
// do without that line, best first by their residuals on the other lines,
// fitted to the end.
bool BestDial(const std::vector<FitLine>& used, int unknowns, const std::vector<Start>& starts, int leftOut,
              int fittedStarts, Dial& best)
{
    std::vector<std::pair<double, const Start*>> ranked;
    for (const Start& start : starts) {
        if (std::find(start.Subset.begin(), start.Subset.end(), leftOut) != start.Subset.end())
            continue;
        ranked.emplace_back(leftOut < 0 ? start.Sum : start.Sum - start.Squares[leftOut], &start);
    }
    if (ranked.empty())
        return false;
    const int fitted = std::min<int>(fittedStarts, static_cast<int>(ranked.size()));
    std::partial_sort(ranked.begin(), ranked.begin() + fitted, ranked.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::vector<FitLine> lines = Without(used, leftOut);
    double bestSum = std::numeric_limits<double>::infinity();
    for (int k = 0; k < fitted; ++k) {
        Dial dial = ranked[k].second->Solved;
        if (!Fit(lines, unknowns, dial))
            continue;
        const double sum = SumOfSquares(lines, dial);
        if (sum < bestSum) {
            bestSum = sum;
            best = dial;
        }
    }
    return std::isfinite(bestSum);
}

Eigen::MatrixXd JacobianAt(const std::vector<FitLine>& lines, int unknowns, const Dial& dial)
{
    AngleResiduals residuals{lines, unknowns};
    Eigen::VectorXd x = UnknownsOf(dial, unknowns);
    Eigen::MatrixXd jacobian(residuals.values(), unknowns);
    residuals.df(x, jacobian);
    return jacobian;
}

// (J^T J)^-1, or nothing when the lines leave a combination of the unknowns
// free.
bool NormalInverse(const Eigen::MatrixXd& jacobian, Eigen::MatrixXd& inverse)
{
    const Eigen::MatrixXd normal = jacobian.transpose() * jacobian;
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eigen(normal);
    const Eigen::VectorXd values = eigen.eigenvalues();
    if (eigen.info() != Eigen::Success || values.maxCoeff() <= 0 || values.minCoeff() <= values.maxCoeff() * 1e-14)
        return false;
    inverse = eigen.eigenvectors() * values.cwiseInverse().asDiagonal() * eigen.eigenvectors().transpose();
    return true;
}

// The spread of residuals with `spare` lines more than unknowns, never below
// the floor that keeps exact lines from judging each other by rounding noise.
double SpreadOf(double sumOfSquares, int spare)
{
    return std::max(std::sqrt(std::max(0.0, sumOfSquares) / spare), SmallestAngleSpread);
}

// The dial without one line, and how far that line lies from it in units of
// what the other lines allow: its residual against their dial over the
// spread of their residuals, widened by the uncertainty of their dial at
// that line. For a linear model this is the deleted studentized residual.
struct LeftOutLine {
    int Index = -1;
    Dial Fitted{};
    double OthersSum = std::numeric_limits<double>::infinity();
    double Studentized = 0;
};

bool Judge(const std::vector<FitLine>& used, int unknowns, LeftOutLine& left)
{
    const std::vector<FitLine> others = Without(used, left.Index);
    const int spare = static_cast<int>(others.size()) - unknowns;
    Eigen::MatrixXd inverse;
    if (spare < 1 || !NormalInverse(JacobianAt(others, unknowns, left.Fitted), inverse))
        return false;  // the others alone do not fix the dial: nothing to compare the line with
    const Eigen::MatrixXd row = JacobianAt({used[left.Index]}, unknowns, left.Fitted);
    const double leverage = (row * inverse * row.transpose()).value();
    const double r = Residual(used[left.Index], DialTerms(left.Fitted));
    left.Studentized = std::fabs(r) / (SpreadOf(left.OthersSum, spare) * std::sqrt(1 + leverage));
    return true;
}

// The chance that Student's t with `freedom` degrees of freedom lies beyond
// +-t, by the finite sums for whole degrees of freedom (Abramowitz and
// Stegun 26.7.3 and 26.7.4).
double TwoSidedTailOfStudent(double t, int freedom)
{
    const double theta = std::atan(std::fabs(t) / std::sqrt(static_cast<double>(freedom)));
    const double c2 = std::cos(theta) * std::cos(theta);
    double sum = 1, term = 1;
    double inside;
    if (freedom % 2 == 1) {
        for (int k = 3; k <= freedom - 2; k += 2) {
            term *= (k - 1.0) / k * c2;
            sum += term;
        }
        inside = 2 / std::numbers::pi * (theta + (freedom > 1 ? std::sin(theta) * std::cos(theta) * sum : 0));
    } else {
        for (int k = 2; k <= freedom - 2; k += 2) {
            term *= (k - 1.0) / k * c2;
            sum += term;
        }
        inside = std::sin(theta) * sum;
    }
    return std::max(0.0, 1 - inside);
}

// The line whose leaving out lets the others fit best, when it lies beyond
// what they allow: one gross error (a line from the other half, of the wrong
// hour, or read far off) is told from the others by the others alone, which
// the fit of all lines cannot do once that line has pulled it away. It is
// left out only when it stands out even as the worst of all the lines: the
// chance of so large a deleted residual, times the number of lines, below
// LeaveOutChance. Lines that stand out less keep their part in the dial and
// only their mark.
bool LineThatDoesNotFit(const std::vector<FitLine>& used, int unknowns, const std::vector<Start>& starts,
                        LeftOutLine& worst)
{
    const int n = static_cast<int>(used.size());
    if (n - 1 - unknowns < 1)
        return false;
    LeftOutLine best;
    for (int i = 0; i < n; ++i) {
        LeftOutLine left;
        left.Index = i;
        if (!BestDial(used, unknowns, starts, i, LeftOutStarts, left.Fitted))
            continue;
        left.OthersSum = SumOfSquares(Without(used, i), left.Fitted);
        if (left.OthersSum < best.OthersSum)
            best = left;
    }
    if (best.Index < 0 || !Judge(used, unknowns, best) || best.Studentized <= DoesNotFitLimit)
        return false;
    if (n * TwoSidedTailOfStudent(best.Studentized, n - 1 - unknowns) >= LeaveOutChance)
        return false;
    worst = best;
    return true;
}

// Sigmas and covariance from the residuals r of the lines the dial was
// fitted to; false when these lines leave a combination of the unknowns free.
bool SetUncertainty(ManyLinesFit& fit, const Eigen::MatrixXd& jacobian, const Eigen::VectorXd& r)
{
    const int n = static_cast<int>(r.size());
    const int k = fit.Unknowns;
    fit.HasSpread = n > k;
    Eigen::MatrixXd inverse;
    if (!NormalInverse(jacobian, inverse))
        return false;
    if (!fit.HasSpread)
        return true;

    const double s2 = r.squaredNorm() / (n - k);
    double* sigmas[3] = {&fit.SigmaD, &fit.SigmaPhi, &fit.SigmaL};
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j)
            fit.Covariance[i][j] = s2 * inverse(i, j);
    for (int j = 0; j < k; ++j) {
        *sigmas[j] = std::sqrt(fit.Covariance[j][j]);
        if (*sigmas[j] > UsefulSigmaLimit)
            fit.PoorlyDetermined = true;
    }
    return true;
}

// Deleted studentized residuals: each line of the fit against the spread of
// the others. Needs two lines more than unknowns, so that the others still
// have a spread of their own.
void MarkLinesThatDoNotFit(std::vector<LineResidual*>& residuals, const Eigen::MatrixXd& jacobian,
                           const Eigen::VectorXd& r, int unknowns)
{
    const int n = static_cast<int>(r.size());
    const int spare = n - unknowns - 1;
    Eigen::MatrixXd inverse;
    if (spare < 1 || !NormalInverse(jacobian, inverse))
        return;
    const double sum = r.squaredNorm();
    for (int i = 0; i < n; ++i) {
        const double leverage = (jacobian.row(i) * inverse * jacobian.row(i).transpose()).value();
        const double free = 1 - leverage;
        if (free < 1e-9)
            continue;  // the line alone fixes an unknown: nothing to compare it with
        const double othersSpread = SpreadOf(sum - r(i) * r(i) / free, spare);
        residuals[i]->DoesNotFit = std::fabs(r(i)) > DoesNotFitLimit * othersSpread * std::sqrt(free);
    }
}

// The residual as a time: the minutes m at which the fitted dial has its
// line of t + m where the measured line lies, by Newton's steps from the
// residual over the line's rate; NaN where that is no time (see
// LongestResidualMinutes) or the steps do not settle.
double MinutesOf(const FitLine& line, const Dial& dial)
{
    constexpr int Steps = 30;
    constexpr double Settled = 1e-10;  // degrees
    double minutes = 0;
    for (int step = 0; step < Steps; ++step) {
        const double t = line.T + minutes / 60;
        const double off = WrapUpTo180(line.A - ModelLineAngle(t, dial.D, dial.Phi, dial.L));
        if (std::fabs(off) < Settled)
            return minutes;
        minutes += off / ModelLineRate(t, dial.D, dial.Phi, dial.L);
        if (!(std::fabs(minutes) <= LongestResidualMinutes))
            break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

double ModelLineAngle(double t, double D, double phi, double L)
{
    return AngleOf(VectorOf(t, DialTerms({D, phi, L})));
}

double ModelLineRate(double t, double D, double phi, double L)
{
    // G = H - L, so the angle turns with the hour angle as it turns against L.
    return -SlopesOf(VectorOf(t, DialTerms({D, phi, L}))).dL * DegreesPerMinute;
}

ManyLinesFit FitManyLines(const std::vector<FitLine>& lines, bool withCorrection)
{
    ManyLinesFit fit;
    fit.WithCorrection = withCorrection;
    fit.Unknowns = withCorrection ? 3 : 2;
    std::vector<FitLine> used;
    std::vector<int> usedIndex;  // place of each used line among all lines
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Used) {
            used.push_back(lines[i]);
            usedIndex.push_back(static_cast<int>(i));
        }
    fit.UsedLines = static_cast<int>(used.size());
    fit.Residuals.assign(lines.size(), LineResidual{});
    if (fit.UsedLines < fit.Unknowns) {
        fit.Outcome = FitOutcome::TooFewLines;
        return fit;
    }

    const std::vector<Start> starts = StartsOf(used, fit.Unknowns);
    Dial dial{};
    const bool allFitted = BestDial(used, fit.Unknowns, starts, -1, FittedStarts, dial);
    LeftOutLine leftOut;
    const bool oneLeftOut = LineThatDoesNotFit(used, fit.Unknowns, starts, leftOut);
    if (!allFitted && !oneLeftOut) {
        fit.Outcome = FitOutcome::NoDial;
        return fit;
    }
    if (oneLeftOut)
        dial = leftOut.Fitted;
    fit.Outcome = FitOutcome::Solved;
    fit.D = dial.D;
    fit.Phi = dial.Phi;
    fit.L = dial.L;

    std::vector<LineResidual*> fittedResiduals;
    double sumDegrees = 0, sumMinutes = 0;
    const DialTerms terms(dial);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LineResidual& residual = fit.Residuals[i];
        residual.Degrees = Residual(lines[i], terms);
        residual.Minutes = MinutesOf(lines[i], dial);
        if (!lines[i].Used)
            continue;
        sumDegrees += residual.Degrees * residual.Degrees;
        sumMinutes += residual.Minutes * residual.Minutes;
        if (oneLeftOut && static_cast<int>(i) == usedIndex[leftOut.Index]) {
            residual.DoesNotFit = true;
            residual.LeftOut = true;
        } else {
            fittedResiduals.push_back(&residual);
        }
    }
    fit.LinesInDial = static_cast<int>(fittedResiduals.size());
    fit.RmsDegrees = std::sqrt(sumDegrees / fit.UsedLines);
    fit.RmsMinutes = std::sqrt(sumMinutes / fit.UsedLines);

    const std::vector<FitLine> fitted = Without(used, oneLeftOut ? leftOut.Index : -1);
    const Eigen::MatrixXd jacobian = JacobianAt(fitted, fit.Unknowns, dial);
    Eigen::VectorXd r(fit.LinesInDial);
    for (int i = 0; i < fit.LinesInDial; ++i)
        r(i) = fittedResiduals[i]->Degrees;
    const bool eastOrWest = std::fabs(std::fabs(dial.D) - 90) < EastWestDeviation;
    if (dial.Phi > PoleLatitude || eastOrWest || !SetUncertainty(fit, jacobian, r)) {
        fit.Outcome = FitOutcome::Undetermined;
        return fit;
    }
    MarkLinesThatDoNotFit(fittedResiduals, jacobian, r, fit.Unknowns);
    return fit;
}
