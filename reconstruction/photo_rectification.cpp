#include "reconstruction/photo_rectification.h"

#include "core/angles.h"
#include "core/dial_parameters.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Eigen::Matrix2d;
using Eigen::Matrix3d;
using Eigen::Vector2d;
using Eigen::Vector3d;

PhotoProblem ProblemOf(PhotoError error)
{
    PhotoProblem problem;
    problem.Error = error;
    return problem;
}

PhotoProblem CornerProblem(PhotoError error, int corner)
{
    PhotoProblem problem = ProblemOf(error);
    problem.Point = {PhotoPointKind::Corner, corner, -1};
    return problem;
}

PhotoProblem LineProblem(PhotoError error, const PhotoMarks& marks, int line)
{
    PhotoProblem problem = ProblemOf(error);
    problem.Line = line;
    problem.Hour = marks.Lines[line].Hour;
    return problem;
}

PhotoProblem LinePointProblem(PhotoError error, const PhotoMarks& marks, int line, int point)
{
    PhotoProblem problem = LineProblem(error, marks, line);
    problem.Point = {PhotoPointKind::LinePoint, point, line};
    return problem;
}

// A point that is no number is outside too: every comparison fails.
bool InsidePhoto(const PhotoSize& photo, PhotoPoint p)
{
    return p.X >= 0 && p.X <= photo.Width && p.Y >= 0 && p.Y <= photo.Height;
}

Vector2d VectorOf(PhotoPoint p)
{
    return {p.X, p.Y};
}

