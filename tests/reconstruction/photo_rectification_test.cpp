// The reconstruction from a photograph, held against photos that the vector
// model of the shadow and a perspective camera make of known dials
// (photographed_dial.h): the rectification alone, the dial given back within
// what the pixel errors allow and within its standard deviations, a line's
// own uncertainty, a line with the wrong hour, the lines drawn back over the
// photo, and every kind of bad marks.
#include "reconstruction/photo_rectification.h"

#include "core/angles.h"
#include "photographed_dial.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace photo;

// Tests that need just one view take the first shot, while the sweeps run over the whole table.
// Where() names the three fields of an entry in its message, so a failing case can be found again
// here.
const Shot Shots[] = {{12, 30, 3200}, {20, -35, 2600}, {4, 8, 4200}};

// Both hemispheres, with and without longitude correction; in the south the
// walls face north.
const Dial Dials[] = {
    {47.25, -26, 0}, {51.5, 38, 0}, {40.4, 12, -8.5}, {56.9, -55, 6.2},
    {-33.9, 168, 0}, {-37.8, -150, 9.3}, {-27.5, 175, -4.0},
};

// The fit names a dial of the south by its northern mirror (-phi, -D).
Dial AsFitted(const Dial& dial)
{
    // Both angles change sign together and L stays as it is, so {-37.8, -150, 9.3} is expected
    // back as {37.8, 150, 9.3}. Comparing a fit with the southern dial itself would fail on phi by
    // twice the latitude. A dial with phi 0 or above passes unchanged.
    return dial.phi < 0 ? Dial{-dial.phi, -dial.D, dial.L} : dial;
}

DialScene SceneOf(const Dial& dial)
{
    // Besides Truth the scene keeps its defaults for the rectangle, S and the number of points.
    // Tests that need another number of points set PointsPerLine afterwards, before the scene is
    // photographed.
    DialScene scene;
    scene.Truth = dial;
    return scene;
}

::testing::Message Where(const Dial& dial, const Shot& shot)
{
    return ::testing::Message() << "phi " << dial.phi << " D " << dial.D << " L " << dial.L << ", shot tilt "
                                << shot.Tilt << " turn " << shot.Turn << " focal " << shot.Focal;
}

// ---- The tolerance that follows from the pixel errors -------------------

// The test's own projective map of the unit square onto a quadrilateral
// (Heckbert's closed form), so that the effect of the corners' errors is
// worked out without the library's homography.
Eigen::Matrix3d SquareOnto(const WallPoint (&q)[4])
{
    // The corners run (0,0), (1,0), (1,1), (0,1) in the unit square. For a parallelogram sx and sy
    // are 0, so g and h are 0 and the map is affine. For the trapezoid (0,0), (4,0), (3,2), (1,2),
    // sx is -2, det is -4, g is 0 and h is 1, and the corner (1,1) goes to (6, 4, 2), that is to
    // (3, 2).
    const double sx = q[0].X - q[1].X + q[2].X - q[3].X, sy = q[0].Y - q[1].Y + q[2].Y - q[3].Y;
    const double dx1 = q[1].X - q[2].X, dx2 = q[3].X - q[2].X, dy1 = q[1].Y - q[2].Y, dy2 = q[3].Y - q[2].Y;
    // The determinant is 0 when corners 1, 2 and 3 lie on one line, and then g and h are not
    // defined. The callers pass corners moved by a thousandth of a pixel at most, far from that.
    const double det = dx1 * dy2 - dx2 * dy1;
    const double g = (sx * dy2 - dx2 * sy) / det, h = (dx1 * sy - sx * dy1) / det;
    Eigen::Matrix3d m;
    m << q[1].X - q[0].X + g * q[1].X, q[3].X - q[0].X + h * q[3].X, q[0].X,  //
        q[1].Y - q[0].Y + g * q[1].Y, q[3].Y - q[0].Y + h * q[3].Y, q[0].Y,  //
        g, h, 1;
    return m;
}

// When the corners' marks fall on the wall at q instead of the rectangle's
// corners, the rectification takes the wall point X to this map of X.
Eigen::Matrix3d RectifiedWall(const WallPoint (&q)[4], double width, double height)
{
    // The inverse brings the quadrilateral back to the unit square and the diagonal stretches that
    // to width by height, so q[0] lands on (0, 0) and q[2] on (width, height). With q on the
    // rectangle's true corners the result is the identity, up to scale and rounding.
    return Eigen::Vector3d(width, height, 1).asDiagonal() * SquareOnto(q).inverse();
}

double AngleThrough(const Eigen::Matrix3d& map, WallPoint a, WallPoint b)
{
    const Eigen::Vector2d pa = (map * Eigen::Vector3d(a.X, a.Y, 1)).hnormalized();
    const Eigen::Vector2d pb = (map * Eigen::Vector3d(b.X, b.Y, 1)).hnormalized();
    // The arguments stand as x, y, so the angle is counted from the wall's downward Y axis towards
    // X: straight down is 0 and level to the right is 90 degrees. The result is in radians, and
    // swapping a and b turns it by half a turn.
    return std::atan2(pb.x() - pa.x(), pb.y() - pa.y());
}

