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
#include <utility>

namespace {

// Degrees of hour angle per minute of time.
constexpr double DegreesPerMinute = 0.25;
// Beyond this many pairs or triples the starts are a fixed sample of them.
constexpr int MaxStartSubsets = 200;
// The best starts by their residuals are each fitted to the end.
constexpr int FittedStarts = 3;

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
    return Wrap180(line.A - AngleOf(VectorOf(line.T, dial)));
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
    dial.D = Wrap180(dial.D);
    dial.L = Wrap180(dial.L);
    return dial;
}

bool Fit(const std::vector<FitLine>& used, int unknowns, Dial& dial)
{
    AngleResiduals residuals{used, unknowns};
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

// The best dial over the starts of every pair or triple of used lines.
// With the longitude correction the pairs start from L = 0 as well: the
// three-line solve refuses a plumb noon line, which such a dial may have.
bool BestDial(const std::vector<FitLine>& used, int unknowns, Dial& best)
{
    std::vector<std::pair<double, Dial>> starts;
    for (int size = 2; size <= unknowns; ++size) {
        for (const std::vector<int>& subset : StartSubsets(static_cast<int>(used.size()), size)) {
            Dial start{};
            if (SolveSubset(used, subset, start))
                starts.emplace_back(SumOfSquares(used, start), start);
        }
    }
    if (starts.empty())
        return false;
    const int fitted = std::min<int>(FittedStarts, static_cast<int>(starts.size()));
    std::partial_sort(starts.begin(), starts.begin() + fitted, starts.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    double bestSum = std::numeric_limits<double>::infinity();
    for (int k = 0; k < fitted; ++k) {
        Dial dial = starts[k].second;
        if (!Fit(used, unknowns, dial))
            continue;
        const double sum = SumOfSquares(used, dial);
        if (sum < bestSum) {
            bestSum = sum;
            best = dial;
        }
    }
    return std::isfinite(bestSum);
}

Eigen::MatrixXd JacobianAt(const std::vector<FitLine>& used, int unknowns, const Dial& dial)
{
    AngleResiduals residuals{used, unknowns};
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

void SetUncertainty(ManyLinesFit& fit, const Eigen::MatrixXd& jacobian, const Eigen::VectorXd& r)
{
    const int n = static_cast<int>(r.size());
    const int k = fit.Unknowns;
    fit.HasSpread = n > k;
    Eigen::MatrixXd inverse;
    const bool determined = NormalInverse(jacobian, inverse);
    double* sigmas[3] = {&fit.SigmaD, &fit.SigmaPhi, &fit.SigmaL};
    if (!determined) {
        for (int j = 0; j < k; ++j)
            *sigmas[j] = std::numeric_limits<double>::infinity();
        fit.PoorlyDetermined = true;
        return;
    }
    if (!fit.HasSpread)
        return;

    const double s2 = r.squaredNorm() / (n - k);
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j)
            fit.Covariance[i][j] = s2 * inverse(i, j);
    for (int j = 0; j < k; ++j) {
        *sigmas[j] = std::sqrt(fit.Covariance[j][j]);
        if (*sigmas[j] > UsefulSigmaLimit)
            fit.PoorlyDetermined = true;
    }
}

// Deleted studentized residuals: each used line against the spread of the
// others. Needs two lines more than unknowns, so that the others still
// have a spread of their own.
void MarkLinesThatDoNotFit(std::vector<LineResidual*>& usedResiduals, const Eigen::MatrixXd& jacobian,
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
        const double othersSpread2 = std::max(0.0, (sum - r(i) * r(i) / free) / spare);
        const double othersSpread = std::max(std::sqrt(othersSpread2), SmallestAngleSpread);
        usedResiduals[i]->DoesNotFit = std::fabs(r(i)) > DoesNotFitLimit * othersSpread * std::sqrt(free);
    }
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
    for (const FitLine& line : lines)
        if (line.Used)
            used.push_back(line);
    fit.UsedLines = static_cast<int>(used.size());
    fit.Residuals.assign(lines.size(), LineResidual{});
    if (fit.UsedLines < fit.Unknowns) {
        fit.Outcome = FitOutcome::TooFewLines;
        return fit;
    }

    Dial dial{};
    if (!BestDial(used, fit.Unknowns, dial)) {
        fit.Outcome = FitOutcome::NoDial;
        return fit;
    }
    fit.Outcome = FitOutcome::Solved;
    fit.D = dial.D;
    fit.Phi = dial.Phi;
    fit.L = dial.L;

    std::vector<LineResidual*> usedResiduals;
    double sumDegrees = 0, sumMinutes = 0;
    const DialTerms terms(dial);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LineResidual& residual = fit.Residuals[i];
        residual.Degrees = Residual(lines[i], terms);
        residual.Minutes = residual.Degrees / ModelLineRate(lines[i].T, dial.D, dial.Phi, dial.L);
        if (!lines[i].Used)
            continue;
        usedResiduals.push_back(&residual);
        sumDegrees += residual.Degrees * residual.Degrees;
        sumMinutes += residual.Minutes * residual.Minutes;
    }
    fit.RmsDegrees = std::sqrt(sumDegrees / fit.UsedLines);
    fit.RmsMinutes = std::sqrt(sumMinutes / fit.UsedLines);

    const Eigen::MatrixXd jacobian = JacobianAt(used, fit.Unknowns, dial);
    Eigen::VectorXd r(fit.UsedLines);
    for (int i = 0; i < fit.UsedLines; ++i)
        r(i) = usedResiduals[i]->Degrees;
    SetUncertainty(fit, jacobian, r);
    MarkLinesThatDoNotFit(usedResiduals, jacobian, r, fit.Unknowns);
    return fit;
}