double Cross(const Vector2d& a, const Vector2d& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// The corner that lies with its two neighbours on one line, or -1.
int CornerOnNeighboursLine(const std::vector<PhotoPoint>& corners)
{
    for (int k = 0; k < 4; ++k) {
        const Vector2d before = VectorOf(corners[(k + 3) % 4]);
        const Vector2d after = VectorOf(corners[(k + 1) % 4]);
        const Vector2d base = after - before;
        const double length = base.norm();
        // Neighbours on one spot: any line through them holds the corner.
        const double offset = length > 0 ? std::fabs(Cross(base, VectorOf(corners[k]) - before)) / length : 0.0;
        if (offset < OnLinePixels || offset < OnLineShare * length)
            return k;
    }
    return -1;
}

// With y down, top-left, top-right, bottom-right, bottom-left turn the same
// way at every corner, with a positive cross product of the sides.
PhotoError CornerOrder(const std::vector<PhotoPoint>& corners)
{
    int positive = 0;
    for (int k = 0; k < 4; ++k) {
        const Vector2d in = VectorOf(corners[k]) - VectorOf(corners[(k + 3) % 4]);
        const Vector2d out = VectorOf(corners[(k + 1) % 4]) - VectorOf(corners[k]);
        positive += Cross(in, out) > 0;
    }
    if (positive == 0)
        return PhotoError::CornersMirrored;
    if (positive < 4)
        return PhotoError::CornersTwisted;
    // The photo is upright: the top and bottom sides run to the right,
    // within 45 degrees; a round begun at another corner turns them.
    const Vector2d across = (VectorOf(corners[1]) - VectorOf(corners[0])) + (VectorOf(corners[2]) - VectorOf(corners[3]));
    return across.x() > std::fabs(across.y()) ? PhotoError::None : PhotoError::CornersRotated;
}

PhotoProblem CheckCorners(const PhotoSize& photo, const MarkedRectangle& rectangle)
{
    const std::vector<PhotoPoint>& corners = rectangle.Corners;
    if (corners.size() != 4) {
        PhotoProblem problem = ProblemOf(PhotoError::CornerCount);
        problem.Count = static_cast<int>(corners.size());
        return problem;
    }
    for (int k = 0; k < 4; ++k)
        if (!InsidePhoto(photo, corners[k]))
            return CornerProblem(PhotoError::PointOutsidePhoto, k);
    const double w = rectangle.Width, h = rectangle.Height;
    const auto sideOk = [](double side) { return side > 0 && side <= MaxRectangleSide; };
    if (!sideOk(w) || !sideOk(h) || w > MaxSideRatio * h || h > MaxSideRatio * w)
        return ProblemOf(PhotoError::RectangleSize);
    if (const int corner = CornerOnNeighboursLine(corners); corner >= 0)
        return CornerProblem(PhotoError::CornersOnOneLine, corner);
    return ProblemOf(CornerOrder(corners));
}

// Scales a point set to its centre and a mean distance of sqrt 2, which
// keeps the linear solve well conditioned whatever the photo's size.
Matrix3d Normalising(const Vector2d (&points)[4])
{
    Vector2d centre = Vector2d::Zero();
    for (const Vector2d& p : points)
        centre += p / 4;
    double spread = 0;
    for (const Vector2d& p : points)
        spread += (p - centre).norm() / 4;
    const double scale = std::sqrt(2.0) / spread;
    Matrix3d n;
    n << scale, 0, -scale * centre.x(), 0, scale, -scale * centre.y(), 0, 0, 1;
    return n;
}

// The homography that takes the four photo points to the four wall points.
// The eight equations fix it once its last element is 1, which holds after
// normalising: the photo points' centre lies inside the quadrilateral and
// so maps to a finite wall point.
Matrix3d HomographyBetween(const Vector2d (&photo)[4], const Vector2d (&wall)[4])
{
    const Matrix3d fromPhoto = Normalising(photo);
    const Matrix3d fromWall = Normalising(wall);
    Eigen::Matrix<double, 8, 8> a = Eigen::Matrix<double, 8, 8>::Zero();
    Eigen::Matrix<double, 8, 1> b;
    for (int i = 0; i < 4; ++i) {
        const Vector3d p = fromPhoto * photo[i].homogeneous();
        const Vector3d w = fromWall * wall[i].homogeneous();
        const double x = p.x(), y = p.y(), X = w.x(), Y = w.y();
        a.row(2 * i) << x, y, 1, 0, 0, 0, -x * X, -y * X;
        a.row(2 * i + 1) << 0, 0, 0, x, y, 1, -x * Y, -y * Y;
        b(2 * i) = X;
        b(2 * i + 1) = Y;
    }
    const Eigen::Matrix<double, 8, 1> h = a.fullPivLu().solve(b);
    Matrix3d normalised;
    normalised << h(0), h(1), h(2), h(3), h(4), h(5), h(6), h(7), 1;
    return fromWall.inverse() * normalised * fromPhoto;
}

// Unit size, with the third component positive at the given point.
Matrix3d Oriented(Matrix3d m, const Vector2d& atPoint)
{
    m /= m.norm();
    if ((m * atPoint.homogeneous()).z() < 0)
        m = -m;
    return m;
}

Matrix3d MatrixOf(const double (&m)[3][3])
{
    Matrix3d out;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out(i, j) = m[i][j];
    return out;
}

void Store(const Matrix3d& m, double (&out)[3][3])
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out[i][j] = m(i, j);
}

void WallCorners(double width, double height, Vector2d (&wall)[4])
{
    wall[0] = {0, 0};
    wall[1] = {width, 0};
    wall[2] = {width, height};
    wall[3] = {0, height};
}

// The third component of m applied to the point, positive at the corners.
// From the wall to the photo it grows with the distance from the camera,
// from the photo to the wall with its inverse.
double Weight(const double (&m)[3][3], const Vector2d& p)
{
    return m[2][0] * p.x() + m[2][1] * p.y() + m[2][2];
}

// The least weight a mapped point may have: the corners' least, over
// FarthestDepthRatio.
double LeastWeight(const double (&m)[3][3], const Vector2d (&corners)[4])
{
    double least = std::numeric_limits<double>::infinity();
    for (const Vector2d& c : corners)
        least = std::min(least, Weight(m, c));
    return least / FarthestDepthRatio;
}