// First-order bounds, degrees, on how far the marks' errors can turn each
// line on the wall. A line fitted through points that move e_k across it
// turns by sum t_k e_k / sum t_k^2 (t_k along it from their centre), and a
// pixel moves a point by at most the camera's millimetres per pixel there;
// the corners turn it through the rectification, by their gradient.
std::vector<double> LineAngleBounds(const Photograph& photo, const DialScene& scene, MarkErrors errors)
{
    const Camera& lens = photo.Lens;
    const Wall& wall = photo.OnWall;
    const Vec cornersInSpace[4] = {wall.At(0, 0), wall.At(scene.Width, 0), wall.At(scene.Width, scene.Height),
                                   wall.At(0, scene.Height)};
    PhotoPoint cornerMarks[4];
    WallPoint exact[4];
    for (int j = 0; j < 4; ++j) {
        cornerMarks[j] = lens.Project(cornersInSpace[j]);
        // The exact corners take the same way through the photo and back as the shifted ones
        // further down. What differs between the two maps is then the shift of the mark and not
        // the rounding of two different routes.
        exact[j] = lens.OnWall(wall, cornerMarks[j]);
    }
    // The step of the forward difference is short enough for the angle to change in proportion to
    // it, and long enough for that change to stand well above the rounding of the maps.
    const double step = 1e-3;  // pixels
    std::vector<double> bounds;
    for (std::size_t i = 0; i < photo.TruePoints.size(); ++i) {
        const std::vector<WallPoint>& points = photo.TruePoints[i];
        const double a = photo.TrueAngles[i] * Deg;
        WallPoint centre{0, 0};
        for (const WallPoint& p : points)
            centre = {centre.X + p.X / points.size(), centre.Y + p.Y / points.size()};
        double alongSquares = 0, weighted = 0;
        for (const WallPoint& p : points) {
            // t is the component along the line's direction (sin a, cos a), matching the
            // convention of AngleThrough. Taken from the centre, the t sum to 0, so a shift common
            // to every point does not turn the line.
            const double t = (p.X - centre.X) * std::sin(a) + (p.Y - centre.Y) * std::cos(a);
            alongSquares += t * t;
            // The absolute value makes this the worst case, with the points on either side of the
            // centre pushed across the line in opposite senses. The scale is taken at each point,
            // because under perspective a pixel covers more wall where the wall is farther away.
            weighted += std::fabs(t) * lens.MillimetresPerPixel(wall, lens.Project(wall.At(p.X, p.Y)));
        }
        // The bound is in radians here. With points at t = -100, 0 and 100 mm, 0.5 mm to the pixel
        // and errors of 1 pixel, weighted is 100 and alongSquares is 20000, which gives 0.005
        // radians or about 0.29 degrees.
        double bound = errors.Lines * weighted / alongSquares;

        const double before = AngleThrough(RectifiedWall(exact, scene.Width, scene.Height), points.front(), points.back());
        for (int j = 0; j < 4; ++j) {
            // The squares of the x and y derivatives are summed for one corner at a time. Their
            // root is the length of the gradient, the fastest turn in radians per pixel over every
            // direction in which that mark can be off.
            double gradient2 = 0;
            for (const PhotoPoint& move : {PhotoPoint{step, 0}, PhotoPoint{0, step}}) {
                WallPoint moved[4] = {exact[0], exact[1], exact[2], exact[3]};
                moved[j] = lens.OnWall(wall, {cornerMarks[j].X + move.X, cornerMarks[j].Y + move.Y});
                const double after = AngleThrough(RectifiedWall(moved, scene.Width, scene.Height), points.front(),
                                                  points.back());
                gradient2 += std::pow((after - before) / step, 2);
            }
            // The four corners' worst cases are added directly rather than as squares, since this
            // is a limit that must hold for every draw and not a standard deviation. An unlucky
            // draw may push the corners and the points the same way.
            bound += errors.Corners * std::sqrt(gradient2);
        }
        bounds.push_back(bound / Deg);
    }
    return bounds;
}

// Limits in degrees, in the order of the jacobian's columns. Without the correction L keeps the
// limit 0, so the test then demands the expected L up to its small fixed tolerance.
struct DialBounds {
    double D = 0, Phi = 0, L = 0;
};

// The fit solves least squares, so to first order it moves by J+ da when
// the lines' angles move by da (J: how the lines turn with D, phi and L,
// here from the shadow model), that is by at most sum_i |J+_ji| b_i.
DialBounds DialErrorBounds(const Dial& dial, const std::vector<double>& hours, const std::vector<double>& lineBounds,
                           bool withCorrection)
{
    // Leaving L out must happen here as well as in the fit. A third unknown lets the lines' errors
    // spread differently over D and phi, so the pseudo-inverse of three columns would give other
    // limits for those two.
    const int unknowns = withCorrection ? 3 : 2;
    const double h = 1e-4;
    Eigen::MatrixXd jacobian(hours.size(), unknowns);
    for (std::size_t i = 0; i < hours.size(); ++i) {
        for (int j = 0; j < unknowns; ++j) {
            Dial up = dial, down = dial;
            // The pointers let one loop vary a different field in each pass. Their order D, phi, L
            // fixes the meaning of the columns and of sums below, and it differs from the order
            // phi, D, L in which a Dial is initialised.
            double* upField[3] = {&up.D, &up.phi, &up.L};
            double* downField[3] = {&down.D, &down.phi, &down.L};
            *upField[j] += h;
            *downField[j] -= h;
            // The difference is wrapped before the division, because the two angles can lie on
            // either side of 180 degrees: 179.9999 and -179.9999 differ by 359.9998 as they stand,
            // but by -0.0002 after wrapping. Without that the derivative would be larger by a
            // factor of millions.
            jacobian(i, j) = sky::Wrap180(ShadowAngle(up, hours[i]) - ShadowAngle(down, hours[i])) / (2 * h);
        }
    }
    // There are more lines than unknowns, so the matrix has no ordinary inverse. The
    // pseudo-inverse has one row for each unknown and one column for each line, and it carries the
    // lines' turns to the least squares solution.
    const Eigen::MatrixXd inverse = jacobian.completeOrthogonalDecomposition().pseudoInverse();
    // Absolute values are summed, so the sign of a column does not matter. That is why the limits
    // can be worked out from the southern dial itself although the fit answers with its mirror,
    // where D and phi change sign.
    double sums[3] = {0, 0, 0};
    for (int j = 0; j < unknowns; ++j)
        for (std::size_t i = 0; i < hours.size(); ++i)
            sums[j] += std::fabs(inverse(j, i)) * lineBounds[i];
    return {sums[0], sums[1], sums[2]};
}

// Room for the terms of second order, which the bounds leave out.
constexpr double BoundMargin = 1.1;

// ---- The rectification alone ---------------------------------------------