void PhotoCorners(const Rectification& r, Vector2d (&photo)[4])
{
    for (int k = 0; k < 4; ++k)
        photo[k] = VectorOf(r.Corners[k]);
}

std::optional<Vector2d> Mapped(const double (&m)[3][3], const Vector2d& p, double leastWeight)
{
    const Vector3d q = MatrixOf(m) * p.homogeneous();
    if (!(q.z() > leastWeight))
        return std::nullopt;
    const Vector2d mapped = q.hnormalized();
    if (!mapped.allFinite())
        return std::nullopt;
    return mapped;
}

// A line through the points of one marked line, fitted on the wall so
// that the sum of their squared distances from it is least.
struct FittedLine {
    Vector2d Centre;
    Vector2d Direction;  // unit, either way along the line yet
    double AlongSquares = 0;   // sum of the squared distances along the line from the centre
    double AcrossSquares = 0;  // sum of the squared distances from the line
    int Points = 0;
};

template <class Point>
FittedLine FitThrough(const std::vector<Point>& points)
{
    FittedLine line;
    line.Points = static_cast<int>(points.size());
    line.Centre = Vector2d::Zero();
    for (const Point& p : points)
        line.Centre += Vector2d(p.X, p.Y) / line.Points;
    Matrix2d scatter = Matrix2d::Zero();
    for (const Point& p : points) {
        const Vector2d d = Vector2d(p.X, p.Y) - line.Centre;
        scatter += d * d.transpose();
    }
    const Eigen::SelfAdjointEigenSolver<Matrix2d> eigen(scatter);
    line.Direction = eigen.eigenvectors().col(1).normalized();
    line.AcrossSquares = std::max(0.0, eigen.eigenvalues()(0));
    line.AlongSquares = eigen.eigenvalues()(1);
    return line;
}

Vector2d NormalOf(const Vector2d& direction)
{
    return {-direction.y(), direction.x()};
}

// The point nearest to all used lines, or nothing when their directions
// all lie within ParallelDegrees (or fewer than two lines are used).
std::optional<Vector2d> MeetingPoint(const std::vector<FittedLine>& fitted, const PhotoMarks& marks)
{
    Matrix2d normals = Matrix2d::Zero();
    Vector2d through = Vector2d::Zero();
    for (std::size_t i = 0; i < fitted.size(); ++i) {
        if (!marks.Lines[i].Used)
            continue;
        const Vector2d n = NormalOf(fitted[i].Direction);
        normals += n * n.transpose();
        through += n * n.dot(fitted[i].Centre);
    }
    // Two lines at an angle t give the eigenvalues 1 -+ cos t, whose ratio
    // is tan^2(t / 2).
    const double limit = std::pow(std::tan(ParallelDegrees / 2 * RadPerDeg), 2);
    const Eigen::SelfAdjointEigenSolver<Matrix2d> eigen(normals);
    if (!(eigen.eigenvalues()(0) > limit * eigen.eigenvalues()(1)))
        return std::nullopt;
    const Vector2d s = normals.ldlt().solve(through);
    if (!s.allFinite())
        return std::nullopt;
    return s;
}

bool PointsTogether(const std::vector<PhotoPoint>& points)
{
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if ((VectorOf(points[i]) - VectorOf(points[j])).norm() >= SamePointPixels)
                return false;
    return true;
}

// The marked line's points on the wall, or the problem of the first that
// cannot be put there.
PhotoProblem LineOnWall(const PhotoMarks& marks, const Rectification& mapping, int line,
                        std::vector<WallPoint>& wallPoints)
{
    const std::vector<PhotoPoint>& points = marks.Lines[line].Points;
    if (points.size() < 2)
        return LineProblem(PhotoError::LineTooFewPoints, marks, line);
    for (std::size_t k = 0; k < points.size(); ++k)
        if (!InsidePhoto(marks.Photo, points[k]))
            return LinePointProblem(PhotoError::PointOutsidePhoto, marks, line, static_cast<int>(k));
    for (std::size_t k = 0; k < points.size(); ++k) {
        const std::optional<WallPoint> onWall = WallPointOf(mapping, points[k]);
        if (!onWall)
            return LinePointProblem(PhotoError::PointOffWall, marks, line, static_cast<int>(k));
        wallPoints.push_back(*onWall);
    }
    if (PointsTogether(points))
        return LineProblem(PhotoError::LinePointsTogether, marks, line);
    return {};
}

// The line's direction from S, towards the centre of its points; false
// when its points reach too far beyond S as well.
bool OrientFromS(FittedLine& line, const std::vector<WallPoint>& points, const Vector2d& s)
{
    if ((line.Centre - s).dot(line.Direction) < 0)
        line.Direction = -line.Direction;
    double reach = 0, reachBeyond = 0;
    for (const WallPoint& p : points) {
        const double along = (Vector2d(p.X, p.Y) - s).dot(line.Direction);
        reach = std::max(reach, along);
        reachBeyond = std::max(reachBeyond, -along);
    }
    return reachBeyond <= BothSidesShare * reach;
}

MeasuredPhotoLine Measured(const MarkedHourLine& marked, const FittedLine& line, const Vector2d& s,
                           std::vector<WallPoint> wallPoints)
{
    MeasuredPhotoLine measured;
    measured.Hour = marked.Hour;
    measured.Used = marked.Used;
    measured.Angle = Atan2Deg(line.Direction.x(), line.Direction.y());
    measured.HasSpread = line.Points > 2 && line.AlongSquares > 0;
    if (measured.HasSpread)
        measured.SigmaDegrees = std::sqrt(line.AcrossSquares / (line.Points - 2) / line.AlongSquares) * DegPerRad;
    measured.RmsMillimetres = std::sqrt(line.AcrossSquares / line.Points);
    measured.MissesS = std::fabs(NormalOf(line.Direction).dot(s - line.Centre));
    measured.WallPoints = std::move(wallPoints);
    return measured;
}

// Cuts the ray from the parameter range [from, to] to where q + t p >= 0.
bool Cut(double q, double p, double& from, double& to)
{
    if (p == 0)
        return q >= 0;
    const double t = -q / p;
    if (p > 0)
        from = std::max(from, t);
    else
        to = std::min(to, t);
    return from < to;
}

// The mappings of corners that passed the checks.
Rectification Rectified(const MarkedRectangle& rectangle)
{
    Rectification r;
    r.Width = rectangle.Width;
    r.Height = rectangle.Height;
    Vector2d photoCorners[4], wallCorners[4];
    for (int k = 0; k < 4; ++k) {
        r.Corners[k] = rectangle.Corners[k];
        photoCorners[k] = VectorOf(rectangle.Corners[k]);
    }
    WallCorners(r.Width, r.Height, wallCorners);
    const Matrix3d toWall = Oriented(HomographyBetween(photoCorners, wallCorners), photoCorners[0]);
    Store(toWall, r.PhotoToWall);
    Store(Oriented(toWall.inverse(), wallCorners[0]), r.WallToPhoto);
    return r;
}

// One standard deviation of a mark, pixels: the scatter of the used lines'
// points about their lines in the photo, where the lines are straight too.
// Nothing when no used line has three points.
std::optional<double> MarkingPixels(const PhotoMarks& marks)
{
    double squares = 0;
    int spare = 0;
    for (const MarkedHourLine& line : marks.Lines) {
        if (!line.Used || line.Points.size() < 3)
            continue;
        squares += FitThrough(line.Points).AcrossSquares;
        spare += static_cast<int>(line.Points.size()) - 2;
    }
    if (spare == 0)
        return std::nullopt;
    return std::sqrt(squares / spare);
}