TEST(PhotoRectification, ASquarePhotographedAtAnAngleComesBackSquare)
{
    for (const Shot& shot : Shots) {
        for (double declination : {-40.0, 0.0, 65.0}) {
            // The wall's declination and the shot vary independently, so the camera meets the wall
            // in nine different positions. The rectification may depend on neither, as it is given
            // just the corners and the size.
            const Wall wall = WallOf(declination);
            const Camera lens = CameraAt(wall.At(300, 300), wall, shot, 1500);
            MarkedRectangle square;
            square.Width = square.Height = 600;
            for (const auto& [x, y] : {std::pair{0, 0}, {600, 0}, {600, 600}, {0, 600}})
                square.Corners.push_back(lens.Project(wall.At(x, y)));
            const Rectification rectification = RectifyPhoto(Frame, square);
            ASSERT_EQ(rectification.Problem.Error, PhotoError::None);

            // Another square on the wall, turned by 30 degrees and reaching
            // beyond the marked one, comes back with its size and place.
            const WallPoint centre{650, 420};
            WallPoint back[4];
            for (int k = 0; k < 4; ++k) {
                // The corners stand at 30, 120, 210 and 300 degrees about the centre, at the
                // radius 125 times the root of 2, which makes the sides 250. The first one has X =
                // 650 + 176.8 * cos 30 = 803, well beyond the marked 600, so the map is tested
                // outside its four corners too.
                const double a = (30 + 90 * k) * Deg;
                const WallPoint drawn{centre.X + 125 * std::sqrt(2.0) * std::cos(a),
                                      centre.Y + 125 * std::sqrt(2.0) * std::sin(a)};
                const PhotoPoint seen = lens.Project(wall.At(drawn.X, drawn.Y));
                const std::optional<WallPoint> onWall = WallPointOf(rectification, seen);
                ASSERT_TRUE(onWall);
                back[k] = *onWall;
                EXPECT_NEAR(back[k].X, drawn.X, 1e-6) << Where({0, declination, 0}, shot) << " corner " << k;
                EXPECT_NEAR(back[k].Y, drawn.Y, 1e-6) << Where({0, declination, 0}, shot) << " corner " << k;
                // Going back to the photo checks PhotoPointOf as the inverse of WallPointOf. An
                // error shared by both directions would not show here, which is why the wall
                // points are also held against the drawn ones.
                const std::optional<PhotoPoint> again = PhotoPointOf(rectification, back[k]);
                ASSERT_TRUE(again);
                EXPECT_NEAR(again->X, seen.X, 1e-6);
                EXPECT_NEAR(again->Y, seen.Y, 1e-6);
            }
            for (int k = 0; k < 4; ++k) {
                const WallPoint a = back[k], b = back[(k + 1) % 4], c = back[(k + 2) % 4];
                EXPECT_NEAR(std::hypot(b.X - a.X, b.Y - a.Y), 250, 1e-6) << "side " << k;
                // The cross product and the dot product of two successive sides give the signed
                // turn at the corner they share. The absolute value accepts either sense of going
                // round, and the index modulo 4 closes the outline.
                const double turn = std::atan2((b.X - a.X) * (c.Y - b.Y) - (b.Y - a.Y) * (c.X - b.X),
                                               (b.X - a.X) * (c.X - b.X) + (b.Y - a.Y) * (c.Y - b.Y));
                EXPECT_NEAR(std::fabs(turn) / Deg, 90, 1e-7) << "corner " << k;
            }
        }
    }
}

TEST(PhotoRectification, OnlyTheRatioOfWidthAndHeightMattersForTheAngles)
{
    const Photograph photo = Photographed(SceneOf({47.25, -26, 0}), Shots[0], UpTo(1), 3);
    PhotoMarks inCentimetres = photo.Marks;
    inCentimetres.Rectangle.Width /= 10;
    inCentimetres.Rectangle.Height /= 10;
    const PhotoMeasurement mm = MeasurePhoto(photo.Marks);
    const PhotoMeasurement cm = MeasurePhoto(inCentimetres);
    ASSERT_EQ(mm.Problem.Error, PhotoError::None);
    ASSERT_EQ(cm.Problem.Error, PhotoError::None);
    // Lengths on the wall follow the unit of the rectangle, so S comes out ten times smaller,
    // while angles and their deviations in degrees do not change. A limit in millimetres hidden in
    // the measurement could break this.
    EXPECT_NEAR(cm.S.X * 10, mm.S.X, 1e-9);
    EXPECT_NEAR(cm.S.Y * 10, mm.S.Y, 1e-9);
    for (std::size_t i = 0; i < mm.Lines.size(); ++i) {
        EXPECT_NEAR(cm.Lines[i].Angle, mm.Lines[i].Angle, 1e-9) << i;
        EXPECT_NEAR(cm.Lines[i].SigmaDegrees, mm.Lines[i].SigmaDegrees, 1e-9) << i;
    }

    // A wider rectangle of the same corners stretches the wall and turns the lines.
    PhotoMarks wider = photo.Marks;
    // Stretching the width alone changes the ratio: a line at 45 degrees goes to atan(1.2), about
    // 50.2 degrees. An upright or a level line would keep its angle, so the check rests on a
    // slanting one.
    wider.Rectangle.Width *= 1.2;
    const PhotoMeasurement stretched = MeasurePhoto(wider);
    ASSERT_EQ(stretched.Problem.Error, PhotoError::None);
    EXPECT_GT(std::fabs(stretched.Lines[2].Angle - mm.Lines[2].Angle), 1);
}

// ---- The dial given back ---------------------------------------------------