// The used lines' angles through another rectification, each on the side
// of its measured direction; empty when a point leaves the wall.
std::vector<double> UsedAnglesThrough(const Rectification& mapping, const PhotoMarks& marks,
                                      const std::vector<MeasuredPhotoLine>& measured)
{
    std::vector<double> angles;
    for (std::size_t i = 0; i < marks.Lines.size(); ++i) {
        if (!marks.Lines[i].Used)
            continue;
        std::vector<WallPoint> points;
        for (const PhotoPoint& p : marks.Lines[i].Points) {
            const std::optional<WallPoint> onWall = WallPointOf(mapping, p);
            if (!onWall)
                return {};
            points.push_back(*onWall);
        }
        Vector2d direction = FitThrough(points).Direction;
        const double a = measured[i].Angle * RadPerDeg;
        if (direction.dot(Vector2d(std::sin(a), std::cos(a))) < 0)
            direction = -direction;
        angles.push_back(Atan2Deg(direction.x(), direction.y()));
    }
    return angles;
}

// How the fitted dial moves when the used lines' angles move: the least-
// squares response (J^T J)^-1 J^T, J the model's slopes at the fitted dial.
Eigen::MatrixXd FitResponse(const ManyLinesFit& fit, const std::vector<FitLine>& lines)
{
    const double step = 1e-4;
    std::vector<double> hours;
    for (const FitLine& line : lines)
        if (line.Used)
            hours.push_back(line.T);
    Eigen::MatrixXd slopes(hours.size(), fit.Unknowns);
    for (std::size_t i = 0; i < hours.size(); ++i) {
        for (int j = 0; j < fit.Unknowns; ++j) {
            double up[3] = {fit.D, fit.Phi, fit.L}, down[3] = {fit.D, fit.Phi, fit.L};
            up[j] += step;
            down[j] -= step;
            slopes(i, j) = WrapUpTo180(ModelLineAngle(hours[i], up[0], up[1], up[2]) -
                                   ModelLineAngle(hours[i], down[0], down[1], down[2])) / (2 * step);
        }
    }
    return slopes.completeOrthogonalDecomposition().pseudoInverse();
}

// The corners' share of the dial's covariance, each corner taken to be off
// by MarkingPixels in x and in y, independently.
bool CornerCovariance(const PhotoReconstruction& r, const PhotoMarks& marks, double pixels, Matrix3d& covariance)
{
    const ManyLinesFit& fit = *r.Fit;
    const Eigen::MatrixXd response = FitResponse(fit, FitLinesOf(r.Measurement));
    const double step = 0.5;  // pixels
    covariance.setZero();
    for (int k = 0; k < 4; ++k) {
        for (const Vector2d& move : {Vector2d(step, 0), Vector2d(0, step)}) {
            MarkedRectangle plus = marks.Rectangle, minus = marks.Rectangle;
            plus.Corners[k] = {plus.Corners[k].X + move.x(), plus.Corners[k].Y + move.y()};
            minus.Corners[k] = {minus.Corners[k].X - move.x(), minus.Corners[k].Y - move.y()};
            const std::vector<double> after = UsedAnglesThrough(Rectified(plus), marks, r.Measurement.Lines);
            const std::vector<double> before = UsedAnglesThrough(Rectified(minus), marks, r.Measurement.Lines);
            if (after.empty() || before.empty())
                return false;
            Eigen::VectorXd turn(after.size());
            for (std::size_t i = 0; i < after.size(); ++i)
                turn(i) = WrapUpTo180(after[i] - before[i]) / (2 * step);
            Vector3d shift = Vector3d::Zero();
            shift.head(fit.Unknowns) = response * turn;
            covariance += pixels * pixels * shift * shift.transpose();
        }
    }
    return covariance.allFinite();
}