// Exact marks give the dial back exactly. Marks up to a pixel off give it
// within the first-order bound of their errors, and within two of its
// standard deviations (the fit's and the corners' part together) about as
// often as a normal distribution says: with 12 lines and 2 or 3 unknowns
// Student's t gives 92 to 93 %, and the corners' part, which the lines'
// scatter fixes better, brings it nearer 95 %. 1440 draws fix the share to
// about half a percent; without the corners' part it falls to 87 %.
TEST(PhotoReconstruction, PhotographedDialsComeBackWithinWhatThePixelErrorsAllow)
{
    // Three dials have L 0 and run with and without the correction, the four others run with it
    // alone, which makes 10 combinations. Times 3 shots, S marked or fitted, and 24 draws, that
    // gives the 1440 draws; 7 * 3 * 2 * 24 = 1008 of them fit L.
    int draws = 0, drawsWithL = 0;
    int inside[3] = {0, 0, 0};
    double markingSquares = 0;
    std::uint64_t seed = 0;
    for (const Dial& dial : Dials) {
        const DialScene scene = SceneOf(dial);
        const Dial expected = AsFitted(dial);
        for (const Shot& shot : Shots) {
            for (bool withCorrection : {false, true}) {
                if (dial.L != 0 && !withCorrection)
                    continue;  // a zone-time dial is no local-time dial
                for (bool markS : {true, false}) {
                    for (double pixels : {0.0, 1.0}) {
                        // Marks without error come out alike whatever the seed, so one draw is
                        // enough for them. The 24 draws serve the shares counted below.
                        for (int draw = 0; draw < (pixels > 0 ? 24 : 1); ++draw) {
                            // The seed is raised while the message is built, before the photo is
                            // made with it, so a failure names the very seed that gave it. Moving
                            // the photo above this line would make the message wrong by one.
                            const auto where = Where(dial, shot) << ", " << pixels << " px, seed " << ++seed
                                                                 << (markS ? ", S marked" : ", S fitted")
                                                                 << (withCorrection ? ", with L" : "");
                            const Photograph photo = Photographed(scene, shot, UpTo(pixels), seed, markS);
                            const PhotoReconstruction r = ReconstructFromPhoto(photo.Marks, withCorrection);
                            ASSERT_EQ(r.Measurement.Problem.Error, PhotoError::None) << where;
                            EXPECT_EQ(r.Measurement.SFitted, !markS) << where;
                            ASSERT_TRUE(r.Fit) << where;
                            const ManyLinesFit& fit = *r.Fit;
                            ASSERT_EQ(fit.Outcome, FitOutcome::Solved) << where;

                            // The true dial goes in here, not its northern mirror, because the
                            // photo's hours and angles belong to it. With 0 pixels the limits
                            // shrink to about 0, and the added 1e-6 then leaves room for rounding.
                            const DialBounds bound = DialErrorBounds(
                                dial, photo.Hours, LineAngleBounds(photo, scene, UpTo(pixels)), withCorrection);
                            // D is a direction, so its error is wrapped: values 360 degrees apart
                            // count as equal. This matters for the southern dials, whose D lies
                            // near 180 degrees.
                            EXPECT_NEAR(WrapUpTo180(fit.D - expected.D), 0, BoundMargin * bound.D + 1e-6) << where;
                            EXPECT_NEAR(fit.Phi, expected.phi, BoundMargin * bound.Phi + 1e-6) << where;
                            EXPECT_NEAR(fit.L, expected.L, BoundMargin * bound.L + 1e-6) << where;
                            if (pixels == 0) {
                                EXPECT_NEAR(r.Measurement.S.X, scene.S.X, 1e-6) << where;
                                EXPECT_NEAR(r.Measurement.S.Y, scene.S.Y, 1e-6) << where;
                                // Exact marks leave no scatter, so they would count as draws
                                // without a meaningful deviation. Skipping them keeps the shares
                                // and the mean marking error to the draws with real errors.
                                continue;
                            }
                            const PhotoUncertainty& u = r.Uncertainty;
                            ASSERT_TRUE(u.Known) << where;
                            // The squares are averaged, not the deviations themselves, because the
                            // mean of a squared deviation estimates the variance. Over a disc of
                            // radius 1 the mean squared distance is 1/2, which is 1/4 for each
                            // axis, the value expected at the end.
                            markingSquares += u.MarkingPixels * u.MarkingPixels;
                            EXPECT_GT(u.SigmaD, fit.SigmaD) << where;
                            // The parts add as squares, since the errors of the corners and those
                            // of the lines' points are independent: 0.3 and 0.4 degrees make 0.5.
                            // The comparison above demands that the corners' part is above 0.
                            EXPECT_NEAR(u.SigmaD * u.SigmaD, fit.SigmaD * fit.SigmaD + u.CornerSigmaD * u.CornerSigmaD,
                                        1e-12) << where;
                            ++draws;
                            inside[0] += std::fabs(WrapUpTo180(fit.D - expected.D)) <= 2 * u.SigmaD;
                            inside[1] += std::fabs(fit.Phi - expected.phi) <= 2 * u.SigmaPhi;
                            if (withCorrection) {
                                ++drawsWithL;
                                inside[2] += std::fabs(fit.L - expected.L) <= 2 * u.SigmaL;
                            } else {
                                EXPECT_EQ(u.SigmaL, 0) << where;
                            }
                        }
                    }
                }
            }
        }
    }
    // L has its own divisor, as it is fitted in only some of the draws. Dividing its count by all
    // draws would lower its share to about two thirds.
    const double shares[3] = {double(inside[0]) / draws, double(inside[1]) / draws, double(inside[2]) / drawsWithL};
    const char* names[3] = {"D", "phi", "L"};
    for (int j = 0; j < 3; ++j) {
        // The band is closed on both sides: deviations reported too small drop the share below
        // 0.925, as leaving out the corners would, and deviations reported too large lift it above
        // 0.97.
        EXPECT_GT(shares[j], 0.925) << names[j] << " within two standard deviations";
        EXPECT_LT(shares[j], 0.97) << names[j] << " within two standard deviations";
    }
    // A mark anywhere in a disc of one pixel is off by 0.5 pixels in x and in y.
    EXPECT_NEAR(markingSquares / draws, 0.25, 0.01);
}

// With exact corners a line's error comes from its own points alone, and its
// reported deviation from their spread: with 10 points, 8 spare, Student's t
// gives 92 % within two of them.
TEST(PhotoReconstruction, ALinesSpreadIsItsUncertainty)
{
    int lines = 0, inside = 0;
    std::uint64_t seed = 500;
    for (const Dial& dial : Dials) {
        DialScene scene = SceneOf(dial);
        scene.PointsPerLine = 10;
        for (const Shot& shot : Shots) {
            for (int draw = 0; draw < 4; ++draw) {
                // The corners get no error because an error there turns the lines through the map
                // while leaving their points straight. Such a turn would not show in the spread of
                // a line's points, and the share would fall for a reason this test does not
                // examine.
                const Photograph photo = Photographed(scene, shot, {0, 0, 1}, ++seed);
                const PhotoMeasurement m = MeasurePhoto(photo.Marks);
                ASSERT_EQ(m.Problem.Error, PhotoError::None) << Where(dial, shot);
                for (std::size_t i = 0; i < m.Lines.size(); ++i) {
                    const MeasuredPhotoLine& line = m.Lines[i];
                    ASSERT_TRUE(line.HasSpread);
                    EXPECT_EQ(line.Hour, photo.Hours[i]);
                    EXPECT_EQ(line.WallPoints.size(), 10u);
                    ++lines;
                    // The angle is wrapped for lines near straight up, where 179.9 and -179.9
                    // degrees are close together. The comparison adds 1 for a line inside its two
                    // deviations and 0 otherwise.
                    inside += std::fabs(WrapUpTo180(line.Angle - photo.TrueAngles[i])) <= 2 * line.SigmaDegrees;
                }
            }
        }
    }
    const double share = double(inside) / lines;
    EXPECT_GT(share, 0.89) << lines << " lines";
    EXPECT_LT(share, 0.96) << lines << " lines";
}

// A line has two unknowns, so two points lie on it exactly and leave nothing to estimate a spread
// from. SigmaDegrees is then 0, and HasSpread must be read first, since that 0 does not mean an
// exact angle.
TEST(PhotoReconstruction, TwoPointsGiveALineWithoutSpread)
{
    DialScene scene = SceneOf({47.25, -26, 0});
    scene.PointsPerLine = 2;
    const Photograph photo = Photographed(scene, Shots[0], UpTo(1), 8);
    const PhotoReconstruction r = ReconstructFromPhoto(photo.Marks, false);
    ASSERT_EQ(r.Measurement.Problem.Error, PhotoError::None);
    for (const MeasuredPhotoLine& line : r.Measurement.Lines) {
        EXPECT_FALSE(line.HasSpread);
        EXPECT_EQ(line.SigmaDegrees, 0);
    }
    // The fit still has its spread, but nothing tells how well the corners were marked.
    ASSERT_TRUE(r.Fit);
    EXPECT_TRUE(r.Fit->HasSpread);
    EXPECT_FALSE(r.Uncertainty.Known);
}

TEST(PhotoReconstruction, ALineGivenTheWrongHourIsTheOneMarked)
{
    int goodLines = 0, goodLinesMarked = 0;
    std::uint64_t seed = 900;
    for (const Dial& dial : Dials) {
        for (const Shot& shot : Shots) {
            for (int draw = 0; draw < 2; ++draw) {
                Photograph photo = Photographed(SceneOf(dial), shot, UpTo(1), ++seed);
                const int n = static_cast<int>(photo.Marks.Lines.size());
                // The remainder stays within 0 and n - 1 and moves on with each seed, so the wrong
                // hour falls on early, middle and late lines in turn. A fixed index would test the
                // outlier at one place of the dial only.
                const int wrong = static_cast<int>(seed % n);
                // Just the hour changes, while the points stay where they were marked. The line is
                // still straight and still runs to S, so the measurement accepts it and the fault
                // can show up in the fit's residuals alone.
                photo.Marks.Lines[wrong].Hour += 1;
                // L is fitted just for the dials that have one. An unneeded unknown would take up
                // part of the wrong line's error and make it harder to tell from the others.
                const PhotoReconstruction r = ReconstructFromPhoto(photo.Marks, dial.L != 0);
                ASSERT_TRUE(r.Fit) << Where(dial, shot);
                ASSERT_EQ(r.Fit->Outcome, FitOutcome::Solved) << Where(dial, shot);
                EXPECT_TRUE(r.Fit->Residuals[wrong].DoesNotFit) << Where(dial, shot) << " line " << wrong;
                for (int i = 0; i < n; ++i) {
                    if (i == wrong)
                        continue;
                    ++goodLines;
                    goodLinesMarked += r.Fit->Residuals[i].DoesNotFit;
                }
            }
        }
    }
    // Three deleted standard deviations: about 2 % of good lines with 7 or 8 spare.
    EXPECT_LT(goodLinesMarked, 0.05 * goodLines) << goodLinesMarked << " of " << goodLines;
}

// ---- The dial drawn back over the photo -------------------------------------

double DistanceFromLine(PhotoPoint p, PhotoPoint a, PhotoPoint b)
{
    // The cross product is twice the area of the triangle, and dividing by the length of the base
    // leaves its height: for p = (3, 4), a = (0, 0) and b = (10, 0) it is 40 / 10 = 4. The line
    // counts as endless, so a point beyond a or b can still be at distance 0. The two ends must
    // differ.
    return std::fabs((b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X)) / std::hypot(b.X - a.X, b.Y - a.Y);
}

// Where along the segment from a to b the point's foot lies, 0 at a, 1 at b.
double AlongSegment(PhotoPoint p, PhotoPoint a, PhotoPoint b)
{
    // For the same three points the dot product is 30 and the squared length 100, so the foot lies
    // at 0.3. Values below 0 or above 1 tell that the foot lies beyond an end.
    return ((p.X - a.X) * (b.X - a.X) + (p.Y - a.Y) * (b.Y - a.Y)) / (std::pow(b.X - a.X, 2) + std::pow(b.Y - a.Y, 2));
}

double DistanceFromEdge(WallPoint p, const WallExtent& e)
{
    // The four edges count as endless lines, so the result is also 0 for a point outside the
    // extent that is level with an edge. It tells that a point is on an edge, not that it is
    // inside.
    return std::min({std::fabs(p.X - e.Left), std::fabs(p.X - e.Right), std::fabs(p.Y - e.Top), std::fabs(p.Y - e.Bottom)});
}

TEST(PhotoReconstruction, TheDialsLinesDrawnBackRunFromSOverTheLinesInThePhoto)
{
    // The three dials cover the north without L, the north with L and the south with L. For the
    // last one the lines are drawn from the mirrored values and must still fall on the
    // photographed lines.
    for (const Dial& dial : {Dials[0], Dials[3], Dials[5]}) {
        const DialScene scene = SceneOf(dial);
        const Dial fitted = AsFitted(dial);
        for (const Shot& shot : Shots) {
            const Photograph photo = Photographed(scene, shot, {}, 1);
            const PhotoMeasurement m = MeasurePhoto(photo.Marks);
            ASSERT_EQ(m.Problem.Error, PhotoError::None);
            const PhotoPoint s = photo.Lens.Project(photo.OnWall.At(scene.S.X, scene.S.Y));
            const WallExtent rectangle{0, 0, scene.Width, scene.Height};
            const WallExtent face{-400, -300, 1300, 1100};
            // Without an extent the lines are expected to end at the marked rectangle, so that is
            // what the first round compares with. The second passes a larger face, whose negative
            // Left and Top reach beyond the rectangle's origin.
            for (const auto& [extent, given] : {std::pair{rectangle, false}, std::pair{face, true}}) {
                const std::vector<PhotoSegment> segments =
                    DialLinesInPhoto(m, photo.Hours, fitted.D, fitted.phi, fitted.L,
                                     given ? std::optional<WallExtent>(extent) : std::nullopt);
                ASSERT_EQ(segments.size(), photo.Hours.size());
                for (std::size_t i = 0; i < segments.size(); ++i) {
                    const PhotoSegment& line = segments[i];
                    const auto where = Where(dial, shot) << " line " << line.Hour << (given ? " on the face" : "");
                    EXPECT_EQ(line.Hour, photo.Hours[i]);
                    ASSERT_TRUE(line.Visible) << where;
                    EXPECT_NEAR(line.From.X, s.X, 1e-6) << where;
                    EXPECT_NEAR(line.From.Y, s.Y, 1e-6) << where;
                    EXPECT_NEAR(DistanceFromEdge(photo.Lens.OnWall(photo.OnWall, line.To), extent), 0, 1e-6) << where;
                    // The drawn line covers where the marks belong.
                    for (const WallPoint& p : photo.TruePoints[i]) {
                        // A drawn line stops at the extent, so a marked point outside it has
                        // nothing over it and is left out.
                        if (p.X < extent.Left || p.X > extent.Right || p.Y < extent.Top || p.Y > extent.Bottom)
                            continue;
                        const PhotoPoint seen = photo.Lens.Project(photo.OnWall.At(p.X, p.Y));
                        EXPECT_LT(DistanceFromLine(seen, line.From, line.To), 1e-6) << where;
                        // The distance above is measured to the endless line, so it would accept a
                        // segment that ends too early or runs the wrong way from S. The position
                        // between the ends rules both out.
                        const double along = AlongSegment(seen, line.From, line.To);
                        EXPECT_GT(along, 0) << where;
                        EXPECT_LT(along, 1) << where;
                    }
                }
            }
        }
    }
}