PhotoUncertainty UncertaintyOf(const PhotoReconstruction& r, const PhotoMarks& marks)
{
    PhotoUncertainty u;
    const std::optional<double> pixels = MarkingPixels(marks);
    Matrix3d corners;
    if (!pixels || !r.Fit->HasSpread || !CornerCovariance(r, marks, *pixels, corners))
        return u;
    u.Known = true;
    u.MarkingPixels = *pixels;
    double* cornerSigmas[3] = {&u.CornerSigmaD, &u.CornerSigmaPhi, &u.CornerSigmaL};
    double* sigmas[3] = {&u.SigmaD, &u.SigmaPhi, &u.SigmaL};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            u.Covariance[i][j] = r.Fit->Covariance[i][j] + corners(i, j);
        *cornerSigmas[i] = std::sqrt(corners(i, i));
        *sigmas[i] = std::sqrt(u.Covariance[i][i]);
    }
    return u;
}

} // namespace

Rectification RectifyPhoto(const PhotoSize& photo, const MarkedRectangle& rectangle)
{
    const PhotoProblem problem = CheckCorners(photo, rectangle);
    if (problem.Error != PhotoError::None) {
        Rectification r;
        r.Problem = problem;
        return r;
    }
    return Rectified(rectangle);
}

std::optional<WallPoint> WallPointOf(const Rectification& rectification, PhotoPoint point)
{
    if (rectification.Problem.Error != PhotoError::None)
        return std::nullopt;
    Vector2d corners[4];
    PhotoCorners(rectification, corners);
    const auto wall = Mapped(rectification.PhotoToWall, VectorOf(point), LeastWeight(rectification.PhotoToWall, corners));
    if (!wall)
        return std::nullopt;
    return WallPoint{wall->x(), wall->y()};
}

std::optional<PhotoPoint> PhotoPointOf(const Rectification& rectification, WallPoint point)
{
    if (rectification.Problem.Error != PhotoError::None)
        return std::nullopt;
    Vector2d corners[4];
    WallCorners(rectification.Width, rectification.Height, corners);
    const auto photo = Mapped(rectification.WallToPhoto, {point.X, point.Y}, LeastWeight(rectification.WallToPhoto, corners));
    if (!photo)
        return std::nullopt;
    return PhotoPoint{photo->x(), photo->y()};
}

PhotoMeasurement MeasurePhoto(const PhotoMarks& marks)
{
    PhotoMeasurement m;
    m.Mapping = RectifyPhoto(marks.Photo, marks.Rectangle);
    m.Problem = m.Mapping.Problem;
    if (m.Problem.Error != PhotoError::None)
        return m;

    const auto fail = [&m](PhotoProblem problem) {
        m.Problem = problem;
        return m;
    };
    std::optional<Vector2d> s;
    if (marks.S) {
        PhotoProblem problem;
        problem.Point.Kind = PhotoPointKind::S;
        if (!InsidePhoto(marks.Photo, *marks.S)) {
            problem.Error = PhotoError::PointOutsidePhoto;
            return fail(problem);
        }
        const std::optional<WallPoint> onWall = WallPointOf(m.Mapping, *marks.S);
        if (!onWall) {
            problem.Error = PhotoError::PointOffWall;
            return fail(problem);
        }
        s = Vector2d(onWall->X, onWall->Y);
    }
    if (marks.Lines.empty())
        return fail(ProblemOf(PhotoError::NoLines));

    std::vector<std::vector<WallPoint>> wallPoints(marks.Lines.size());
    std::vector<FittedLine> fitted;
    for (std::size_t i = 0; i < marks.Lines.size(); ++i) {
        const PhotoProblem problem = LineOnWall(marks, m.Mapping, static_cast<int>(i), wallPoints[i]);
        if (problem.Error != PhotoError::None)
            return fail(problem);
        fitted.push_back(FitThrough(wallPoints[i]));
    }
    if (!s) {
        s = MeetingPoint(fitted, marks);
        if (!s)
            return fail(ProblemOf(PhotoError::LinesMeetNowhere));
        m.SFitted = true;
    }
    for (std::size_t i = 0; i < fitted.size(); ++i)
        if (!OrientFromS(fitted[i], wallPoints[i], *s))
            return fail(LineProblem(PhotoError::LineOnBothSidesOfS, marks, static_cast<int>(i)));

    m.S = {s->x(), s->y()};
    for (std::size_t i = 0; i < fitted.size(); ++i)
        m.Lines.push_back(Measured(marks.Lines[i], fitted[i], *s, std::move(wallPoints[i])));
    return m;
}