TEST(PhotoReconstruction, LinesDrawnBackStopAtTheExtentAndBeforeTheCamerasSideOfTheWall)
{
    const DialScene scene = SceneOf({47.25, -26, 0});
    const Photograph photo = Photographed(scene, Shots[0], {}, 1);
    const PhotoMeasurement m = MeasurePhoto(photo.Marks);
    ASSERT_EQ(m.Problem.Error, PhotoError::None);

    // Above S: only lines that point upwards could reach it.
    const WallExtent above{0, -500, scene.Width, scene.S.Y - 100};
    // D comes before phi in this call, the reverse of the order in a Dial. The extent ends 100 mm
    // above S, so a line less than 90 degrees from straight down leads away from it and has no
    // part inside.
    for (const PhotoSegment& line : DialLinesInPhoto(m, photo.Hours, -26, 47.25, 0, above)) {
        if (std::fabs(ModelLineAngle(line.Hour, -26, 47.25, 0)) < 90) {
            EXPECT_FALSE(line.Visible) << line.Hour;
        }
    }

    // A wall far larger than the photo runs past the camera's side, behind
    // it: each line ends in front of the camera, on its own half-line.
    const WallExtent huge{-1e7, -1e7, 1e7, 1e7};
    const std::vector<PhotoSegment> segments = DialLinesInPhoto(m, photo.Hours, -26, 47.25, 0, huge);
    int cutByTheCamera = 0;
    for (const PhotoSegment& line : segments) {
        ASSERT_TRUE(line.Visible) << line.Hour;
        const WallPoint end = photo.Lens.OnWall(photo.OnWall, line.To);
        const double a = ModelLineAngle(line.Hour, -26, 47.25, 0) * Deg;
        const double along = (end.X - scene.S.X) * std::sin(a) + (end.Y - scene.S.Y) * std::cos(a);
        // With along this splits the way from S to the line's end into parts on and across the
        // model line. The tolerance grows with along, because near the wall's horizon a tiny error
        // in the photo is a large one on the wall.
        const double across = (end.X - scene.S.X) * std::cos(a) - (end.Y - scene.S.Y) * std::sin(a);
        EXPECT_GT(along, 0) << line.Hour;
        EXPECT_NEAR(across, 0, 1e-6 * along) << line.Hour;
        // An end more than 1 mm from every edge of the extent was cut by the camera and not by the
        // extent. The final check makes sure that this happened at least once, as the test would
        // otherwise say nothing about that cut.
        cutByTheCamera += DistanceFromEdge(end, huge) > 1;
        EXPECT_TRUE(std::isfinite(line.To.X) && std::isfinite(line.To.Y)) << line.Hour;
    }
    EXPECT_GT(cutByTheCamera, 0);
}

// ---- Bad marks -----------------------------------------------------------------

struct BadMarks {
    // One way to spoil good marks and the full answer expected. The test compares every field, so
    // the defaults are demands too: an error that concerns no single point, line or count must
    // leave these at their neutral values.
    const char* What;
    std::function<void(PhotoMarks&)> Spoil;
    PhotoError Error;
    MarkedPointRef Point = {};
    int Line = -1;
    int Count = 0;
};

PhotoPoint Between(PhotoPoint a, PhotoPoint b, double share)
{
    // The share may lie outside 0 and 1: -0.5 gives a point half as far from a as b is, on the
    // opposite side, as the case of a line across S uses it.
    return {a.X + share * (b.X - a.X), a.Y + share * (b.Y - a.Y)};
}