std::vector<FitLine> FitLinesOf(const PhotoMeasurement& measurement)
{
    std::vector<FitLine> lines;
    if (measurement.Problem.Error != PhotoError::None)
        return lines;
    for (const MeasuredPhotoLine& line : measurement.Lines)
        lines.push_back({line.Hour, line.Angle, line.Used});
    return lines;
}

PhotoReconstruction ReconstructFromPhoto(const PhotoMarks& marks, bool withCorrection)
{
    PhotoReconstruction reconstruction;
    reconstruction.Measurement = MeasurePhoto(marks);
    if (reconstruction.Measurement.Problem.Error != PhotoError::None)
        return reconstruction;
    reconstruction.Fit = FitManyLines(FitLinesOf(reconstruction.Measurement), withCorrection);
    if (reconstruction.Fit->Outcome == FitOutcome::Solved)
        reconstruction.Uncertainty = UncertaintyOf(reconstruction, marks);
    return reconstruction;
}

std::vector<PhotoSegment> DialLinesInPhoto(const PhotoMeasurement& measurement, const std::vector<double>& hours,
                                           double D, double phi, double L, const std::optional<WallExtent>& extent)
{
    std::vector<PhotoSegment> segments;
    if (measurement.Problem.Error != PhotoError::None)
        return segments;
    const Rectification& mapping = measurement.Mapping;
    const WallExtent area = extent.value_or(WallExtent{0, 0, mapping.Width, mapping.Height});
    Vector2d corners[4];
    WallCorners(mapping.Width, mapping.Height, corners);
    const double leastDepth = LeastWeight(mapping.WallToPhoto, corners);
    const Vector2d s(measurement.S.X, measurement.S.Y);

    const bool areaOk = std::isfinite(area.Left) && std::isfinite(area.Top) && std::isfinite(area.Right) &&
                        std::isfinite(area.Bottom);
    const double (&toPhoto)[3][3] = mapping.WallToPhoto;

    for (double hour : hours) {
        PhotoSegment segment;
        segment.Hour = hour;
        const double a = ModelLineAngle(hour, D, phi, L) * RadPerDeg;
        const Vector2d d(std::sin(a), std::cos(a));
        double from = 0, to = std::numeric_limits<double>::infinity();
        // The extent's four sides, then the wall well in front of the camera
        // (twice the least depth, so that both ends map): each keeps the part
        // of the ray where q + t p >= 0.
        const double depthAtS = Weight(toPhoto, s);
        const double depthStep = toPhoto[2][0] * d.x() + toPhoto[2][1] * d.y();
        bool visible = areaOk && d.allFinite() && Cut(s.x() - area.Left, d.x(), from, to) &&
                       Cut(area.Right - s.x(), -d.x(), from, to) && Cut(s.y() - area.Top, d.y(), from, to) &&
                       Cut(area.Bottom - s.y(), -d.y(), from, to) &&
                       Cut(depthAtS - 2 * leastDepth, depthStep, from, to) && from < to && std::isfinite(to);
        std::optional<PhotoPoint> start, end;
        if (visible) {
            start = PhotoPointOf(mapping, {s.x() + from * d.x(), s.y() + from * d.y()});
            end = PhotoPointOf(mapping, {s.x() + to * d.x(), s.y() + to * d.y()});
            visible = start && end;
        }
        if (visible) {
            segment.Visible = true;
            segment.From = *start;
            segment.To = *end;
        }
        segments.push_back(segment);
    }
    return segments;
}