// Comparisons with NaN are false, so a check that asks whether a value is below or above its
// limits lets NaN through. The cases with it make sure the limits are tested the other way round.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// A point reference reads kind, index, line, with -1 where a part does not apply, and corners
// count clockwise from the top left. Each case breaks as little as it can, so that a specific
// check has to find it; the last one breaks two things to fix the order of the checks.
const BadMarks BadMarksCases[] = {
    {"three corners", [](PhotoMarks& m) { m.Rectangle.Corners.pop_back(); }, PhotoError::CornerCount, {}, -1, 3},
    {"no corner", [](PhotoMarks& m) { m.Rectangle.Corners.clear(); }, PhotoError::CornerCount, {}, -1, 0},
    {"five corners", [](PhotoMarks& m) { m.Rectangle.Corners.push_back({10, 10}); }, PhotoError::CornerCount, {}, -1, 5},
    {"a corner left of the photo", [](PhotoMarks& m) { m.Rectangle.Corners[2].X = -0.5; },
     PhotoError::PointOutsidePhoto, {PhotoPointKind::Corner, 2, -1}},
    {"a corner that is no number", [](PhotoMarks& m) { m.Rectangle.Corners[1].Y = NaN; },
     PhotoError::PointOutsidePhoto, {PhotoPointKind::Corner, 1, -1}},
    {"width 0", [](PhotoMarks& m) { m.Rectangle.Width = 0; }, PhotoError::RectangleSize},
    {"negative height", [](PhotoMarks& m) { m.Rectangle.Height = -700; }, PhotoError::RectangleSize},
    {"width no number", [](PhotoMarks& m) { m.Rectangle.Width = NaN; }, PhotoError::RectangleSize},
    {"infinite height", [](PhotoMarks& m) { m.Rectangle.Height = INFINITY; }, PhotoError::RectangleSize},
    {"a square beyond a kilometre",
     [](PhotoMarks& m) { m.Rectangle.Width = m.Rectangle.Height = 1.01e6; }, PhotoError::RectangleSize},
    {"a height 1001 times the width",
     [](PhotoMarks& m) { m.Rectangle.Height = 1001 * m.Rectangle.Width; }, PhotoError::RectangleSize},
    {"a width 1001 times the height",
     [](PhotoMarks& m) { m.Rectangle.Width = 1001 * m.Rectangle.Height; }, PhotoError::RectangleSize},
    {"top right on the diagonal",
     [](PhotoMarks& m) { m.Rectangle.Corners[1] = Between(m.Rectangle.Corners[0], m.Rectangle.Corners[2], 0.4); },
     PhotoError::CornersOnOneLine, {PhotoPointKind::Corner, 1, -1}},
    {"top right within a pixel of the diagonal",
     [](PhotoMarks& m) {
         PhotoPoint& c = m.Rectangle.Corners[1];
         c = Between(m.Rectangle.Corners[0], m.Rectangle.Corners[2], 0.5);
         // Moving the midpoint straight up by half a pixel puts it at most that far from the
         // slanting diagonal. This is the limit in pixels; the next case is about the limit
         // relative to the diagonal's length.
         c.Y -= 0.5;
     },
     PhotoError::CornersOnOneLine, {PhotoPointKind::Corner, 1, -1}},
    {"top right well off the diagonal, but within 1 % of it",
     [](PhotoMarks& m) {
         const PhotoPoint a = m.Rectangle.Corners[0], b = m.Rectangle.Corners[2];
         const double length = std::hypot(b.X - a.X, b.Y - a.Y);
         const PhotoPoint mid = Between(a, b, 0.5);
         // The vector (b.Y - a.Y, -(b.X - a.X)) is the diagonal turned by a right angle, so the
         // offset is 0.9 % of its length, 9 pixels for a diagonal of 1000. It points to the top
         // right, so the outline stays convex and clockwise and no other corner error applies.
         m.Rectangle.Corners[1] = {mid.X + 0.009 * (b.Y - a.Y), mid.Y - 0.009 * (b.X - a.X)};
         ASSERT_GT(0.009 * length, 10 * OnLinePixels);
     },
     PhotoError::CornersOnOneLine, {PhotoPointKind::Corner, 1, -1}},
    {"two corners on one spot", [](PhotoMarks& m) { m.Rectangle.Corners[1] = m.Rectangle.Corners[0]; },
     PhotoError::CornersOnOneLine, {PhotoPointKind::Corner, 0, -1}},
    {"bottom corners swapped: crossed",
     [](PhotoMarks& m) { std::swap(m.Rectangle.Corners[2], m.Rectangle.Corners[3]); }, PhotoError::CornersTwisted},
    {"a dent",
     [](PhotoMarks& m) {
         const auto& c = m.Rectangle.Corners;
         // The mean of the three other corners lies inside their triangle, so the outline has a
         // dent without crossing itself. With those at (0, 0), (6, 0) and (0, 6) it is (2, 2).
         m.Rectangle.Corners[2] = {(c[0].X + c[1].X + c[3].X) / 3, (c[0].Y + c[1].Y + c[3].Y) / 3};
     },
     PhotoError::CornersTwisted},
    {"counterclockwise",
     [](PhotoMarks& m) { std::reverse(m.Rectangle.Corners.begin() + 1, m.Rectangle.Corners.end()); },
     PhotoError::CornersMirrored},
    {"left and right swapped",
     [](PhotoMarks& m) {
         // Swapping both pairs keeps the same outline but runs round it counterclockwise, as in a
         // mirror image. The rotated cases that follow stay clockwise, so they can be told just by
         // where they begin.
         std::swap(m.Rectangle.Corners[0], m.Rectangle.Corners[1]);
         std::swap(m.Rectangle.Corners[2], m.Rectangle.Corners[3]);
     },
     PhotoError::CornersMirrored},
    {"begun at the top right",
     [](PhotoMarks& m) { std::rotate(m.Rectangle.Corners.begin(), m.Rectangle.Corners.begin() + 1, m.Rectangle.Corners.end()); },
     PhotoError::CornersRotated},
    {"begun at the bottom right",
     [](PhotoMarks& m) { std::rotate(m.Rectangle.Corners.begin(), m.Rectangle.Corners.begin() + 2, m.Rectangle.Corners.end()); },
     PhotoError::CornersRotated},
    {"begun at the bottom left",
     [](PhotoMarks& m) { std::rotate(m.Rectangle.Corners.begin(), m.Rectangle.Corners.begin() + 3, m.Rectangle.Corners.end()); },
     PhotoError::CornersRotated},
    {"S below the photo", [](PhotoMarks& m) { m.S->Y = m.Photo.Height + 0.1; }, PhotoError::PointOutsidePhoto,
     {PhotoPointKind::S, -1, -1}},
    {"no lines", [](PhotoMarks& m) { m.Lines.clear(); }, PhotoError::NoLines},
    {"a line of one point", [](PhotoMarks& m) { m.Lines[3].Points.resize(1); }, PhotoError::LineTooFewPoints, {}, 3},
    {"a line of no point", [](PhotoMarks& m) { m.Lines[0].Points.clear(); }, PhotoError::LineTooFewPoints, {}, 0},
    {"a line's point above the photo", [](PhotoMarks& m) { m.Lines[4].Points[2].Y = -0.1; },
     PhotoError::PointOutsidePhoto, {PhotoPointKind::LinePoint, 2, 4}, 4},
    {"a line's point right of the photo", [](PhotoMarks& m) { m.Lines[5].Points[0].X = m.Photo.Width + 3; },
     PhotoError::PointOutsidePhoto, {PhotoPointKind::LinePoint, 0, 5}, 5},
    {"a line's points on one spot",
     [](PhotoMarks& m) {
         const PhotoPoint p = m.Lines[2].Points[1];
         // The farthest of the three is about 0.85 pixels from p. There are enough points for a
         // line, but so close together that marking errors alone would decide its direction.
         m.Lines[2].Points = {p, {p.X + 0.6, p.Y + 0.6}, {p.X, p.Y + 0.3}};
     },
     PhotoError::LinePointsTogether, {}, 2},
    {"a line across S",
     [](PhotoMarks& m) {
         const PhotoPoint s = *m.S, far = m.Lines[6].Points.back();
         // The added point lies beyond S on the same straight line, so the line's straightness and
         // its distance from S stay as they were. An hour line is a half-line from S, and that
         // alone is broken here.
         m.Lines[6].Points.push_back(Between(s, far, -0.5));
     },
     PhotoError::LineOnBothSidesOfS, {}, 6},
    {"no S, and all lines but one unused",
     [](PhotoMarks& m) {
         m.S.reset();
         // The lines stay in the list with Used switched off, so this is not the case of no lines.
         // One used line crosses no other, and S cannot be found from it.
         for (std::size_t i = 1; i < m.Lines.size(); ++i)
             m.Lines[i].Used = false;
     },
     PhotoError::LinesMeetNowhere},
    {"no S, and two parallel lines",
     [](PhotoMarks& m) {
         m.S.reset();
         MarkedHourLine moved = m.Lines[3];
         moved.Hour += 1;
         for (PhotoPoint& p : moved.Points)
             p.X += 40;
         // A copy moved by 40 pixels runs parallel in the photo, so the pair offers no crossing
         // from which to take S. The copy also gets another hour, so the case does not rest on two
         // lines of the same hour.
         m.Lines = {m.Lines[3], moved};
     },
     PhotoError::LinesMeetNowhere},
    {"no S, and lines a quarter degree apart",
     [](PhotoMarks& m) {
         m.S.reset();
         MarkedHourLine turned = m.Lines[3];
         turned.Hour += 1;
         const PhotoPoint o = turned.Points.front();
         const double a = 0.25 * Deg;
         // The copy is turned about its first point and then moved by 40 pixels. The two lines
         // cross at most 40 / sin(0.25 degrees), about 9200 pixels, away, where a small marking
         // error shifts the crossing enormously. Both coordinates are worked out from the old p
         // before it is overwritten.
         for (PhotoPoint& p : turned.Points)
             p = {o.X + 40 + std::cos(a) * (p.X - o.X) - std::sin(a) * (p.Y - o.Y),
                  o.Y + std::sin(a) * (p.X - o.X) + std::cos(a) * (p.Y - o.Y)};
         m.Lines = {m.Lines[3], turned};
     },
     PhotoError::LinesMeetNowhere},
    {"crossed corners before a line of one point",
     [](PhotoMarks& m) {
         // Both the corners and a line are wrong, and the error expected is that of the corners.
         // The lines can be judged on the wall only once the rectangle gives a valid map, so the
         // order of the checks is part of the contract.
         std::swap(m.Rectangle.Corners[2], m.Rectangle.Corners[3]);
         m.Lines[1].Points.resize(1);
     },
     PhotoError::CornersTwisted},
};

TEST(PhotoMarksCheck, EveryKindOfBadMarksGivesItsError)
{
    const Photograph photo = Photographed(SceneOf({47.25, -26, 0}), Shots[0], {}, 1);
    // The cases reach up to Lines[6], so fewer than seven lines would make a spoiler read past the
    // end. The check after it shows that the unspoiled marks pass, so an error found later comes
    // from the spoiling.
    ASSERT_GE(photo.Marks.Lines.size(), 7u);
    ASSERT_EQ(MeasurePhoto(photo.Marks).Problem.Error, PhotoError::None);
    for (const BadMarks& c : BadMarksCases) {
        PhotoMarks marks = photo.Marks;
        c.Spoil(marks);
        const PhotoReconstruction r = ReconstructFromPhoto(marks, false);
        const PhotoProblem& problem = r.Measurement.Problem;
        EXPECT_EQ(problem.Error, c.Error) << c.What;
        EXPECT_EQ(problem.Point.Kind, c.Point.Kind) << c.What;
        EXPECT_EQ(problem.Point.Index, c.Point.Index) << c.What;
        EXPECT_EQ(problem.Point.Line, c.Point.Line) << c.What;
        EXPECT_EQ(problem.Line, c.Line) << c.What;
        // The hour is read from the spoiled marks, and only where a line is expected, since -1 is
        // no index and one case empties the list.
        if (c.Line >= 0) {
            EXPECT_EQ(problem.Hour, marks.Lines[c.Line].Hour) << c.What;
        }
        EXPECT_EQ(problem.Count, c.Count) << c.What;
        // After a problem the later steps answer with nothing instead of failing, so a caller may
        // pass a failed measurement on to them.
        EXPECT_FALSE(r.Fit) << c.What;
        EXPECT_TRUE(FitLinesOf(r.Measurement).empty()) << c.What;
        EXPECT_TRUE(DialLinesInPhoto(r.Measurement, {9, 12}, -26, 47.25, 0).empty()) << c.What;
        const bool cornersPassed = RectifyPhoto(marks.Photo, marks.Rectangle).Problem.Error == PhotoError::None;
        // The map of the photo depends on the rectangle alone. A line with one point therefore
        // still leaves wall points available, while twisted corners leave none.
        EXPECT_EQ(WallPointOf(r.Measurement.Mapping, {100, 100}).has_value(), cornersPassed) << c.What;
    }
}

TEST(PhotoMarksCheck, WithSGivenParallelLinesAreMeasured)
{
    const Photograph photo = Photographed(SceneOf({47.25, -26, 0}), Shots[0], {}, 1);
    PhotoMarks marks = photo.Marks;
    MarkedHourLine moved = marks.Lines[3];
    for (PhotoPoint& p : moved.Points)
        p.X += 40;
    // The same pair that gives no crossing when S is missing is measured here, because a marked S
    // makes the crossing unnecessary. The moved line keeps its direction and reports its distance
    // from S in MissesS instead of being refused.
    marks.Lines = {marks.Lines[3], moved};
    const PhotoMeasurement m = MeasurePhoto(marks);
    ASSERT_EQ(m.Problem.Error, PhotoError::None);
    EXPECT_FALSE(m.SFitted);
    EXPECT_GT(m.Lines[1].MissesS, 10);  // it misses S by the shift, some 40 pixels on the wall
    EXPECT_LT(m.Lines[0].MissesS, 1e-6);
}

// A rectangle seen from far below: its sides meet at (1100, 814.29), and the
// wall's horizon runs level through that point. Above it the photo shows no wall.
TEST(PhotoMarksCheck, PointsAtOrBeyondTheWallsHorizonAreNotOnTheWall)
{
    PhotoMarks marks;
    marks.Photo = {2000, 1600};
    // The sides are 200 pixels apart at y 900 and 1600 at y 1500, that is 1400 more over 600 rows,
    // so they close 200 * 600 / 1400 = 85.71 rows above 900. The top and bottom edges are level in
    // the photo, which makes the horizon level as well.
    marks.Rectangle = {{{1000, 900}, {1200, 900}, {1900, 1500}, {300, 1500}}, 600, 400};
    marks.S = PhotoPoint{1100, 1000};
    marks.Lines = {{9, {{1000, 1100}, {900, 1300}}}, {15, {{1200, 1100}, {1300, 1300}}}};
    ASSERT_EQ(MeasurePhoto(marks).Problem.Error, PhotoError::None);
    const Rectification mapping = RectifyPhoto(marks.Photo, marks.Rectangle);
    EXPECT_TRUE(WallPointOf(mapping, {1100, 830}));  // close to it, but still some way up the wall
    // The rows lie above the horizon, on it, and about 0.014 pixels below it. The last one is
    // still in front of the wall's horizon, but so near that it must be refused too, since its
    // wall point would be extremely far away.
    for (double y : {700.0, 814.2857142857143, 814.3}) {
        EXPECT_FALSE(WallPointOf(mapping, {1100, y})) << y;

        PhotoMarks beyond = marks;
        // The horizon is level, so the row alone decides and the column 1300 can stay. The point's
        // index and the line's index are both 1 here, and the hour 15 shows which line is meant.
        beyond.Lines[1].Points[1] = {1300, y};
        const PhotoProblem problem = MeasurePhoto(beyond).Problem;
        EXPECT_EQ(problem.Error, PhotoError::PointOffWall) << y;
        EXPECT_EQ(problem.Point.Kind, PhotoPointKind::LinePoint);
        EXPECT_EQ(problem.Point.Index, 1);
        EXPECT_EQ(problem.Line, 1);
        EXPECT_EQ(problem.Hour, 15);

        PhotoMarks sBeyond = marks;
        sBeyond.S = PhotoPoint{1100, y};
        EXPECT_EQ(MeasurePhoto(sBeyond).Problem.Error, PhotoError::PointOffWall) << y;
        EXPECT_EQ(MeasurePhoto(sBeyond).Problem.Point.Kind, PhotoPointKind::S) << y;
    }
}

} // namespace
